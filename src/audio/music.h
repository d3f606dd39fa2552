#pragma once
// The music player: one background track at a time, streamed from
// "assets/Music", chosen by the music region that applies where the player
// stands. Within a region the tracks are shuffled without playing the same
// one twice in a row, separated by a gap and optionally by fades; between
// regions the music cuts, fades over, or waits for the track's end, as the
// transition rules of the two regions decide. It follows the music level and
// pauses, timers frozen, while the window is in the background unless the
// player keeps music on there. One small state machine advanced once per
// frame; main thread only.
#include <bitset>
#include <chrono>
#include <cstdint>
#include <random>

#include "state/audio_lists.h"

enum MusicState : int32_t {
    kMusicIdle = 0,                   // nothing started or scheduled
    kMusicPlaying = 1,                // a track of the current region plays
    kMusicTrackGap = 2,               // after a track, the region's gap before the next one
    kMusicFadingIn = 3,               // a fade-in runs; then playing
    kMusicTrackEndFadeOut = 4,        // fading out over the track's last part; then the gap
    kMusicChangeGap = 5,              // stream stopped; the pending region starts after the gap
    kMusicChangeAtTrackEnd = 6,       // a region change waits for the track's end
    kMusicChangeTrackGap = 7,         // the region's gap after its last track, before the change gap
    kMusicChangeFadeOut = 8,          // fading out for a region change; then the change gap
    kMusicChangeTrackEndFadeOut = 9,  // fading out at the track's end while a change waits
};

// Start-up: resets the player and forgets the tracks found missing; true
// when "assets/Music" is a folder (a folder that cannot be examined counts
// as absent). Without it the player opens no track for the run and says so
// once.
bool InitMusic();
// Start-up's last step: the level and focus rules, then the music that applies.
void StartMusic();
// Per frame, after UpdateSoundEffects and before FollowPlaybackDevice.
void UpdateMusic();

// The player's state, for the tests.
struct MusicPlayer {
    int32_t stream = 0;  // one stream voice, made on first use and reused for every track
    MusicState state = kMusicIdle;
    MusicRegion current;  // the region whose track was last opened
    MusicRegion pending;  // the region a change is heading for
    bool changePending = false;
    bool trackOpened = false;
    uint16_t lastTrackId = 0;
    bool lastTrackValid = false;
    float fadeFrom = 1.0f;
    float fadeTo = 1.0f;
    float fadeFactor = 1.0f;
    std::chrono::steady_clock::time_point fadeStart{};
    int64_t fadeLengthMs = 0;
    std::chrono::steady_clock::time_point deadline{};  // end of the current wait
    uint16_t pendingGapMs = 0;
    uint16_t pendingFadeInMs = 0;
    bool pendingFadeIn = false;
    bool pausedInBackground = false;
    bool wasPlaying = false;
    int64_t remainingWaitMs = 0;
    int64_t remainingFadeMs = 0;
    uint8_t levelSeen = 0;  // the music level at the last update
    // What start-up and the tries so far found missing, for the whole run:
    // without the music folder no track is opened, and a track whose file
    // could not be opened (while a device was open) is not tried again, so
    // the audio library reports each missing file once.
    bool folderMissing = false;
    std::bitset<65536> unopenedTracks;
};
// A start opens at most these many track files: a region of many missing
// tracks is tried over several frames, each file once.
inline constexpr int kMaxTrackOpensPerStart = 8;
const MusicPlayer& GetMusicPlayer();
// Hands the player another stream voice and returns the one it held
// (kNoSoundObject: a new one is made for the next track). The player makes
// its stream once and keeps it for the run; tests that put a stand-in for
// the audio objects in place hold the real stream aside meanwhile.
int32_t SwapMusicStream(int32_t stream);
// The music player's own random engine, used only to shuffle tracks.
std::mt19937& MusicRandomEngine();
