/*
 * Builds sample server messages field by field, in the order the client reads them. The two world
 * scenes are made as records first, the populated one on top of the plain one, and
 * WriteWorldUpdate turns them into messages. Pack, bank and shop samples fill a fixed-size list
 * and hand it to a general builder that also takes other lists. SampleCreatures ties the scene to
 * the name answers: the ids and keys placed on the map are the ones SampleObjectName looks up.
 */
#include "loopback/sample_messages.h"

#include <algorithm>

#include "data/screen_geometry.h"
#include "loopback/world_update_writer.h"
#include "net/message_type.h"
#include "state/item_list_rules.h"

namespace {
constexpr uint16_t kLastMapIndex = 2999;
constexpr uint16_t kNoTarget = 255;
constexpr int kPlayerOffset = 13;  // the player's row and column offset in the view

// Gives a creature full health of 100 and default facings; callers change what differs afterwards.
// The name in who is not copied, since names travel in the separate answer from SampleObjectName.
CreatureRecord Creature(uint16_t cell, const SampleCreature& who, uint16_t kind) {
    CreatureRecord c;
    c.cell = cell;
    c.creatureKey = who.creatureKey;
    c.creatureId = who.creatureId;
    c.kind = kind;
    c.facing = 4;
    c.stepDirection = 4;
    c.hp = 100;
    c.maxHp = 100;
    return c;
}

// The screen cell at a row and column step from the player's own.
uint16_t CellBesidePlayer(int dRow, int dCol) {
    // Called here, ahead of the search, so that callers need not prepare the screen geometry
    // themselves.
    InitScreenCellGeometry();
    const int cell = FindScreenCell(kPlayerOffset + dRow, kPlayerOffset + dCol);
    // A step that lands on no screen cell falls back to the player's own cell; without this a
    // result of -1 would be narrowed to cell 65535.
    return static_cast<uint16_t>(cell < 0 ? kPlayerScreenCell : cell);
}

// The creature ids of the scene, in SampleCreatures order.
enum SceneCreature { kPlayer, kOtherPlayer, kGuard, kMerchant, kWolf, kGiantRat, kRedDragon };
}  // namespace

WorldUpdateRecord SampleWorldRecord(uint16_t row, uint16_t col) {
    WorldUpdateRecord u;
    u.targetCell = kNoTarget;
    u.zoneCondition = 1;
    u.row = row;
    u.col = col;
    u.knownArea = KnownAreaBounds{0, kLastMapIndex, kLastMapIndex, 0};
    // strength, dexterity, intelligence, their trends, max special points,
    // max magic, three potion strains, value A, magic, value B, level,
    // class, special points
    u.stats = {20, 20, 20, 0, 0, 0, 10, 10, 0, 0, 0, 0, 10, 0, 1, 1, 10};
    u.food = 5000;
    // Id and key repeat the first entry of SampleCreatures, so a name query for this creature
    // finds the player. It must stay the first creature, because PopulatedWorldRecord changes it
    // through front().
    CreatureRecord player = Creature(kPlayerScreenCell, SampleCreature{1, 1, ""}, 1);
    u.creatures.push_back(player);
    return u;
}

NetworkMessage SampleWorldUpdate(uint16_t row, uint16_t col) { return WriteWorldUpdate(SampleWorldRecord(row, col)); }

std::vector<NetworkMessage> SampleLoginAccepted() {
    NetworkMessage version(MsgVersionCheckResult);
    version.PushU8(1);
    NetworkMessage login(MsgLoginResult);
    login.PushU8(1);
    return {version, login};
}

NetworkMessage SampleServerTime(uint64_t seconds) {
    NetworkMessage message(MsgServerTime);
    message.PushU64(seconds);
    return message;
}

const std::vector<SampleCreature>& SampleCreatures() {
    // Built on the first call and shared from then on, so the returned reference stays valid. The
    // order must match the SceneCreature enumerators, which are used as indexes here: kGuard is 2
    // and picks the entry with id 300.
    static const std::vector<SampleCreature> creatures = {
        {1, 1, ""},                  // the player, named after the account
        {2, 2002, "Mira"},           // another character
        {300, 3300, "Town Guard"},   // humanoid NPCs
        {301, 3301, "Merchant"},
        {400, 4400, "Wolf"},         // beasts
        {401, 4401, "Giant Rat"},
        {402, 4402, "Red Dragon"},
    };
    return creatures;
}

WorldUpdateRecord PopulatedWorldRecord(uint16_t row, uint16_t col) {
    WorldUpdateRecord u = SampleWorldRecord(row, col);
    const std::vector<SampleCreature>& who = SampleCreatures();
    // Same field order as in SampleWorldRecord: magic is 25 of at most 30, level 12, class 6, and
    // special points 14 of at most 20.
    u.stats = {24, 18, 15, 3, 0, 1, 20, 30, 1, 0, 2, 7, 25, 3, 12, 6, 14};
    u.food = 4200;

    // This reference points into the vector, so the player must be finished before the first
    // push_back below, which may move the elements and leave it dangling.
    CreatureRecord& player = u.creatures.front();
    player.itemWord0 = 1;   // Katana
    player.itemWord1 = 74;  // Open Plate Helmet
    player.itemWord2 = 58;  // Chain Breast
    player.itemWord3 = 83;  // Chain Mail Legs
    player.itemWord5 = 69;  // Pair of Brown Boots
    player.lookA = 1;
    player.colours = {1, 2, 3};

    // The step of -1 and 1 from the player at view row 13, column 13 gives view row 12, column 14.
    CreatureRecord mira = Creature(CellBesidePlayer(-1, 1), who[kOtherPlayer], 1);
    mira.itemWord2 = 21;  // Light Blue Robe
    mira.itemWord0 = 33;  // Stave
    mira.facing = 6;
    u.creatures.push_back(mira);

    CreatureRecord guard = Creature(CellBesidePlayer(2, -1), who[kGuard], 2);
    guard.npcRole = 2;
    guard.facing = 13;  // humanoid NPCs face 10 to 17 on the wire
    u.creatures.push_back(guard);

    CreatureRecord merchant = Creature(CellBesidePlayer(-2, -2), who[kMerchant], 99);
    merchant.itemWord2 = 24;  // Brown Robe
    u.creatures.push_back(merchant);

    CreatureRecord wolf = Creature(CellBesidePlayer(3, 2), who[kWolf], 9);
    wolf.facing = 1;
    wolf.stepDirection = 5;
    wolf.hp = 40;
    wolf.maxHp = 80;
    u.creatures.push_back(wolf);

    u.creatures.push_back(Creature(CellBesidePlayer(1, 4), who[kGiantRat], 22));

    CreatureRecord dragon = Creature(CellBesidePlayer(-4, 3), who[kRedDragon], 10);
    dragon.hp = 900;
    dragon.maxHp = 1000;
    u.creatures.push_back(dragon);

    u.groundItems = {{CellBesidePlayer(1, 0), 12}, {CellBesidePlayer(0, -2), 40}, {CellBesidePlayer(2, 2), 101}};
    // The same step as the wolf's, so the effect lies on its cell; moving one means moving the
    // other.
    u.cellEffects = {{CellBesidePlayer(3, 2), 1, 1}};
    u.buildingRevisions = {{kSampleBuildingId, 0, 1}};
    u.pets = {{9, 1, 5, false, true}};
    return u;
}

NetworkMessage PopulatedWorldUpdate(uint16_t row, uint16_t col) {
    return WriteWorldUpdate(PopulatedWorldRecord(row, col));
}

NetworkMessage SamplePackRefresh() {
    ItemSlotList pack{};
    // The amount is split over two words, which take the places of item id and count in slot 0.
    const GoldWords gold = EncodeGold(1234);
    pack[0] = ItemSlot{gold.first, gold.second, 0};
    pack[1] = ItemSlot{1, 100, 1};    // Katana, condition 100
    pack[2] = ItemSlot{256, 5, 2};    // 5 Loaves of Bread
    pack[3] = ItemSlot{282, 3, 3};    // 3 Lesser Heal Potions
    pack[4] = ItemSlot{258, 20, 4};   // 20 Logs
    pack[5] = ItemSlot{58, 90, 5};    // Chain Breast, condition 90
    // Six slots are filled, so length 6 sends them all. A slot added above needs a greater length,
    // or it would count in the checksum without being sent.
    return PackRefreshMessage(pack, 6);
}

// Writes the list by columns instead of slot by slot: all ids, their number, all counts, their
// number again, then the positions as a byte array. For six slots that is 12 bytes of ids and a
// 4-byte length, then the same again for the counts. Each length follows its column, so the order
// of these pushes matters.
NetworkMessage PackRefreshMessage(const ItemSlotList& pack, std::size_t length) {
    // A length past the end is cut to the list's size, so that the loops stay inside the array.
    length = std::min(length, pack.size());
    NetworkMessage message(MsgInventoryRefresh);
    for (std::size_t i = 0; i < length; ++i) message.PushU16(pack[i].itemId);
    message.PushU32(static_cast<uint32_t>(length));
    for (std::size_t i = 0; i < length; ++i) message.PushU16(pack[i].count);
    message.PushU32(static_cast<uint32_t>(length));
    std::vector<uint8_t> positions;
    for (std::size_t i = 0; i < length; ++i) positions.push_back(pack[i].listPosition);
    message.PushByteArray(positions);
    message.PushU32(InventoryChecksum(pack));
    return message;
}

NetworkMessage ItemLostMessage(uint8_t reason, uint8_t slot, uint16_t count, uint16_t otherId, uint32_t checksum) {
    NetworkMessage message(MsgItemLost);
    message.PushU8(reason);
    message.PushU8(slot);
    message.PushU16(count);
    message.PushU16(otherId);
    message.PushU32(checksum);
    return message;
}

NetworkMessage SkillLevelsMessage(const std::vector<uint8_t>& levels) {
    NetworkMessage message(MsgSkillLevels);
    message.PushByteArray(levels);
    return message;
}

NetworkMessage SampleSkillLevels() {
    std::vector<uint8_t> levels(33);
    // Each skill gets a level of its own, from 5 for skill 0 up to 101 for skill 32, so a shifted
    // or swapped entry can be noticed.
    for (std::size_t skill = 0; skill < levels.size(); ++skill) levels[skill] = static_cast<uint8_t>(5 + skill * 3);
    return SkillLevelsMessage(levels);
}

NetworkMessage SampleEquipmentSlots() {
    NetworkMessage message(MsgEquipmentSlots);
    constexpr int kSlots = 15;
    // Each slot holds a pack row, with 0 in all but the weapon hand; the slot count follows the
    // values, as in the pack message.
    for (int slot = 0; slot < kSlots; ++slot) message.PushU16(slot == kWeaponHandSlot ? 1 : 0);
    message.PushU32(kSlots);
    return message;
}

// Searches by creature id, not by key or list index. The player's entry has an empty name in the
// table, which is why the caller supplies it.
std::optional<NetworkMessage> SampleObjectName(uint16_t creatureId, const std::string& playerName) {
    for (const SampleCreature& creature : SampleCreatures()) {
        if (creature.creatureId != creatureId) continue;
        NetworkMessage message(MsgObjectName);
        message.PushU16(creature.creatureId);
        message.PushU64(creature.creatureKey);
        message.PushString(creature.creatureId == 1 ? playerName : std::string(creature.name));
        message.PushBool(false);
        return message;
    }
    return std::nullopt;
}

NetworkMessage SampleMapChange(uint8_t buildingId, uint16_t row, uint16_t col) {
    NetworkMessage message(MsgMapChange);
    message.PushU8(buildingId);
    message.PushU8(1);  // the 6 x 8 footprint
    message.PushU16(row);
    message.PushU16(col);
    message.PushBool(false);
    message.PushU32(0);  // no single tiles
    return message;
}

NetworkMessage SampleBankContents() {
    // Slots not filled below stay zero, and they are still written, so this message is as long as
    // one for a full bank.
    ItemSlotList bank{};
    const GoldWords gold = EncodeGold(5000);
    bank[0] = ItemSlot{gold.first, gold.second, 0};
    bank[1] = ItemSlot{259, 12, 1};  // 12 Iron Ore
    bank[2] = ItemSlot{2, 80, 2};
    return BankContentsMessage(bank);
}

NetworkMessage BankContentsMessage(const ItemSlotList& bank) {
    NetworkMessage message(MsgBankContents);
    // Unlike the pack message, no length is sent: a reader has to know the number of slots, and
    // the checksum starts right after the last record.
    PushSlotRecords(message, bank);
    message.PushU32(InventoryChecksum(bank));
    return message;
}

void PushSlotRecords(NetworkMessage& message, const ItemSlotList& list) {
    // Empty slots must not be skipped, since a record's place in the body is what tells its slot.
    for (const ItemSlot& slot : list) {
        message.PushU16(slot.itemId);
        message.PushU16(slot.count);
        message.PushU8(slot.listPosition);
    }
}

NetworkMessage TransferMessage(uint16_t type, uint32_t itemId, uint32_t amount, bool isGold, const std::string& name) {
    NetworkMessage message(type);
    message.PushU32(itemId);
    message.PushU32(amount);
    message.PushBool(isGold);
    message.PushString(name);
    return message;
}

NetworkMessage SampleShopBuyList() {
    // Entries are given here as item id, then price, the reverse of the wire order. The entries
    // left zero are sent too.
    ShopList list{};
    list[0] = {kSampleShopFirstItem, 3};
    list[1] = {282, 25};  // Lesser Heal Potion
    list[2] = {1, 400};   // Katana
    return ShopListMessage(MsgShopBuyList, list);
}

NetworkMessage ShopListMessage(uint16_t type, const ShopList& list) {
    NetworkMessage message(type);
    // With 39 entries of 4 bytes the body is 156 bytes, however few offers are filled in.
    for (const ShopListEntry& entry : list) {
        message.PushU16(entry.price);
        message.PushU16(entry.itemId);
    }
    return message;
}
