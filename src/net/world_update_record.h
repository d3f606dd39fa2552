// The world update (message 3) as it came: every field taken from the body
// into one local record before anything is applied. Values that later index
// a table are kept exactly as received.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "net/network_message.h"
#include "state/audio_lists.h"
#include "state/building_revisions.h"
#include "state/game_state.h"

inline constexpr int kCreatureFlagCount = 11;
inline constexpr int kPlayerStatCount = 17;
// The sound player holds kMaxActiveSounds at once: of a longer sound-group
// list only as many first ones are kept, and played.
inline constexpr std::size_t kMaxSoundGroupsPerUpdate = kMaxActiveSounds;

// One element of the three picture planes: {cell, not used, code}.
struct PlaneElement {
    uint16_t cell = 0;
    uint16_t code = 0;  // one byte on the wire for overlays and effect codes
};

struct CellEffectElement {
    uint16_t cell = 0;
    uint16_t effectId = 0;
    uint16_t effectType = 0;
};

struct PetElement {
    uint16_t species = 0;
    uint8_t command = 0;
    uint8_t hunger = 0;
    bool inStable = false;
    bool active = false;
};

// One creature record, 54 bytes on the wire; the item words are named by the
// appearance word they go to.
struct CreatureRecord {
    uint16_t cell = 0;
    uint64_t creatureKey = 0;
    // statusFlag1 to statusFlag8, gameMaster, statusFlag10, morphed
    std::array<bool, kCreatureFlagCount> flags{};
    uint16_t creatureId = 0;
    uint16_t kind = 0;
    uint8_t morphType = 0;
    uint8_t facing = 0;
    uint8_t stepDirection = 0;
    uint16_t hp = 0;
    uint16_t maxHp = 0;
    uint8_t lookA = 0;  // appearance word 12
    uint8_t lookB = 0;  // appearance word 18
    uint16_t itemWord1 = 0;
    uint16_t itemWord2 = 0;
    bool variant = false;
    uint16_t itemWord6 = 0;
    uint16_t itemWord4 = 0;
    uint16_t itemWord0 = 0;
    uint16_t itemWord3 = 0;
    uint16_t itemWord5 = 0;
    uint8_t npcRole = 0;
    std::array<uint8_t, 3> colours{};  // appearance words 14 to 16
};
inline constexpr std::size_t kCreatureRecordBytes = 54;

// One effect from a source cell to a target cell. The wire groups them by
// source: an entry {u16 sourceCell, list of {u16 effectId, u16 effectType,
// u16 targetCell}}; the record keeps each target with its entry's source,
// so that an entry without targets takes no room.
struct DirectedEffect {
    uint16_t sourceCell = 0;
    uint16_t effectId = 0;
    uint16_t effectType = 0;
    uint16_t targetCell = 0;
};

struct WorldUpdateRecord {
    bool isGhost = false;
    bool isAttacking = false;
    uint16_t targetCell = 0;
    uint8_t zoneCondition = 0;
    uint16_t row = 0;
    uint16_t col = 0;
    uint8_t lightingMode = 0;
    KnownAreaBounds knownArea;
    NpcProximityFlags proximity;
    // strength, dexterity, intelligence, their three trends, maxSpecialPoints,
    // maxMagic, potionStrain[0..2], statValueA, magic, statValueB, level,
    // classId, specialPoints: the wire order
    std::array<uint8_t, kPlayerStatCount> stats{};
    uint16_t food = 0;
    std::vector<PlaneElement> groundOverlays;
    std::vector<PlaneElement> effectCodes;
    std::vector<PlaneElement> groundItems;
    std::vector<CellEffectElement> cellEffects;
    std::vector<BuildingRevision> buildingRevisions;
    std::vector<PetElement> pets;
    std::vector<CreatureRecord> creatures;
    std::vector<DirectedEffect> directedEffects;  // every target of every entry, in written order
    std::vector<uint16_t> soundGroups;
};

// Takes the whole body, from its last field to its first. Fails with
// CodecError, having changed nothing but the message, when a field does not
// fit in what is left.
WorldUpdateRecord DecodeWorldUpdate(NetworkMessage& message);
