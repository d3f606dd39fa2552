#include "audio/playback_device.h"

// The window library of this build (2.5.1) opens the system's default
// playback device itself on first use and offers no way to choose or switch
// devices, so selecting and following the default device ask nothing of it.

namespace {
bool g_windowFocused = true;
}  // namespace

void InitPlaybackDevice() {}
void FollowPlaybackDevice() {}

void SetWindowFocused(bool focused) { g_windowFocused = focused; }
bool IsWindowFocused() { return g_windowFocused; }
