/*
 * Both flush calls have empty bodies and return at once.
 */
#include "shell/chat_log.h"
void ChatLogFlushTick() {}
void FlushChatLogNow() {}
