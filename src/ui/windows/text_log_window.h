#pragma once
#include <string>
// Appends a line (an empty text is ignored); kind 0 speech, 1 system, 2 alert.
void AddTextLogLine(const std::string& text, int kind);
void ClearTextLog();
