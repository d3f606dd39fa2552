/*
 * Keeps the message lines in one fixed array, oldest first, and shifts it at each push.
 */
#include "world/message_lines.h"

#include <utility>

namespace {
MessageLines g_lines;
}  // namespace

MessageLines& GetMessageLines() { return g_lines; }

void PushMessageLine(const std::string& text, bool highlighted, bool shown, uint64_t expiryMs) {
    for (int i = 0; i + 1 < kMessageLineCount; ++i) g_lines[i] = std::move(g_lines[i + 1]);
    MessageLine& newest = g_lines[kMessageLineCount - 1];
    newest.text = text;
    newest.shown = shown ? 1 : 0;
    newest.highlighted = highlighted ? 1 : 0;
    newest.expiryMs = expiryMs;
}
