#pragma once
// The window-focus flag the audio and the game screen read, and the follower
// that keeps the audio output on the system's default playback device: it
// chooses that device at start-up, looks every 100 ms whether the default
// has changed and moves the output there, and retries 250 ms after a failed
// attempt. Main thread only.
#include <cstdint>
#include <string>

inline constexpr uint64_t kDevicePollIntervalMs = 100;
inline constexpr uint64_t kDeviceRetryDelayMs = 250;

// True at program start, so that start-up counts as focused; the frame loop
// sets it whenever the window's focus changes.
void SetWindowFocused(bool focused);
bool IsWindowFocused();

// The default device's name when one is reported, else the name of the
// device in use, else empty.
std::string DefaultPlaybackDeviceName();
// Start-up's first step, before any sound or music object is used.
void InitPlaybackDevice();
// Per frame, after UpdateMusic.
void FollowPlaybackDevice();
// Makes the next poll choose the default device again, even unchanged.
void RequestPlaybackDeviceReselect();

// Moves the output to the named device. SFML 2.5.1 can only open OpenAL's
// default device, so this releases and remakes every audio object, which
// reopens the default; true when a device is open afterwards.
bool SelectPlaybackDevice(const std::string& name);

struct PlaybackDeviceFollower {
    std::string currentName;  // last handed over successfully, or chosen at start-up
    bool failed = false;      // the last selection failed
    bool reselect = false;    // a fresh selection was asked for
    uint64_t nextPollMs = 0;  // on NowMs
    uint64_t retryMs = 0;
};
const PlaybackDeviceFollower& GetPlaybackDeviceFollower();
