// Server messages as a real server would write them, for the tests and the
// local development server.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/network_message.h"
#include "net/world_update_record.h"
#include "state/game_state.h"
#include "state/shop_lists.h"

// The player alone on screen cell 90 at view origin (row, col), standing on
// (row + 13, col + 13), knowing the whole map, with full health and every
// other list empty.
WorldUpdateRecord SampleWorldRecord(uint16_t row, uint16_t col);
NetworkMessage SampleWorldUpdate(uint16_t row, uint16_t col);
// The answers to an accepted login, in order: the version check passed, then
// the login result; the world update that puts the player on the map follows
// them.
std::vector<NetworkMessage> SampleLoginAccepted();
// The server clock: seconds since 1970.
NetworkMessage SampleServerTime(uint64_t seconds);

// A creature of the populated scene with the name its server gives it.
struct SampleCreature {
    uint16_t creatureId = 0;
    uint64_t creatureKey = 0;
    const char* name = "";
};
// Every creature the populated scene shows, the player (creature id 1) first.
const std::vector<SampleCreature>& SampleCreatures();
// The building the populated scene lists in its revisions.
inline constexpr uint8_t kSampleBuildingId = 3;

// The player with another character, a guard, a merchant and three beasts
// of different kinds around, items on the ground, a spell effect on a
// beast, a pet, and one building in the revision list.
WorldUpdateRecord PopulatedWorldRecord(uint16_t row, uint16_t col);
NetworkMessage PopulatedWorldUpdate(uint16_t row, uint16_t col);
// The pack: gold in slot 0 and a few items, with the list's checksum.
NetworkMessage SamplePackRefresh();
// The pack message of the slots 0 to length - 1 of the list (the rest empty),
// with the checksum of the whole list.
NetworkMessage PackRefreshMessage(const ItemSlotList& pack, std::size_t length);
// The skill levels message of the levels, by skill id.
NetworkMessage SkillLevelsMessage(const std::vector<uint8_t>& levels);
NetworkMessage SampleSkillLevels();
// The weapon hand holds pack row 1.
NetworkMessage SampleEquipmentSlots();
// The answer to a name query for one of the scene's creatures; the player's
// own creature is named playerName. Nothing for an id the scene lacks.
std::optional<NetworkMessage> SampleObjectName(uint16_t creatureId, const std::string& playerName);
// The answer to a revision query: a small house stamped beside the player.
NetworkMessage SampleMapChange(uint8_t buildingId, uint16_t row, uint16_t col);

// The server's report of an item lost from the pack: the reason, the pack
// slot, the count lost, the other party's id and the checksum of the pack
// left.
NetworkMessage ItemLostMessage(uint8_t reason, uint8_t slot, uint16_t count, uint16_t otherId, uint32_t checksum);
// Every slot of the list as the bank and container messages write it: a
// 5-byte record {u16 item id, u16 count, u8 list position} each.
void PushSlotRecords(NetworkMessage& message, const ItemSlotList& list);
// The bank account message of the list: each slot as a 5-byte record, with
// the list's checksum.
NetworkMessage BankContentsMessage(const ItemSlotList& bank);
// The bank account: gold in slot 0 and a few items.
NetworkMessage SampleBankContents();
// A transfer question or offer of the type: the item id (0 for gold), the
// amount, whether it is gold, and the other player's name.
NetworkMessage TransferMessage(uint16_t type, uint32_t itemId, uint32_t amount, bool isGold, const std::string& name);
// A shop list message of the type (the buy or the sell list): all 39
// entries, each {u16 price, u16 item id}.
NetworkMessage ShopListMessage(uint16_t type, const ShopList& list);
// What a merchant offers: a few entries of the 39, each {price, item id} on
// the wire. The first offer is a loaf of bread for 3 gold pieces.
NetworkMessage SampleShopBuyList();
inline constexpr uint16_t kSampleShopFirstItem = 256;
