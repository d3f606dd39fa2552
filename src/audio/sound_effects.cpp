/*
 * Plays sound effects by id, with PlaySound as the gate that checks level, catalogue, focus and
 * device before the definition's kind picks the buffered or the streamed path. Both paths append
 * to a list in one shared state, and each list entry owns its voice: whoever removes the entry
 * frees the voice. Buffers belong to the cache instead and are shared by all sounds of an id, so
 * one may be freed only when no listed sound uses it. UpdateSoundEffects does the upkeep once per
 * frame.
 */
#include "audio/sound_effects.h"

#include <algorithm>
#include <bitset>
#include <limits>
#include <unordered_map>

#include "audio/ambient_zones.h"
#include "audio/audio_seams.h"
#include "audio/playback_device.h"
#include "data/sound_groups.h"
#include "state/game_options.h"
#include "state/audio_lists.h"

namespace {
// The cache owns the buffer. The time is renewed by each new play and, while a sound on the buffer
// is still listed, by each eviction pass.
struct CachedBuffer {
    int32_t buffer = kNoSoundObject;
    uint64_t lastUseMs = 0;  // on AudioClockMs
};

// Each sound id has two files, its ".wav" and its ".ogg".
constexpr std::size_t kSoundFileCount = 2 * 65536;

struct SoundEffectsState {
    std::vector<ActiveSound> sounds;
    std::vector<ActiveSound> streams;
    // Keyed by the id alone: the kind only chose the file when it was loaded.
    std::unordered_map<uint16_t, CachedBuffer> soundBufferCache;
    // The files that could not be opened in this run (while a device was
    // open), by SoundFileIndex: each is read, and reported by the audio
    // library, once.
    std::bitset<kSoundFileCount> unopenedFiles;
};

// Never destroyed: the process ends without tearing the audio down.
SoundEffectsState& State() {
    static SoundEffectsState* state = [] {
        auto* fresh = new SoundEffectsState;
        // The play functions refuse a sound once a list is at its limit, so neither list outgrows
        // this reservation.
        fresh->sounds.reserve(kMaxActiveSounds);
        fresh->streams.reserve(kMaxActiveStreams);
        return fresh;
    }();
    return *state;
}

constexpr uint16_t kAlwaysPlayedSounds[] = {34, 200};

bool IsBufferedKind(uint8_t kind) { return kind == kSoundWavBuffered || kind == kSoundOggBuffered; }
bool IsStreamedKind(uint8_t kind) { return kind == kSoundWavStreamed || kind == kSoundOggStreamed; }
bool IsOggKind(uint8_t kind) { return kind == kSoundOggBuffered || kind == kSoundOggStreamed; }

// Even indices are ".wav", odd ones ".ogg": sound 34 has 68 and 69, and sound 65535 ends at
// 131071, the last bit of the set.
std::size_t SoundFileIndex(uint16_t soundId, uint8_t kind) {
    return std::size_t{soundId} * 2 + (IsOggKind(kind) ? 1 : 0);
}
bool IsUnopenedFile(uint16_t soundId, uint8_t kind) { return State().unopenedFiles.test(SoundFileIndex(soundId, kind)); }
void RememberUnopenedFile(uint16_t soundId, uint8_t kind) { State().unopenedFiles.set(SoundFileIndex(soundId, kind)); }

// Sounds may start, and keep playing, while the window has the focus or the
// player keeps them on in the background.
bool SoundsAudible() { return GetGameOptions().soundInBackground != 0 || IsWindowFocused(); }

// Zero and negative lengths become 0, and longer ones stop at the int32 maximum instead of
// wrapping: 3,000,000,000 ms gives 2,147,483,647.
int32_t ClampToInt32(int64_t ms) {
    if (ms <= 0) return 0;
    return static_cast<int32_t>(std::min<int64_t>(ms, std::numeric_limits<int32_t>::max()));
}

// Looks in the cache, then among the files known not to open, and only then reads the file. The
// caller borrows the buffer and must not free it. PlaySound has already found a device open, so a
// failed load is put down to the file and remembered.
int32_t GetSoundBuffer(uint16_t soundId, uint8_t kind, uint64_t nowMs) {
    SoundEffectsState& state = State();
    const auto cached = state.soundBufferCache.find(soundId);
    if (cached != state.soundBufferCache.end()) {
        cached->second.lastUseMs = nowMs;
        return cached->second.buffer;
    }
    if (IsUnopenedFile(soundId, kind)) return kNoSoundObject;
    const int32_t buffer = GetAudioSeams().loadSampleBuffer(SoundFilePath(soundId, kind));
    if (buffer != kNoSoundObject) state.soundBufferCache[soundId] = CachedBuffer{buffer, nowMs};
    else RememberUnopenedFile(soundId, kind);
    return buffer;
}

void ReapList(std::vector<ActiveSound>& list) {
    const AudioSeams& seams = GetAudioSeams();
    // The predicate frees the voice as it drops the entry, which works because erase_if tests each
    // element exactly once. The remaining sounds keep their start order.
    std::erase_if(list, [&](const ActiveSound& sound) {
        if (seams.voiceStatus(sound.voice) != VoiceStatus::Stopped) return false;
        seams.freeVoice(sound.voice);
        return true;
    });
}

void ReapFinishedSounds() {
    ReapList(State().sounds);
    ReapList(State().streams);
}

// Silences a list when the window goes to the background: forced sounds stay listed and play on,
// the others are stopped and their voices freed.
void StopUnforced(std::vector<ActiveSound>& list) {
    const AudioSeams& seams = GetAudioSeams();
    std::erase_if(list, [&](const ActiveSound& sound) {
        if (sound.forced) return false;
        seams.stopVoice(sound.voice);
        seams.freeVoice(sound.voice);
        return true;
    });
}

void StopList(std::vector<ActiveSound>& list) {
    const AudioSeams& seams = GetAudioSeams();
    for (const ActiveSound& sound : list) {
        seams.stopVoice(sound.voice);
        seams.freeVoice(sound.voice);
    }
    list.clear();
}

// Frees a buffer when no listed sound uses it and either the catalogue no longer defines its id or
// it has been idle for the keep time. A buffer last used at 1,000 ms goes at 301,000 ms.
void EvictSoundBuffers() {
    SoundEffectsState& state = State();
    const uint64_t now = AudioClockMs();
    for (auto entry = state.soundBufferCache.begin(); entry != state.soundBufferCache.end();) {
        const uint16_t soundId = entry->first;
        CachedBuffer& cached = entry->second;
        // A sound on the buffer has not been reaped yet: it may still play.
        const bool inUse = std::any_of(state.sounds.begin(), state.sounds.end(),
                                       [&](const ActiveSound& sound) { return sound.soundId == soundId; });
        if (inUse) cached.lastUseMs = now;
        // The first comparison guards the unsigned subtraction: if the clock read less than the
        // last use, the difference would wrap to a huge number and expire the buffer at once.
        const bool expired = now >= cached.lastUseMs && now - cached.lastUseMs >= kSoundBufferKeepMs;
        if (inUse || (FindSoundDefinition(soundId) != nullptr && !expired)) {
            ++entry;
            continue;
        }
        GetAudioSeams().freeSampleBuffer(cached.buffer);
        // erase returns the following entry, so only the branch that keeps an entry advances the
        // iterator.
        entry = state.soundBufferCache.erase(entry);
    }
}

void ApplySoundLevel() {
    const AudioSeams& seams = GetAudioSeams();
    const float volume = LevelVolume(GetGameOptions().soundLevel);
    for (const ActiveSound& sound : State().sounds) seams.setVoiceVolume(sound.voice, volume);
    for (const ActiveSound& sound : State().streams) seams.setVoiceVolume(sound.voice, volume);
}

// The list takes over the voice here. The volume is set before playback begins, so that no part of
// the sound is heard at another level.
void StartVoice(std::vector<ActiveSound>& list, uint16_t soundId, int32_t voice, bool forced) {
    const AudioSeams& seams = GetAudioSeams();
    list.push_back(ActiveSound{soundId, voice, forced});
    seams.setVoiceVolume(voice, LevelVolume(GetGameOptions().soundLevel));
    seams.playVoice(voice);
}

int32_t PlayBuffered(uint16_t soundId, uint8_t kind, bool forced, uint64_t nowMs) {
    const AudioSeams& seams = GetAudioSeams();
    // Reaping first gives the slots of sounds that ended since the last frame back before the
    // limit is checked. The limit in turn comes before the load, so a full list costs no file
    // read.
    ReapFinishedSounds();
    if (State().sounds.size() >= kMaxActiveSounds) return 0;
    const int32_t buffer = GetSoundBuffer(soundId, kind, nowMs);
    if (buffer == kNoSoundObject) return 0;
    const int32_t voice = seams.createBufferVoice(buffer);
    if (voice == kNoSoundObject) return 0;
    StartVoice(State().sounds, soundId, voice, forced);
    // Microseconds divided by 1000, truncated.
    return ClampToInt32(seams.sampleBufferDurationUs(buffer) / 1000);
}

// Unlike a buffered sound, every play opens the file anew on a voice of its own. The voice has to
// exist before the file can be opened, so a failed open must free it. A voice that could not be
// made is not held against the file.
int32_t PlayStreamed(uint16_t soundId, uint8_t kind, bool forced) {
    const AudioSeams& seams = GetAudioSeams();
    if (IsUnopenedFile(soundId, kind)) return 0;
    const std::string path = SoundFilePath(soundId, kind);
    ReapFinishedSounds();
    if (State().streams.size() >= kMaxActiveStreams) return 0;
    const int32_t voice = seams.createStreamVoice();
    if (voice == kNoSoundObject) return 0;
    if (!seams.openVoiceFile(voice, path)) {
        seams.freeVoice(voice);
        RememberUnopenedFile(soundId, kind);
        return 0;
    }
    StartVoice(State().streams, soundId, voice, forced);
    return ClampToInt32(seams.voiceDurationMs(voice));
}

void StopAndForgetEverySound() {
    StopList(State().sounds);
    StopList(State().streams);
    ClearAmbientZoneStates();
}
}  // namespace

bool IsForcedSound(uint16_t soundId) {
    return std::find(std::begin(kAlwaysPlayedSounds), std::end(kAlwaysPlayedSounds), soundId) !=
           std::end(kAlwaysPlayedSounds);
}

// Level 5 gives 62.5; levels above 8 count as 8 and give 100.
float LevelVolume(uint8_t level) { return static_cast<float>(std::min<uint8_t>(level, 8)) * 0.125f * 100.0f; }

std::string SoundFilePath(uint16_t soundId, uint8_t kind) {
    return std::string(kSoundsFolder) + "/" + std::to_string(soundId) + (IsOggKind(kind) ? ".ogg" : ".wav");
}

uint64_t AudioClockMs() { return GetAudioSeams().audioClockMs(); }

std::mt19937& AudioRandomEngine() {
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

// The forced flag lifts only the focus check: at level 0, or without a definition or a device, a
// forced sound is refused as well.
int32_t PlaySound(uint16_t soundId, bool forced) {
    if (soundId == 0 || GetGameOptions().soundLevel == 0) return 0;
    const SoundDefinition* definition = FindSoundDefinition(soundId);
    if (definition == nullptr) return 0;
    if (!SoundsAudible() && !forced) return 0;
    // Without a device nothing is read: a file that does not open then is
    // no news about the file.
    if (!GetAudioSeams().playbackDeviceOpen()) return 0;
    const uint8_t kind = definition->kind;
    if (IsBufferedKind(kind)) return PlayBuffered(soundId, kind, forced, AudioClockMs());
    if (IsStreamedKind(kind)) return PlayStreamed(soundId, kind, forced);
    return 0;
}

void PlaySoundById(int32_t soundId) {
    // Checked before the cast, which would otherwise wrap an id into another sound's: 65570 would
    // become 34.
    if (soundId < 0 || soundId > std::numeric_limits<uint16_t>::max()) return;
    const auto id = static_cast<uint16_t>(soundId);
    PlaySound(id, IsForcedSound(id));
}

void PlaySoundFromGroup(uint16_t groupId) {
    const std::span<const uint16_t> members = SoundGroupMembers(groupId);
    // An empty group must leave here, as size() - 1 below would wrap around.
    if (members.empty()) return;
    // No second pick: a member the catalogue lacks plays nothing.
    const uint16_t soundId = members[AudioRandomBetween(0, members.size() - 1)];
    PlaySound(soundId, IsForcedSound(soundId));
}

// The order matters: reaping comes before eviction, so a sound that has just ended no longer holds
// its buffer, and the level is applied last, so it also reaches sounds the ambient zones have just
// started.
void UpdateSoundEffects() {
    ReapFinishedSounds();
    if (!SoundsAudible()) {
        StopUnforced(State().sounds);
        StopUnforced(State().streams);
    }
    UpdateAmbientZones();
    EvictSoundBuffers();
    // A level change reaches the sounds already playing within one frame; at
    // level 0 they go on silently.
    if (!State().sounds.empty() || !State().streams.empty()) ApplySoundLevel();
}

// With the lists emptied first, no buffer counts as in use; those still defined and used within
// the keep time remain cached for the next play.
void StopAllSounds() {
    StopAndForgetEverySound();
    EvictSoundBuffers();
}

bool ResetSoundEffects() {
    StopAndForgetEverySound();
    // The map holds only handles, so each buffer is freed through the seams before clear() forgets
    // it. The voices that played them are already gone.
    for (const auto& [soundId, cached] : State().soundBufferCache) GetAudioSeams().freeSampleBuffer(cached.buffer);
    State().soundBufferCache.clear();
    State().unopenedFiles.reset();
    return true;
}

const std::vector<ActiveSound>& ActiveSoundList() { return State().sounds; }
const std::vector<ActiveSound>& ActiveStreamList() { return State().streams; }
bool IsSoundBufferCached(uint16_t soundId) { return State().soundBufferCache.contains(soundId); }
size_t SoundBufferCacheSize() { return State().soundBufferCache.size(); }
