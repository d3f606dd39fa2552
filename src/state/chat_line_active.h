#pragma once
// In hotkey mode the world view's chat line takes typing only while this is
// set (or a prompt is pending). Cleared by Enter, Escape and the session
// reset. Main thread only.
bool IsChatLineActive();
void SetChatLineActive(bool active);
