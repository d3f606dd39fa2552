// The server's audio records: the sound definitions and ambient sound zones
// of the sound catalogue message and the music regions of the music-regions
// message. Each list is replaced whole by its message's handler and emptied
// by the session reset; the sound player, the ambient zones and the music
// player only read them. The definitions are found by id through an index
// made with their list, so that a lookup costs the same for a catalogue of
// 65,535 as for one of a few hundred. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A rectangle of world cells; it contains a cell whose column lies between
// colA and colB and whose row lies between rowA and rowB, bounds included, in
// either order.
struct ZoneRect {
    int32_t colA = 0;
    int32_t rowA = 0;
    int32_t colB = 0;
    int32_t rowB = 0;
    friend bool operator==(const ZoneRect&, const ZoneRect&) = default;
};

// How the file of a sound id is stored and played.
enum SoundKind : uint8_t {
    kSoundWavBuffered = 1,
    kSoundWavStreamed = 2,
    kSoundOggBuffered = 3,
    kSoundOggStreamed = 4,
};

struct SoundDefinition {
    uint16_t soundId = 0;
    uint8_t kind = 0;  // a SoundKind; any other value is never played
};

// Every world update may ask for sounds; beyond these many at once a request
// plays nothing.
inline constexpr std::size_t kMaxActiveSounds = 64;

// A zone draws one entry of its sound list per turn, every entry as likely as
// the others, and plays only sounds the catalogue defines: a few hundred.
// 512 entries hold each of those, some twice to weigh them and 0s for silent
// turns; a longer list could only name the same sounds again, so the rest of
// a longer one is not kept.
inline constexpr std::size_t kMaxZoneSounds = 512;
// A condition is one byte: a zone keeps each value once, so at most all 256.
inline constexpr std::size_t kMaxZoneConditions = 256;

struct AmbientZone {
    std::vector<ZoneRect> rects;
    std::vector<uint16_t> sounds;     // one is picked per turn; 0 is a silent turn
    std::vector<uint8_t> conditions;  // empty: always; else one must equal the player's zone condition (each once)
    uint32_t delayBaseMs = 0;         // from the end of one sound to the next
    uint32_t delayJitterMs = 0;
    uint32_t firstDelayBaseMs = 0;    // from entering the zone to its first sound
    uint32_t firstDelayJitterMs = 0;
};

// A region shuffles its tracks and plays them one after another: 256 tracks
// of a few minutes each are hours of music before one plays again, so
// the rest of a longer list is not kept.
inline constexpr std::size_t kMaxRegionTracks = 256;

struct MusicRegion {
    uint8_t kind = 0;  // 1 positional, 0 fallback; any other value is never chosen
    uint16_t priority = 0;
    std::vector<ZoneRect> rects;
    std::vector<uint16_t> tracks;  // track n is "assets/Music/<n>.ogg"; 0 is skipped
    uint16_t gapMs = 0;
    uint8_t nextTrackMode = 0;
    uint16_t nextFadeInMs = 0;
    uint16_t endLeadMs = 0;
    // The entry set, used when the music comes into this region.
    uint16_t firstStartMode = 0;
    uint16_t firstFadeInMs = 0;
    uint16_t firstFadeOutMs = 0;
    uint16_t firstGapMs = 0;
    // The change set, used when the music leaves this region.
    uint16_t changeMode = 0;
    uint16_t changeFadeInMs = 0;
    uint16_t changeFadeOutMs = 0;
    uint16_t changeGapMs = 0;
    // Every field, the track and rectangle lists in order.
    friend bool operator==(const MusicRegion&, const MusicRegion&) = default;
};

// Replaces the definitions with a catalogue's, in its order, and indexes
// them by id there, once; an empty list is the session reset's.
void SetSoundDefinitions(std::vector<SoundDefinition> definitions);
// The first definition in the list with the id, as a walk from the front
// finds it (a later duplicate is never used), or nullptr; one look in the
// index, whatever the list's length.
const SoundDefinition* FindSoundDefinition(uint16_t soundId);

// In stored order: the music player takes the first region among equals.
const std::vector<SoundDefinition>& SoundDefinitionList();
std::vector<AmbientZone>& AmbientZoneList();
std::vector<MusicRegion>& MusicRegionList();
