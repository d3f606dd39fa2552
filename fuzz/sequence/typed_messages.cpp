/*
 * Builds one server message for a table index, taking its fields from a FieldSource and appending
 * them to the message body. The table at the end pairs each message type with a builder; the
 * helpers at the top write the pieces that several builders share, such as lists, slot rows and
 * zone rectangles. A builder's reads happen in a fixed order, and that order is the layout of the
 * fuzz input, so moving a read changes what existing inputs mean. The ranges passed with each read
 * are hints for the corpus writer: the fuzz target may deliver any value of the field's width.
 * Long lists draw on one allowance kept in the source, so an early one can leave less for those
 * after it.
 */
#include "fuzz/sequence/typed_messages.h"

#include <array>
#include <vector>

#include "loopback/sample_messages.h"
#include "loopback/world_update_writer.h"
#include "net/message_type.h"
#include "net/world_update_record.h"
#include "state/identification_result.h"
#include "state/item_list_rules.h"
#include "state/shop_lists.h"

namespace {
// What the lists of one message usually hold, and the most an input may ask
// for (a count past what the body then holds is the handlers' to refuse).
constexpr uint32_t kMostListEntries = 48;
// A hard limit, unlike the usual range given beside it: the fuzz target's count byte is taken
// modulo 41, so 100 gives 18 creatures.
constexpr uint32_t kMostCreatures = 40;
// Bounds the usual cells only. A cell is read as a full 16-bit number, so the fuzz target also
// produces cells far past this one.
constexpr uint16_t kLastCell = 251;

// The fields a server of the sample world would send for the player's own
// creature and a handful of others: small ids and keys, so that names,
// speech and the world's creatures meet.
uint16_t CreatureId(FieldSource& in) { return U16(in, 1, 8); }
// Shares the usual range 1 to 8 with CreatureId, so that an object name, its removal and a
// creature of the world update often carry the same pair.
uint64_t CreatureKey(FieldSource& in) { return U64(in, 1, 8); }
uint16_t Cell(FieldSource& in) { return U16(in, 0, kLastCell); }
uint16_t MapIndex(FieldSource& in) { return U16(in, 1380, 1520); }

// A list as the server writes it: each element, then its u32 count.
template <typename Push>
void PushList(NetworkMessage& m, uint32_t count, Push push) {
    // The count goes in last, after the elements, and has to equal the number of calls made here.
    // The callback writes to the message itself, so it must append exactly one element per call.
    for (uint32_t i = 0; i < count; ++i) push();
    m.PushU32(count);
}

// The same for a list that a server may make as long as a frame holds:
// push(message) writes one element; a long list is the bytes of one element
// repeated.
template <typename Push>
void PushLongList(NetworkMessage& m, FieldSource& in, Usual usual, Push push) {
    // With the fuzz target a length byte of 100 gives 100 % 49 = 2 elements, each with its own
    // fields. The byte 255 instead asks for one element repeated, with the wanted count in the
    // next four bytes.
    const ListLength length = in.Length(kMostListEntries, usual);
    if (!length.repeated) {
        PushList(m, length.count, [&] { push(m); });
        return;
    }
    // The element is written to a scratch message first, because its size on the wire has to be
    // known before room can be asked for. Its fields are read even if no repeat is granted, so the
    // input's position does not depend on the room left.
    NetworkMessage element;
    push(element);
    // The size is a divisor in RepeatsGranted, so push must write at least one byte. The result
    // may be smaller than the count asked for, down to 0 once the allowance is used up.
    const uint32_t repeats = in.RepeatsGranted(length.count, element.body.size());
    // The extra 4 bytes are for the u32 count that follows the elements. Reserving once avoids
    // repeated growth while a large list is copied in.
    m.body.reserve(m.body.size() + repeats * element.body.size() + 4);
    for (uint32_t i = 0; i < repeats; ++i) m.body.insert(m.body.end(), element.body.begin(), element.body.end());
    // Writes the number granted, not the number asked for, so that the count agrees with the
    // elements in the body.
    m.PushU32(repeats);
}

// The elements of a list of the world update record that may be long: read
// one by one, or one read and repeated; elementBytes is its size on the wire.
template <typename Element, typename Read>
std::vector<Element> LongList(FieldSource& in, Usual usual, std::size_t elementBytes, Read read) {
    // Works as PushLongList does, but fills a vector for the record writer instead of a body, so
    // the caller has to state the element's wire size. sizeof(Element) would not do, as the layout
    // in memory may differ from that on the wire.
    const ListLength length = in.Length(kMostListEntries, usual);
    std::vector<Element> list;
    if (!length.repeated) {
        for (uint32_t i = 0; i < length.count; ++i) list.push_back(read());
        return list;
    }
    // Read before the allowance is asked, so a list that is granted no repeats still consumes one
    // element's fields.
    const Element element = read();
    list.assign(in.RepeatsGranted(length.count, elementBytes), element);
    return list;
}

// The pack, bank and container rows: gold in slot 0, items after it.
ItemSlotList SlotList(FieldSource& in) {
    // Starts zeroed, so slots past the rows read below stay empty.
    ItemSlotList list{};
    const GoldWords gold = EncodeGold(U32(in, 0, 100000));
    list[0] = ItemSlot{gold.first, gold.second, 0};
    // The most is one less than the slot count because slot 0 is taken by gold; the last possible
    // row is therefore the last valid index of the list.
    const uint32_t rows = in.Count(kItemSlotCount - 1, {0, 12});
    for (uint32_t row = 1; row <= rows; ++row) {
        ItemSlot& slot = list[row];
        slot.itemId = in.ItemId();
        slot.count = U16(in, 1, 60);
        slot.listPosition = U8(in, 0, kItemSlotCount - 1);
    }
    return list;
}

// The checksum a list message carries: that of the list as sent, or
// another value.
uint32_t Checksum(FieldSource& in, const ItemSlotList& list) {
    // A zero flag gives the checksum that matches the list, and so does an input that has run out,
    // as its reads give 0. With any other flag byte four more bytes are read as the checksum,
    // which lets a mismatch reach the client.
    return Flag(in) == 0 ? InventoryChecksum(list) : U32(in);
}

// Writes its count as a u16, where PushList writes a u32, so the two are not interchangeable. The
// cast loses nothing, as the count is at most 48.
void PushZoneRects(NetworkMessage& m, FieldSource& in) {
    const uint16_t count = static_cast<uint16_t>(in.Count(kMostListEntries, {0, 3}));
    for (uint16_t i = 0; i < count; ++i) {
        m.PushU32(U32(in, 1380, 1520));  // column of the first corner
        m.PushU32(U32(in, 1380, 1520));  // its row
        m.PushU32(U32(in, 1380, 1520));
        m.PushU32(U32(in, 1380, 1520));
    }
    m.PushU16(count);
}

// Here `usual` is the range of the values; the usual length is fixed at 0 to 4 elements, whatever
// the caller passes.
void PushU16Array(NetworkMessage& m, FieldSource& in, Usual usual) {
    PushLongList(m, in, {0, 4}, [&](NetworkMessage& w) { w.PushU16(static_cast<uint16_t>(in.Number(2, usual))); });
}

// A byte array that may be long: `usual` is its usual length, `values` the usual bytes.
std::vector<uint8_t> LongBytes(FieldSource& in, Usual usual, Usual values) {
    // The wire size of 1 makes each repeat cost one byte of the allowance, so this kind of list
    // can reach the largest element counts.
    return LongList<uint8_t>(in, usual, 1, [&] { return static_cast<uint8_t>(in.Number(1, values)); });
}

// Fills a whole record first and leaves the wire format to WriteWorldUpdate at the end. The order
// of the reads here is thus the input's layout and need not be that of the message.
NetworkMessage WorldUpdate(FieldSource& in) {
    WorldUpdateRecord u;
    u.isGhost = Flag(in) != 0;
    u.isAttacking = Flag(in) != 0;
    u.targetCell = U16(in, 0, 255);
    u.zoneCondition = U8(in, 0, 3);
    u.row = U16(in, 1380, 1500);
    u.col = U16(in, 1380, 1500);
    u.lightingMode = U8(in, 0, 3);
    // The braces matter: their elements are evaluated from left to right, so the four reads have a
    // fixed order. As arguments of a plain function call their order would be unspecified, and the
    // same input could decode differently from one compiler to another. The braced elements below
    // rely on this too.
    u.knownArea = KnownAreaBounds{U16(in, 0, 1400), U16(in, 1500, 2999), U16(in, 1500, 2999), U16(in, 0, 1400)};
    u.proximity.inBank = Flag(in) != 0;
    u.proximity.inShop = Flag(in) != 0;
    u.proximity.flag3 = Flag(in) != 0;
    u.proximity.atTrader = Flag(in) != 0;
    u.proximity.atSpecialTrader = Flag(in) != 0;
    for (uint8_t& stat : u.stats) stat = U8(in, 0, 40);
    u.food = U16(in, 0, 6000);
    // The three planes share one element shape and are read one after another, each with its own
    // count. Reordering this list would swap which plane an input fills.
    for (std::vector<PlaneElement>* plane : {&u.groundOverlays, &u.effectCodes, &u.groundItems}) {
        const uint32_t count = in.Count(kMostListEntries, {0, 4});
        for (uint32_t i = 0; i < count; ++i) plane->push_back({Cell(in), U16(in, 0, 460)});
    }
    // The 6 is the wire size of the three 16-bit fields of one element; it has to be kept in step
    // with them, or the allowance is charged wrongly.
    u.cellEffects = LongList<CellEffectElement>(in, {0, 2}, 6, [&] {
        return CellEffectElement{Cell(in), U16(in, 0, 70), U16(in, 0, 12)};
    });
    const uint32_t revisions = in.Count(kMostListEntries, {0, 2});
    // The middle member is a constant 0 and takes no byte from the input.
    for (uint32_t i = 0; i < revisions; ++i) u.buildingRevisions.push_back({U8(in, 0, 160), 0, U8(in, 0, 255)});
    const uint32_t pets = in.Count(kMostListEntries, {0, 2});
    for (uint32_t i = 0; i < pets; ++i) u.pets.push_back({U16(in, 0, 99), U8(in, 0, 5), U8(in, 0, 10), Flag(in) != 0, Flag(in) != 0});
    const uint32_t creatures = in.Count(kMostCreatures, {1, 8});
    for (uint32_t i = 0; i < creatures; ++i) {
        CreatureRecord c;
        // The first creature has 90 as its sole usual cell, so the corpus writer puts it there;
        // the fuzz target may still read another. Both branches take two bytes, which keeps the
        // layout the same for every creature.
        c.cell = i == 0 ? U16(in, 90, 90) : Cell(in);
        c.creatureKey = CreatureKey(in);
        // One 16-bit number carries the flags, bit n going to flag n: 5 sets flags 0 and 2. The
        // usual range 0 to 3 touches the first two; higher bits reach the rest, and bits past
        // kCreatureFlagCount are dropped.
        const uint16_t flags = U16(in, 0, 3);
        for (int flag = 0; flag < kCreatureFlagCount; ++flag) c.flags[flag] = (flags >> flag & 1) != 0;
        c.creatureId = CreatureId(in);
        c.kind = U16(in, 1, 99);
        c.morphType = U8(in, 0, 2);
        c.facing = U8(in, 0, 17);
        c.stepDirection = U8(in, 0, 8);
        c.maxHp = U16(in, 1, 1000);
        // Uses the maxHp just read as the upper bound, so it must stay after that line. The bound
        // guides the corpus writer alone: the fuzz target can give more hp than maxHp.
        c.hp = U16(in, 0, c.maxHp);
        c.lookA = U8(in, 0, 6);
        c.lookB = U8(in, 0, 6);
        c.itemWord0 = in.ItemId();
        c.itemWord1 = in.ItemId();
        c.itemWord2 = in.ItemId();
        c.itemWord3 = in.ItemId();
        c.itemWord4 = in.ItemId();
        c.itemWord5 = in.ItemId();
        c.itemWord6 = in.ItemId();
        c.variant = Flag(in) != 0;
        c.npcRole = U8(in, 0, 4);
        for (uint8_t& colour : c.colours) colour = U8(in, 0, 12);
        u.creatures.push_back(c);
    }
    const uint32_t directed = in.Count(kMostListEntries, {0, 2});
    // Each group is one source cell and the targets it is paired with. The groups are flattened
    // into one vector, so a group without targets leaves nothing behind although its source cell
    // was read.
    for (uint32_t i = 0; i < directed; ++i) {
        const uint16_t sourceCell = Cell(in);
        // The size of 6 counts the three 16-bit fields read per target; the source cell is read
        // once for the group and is not part of it.
        const std::vector<DirectedEffect> targets = LongList<DirectedEffect>(in, {1, 3}, 6, [&] {
            return DirectedEffect{sourceCell, U16(in, 1, 70), U16(in, 0, 12), Cell(in)};
        });
        u.directedEffects.insert(u.directedEffects.end(), targets.begin(), targets.end());
    }
    u.soundGroups = LongList<uint16_t>(in, {0, 2}, 2, [&] { return U16(in, 0, 80); });
    return WriteWorldUpdate(u);
}

NetworkMessage InventoryRefresh(FieldSource& in) {
    const ItemSlotList pack = SlotList(in);
    // A refresh of fewer slots than the whole list, now and then.
    NetworkMessage message = PackRefreshMessage(pack, in.Count(kItemSlotCount, {kItemSlotCount, kItemSlotCount}));
    // With the flag set, the trailing u32 that PackRefreshMessage wrote is taken off and another
    // put in its place. The body keeps its length, so the slots before it stay readable and only
    // that last value is different.
    if (Flag(in) != 0) {
        message.PopU32();
        message.PushU32(U32(in));
    }
    return message;
}

NetworkMessage ItemGained(FieldSource& in) {
    NetworkMessage m(MsgItemGained);
    m.PushU8(U8(in, 0, 14));   // reason
    m.PushU8(U8(in, 0, 10));   // source
    m.PushU16(in.ItemId());
    m.PushU16(U16(in, 1, 50));
    m.PushU8(U8(in, 1, kItemSlotCount - 1));  // slot
    m.PushU8(U8(in, 0, kItemSlotCount - 1));  // list position
    m.PushU32(U32(in));
    return m;
}

// The amount is split into a 16-bit count of 256s and a remainder byte: 1000 goes out as 3 and
// 232. GoldLost sends its amount as one u32 instead.
NetworkMessage GoldGained(FieldSource& in) {
    NetworkMessage m(MsgGoldGained);
    m.PushU8(U8(in, 0, 14));
    m.PushU8(U8(in, 0, 10));
    m.PushU16(U16(in, 0, 400));  // amount / 256
    m.PushU8(U8(in));             // amount % 256
    m.PushU32(U32(in));
    return m;
}

NetworkMessage ItemLost(FieldSource& in) {
    NetworkMessage m(MsgItemLost);
    m.PushU8(U8(in, 0, 16));
    m.PushU8(U8(in, 1, kItemSlotCount - 1));
    m.PushU16(U16(in, 1, 50));
    m.PushU16(CreatureId(in));
    m.PushU32(U32(in));
    return m;
}

NetworkMessage GoldLost(FieldSource& in) {
    NetworkMessage m(MsgGoldLost);
    m.PushU8(U8(in, 0, 16));
    m.PushU32(U32(in, 0, 5000));
    m.PushU16(CreatureId(in));
    m.PushU32(U32(in));
    return m;
}

NetworkMessage PickupContents(FieldSource& in) {
    NetworkMessage m(MsgPickupContents);
    m.PushString(in.Text(TextKind::kTitle));
    m.PushU8(Flag(in));
    // The slots are read after the title and the flag, and no checksum follows them, unlike in
    // BankContents.
    PushSlotRecords(m, SlotList(in));
    return m;
}

NetworkMessage BankContents(FieldSource& in) {
    NetworkMessage m(MsgBankContents);
    // Kept in a variable because the same list is needed twice: for the records and for the
    // checksum that may have to match them.
    const ItemSlotList bank = SlotList(in);
    PushSlotRecords(m, bank);
    m.PushU32(Checksum(in, bank));
    return m;
}

NetworkMessage SkillLevels(FieldSource& in) {
    NetworkMessage m(MsgSkillLevels);
    // 33 is the usual length, not a fixed one: the fuzz target also sends shorter arrays, an empty
    // one and very long ones.
    m.PushByteArray(LongBytes(in, {33, 33}, {0, 120}));
    return m;
}

// Lists nest here: every region holds its own track list and rectangle list, each closed by its
// count, before the region count ends the message. The track lists of all regions draw on the same
// allowance, so a huge first one leaves the later ones short.
NetworkMessage MusicRegions(FieldSource& in) {
    NetworkMessage m(MsgMusicRegions);
    const uint16_t count = static_cast<uint16_t>(in.Count(kMostListEntries, {0, 3}));
    for (uint16_t i = 0; i < count; ++i) {
        m.PushU8(U8(in, 0, 3));          // kind
        m.PushU16(U16(in, 0, 10));       // priority
        m.PushU16(U16(in, 0, 5000));     // gap
        m.PushU8(U8(in, 0, 3));          // next track mode
        for (int timing = 0; timing < 10; ++timing) m.PushU16(U16(in, 0, 5000));
        PushU16Array(m, in, {1, 12});    // tracks
        PushZoneRects(m, in);
    }
    m.PushU16(count);
    return m;
}

NetworkMessage GameEvent(FieldSource& in) {
    NetworkMessage m(MsgGameEvent);
    m.PushU8(U8(in, 1, 176));
    return m;
}

NetworkMessage SkillRaised(FieldSource& in) {
    NetworkMessage m(MsgSkillRaised);
    m.PushU8(U8(in, 0, 32));
    m.PushU8(U8(in));
    return m;
}

// Two lists follow each other, each closed by its own u16 count. The sound ids of the zones and
// those of the definitions share the usual range 1 to 300, so that a zone's sounds often have a
// definition, though nothing here ensures it.
NetworkMessage SoundCatalogue(FieldSource& in) {
    NetworkMessage m(MsgSoundCatalogue);
    const uint16_t zones = static_cast<uint16_t>(in.Count(kMostListEntries, {0, 2}));
    for (uint16_t i = 0; i < zones; ++i) {
        for (int delay = 0; delay < 4; ++delay) m.PushU32(U32(in, 0, 20000));
        PushU16Array(m, in, {1, 300});  // sounds
        m.PushByteArray(LongBytes(in, {0, 3}, {0, 3}));  // conditions
        PushZoneRects(m, in);
    }
    m.PushU16(zones);
    const uint16_t definitions = static_cast<uint16_t>(in.Count(kMostListEntries, {0, 6}));
    for (uint16_t i = 0; i < definitions; ++i) {
        m.PushU16(U16(in, 1, 300));  // sound id
        m.PushU8(U8(in, 0, 2));      // kind
    }
    m.PushU16(definitions);
    return m;
}

NetworkMessage EquipmentSlots(FieldSource& in) {
    NetworkMessage m(MsgEquipmentSlots);
    // The usual values run up to kItemSlotCount itself, one past the last valid slot index, so
    // even the corpus writer may produce that edge.
    PushU16Array(m, in, {0, kItemSlotCount});
    return m;
}

NetworkMessage Speech(FieldSource& in) {
    NetworkMessage m(MsgSpeech);
    m.PushU16(U16(in, 0, 8));  // 0: the server itself
    m.PushU8(U8(in, 0, 3));
    m.PushString(in.Text(TextKind::kSpeech));
    return m;
}

// Serves both shop lists, which differ in message type alone. The list starts zeroed and the count
// is capped at its size, so unused entries stay 0 and the index stays in bounds.
NetworkMessage ShopListOf(uint16_t type, FieldSource& in) {
    ShopList list{};
    const uint32_t offers = in.Count(kShopEntryCount, {0, 6});
    for (uint32_t entry = 0; entry < offers; ++entry) {
        list[entry].price = U16(in, 1, 900);
        list[entry].itemId = in.ItemId();
    }
    return ShopListMessage(type, list);
}
NetworkMessage ShopBuyList(FieldSource& in) { return ShopListOf(MsgShopBuyList, in); }
NetworkMessage ShopSellList(FieldSource& in) { return ShopListOf(MsgShopSellList, in); }

NetworkMessage IdentificationResult(FieldSource& in) {
    NetworkMessage m(MsgIdentificationResult);
    m.PushU16(U16(in, 1, 99));  // kind
    m.PushU8(U8(in, 0, 4));     // status
    m.PushU8(Flag(in));          // female
    m.PushString(in.Text(TextKind::kName));
    m.PushString(in.Text(TextKind::kTitle));  // guild
    m.PushString(in.Text(TextKind::kTitle));
    m.PushU8(U8(in));
    m.PushU8(U8(in, 1, 60));  // level
    // The number of equipment ids is fixed, so no count is sent with them; the byte pushed after
    // the loop comes right behind the last id.
    for (int slot = 0; slot < kIdentifiedEquipmentCount; ++slot) m.PushU16(in.ItemId());
    m.PushU8(U8(in));
    return m;
}

// The builders for these types read no fields, so such an operation takes just its code byte from
// the input.
NetworkMessage Empty(uint16_t type) { return NetworkMessage(type); }
NetworkMessage LightingOverride(FieldSource&) { return Empty(MsgLightingOverride); }
NetworkMessage SpecialAttackCleared(FieldSource&) { return Empty(MsgSpecialAttackCleared); }

NetworkMessage OneText(uint16_t type, FieldSource& in, TextKind kind) {
    NetworkMessage m(type);
    m.PushString(in.Text(kind));
    return m;
}
NetworkMessage SystemMessage(FieldSource& in) { return OneText(MsgSystemMessage, in, TextKind::kSystemLine); }
NetworkMessage RingTraderOffer(FieldSource& in) { return OneText(MsgRingTraderOffer, in, TextKind::kSystemLine); }

NetworkMessage OneByte(uint16_t type, FieldSource& in, uint64_t low, uint64_t high) {
    NetworkMessage m(type);
    m.PushU8(U8(in, low, high));
    return m;
}
NetworkMessage ClearObjectNames(FieldSource& in) { return OneByte(MsgClearObjectNames, in, 0, 1); }
NetworkMessage Darkness(FieldSource& in) { return OneByte(MsgDarkness, in, 0, 1); }
NetworkMessage SwiftStridesCounter(FieldSource& in) { return OneByte(MsgSwiftStridesCounter, in, 0, 20); }
// The corpus writer has 1 as its single choice, here and for the login result, while the fuzz
// target passes any byte on.
NetworkMessage VersionCheckResult(FieldSource& in) { return OneByte(MsgVersionCheckResult, in, 1, 1); }
NetworkMessage LoginResult(FieldSource& in) { return OneByte(MsgLoginResult, in, 1, 1); }
NetworkMessage LoggedOff(FieldSource& in) { return OneByte(MsgLoggedOff, in, 1, 2); }

NetworkMessage ObjectName(FieldSource& in) {
    NetworkMessage m(MsgObjectName);
    m.PushU16(CreatureId(in));
    m.PushU64(CreatureKey(in));
    m.PushString(in.Text(TextKind::kName));
    m.PushU8(Flag(in));
    return m;
}

NetworkMessage CreateCharacterResult(FieldSource& in) {
    NetworkMessage m(MsgCreateCharacterResult);
    m.PushU8(Flag(in));
    m.PushString(in.Text(TextKind::kSystemLine));
    return m;
}

NetworkMessage ObjectNameRemoved(FieldSource& in) {
    NetworkMessage m(MsgObjectNameRemoved);
    m.PushU16(CreatureId(in));
    m.PushU64(CreatureKey(in));
    return m;
}

NetworkMessage RepairResult(FieldSource& in) {
    NetworkMessage m(MsgRepairResult);
    // The usual slots start at 1, as slot 0 holds gold in the lists built by SlotList; the fuzz
    // target can still send 0.
    m.PushU8(U8(in, 1, kItemSlotCount - 1));
    m.PushU16(U16(in, 0, 255));
    return m;
}

NetworkMessage PetNames(FieldSource& in) {
    NetworkMessage m(MsgPetNames);
    // The count is an argument and so is read before the first name. This list has no repeated
    // form: it stays at 48 names or fewer, and long texts are bounded by the input source.
    PushList(m, in.Count(kMostListEntries, {0, 7}), [&] { m.PushString(in.Text(TextKind::kName)); });
    return m;
}

NetworkMessage MapChange(FieldSource& in) {
    NetworkMessage m(MsgMapChange);
    m.PushU8(U8(in, 0, 149));  // building index
    m.PushU8(U8(in, 1, 3));    // kind
    m.PushU16(MapIndex(in));
    m.PushU16(MapIndex(in));
    m.PushU8(Flag(in));
    // A tile takes 6 bytes on the wire, three 16-bit values. The callback must write to the
    // message it is given, w, and not to m: in the repeated case w is the scratch element that
    // gets measured and copied.
    PushLongList(m, in, {0, 4}, [&](NetworkMessage& w) {
        w.PushU16(U16(in, 256, 1271));  // tile
        w.PushU16(MapIndex(in));
        w.PushU16(MapIndex(in));
    });
    return m;
}

NetworkMessage ServerTime(FieldSource& in) {
    NetworkMessage m(MsgServerTime);
    m.PushU64(U64(in, 1600000000, 1900000000));
    return m;
}

NetworkMessage TrackingMarks(FieldSource& in) {
    NetworkMessage m(MsgTrackingMarks);
    m.PushU16(MapIndex(in));
    m.PushU16(MapIndex(in));
    // A mark takes 7 bytes, two 16-bit positions and three single bytes, so 100 repeats use 700
    // bytes of the allowance.
    PushLongList(m, in, {0, 22}, [&](NetworkMessage& w) {
        w.PushU16(MapIndex(in));
        w.PushU16(MapIndex(in));
        w.PushU8(U8(in, 0, 3));
        w.PushU8(Flag(in));
        w.PushU8(Flag(in));
    });
    return m;
}

NetworkMessage MoveDelayBonus(FieldSource& in) {
    NetworkMessage m(MsgMoveDelayBonus);
    m.PushU32(U32(in, 0, 200));
    return m;
}

NetworkMessage HotkeyBinding(FieldSource& in) {
    NetworkMessage m(MsgHotkeyBinding);
    m.PushString(in.Text(TextKind::kCommand));
    m.PushU16(in.ItemId());
    m.PushU16(U16(in, 0, 145));  // key code
    m.PushU8(Flag(in));
    m.PushU8(Flag(in));
    m.PushU8(Flag(in));
    return m;
}

NetworkMessage ForetellerOffer(FieldSource& in) {
    NetworkMessage m(MsgForetellerOffer);
    m.PushString(in.Text(TextKind::kSystemLine));
    m.PushU32(U32(in, 0, 500));
    return m;
}

NetworkMessage PartyMember(FieldSource& in) {
    NetworkMessage m(MsgPartyMember);
    m.PushU8(Flag(in));           // open the window
    m.PushU8(U8(in, 0, 40));      // slot
    m.PushString(in.Text(TextKind::kName));
    m.PushU8(Flag(in));           // present
    m.PushU8(Flag(in));
    m.PushU8(Flag(in));
    // Three separate bytes with no count, so the loop's limit is part of the message's layout.
    for (int trend = 0; trend < 3; ++trend) m.PushU8(U8(in, 0, 2));
    return m;
}

NetworkMessage Transfer(uint16_t type, FieldSource& in) {
    NetworkMessage m(type);
    // The id is read as 16 bits but sent as 32, so the upper half is always 0 here; ids above
    // 65535 can come only from a body of plain bytes.
    m.PushU32(in.ItemId());
    m.PushU32(U32(in, 1, 500));
    m.PushU8(Flag(in));
    m.PushString(in.Text(TextKind::kName));
    return m;
}
NetworkMessage TransferQuestion(FieldSource& in) { return Transfer(MsgTransferQuestion, in); }
NetworkMessage TransferOffer(FieldSource& in) { return Transfer(MsgTransferOffer, in); }

NetworkMessage LightingSchedule(FieldSource& in) {
    NetworkMessage m(MsgLightingSchedule);
    // Writes four pairs of hour and minute, 8 bytes in all. Nothing orders the pairs or keeps them
    // in range, so times such as 200:99 may come.
    for (int clock = 0; clock < 4; ++clock) {
        m.PushU8(U8(in, 0, 23));  // hour
        m.PushU8(U8(in, 0, 59));  // minute
    }
    return m;
}

struct TypedMessage {
    uint16_t type;
    NetworkMessage (*build)(FieldSource& in);
};

// An entry's position is its operation code, so inserting, removing or moving one changes what
// existing inputs mean; even an entry added at the end shifts the codes that follow the typed
// messages. The array's size is fixed: too many entries fail to compile, but too few leave the
// last ones zeroed, with a null build pointer that would be called.
constexpr std::array<TypedMessage, kTypedMessageCount> kTypedMessages = {{
    {MsgWorldUpdate, WorldUpdate},
    {MsgInventoryRefresh, InventoryRefresh},
    {MsgItemGained, ItemGained},
    {MsgSkillLevels, SkillLevels},
    {MsgMusicRegions, MusicRegions},
    {MsgGameEvent, GameEvent},
    {MsgSkillRaised, SkillRaised},
    {MsgSoundCatalogue, SoundCatalogue},
    {MsgGoldGained, GoldGained},
    {MsgEquipmentSlots, EquipmentSlots},
    {MsgSpeech, Speech},
    {MsgItemLost, ItemLost},
    {MsgGoldLost, GoldLost},
    {MsgPickupContents, PickupContents},
    {MsgShopBuyList, ShopBuyList},
    {MsgShopSellList, ShopSellList},
    {MsgIdentificationResult, IdentificationResult},
    {MsgLightingOverride, LightingOverride},
    {MsgSystemMessage, SystemMessage},
    {MsgObjectName, ObjectName},
    {MsgCreateCharacterResult, CreateCharacterResult},
    {MsgObjectNameRemoved, ObjectNameRemoved},
    {MsgBankContents, BankContents},
    {MsgRepairResult, RepairResult},
    {MsgPetNames, PetNames},
    {MsgClearObjectNames, ClearObjectNames},
    {MsgMapChange, MapChange},
    {MsgServerTime, ServerTime},
    {MsgTrackingMarks, TrackingMarks},
    {MsgMoveDelayBonus, MoveDelayBonus},
    {MsgSpecialAttackCleared, SpecialAttackCleared},
    {MsgHotkeyBinding, HotkeyBinding},
    {MsgForetellerOffer, ForetellerOffer},
    {MsgDarkness, Darkness},
    {MsgRingTraderOffer, RingTraderOffer},
    {MsgSwiftStridesCounter, SwiftStridesCounter},
    {MsgPartyMember, PartyMember},
    {MsgTransferQuestion, TransferQuestion},
    {MsgTransferOffer, TransferOffer},
    {MsgLightingSchedule, LightingSchedule},
    {MsgVersionCheckResult, VersionCheckResult},
    {MsgLoginResult, LoginResult},
    {MsgLoggedOff, LoggedOff},
}};

// The modulo keeps any index inside the table, which the raw-body operation relies on, as it
// passes an unchecked byte: 200 gives 200 % 43 = 28, the tracking marks. A negative index also
// lands inside, since it is made unsigned first.
const TypedMessage& Entry(int index) {
    return kTypedMessages[static_cast<std::size_t>(index) % kTypedMessages.size()];
}
}  // namespace

int TypedMessageCount() { return kTypedMessageCount; }
uint16_t TypedMessageType(int index) { return Entry(index).type; }
// ReadOperation calls this with codes below the count, so there the modulo in Entry changes
// nothing. The message comes back by value and belongs to the caller.
NetworkMessage BuildTypedMessage(int index, FieldSource& in) { return Entry(index).build(in); }
