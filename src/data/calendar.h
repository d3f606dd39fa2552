#pragma once
void ResetCalendar();
