#pragma once
// The window-focus flag the audio and the game screen read, and the
// following of the system's default playback device.

// Start-up: the audio output is to use the system's default playback device.
void InitPlaybackDevice();
// Per frame: keep the output on the system's default device.
void FollowPlaybackDevice();

// True at program start, so that start-up counts as focused; the frame loop
// sets it whenever the window's focus changes.
void SetWindowFocused(bool focused);
bool IsWindowFocused();
