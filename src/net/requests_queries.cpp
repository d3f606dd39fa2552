#include "net/requests_queries.h"

#include "net/message_type.h"
#include "net/requests.h"

bool nw_SendNameQuery(uint16_t creatureId) {
    NetworkMessage message(NameQueryRequest);
    message.PushU16(creatureId);
    return nw_SendMessage(std::move(message));
}

bool nw_SendIdRevisionQuery(int32_t buildingId) {
    // The world update asks this by itself; the player did nothing to wait for.
    if (!nw_ThrottleRequestSilently()) return false;
    NetworkMessage message(IdRevisionQueryRequest);
    message.PushU8(static_cast<uint8_t>(buildingId));
    return nw_SendMessage(std::move(message));
}
