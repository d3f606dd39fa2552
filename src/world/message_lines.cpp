#include "world/message_lines.h"
void PushMessageLine(const std::string&, bool, bool, uint64_t) {}
