// The development world: one player among the town's people and the beasts
// around it, the piles on the ground, all at world cells. Everything the
// server knows lives in this one record, guarded by its mutex: requests are
// answered on the network thread and the world is advanced by a ticker
// thread. It holds no game rules beyond what the answers need.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "net/network_message.h"
#include "player_statistics.h"
#include "state/game_state.h"

// A cell of the world map; the player stands on its row and column.
struct WorldCell {
    int row = 0;
    int col = 0;
    bool operator==(const WorldCell&) const = default;
};

// What a being of the world does for the player.
enum class Service : uint8_t { kNone, kShop, kBank, kRingsTrader, kForeteller };

// A creature or character of the world other than the player.
struct Being {
    uint16_t creatureId = 0;
    uint64_t creatureKey = 0;
    std::string name;
    uint16_t kind = 0;      // 1 character, 2 and 99 humanoid, else a species
    uint8_t npcRole = 0;    // of humanoids: 2 guard
    Service service = Service::kNone;
    std::string greeting;   // what a keeper says when the player comes within reach
    WorldCell home;
    WorldCell at;
    int wander = 0;         // how far from home it may stray; 0 stays put
    uint8_t facing = 4;
    uint8_t stepDirection = 4;  // the step it made last; 4 standing
    uint16_t hp = 100;
    uint16_t maxHp = 100;
    std::array<uint16_t, 7> worn{};  // appearance words 0 to 6
    uint8_t level = 1;
    bool alive = true;
    int64_t nextMoveMs = 0;
    int64_t respawnAtMs = 0;
    std::vector<std::pair<uint16_t, uint16_t>> loot;  // {item id, count} of its corpse; gold as item 0
};

// Items on the ground, or a corpse, at one cell. Its picture follows what
// it holds (ground.h).
struct GroundPile {
    WorldCell at;
    std::string title;  // a corpse's name; empty for a plain pile
    ItemSlotList items{};  // gold in slot 0
};

struct PartySlot {
    std::string name;
    bool present = false;
};

struct DevPlayer {
    std::string name;
    WorldCell at;
    ItemSlotList pack{};
    ItemSlotList bank{};
    std::array<uint16_t, 15> equipment{};  // the pack row worn in each slot
    std::array<std::string, 7> petNames{};
    std::vector<PartySlot> party;
    uint8_t classId = 3;
    PlayerStatistics statistics = OldHandStatistics();
    uint16_t attackTarget = 0;  // creature id, 0 none
    int64_t nextBlowMs = 0;
    bool toldOutOfReach = false;  // since the last blow, the target was said to be too far
    bool walking = false;
    WorldCell walkTo;
    int64_t nextWalkStepMs = 0;
    int walkWaits = 0;          // steps of the walk that found the way taken
    int connection = 0;         // where the world updates go; 0 none
};

// A character made on the creation form.
struct CreatedCharacter {
    std::string name;
    uint8_t classId = 0;
    std::vector<uint8_t> skillLevels;  // as the form sent them, by skill id
};

struct DevWorld {
    std::mutex mutex;
    WorldCell start;
    DevPlayer player;
    std::vector<Being> beings;
    std::vector<GroundPile> piles;
    std::vector<CreatedCharacter> createdCharacters;
    std::string charactersFile;  // where they are kept across restarts (characters_file.h); empty: not kept
    // A speaker's further lines, each sent a while after the one before so
    // that its bubble shows each in turn (spoken_lines.h).
    std::deque<NetworkMessage> laterSpeech;
    int64_t nextSpeechMs = 0;
    uint64_t nextKey = 90000;
    int64_t lastUpdateMs = 0;
    bool changed = false;  // something in view moved since the last update
    Service greeted = Service::kNone;  // the keeper within reach who has greeted the player
};

// The view origin of a world cell: the player stands 13 cells further on.
inline constexpr int kViewOffset = 13;
inline constexpr int kPlayerCreatureId = 1;
inline constexpr uint64_t kPlayerCreatureKey = 1;

// Milliseconds of a steady clock, for the world's timers.
int64_t WorldNowMs();
// Distance in the larger of the two axes.
int CellDistance(WorldCell a, WorldCell b);
// The screen cell at which the player sees the world cell, or -1.
int ScreenCellOf(const DevPlayer& player, WorldCell at);
Being* FindBeing(DevWorld& world, uint16_t creatureId);
// The living being on a world cell, if any.
Being* BeingAt(DevWorld& world, WorldCell at);
// Nobody stands on the cell (the player, a living being) and the map has
// nothing there that blocks a step.
bool IsCellFree(DevWorld& world, WorldCell at);
// The keeper within reach of the player, or nullptr.
const Being* KeeperNearby(const DevWorld& world);
// A keeper's service reaches the cell (on its cell or beside it).
bool WithinKeeperReach(const DevWorld& world, WorldCell at);
// The service within reach of the player, or none.
Service ServiceNearby(const DevWorld& world);
// Another player's character (Mira), who answers whispers and takes gifts: a
// character without a service. The keepers are sent as characters too (kind
// 1, the one kind whose name label shows its name), yet answer no whisper
// and take no gift.
bool IsOtherCharacter(const Being& being);
