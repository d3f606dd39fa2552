#pragma once
// The sound-effect player: the short sounds the server names by sound group
// in its world updates, the single sounds the client triggers itself, and the
// ambient zones' sounds. A sound plays only when the server's sound catalogue
// defines its id; the definition's kind chooses the file ("assets/Sounds/"
// and the decimal id, ".wav" or ".ogg") and whether it is decoded once into a
// cached buffer or streamed from its file. It follows the sound level and the
// window focus. Main thread only.
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

inline constexpr char kSoundsFolder[] = "assets/Sounds";
inline constexpr size_t kMaxActiveStreams = 16;
// A cached buffer is dropped this long after the last use of its sound.
inline constexpr uint64_t kSoundBufferKeepMs = 300000;

// Plays the sound once when the catalogue defines it; sounds 34 and 200 play
// even while the window is in the background.
void PlaySoundById(int32_t soundId);
// Plays one sound of a built-in sound group, picked at random; an unknown
// group, or a pick the catalogue does not define, plays nothing.
void PlaySoundFromGroup(uint16_t groupId);
// Starts the sound; its length in whole milliseconds, or 0 when nothing was
// started (undefined id, unknown kind, level 0, window in the background
// without the option or the forced flag, no device, missing file, full
// list). A file that could not be opened is not read again in the run.
int32_t PlaySound(uint16_t soundId, bool forced);

// Per frame, first of the audio steps: finished sounds reaped, background
// muting, the ambient zones, buffer eviction, the sound level applied.
void UpdateSoundEffects();
// Stops and forgets every sound effect and the ambient-zone schedules, then
// evicts unused buffers; the music player is left alone.
void StopAllSounds();
// Start-up: as StopAllSounds, but the whole buffer cache is emptied and the
// files found missing are forgotten. True.
bool ResetSoundEffects();

// The module's own pieces, for the ambient zones and the tests.
struct ActiveSound {
    uint16_t soundId = 0;
    int32_t voice = 0;
    bool forced = false;
};
const std::vector<ActiveSound>& ActiveSoundList();   // buffered sounds, in start order
const std::vector<ActiveSound>& ActiveStreamList();  // streamed sounds, in start order
bool IsSoundBufferCached(uint16_t soundId);
size_t SoundBufferCacheSize();

// Sounds 34 and 200, which play even while the window is in the background.
bool IsForcedSound(uint16_t soundId);
std::string SoundFilePath(uint16_t soundId, uint8_t kind);
// Milliseconds of the audio's own steady clock.
uint64_t AudioClockMs();
// The sound effects' and ambient zones' random engine, seeded once from the
// system's random source.
std::mt19937& AudioRandomEngine();
// clamp(level, 0, 8) x 12.5 on SFML's 0 to 100 scale.
float LevelVolume(uint8_t level);
