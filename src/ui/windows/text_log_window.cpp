#include "ui/windows/text_log_window.h"
void AddTextLogLine(const std::string&, int) {}
void ClearTextLog() {}
