/*
 * Holds one flag, false at process start, so typing begins switched off.
 */
#include "state/chat_line_active.h"

namespace {
bool g_chatLineActive = false;
}  // namespace

bool IsChatLineActive() { return g_chatLineActive; }
void SetChatLineActive(bool active) { g_chatLineActive = active; }
