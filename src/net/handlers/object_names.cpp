#include "net/handlers/object_names.h"

#include "net/server_text.h"
#include "state/object_names.h"

namespace {
// The only flag of message 62 that empties the cache.
constexpr uint8_t kClearAllNames = 1;
}

void nw_HandleObjectName(NetworkMessage& message) {
    const bool flag = message.PopBool();
    const std::string name = PopServerText(message);
    ObjectKey key;
    key.creatureKey = message.PopU64();
    key.creatureId = message.PopU16();
    // A name nobody asked for is kept too.
    SetObjectName(key, name, flag);
}

void nw_HandleObjectNameRemoved(NetworkMessage& message) {
    ObjectKey key;
    key.creatureKey = message.PopU64();
    key.creatureId = message.PopU16();
    RemoveObjectName(key);
}

void nw_HandleClearObjectNames(NetworkMessage& message) {
    if (message.PopU8() == kClearAllNames) ClearObjectNames();
}
