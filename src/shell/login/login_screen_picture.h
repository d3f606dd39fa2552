#pragma once
// What the login screen shows, compared from frame to frame, so that the
// frame loop draws the screen again only when its picture has changed.
// Main thread only.

// The login screen's work of every frame besides drawing: the caret's blink.
// True when what the screen shows (its box, the form's texts, the focus, the
// caret) differs from the last frame's.
bool UpdateLoginScreen();
