#include "loopback/sample_messages.h"

#include "net/message_type.h"

namespace {
constexpr uint16_t kPlayerCell = 90;
constexpr uint16_t kLastMapIndex = 2999;

void PushEmptyList(NetworkMessage& message) { message.PushU32(0); }

void PushPlayerCreature(NetworkMessage& message) {
    message.PushU16(kPlayerCell);
    message.PushU64(1);        // creature key
    message.PushBool(false);   // not used
    for (int flag = 0; flag < 11; ++flag) message.PushBool(false);
    message.PushU16(1);        // creature id
    message.PushU16(1);        // kind: a player character
    message.PushU8(0);         // morph type
    message.PushU8(4);         // facing
    message.PushU8(4);         // step direction: standing still
    message.PushU16(100);      // hp
    message.PushU16(100);      // max hp
    message.PushU8(0);         // look A
    message.PushU8(0);         // look B
    for (int item = 0; item < 2; ++item) message.PushU16(0);
    message.PushBool(false);   // variant
    for (int item = 0; item < 5; ++item) message.PushU16(0);
    message.PushU8(0);         // NPC role
    for (int colour = 0; colour < 3; ++colour) message.PushU8(0);
}
}  // namespace

NetworkMessage SampleWorldUpdate(uint16_t row, uint16_t col) {
    NetworkMessage message(MsgWorldUpdate);
    message.PushBool(false);   // ghost
    message.PushBool(false);   // attacking
    message.PushU16(255);      // no target
    message.PushU8(1);         // zone condition
    message.PushU16(row);
    message.PushU16(col);
    message.PushU8(0);         // lighting mode
    message.PushU16(0);        // known area: min col, max col, max row, min row
    message.PushU16(kLastMapIndex);
    message.PushU16(kLastMapIndex);
    message.PushU16(0);
    for (int flag = 0; flag < 5; ++flag) message.PushBool(false);
    // strength, dexterity, intelligence, their trends, max special points,
    // max magic, three potion strains, value A, magic, value B, level,
    // class, special points
    const uint8_t stats[17] = {20, 20, 20, 0, 0, 0, 10, 10, 0, 0, 0, 0, 10, 0, 1, 1, 10};
    for (uint8_t value : stats) message.PushU8(value);
    message.PushU16(5000);     // food
    for (int list = 0; list < 6; ++list) PushEmptyList(message);  // planes, effects, revisions, pets
    PushPlayerCreature(message);
    message.PushU32(1);        // one creature
    PushEmptyList(message);    // directed effects
    PushEmptyList(message);    // sound groups
    return message;
}

NetworkMessage SampleServerTime(uint64_t seconds) {
    NetworkMessage message(MsgServerTime);
    message.PushU64(seconds);
    return message;
}
