/*
 * Plays background music by region, as a state machine that UpdateMusic steps. A call first checks
 * the volume level and whether music may be heard, then selects a region and either starts it,
 * begins a change towards it or advances the state it is in. One MusicPlayer carries what the
 * steps share: the stream voice, copies of the current and pending regions, the deadline of a gap
 * and the progress of a fade. A change goes through a cut, a fade or a wait for the track's end,
 * then a silent gap, before the pending region starts. InitMusic comes first, since it resets the
 * player and looks for the music folder.
 */
#include "audio/music.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "audio/audio_seams.h"
#include "audio/music_regions.h"
#include "audio/playback_device.h"
#include "audio/sound_effects.h"
#include "platform/kept_for_life.h"
#include "state/game_options.h"

namespace {
using Clock = std::chrono::steady_clock;

// The kNext values are compared with a region's nextTrackMode and say how one track follows
// another. Any value but kNextAtOnce leaves the region's gap between tracks; a value outside the
// four gives that gap without fades.
constexpr uint8_t kNextFadesIn = 1;
constexpr uint8_t kNextEndFadesOut = 2;
constexpr uint8_t kNextBothFades = 3;
constexpr uint8_t kNextAtOnce = 4;
// These two are compared with firstStartMode and changeMode. Any other value there means that a
// change waits for the playing track to end.
constexpr uint16_t kModeFade = 3;
constexpr uint16_t kModeCut = 4;

// Never destroyed: the stream outlives the process's end.
MusicPlayer& Player() {
    static auto& player = KeptForLife<MusicPlayer>();
    return player;
}

Clock::time_point Now() { return GetAudioSeams().steadyNow(); }

// Whether the selected region equals the current region and the pending
// one, known for one selection (the region's address, and the walk that
// chose it) and for the copies the player held then: compared once, not
// every frame, as a region may hold 65,535 rectangles.
struct SelectionMatch {
    bool known = false;
    const MusicRegion* selected = nullptr;
    uint64_t walk = 0;
    bool current = false;
    bool pending = false;
};

SelectionMatch& Match() {
    static SelectionMatch match;
    return match;
}

// Called wherever the current or the pending region is written.
void ForgetSelectionMatch() { Match().known = false; }

// The address alone would not do as a key, because the same address can be selected again by a
// later walk with other contents behind it; the walk count tells those cases apart.
const SelectionMatch& MatchSelection(const MusicRegion& selected) {
    SelectionMatch& match = Match();
    const uint64_t walk = MusicRegionWalks();
    if (match.known && match.selected == &selected && match.walk == walk) return match;
    const MusicPlayer& player = Player();
    match = SelectionMatch{true, &selected, walk, MusicRegionsEqual(selected, player.current),
                           MusicRegionsEqual(selected, player.pending)};
    return match;
}

int64_t WholeMsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(to - from).count();
}

bool MusicAudible() { return GetGameOptions().musicInBackground != 0 || IsWindowFocused(); }

bool FadesIn(uint8_t nextTrackMode) { return nextTrackMode == kNextFadesIn || nextTrackMode == kNextBothFades; }
bool FadesOutAtEnd(uint8_t nextTrackMode) {
    return nextTrackMode == kNextEndFadesOut || nextTrackMode == kNextBothFades;
}

// The states that end at player.deadline. A new state that uses the deadline must be listed here,
// or its wait would run on while the music is paused.
bool IsWaitingState(MusicState state) {
    return state == kMusicTrackGap || state == kMusicChangeGap || state == kMusicChangeTrackGap;
}
// The states driven by StepMusicFade. One left out would keep its old fadeStart over a pause, and
// its fade would jump ahead on resuming.
bool IsFadingState(MusicState state) {
    return state == kMusicFadingIn || state == kMusicTrackEndFadeOut || state == kMusicChangeFadeOut ||
           state == kMusicChangeTrackEndFadeOut;
}

VoiceStatus StreamStatus() {
    const MusicPlayer& player = Player();
    // Without a stream the status reads as Stopped, so callers can treat no voice and a finished
    // voice alike.
    return player.stream != kNoSoundObject ? GetAudioSeams().voiceStatus(player.stream) : VoiceStatus::Stopped;
}
bool StreamStopped() { return StreamStatus() == VoiceStatus::Stopped; }

void StopStream() {
    if (Player().stream != kNoSoundObject) GetAudioSeams().stopVoice(Player().stream);
}

// A file that cannot be opened while a device is open is missing or
// unreadable: it is remembered for the run.
bool OpenTrack(uint16_t trackId) {
    MusicPlayer& player = Player();
    const AudioSeams& seams = GetAudioSeams();
    // This comes before the open, so that a failure for want of a device does not mark the track
    // as missing for the rest of the run.
    if (!seams.playbackDeviceOpen()) return false;
    // One voice is created on first need and then reused for every later track.
    if (player.stream == kNoSoundObject) player.stream = seams.createStreamVoice();
    if (player.stream == kNoSoundObject) return false;
    if (seams.openVoiceFile(player.stream, MusicTrackPath(trackId))) return true;
    player.unopenedTracks.set(trackId);
    return false;
}

void ReportMissingMusicFolder() {
    static bool reported = false;
    if (reported) return;
    reported = true;
    std::fputs("The music folder 'assets/Music' could not be opened: the client plays no music\n", stderr);
}

// The volume heard is the option's level times the fade factor. Applying it again each frame while
// playing is what makes a changed level audible without a restart.
void ApplyMusicVolume() {
    const MusicPlayer& player = Player();
    if (player.stream == kNoSoundObject) return;
    GetAudioSeams().setVoiceVolume(player.stream, LevelVolume(GetGameOptions().musicLevel) * player.fadeFactor);
}

void SetFullVolumePlaying() {
    MusicPlayer& player = Player();
    player.fadeFactor = 1.0f;
    ApplyMusicVolume();
    player.state = kMusicPlaying;
}

void PauseMusic() {
    MusicPlayer& player = Player();
    // Pausing repeats every frame while the music may not be heard. A second pass would find the
    // voice already paused, record wasPlaying as false, and the music would stay silent after
    // resuming.
    if (player.pausedInBackground) return;
    player.wasPlaying = StreamStatus() == VoiceStatus::Playing;
    if (player.wasPlaying) GetAudioSeams().pauseVoice(player.stream);
    player.remainingWaitMs = 0;
    player.remainingFadeMs = 0;
    const Clock::time_point now = Now();
    if (IsWaitingState(player.state) && player.deadline > now)
        player.remainingWaitMs = WholeMsBetween(now, player.deadline);
    // Only the time left is kept, not the factor reached: a fade of 2000 ms paused after 500 ms
    // stores 1500.
    if (IsFadingState(player.state)) {
        const int64_t elapsed = WholeMsBetween(player.fadeStart, now);
        if (player.fadeLengthMs > elapsed) player.remainingFadeMs = player.fadeLengthMs - elapsed;
    }
    player.pausedInBackground = true;
}

void ResumeMusic() {
    MusicPlayer& player = Player();
    if (!player.pausedInBackground) return;
    const Clock::time_point now = Now();
    // The deadline moves to now plus the saved rest, so time spent in the background does not
    // count towards a gap.
    if (IsWaitingState(player.state)) player.deadline = now + std::chrono::milliseconds(player.remainingWaitMs);
    if (IsFadingState(player.state)) {
        // The fade runs again from its start factor over what was left of it.
        player.fadeLengthMs = player.remainingFadeMs;
        player.fadeStart = now;
    }
    // A voice that is no longer paused is left as it is; the state machine then deals with it as
    // stopped or playing.
    if (player.wasPlaying && StreamStatus() == VoiceStatus::Paused) GetAudioSeams().playVoice(player.stream);
    player.remainingWaitMs = 0;
    player.remainingFadeMs = 0;
    player.pausedInBackground = false;
    player.wasPlaying = false;
}

// Returns to idle but keeps the stream for reuse, the region copies and the list of unopened
// tracks. As the last track is forgotten, the next start may pick any track of its region.
void StopMusic() {
    MusicPlayer& player = Player();
    StopStream();
    player.pausedInBackground = false;
    player.wasPlaying = false;
    player.trackOpened = false;
    player.changePending = false;
    player.lastTrackValid = false;
    player.remainingWaitMs = 0;
    player.remainingFadeMs = 0;
    player.lastTrackId = 0;
    player.state = kMusicIdle;
    player.fadeFactor = 1.0f;
}

// Opens and starts a shuffled track of the region, not the one played last
// (unless the region has no other); false when none could be started. The
// tracks found missing are passed over, and at most kMaxTrackOpensPerStart
// files are opened.
bool PlayMusicRegion(const MusicRegion& region, float startFactor) {
    MusicPlayer& player = Player();
    if (region.tracks.empty() || player.folderMissing) return false;
    std::vector<uint16_t> candidates;
    for (uint16_t track : region.tracks)
        if (region.tracks.size() == 1 || !player.lastTrackValid || track != player.lastTrackId)
            candidates.push_back(track);
    // Reached when every entry is the last track, as with the list 5, 5 after track 5: two
    // entries, so the single-track exception above does not apply, and both are filtered out.
    if (candidates.empty()) candidates = region.tracks;
    std::shuffle(candidates.begin(), candidates.end(), MusicRandomEngine());
    int opens = 0;
    for (uint16_t track : candidates) {
        // Skipped entries do not count as opens, so known missing tracks cannot use up the limit
        // and hide a playable one behind them.
        if (track == 0 || player.unopenedTracks.test(track)) continue;
        if (opens == kMaxTrackOpensPerStart) break;
        ++opens;
        if (!OpenTrack(track)) continue;
        // The region becomes current once one of its files has opened; a start in which no file
        // opens leaves the former copy in place.
        player.current = region;
        ForgetSelectionMatch();
        player.trackOpened = true;
        player.lastTrackValid = true;
        player.lastTrackId = track;
        player.fadeFactor = startFactor;
        // The volume is set before playing, so that a track about to fade in is not heard at the
        // previous volume first.
        ApplyMusicVolume();
        GetAudioSeams().playVoice(player.stream);
        if (StreamStatus() == VoiceStatus::Playing) {
            if (!MusicAudible()) PauseMusic();
            return true;
        }
        if (!MusicAudible()) {
            PauseMusic();
            return true;
        }
        // It should be heard and is not: the output may have lost its
        // device. The next track gets its chance meanwhile.
        RequestPlaybackDeviceReselect();
    }
    return false;
}

// Applies the start factor at once and leaves the rest to StepMusicFade. The caller names the
// state whose case in AdvanceMusicState steps this fade.
void StartMusicFade(float from, float to, int64_t lengthMs, MusicState next) {
    MusicPlayer& player = Player();
    player.fadeFrom = from;
    player.fadeTo = to;
    player.fadeFactor = from;
    player.fadeStart = Now();
    player.fadeLengthMs = lengthMs;
    ApplyMusicVolume();
    player.state = next;
}

// True when the fade has reached its end factor.
bool StepMusicFade() {
    MusicPlayer& player = Player();
    // A fade without length ends on its first step, which also keeps the division below from
    // dividing by zero.
    if (player.fadeLengthMs <= 0) {
        player.fadeFactor = player.fadeTo;
        ApplyMusicVolume();
        return true;
    }
    const double t = std::clamp(
        static_cast<double>(WholeMsBetween(player.fadeStart, Now())) / static_cast<double>(player.fadeLengthMs), 0.0,
        1.0);
    // For example, a fade from 0.5 to 0 over 1000 ms has t = 0.25 after 250 ms, which gives a
    // factor of 0.375.
    player.fadeFactor = player.fadeFrom + (player.fadeTo - player.fadeFrom) * static_cast<float>(t);
    ApplyMusicVolume();
    return t >= 1.0;
}

// Starts a track at full volume or fading in, as the caller's rules say.
// When none starts the player stops, and the next frame tries again: what
// was found missing is not opened again, so a region whose files are all
// missing costs the frames nothing.
void StartFirstTrack(const MusicRegion& region, bool fade, uint16_t fadeInMs) {
    if (!PlayMusicRegion(region, fade ? 0.0f : 1.0f)) {
        StopMusic();
        return;
    }
    // A fade-in of 0 ms goes to the other branch, which raises the factor of 0 that the track was
    // started with to 1.
    if (fade && fadeInMs != 0) StartMusicFade(0.0f, 1.0f, fadeInMs, kMusicFadingIn);
    else SetFullVolumePlaying();
}

// A region started at once ends a change that was heading elsewhere: kept,
// that change would make its region count as reached when the player walks
// into it, and this region's tracks would go on playing there.
void StartMusicRegion(const MusicRegion& region) {
    Player().changePending = false;
    StartFirstTrack(region, region.firstStartMode == kModeFade, region.firstFadeInMs);
}

void PlayNextTrack() {
    const MusicPlayer& player = Player();
    if (!player.trackOpened) return;
    // A copy, because PlayMusicRegion assigns player.current while it is still reading the region
    // passed to it.
    const MusicRegion region = player.current;
    StartFirstTrack(region, FadesIn(region.nextTrackMode), region.nextFadeInMs);
}

bool IsTrackNearEnd() {
    const MusicPlayer& player = Player();
    if (!player.trackOpened || !FadesOutAtEnd(player.current.nextTrackMode)) return false;
    if (player.current.endLeadMs == 0) return true;
    const AudioSeams& seams = GetAudioSeams();
    // The lead is also the length of the fade that follows. With a track of 180000 ms, an offset
    // of 176000 and a lead of 5000, the remaining 4000 is within the lead and the fade begins.
    return seams.voiceDurationMs(player.stream) - seams.voiceOffsetMs(player.stream) <= player.current.endLeadMs;
}

void StartTrackGap(int64_t ms) {
    MusicPlayer& player = Player();
    player.deadline = Now() + std::chrono::milliseconds(ms);
    player.state = kMusicTrackGap;
}

// Silences the old track, then waits out the pending gap. A gap of 0 still passes through this
// state, and the pending region starts on the next step.
void StartChangeGap() {
    MusicPlayer& player = Player();
    StopStream();
    player.state = kMusicChangeGap;
    player.deadline = Now() + std::chrono::milliseconds(player.pendingGapMs);
}

void EndTrackBeforeChange() {
    MusicPlayer& player = Player();
    // The gap between tracks comes on top of the gap between regions: with a gapMs of 2000 and a
    // pendingGapMs of 3000 the silence lasts about 5000 ms. A region whose tracks follow at once
    // has just the second.
    if (player.trackOpened && player.current.nextTrackMode != kNextAtOnce) {
        player.deadline = Now() + std::chrono::milliseconds(player.current.gapMs);
        player.state = kMusicChangeTrackGap;
        return;
    }
    StartChangeGap();
}

bool DeadlinePassed() { return Now() >= Player().deadline; }

void FadeOutAtTrackEnd(MusicState next) {
    const MusicPlayer& player = Player();
    // Starts from the present factor rather than from 1, so the volume does not jump.
    StartMusicFade(player.fadeFactor, 0.0f, player.current.endLeadMs, next);
}

// Takes one step of the current state. UpdateMusic calls it when the selected region is the
// current one or the target of the pending change.
void AdvanceMusicState() {
    MusicPlayer& player = Player();
    switch (player.state) {
        case kMusicIdle: break;
        case kMusicPlaying:
            if (!StreamStopped()) {
                if (IsTrackNearEnd()) FadeOutAtTrackEnd(kMusicTrackEndFadeOut);
                else ApplyMusicVolume();
            } else if (player.trackOpened) {
                if (player.current.nextTrackMode == kNextAtOnce) PlayNextTrack();
                else StartTrackGap(player.current.gapMs);
            }
            break;
        case kMusicTrackGap:
            if (DeadlinePassed()) PlayNextTrack();
            break;
        case kMusicFadingIn:
            // A track that ends during its fade-in is noticed on the next step, once the state is
            // kMusicPlaying.
            if (StepMusicFade()) player.state = kMusicPlaying;
            break;
        case kMusicTrackEndFadeOut:
            if (StepMusicFade()) {
                StopStream();
                StartTrackGap(player.current.gapMs);
            }
            break;
        case kMusicChangeGap:
            if (!DeadlinePassed()) break;
            if (!player.changePending) {
                StopMusic();
                break;
            }
            // Cleared before the start, since the region is then no longer a target but the
            // current one.
            player.changePending = false;
            {
                const MusicRegion region = player.pending;
                StartFirstTrack(region, player.pendingFadeIn, player.pendingFadeInMs);
            }
            break;
        case kMusicChangeAtTrackEnd:
            // The volume is not re-applied while the change waits.
            if (StreamStopped()) EndTrackBeforeChange();
            else if (IsTrackNearEnd()) FadeOutAtTrackEnd(kMusicChangeTrackEndFadeOut);
            break;
        case kMusicChangeTrackGap:
            if (DeadlinePassed()) StartChangeGap();
            break;
        case kMusicChangeFadeOut:
            if (StepMusicFade()) StartChangeGap();
            break;
        case kMusicChangeTrackEndFadeOut:
            if (StepMusicFade()) {
                StopStream();
                EndTrackBeforeChange();
            }
            break;
    }
}

// A cut outranks a fade, which outranks waiting for the track's end.
int TransitionRank(uint16_t mode) {
    if (mode == kModeCut) return 3;
    if (mode == kModeFade) return 2;
    return 1;
}

struct TransitionSet {
    uint16_t mode;
    uint16_t fadeInMs;
    uint16_t fadeOutMs;
    uint16_t gapMs;
};

void BeginRegionChange(const MusicRegion& region) {
    MusicPlayer& player = Player();
    player.pending = region;
    ForgetSelectionMatch();
    player.changePending = true;
    const TransitionSet entry{region.firstStartMode, region.firstFadeInMs, region.firstFadeOutMs, region.firstGapMs};
    // While an earlier change is still under way, current remains the region whose track is heard,
    // so its leaving rules apply again to the new target.
    const MusicRegion& current = player.current;
    const TransitionSet leaving{current.changeMode, current.changeFadeInMs, current.changeFadeOutMs,
                                current.changeGapMs};
    // The region left governs unless the one entered ranks strictly higher.
    const TransitionSet& governing = TransitionRank(entry.mode) > TransitionRank(leaving.mode) ? entry : leaving;
    player.pendingGapMs = governing.gapMs;
    if (governing.mode == kModeCut) {
        player.pendingFadeIn = false;
        player.pendingFadeInMs = 0;
        StartChangeGap();
    } else if (governing.mode == kModeFade) {
        player.pendingFadeInMs = governing.fadeInMs;
        player.pendingFadeIn = true;
        // A fade-out that interrupts a fade-in or another fade-out goes on from the volume
        // reached.
        StartMusicFade(player.fadeFactor, 0.0f, governing.fadeOutMs, kMusicChangeFadeOut);
    } else {
        // When the change waits for the track's end, the fade-in follows the entered region's
        // rules for successive tracks, whichever side governs the gap.
        player.pendingFadeIn = FadesIn(region.nextTrackMode);
        player.pendingFadeInMs = region.nextFadeInMs;
        player.state = kMusicChangeAtTrackEnd;
    }
}
}  // namespace

bool InitMusic() {
    MusicPlayer& player = Player();
    player.levelSeen = GetGameOptions().musicLevel;
    StopMusic();
    player.pendingFadeIn = false;
    // Tracks that failed before get another try after each initialisation.
    player.unopenedTracks.reset();
    ForgetSelectionMatch();
    player.folderMissing = !GetAudioSeams().isFolder(kMusicFolder);
    if (player.folderMissing) ReportMissingMusicFolder();
    return !player.folderMissing;
}

void StartMusic() {
    MusicPlayer& player = Player();
    player.levelSeen = GetGameOptions().musicLevel;
    if (player.levelSeen == 0) StopMusic();
    else if (!MusicAudible()) PauseMusic();
    else if (player.pausedInBackground) ResumeMusic();
    else StartMusicRegion(SelectMusicRegion());
}

void UpdateMusic() {
    MusicPlayer& player = Player();
    // Has to be read before levelSeen is overwritten; it tells that the level has just risen from
    // 0, which calls for a fresh start.
    const bool wasSilent = player.levelSeen == 0;
    player.levelSeen = GetGameOptions().musicLevel;
    if (player.levelSeen == 0) {
        StopMusic();
        return;
    }
    if (!MusicAudible()) {
        PauseMusic();
        return;
    }
    // Resuming comes before the state is advanced, or a deadline that passed in the background
    // would count as reached.
    if (player.pausedInBackground) ResumeMusic();
    const MusicRegion& region = SelectMusicRegion();
    // A region without tracks ends the music at once, without the fades or gaps of a region
    // change.
    if (region.tracks.empty()) {
        StopMusic();
        return;
    }
    if (wasSilent || !player.trackOpened || player.state == kMusicIdle) {
        StartMusicRegion(region);
        return;
    }
    const SelectionMatch& match = MatchSelection(region);
    // Without the test for the pending region, a change would begin anew every frame and its fade
    // would never finish. When neither region matches, a stopped stream lets the new one start
    // directly, and a sounding one goes through BeginRegionChange.
    if (match.current || (player.changePending && match.pending)) {
        AdvanceMusicState();
        return;
    }
    // A different region applies.
    if (StreamStopped()) StartMusicRegion(region);
    else BeginRegionChange(region);
}

const MusicPlayer& GetMusicPlayer() { return Player(); }

// Exchanges the handle alone: neither voice is stopped or freed, and the player's state stays as
// it was. The caller gets back the handle held before.
int32_t SwapMusicStream(int32_t stream) {
    const int32_t held = Player().stream;
    Player().stream = stream;
    return held;
}

std::mt19937& MusicRandomEngine() {
    // Seeded once, on first use. The reference lets a caller reseed it to make the track order
    // repeatable.
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}
