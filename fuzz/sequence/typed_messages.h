// Every server message the client handles, built from typed fields the way a
// server writes it: each field pushed in written order with the message
// writers (and the world update through WriteWorldUpdate), so that a body
// that the fields fill is one its handler takes whole.
#pragma once

#include <cstdint>

#include "fuzz/sequence/field_source.h"
#include "net/network_message.h"

// The 43 server message types, each with its builder; the operation codes
// after theirs follow this count.
inline constexpr int kTypedMessageCount = 43;
int TypedMessageCount();
uint16_t TypedMessageType(int index);
// Index taken modulo the count.
NetworkMessage BuildTypedMessage(int index, FieldSource& in);
