/*
 * Packs game-master and debug codes into 16-bit fields once the request throttle agrees.
 */
#include "net/requests_staff.h"

#include "net/message_type.h"
#include "net/requests.h"

bool nw_SendGmCommand(int32_t code, int32_t first, int32_t second) {
    if (!nw_ThrottleRequest()) return false;
    NetworkMessage message(GmCommandRequest);
    // The list order is the wire order. A negative argument travels as its low 16 bits, so -1
    // arrives as 65535.
    for (int32_t value : {code, first, second}) message.PushU16(static_cast<uint16_t>(value));
    return nw_SendMessage(std::move(message));
}

bool nw_SendDebugRequest(int32_t code) {
    if (!nw_ThrottleRequest()) return false;
    NetworkMessage message(DebugRequest);
    message.PushU16(static_cast<uint16_t>(code));
    return nw_SendMessage(std::move(message));
}
