#pragma once
// The text log window (window 16, title "Log"): the text log's rows, 40 at a
// time, with a scroll bar and wheel scrolling.
#include "ui/text_log.h"
