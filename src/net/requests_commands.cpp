/*
 * Turns chat-command arguments into messages whose fields are pushed in a fixed order. Each
 * request asks the throttle first and builds its message only once that agrees, so a refused call
 * returns false with nothing built. The three text commands share one layout, the text and then a
 * mode byte, and differ only in message type.
 */
#include "net/requests_commands.h"

#include "net/message_type.h"
#include "net/requests.h"

namespace {
// Only the low 8 bits of the mode travel, so callers must keep it within 0 to 255: 257 would
// arrive as 1.
bool SendTextAndMode(uint16_t type, const std::string& text, int32_t mode) {
    if (!nw_ThrottleRequest()) return false;
    NetworkMessage message(type);
    message.PushString(text);
    message.PushU8(static_cast<uint8_t>(mode));
    return nw_SendMessage(std::move(message));
}
}  // namespace

bool nw_SendMeet(std::string name, uint8_t mode) { return SendTextAndMode(MeetRequest, name, mode); }
bool nw_SendNameCommand(std::string text, int32_t mode) { return SendTextAndMode(NameCommandRequest, text, mode); }
bool nw_SendSummonOrReturn(std::string name, int32_t mode) { return SendTextAndMode(SummonRequest, name, mode); }

bool nw_SendPetName(int32_t slot, std::string name) {
    if (!nw_ThrottleRequest()) return false;
    NetworkMessage message(PetNameRequest);
    // The slot is cut to one byte without a range check, so the caller must pass a valid one.
    message.PushU8(static_cast<uint8_t>(slot));
    message.PushString(name);
    return nw_SendMessage(std::move(message));
}

bool nw_SendPetSwap(int32_t first, int32_t second) {
    if (!nw_ThrottleRequest()) return false;
    NetworkMessage message(PetSwapRequest);
    message.PushU8(static_cast<uint8_t>(first));
    message.PushU8(static_cast<uint8_t>(second));
    return nw_SendMessage(std::move(message));
}

bool nw_SendHotkeyBinding(HotkeyBinding binding) {
    if (!nw_ThrottleRequest()) return false;
    NetworkMessage message(HotkeyBindingRequest);
    message.PushString(binding.command);
    message.PushU16(binding.itemId);
    message.PushU16(static_cast<uint16_t>(binding.keyCode));
    message.PushBool(binding.control != 0);
    message.PushBool(binding.shift != 0);
    message.PushBool(binding.alt != 0);
    return nw_SendMessage(std::move(message));
}
