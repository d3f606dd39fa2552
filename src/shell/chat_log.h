/*
 * Two flush calls that take no arguments and report no result.
 */
#pragma once
void ChatLogFlushTick();
void FlushChatLogNow();
