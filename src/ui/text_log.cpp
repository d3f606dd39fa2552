#include "ui/text_log.h"
void AddTextLogLine(const std::string&, int) {}
void ClearTextLog() {}
