/*
 * Polls for the system's default playback device and moves the audio output to it. One static
 * follower holds the name last taken and the times of the next poll and retry. InitPlaybackDevice
 * resets it and makes the first attempt; FollowPlaybackDevice then compares a fresh name with the
 * stored one, and both leave the attempt and its bookkeeping to Select.
 */
#include "audio/playback_device.h"

#include "audio/audio_seams.h"
#include "platform/sound_objects.h"

namespace {
bool g_windowFocused = true;

PlaybackDeviceFollower& Follower() {
    static PlaybackDeviceFollower follower;
    return follower;
}

// A failed name keeps the current one, so a changed default that could not
// be taken is tried again at every poll.
void Select(PlaybackDeviceFollower& follower, const std::string& name, uint64_t now) {
    if (name.empty() || !GetAudioSeams().selectDevice(name)) {
        follower.failed = true;
        follower.retryMs = now + kDeviceRetryDelayMs;
        return;
    }
    follower.currentName = name;
    follower.failed = false;
}
}  // namespace

void SetWindowFocused(bool focused) { g_windowFocused = focused; }
bool IsWindowFocused() { return g_windowFocused; }

std::string DefaultPlaybackDeviceName() {
    const AudioSeams& seams = GetAudioSeams();
    std::string name = seams.defaultDeviceName();
    if (name.empty()) name = seams.deviceInUseName();
    return name;
}

void InitPlaybackDevice() {
    PlaybackDeviceFollower& follower = Follower();
    const uint64_t now = GetAudioSeams().nowMs();
    follower = PlaybackDeviceFollower{};
    follower.nextPollMs = now + kDevicePollIntervalMs;
    follower.retryMs = now;
    // The name chosen is kept even when it could not be selected.
    const std::string name = DefaultPlaybackDeviceName();
    follower.currentName = name;
    Select(follower, name, now);
}

void FollowPlaybackDevice() {
    PlaybackDeviceFollower& follower = Follower();
    const uint64_t now = GetAudioSeams().nowMs();
    if (now < follower.nextPollMs) return;
    follower.nextPollMs = now + kDevicePollIntervalMs;
    const std::string name = DefaultPlaybackDeviceName();
    // Since a failure keeps the old name, a changed default is due at each poll; the retry time
    // matters only while the name is unchanged. With polls at 100, 200 and 300 ms after such a
    // failure, the 250 ms delay ends at the third.
    const bool due = follower.reselect || name != follower.currentName || (follower.failed && now >= follower.retryMs);
    // Spent even if the attempt below fails; the failed flag then brings the retry.
    follower.reselect = false;
    if (due) Select(follower, name, now);
}

void RequestPlaybackDeviceReselect() { Follower().reselect = true; }

bool SelectPlaybackDevice(const std::string&) { return ReopenPlaybackDevice(); }

const PlaybackDeviceFollower& GetPlaybackDeviceFollower() { return Follower(); }
