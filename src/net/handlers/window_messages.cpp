/*
 * Decodes server messages into the records that windows display, and opens the window where the
 * message calls for it. Each handler pops its whole message before it changes shared state, and
 * the order of the pops is the wire format, so it must not be rearranged. The identification and
 * party messages have separate decoders that only read and return a value, leaving storing and
 * window opening to their handlers.
 */
#include "net/handlers/window_messages.h"

#include <algorithm>
#include <cstddef>

#include "data/item_type.h"
#include "net/handlers/handler_seams.h"
#include "net/server_text.h"
#include "state/game_state.h"
#include "state/hotkey_binding_list.h"
#include "state/window_families.h"

IdentificationResult DecodeIdentificationResult(NetworkMessage& message) {
    IdentificationResult result;
    result.extraB = message.PopU8();
    // The equipment arrives last slot first, so the index counts down to 0.
    for (int slot = kIdentifiedEquipmentCount - 1; slot >= 0; --slot) {
        const uint16_t itemId = message.PopU16();
        // An id the item table has no record for shows as nothing worn.
        result.equipped[slot] = HasItemRecord(itemId) ? itemId : 0;
    }
    result.level = message.PopU8();
    result.extraA = message.PopU8();
    result.title = PopServerText(message);
    result.guild = PopServerText(message);
    result.name = PopServerText(message);
    result.female = message.PopU8();
    result.status = message.PopU8();
    result.kind = message.PopU16();
    return result;
}

void nw_HandleIdentificationResult(NetworkMessage& message) {
    IdentificationResult result = DecodeIdentificationResult(message);
    ClearIdentificationRecord();
    // The decoder leaves this false; it is set on the local copy so that the stored record is
    // already marked valid when the window opens.
    result.valid = true;
    GetIdentificationResult() = result;
    GetWindowFamily(kIdentificationWindow).setOpen(true);  // shows and raises it
}

void nw_HandleCreateCharacterResult(NetworkMessage& message) {
    const std::string text = PopServerText(message);
    const bool ok = message.PopBool();
    // With no function installed the answer is dropped, though the message has been read in full.
    if (void (*answer)(bool, const std::string&) = GetMessageHandlerSeams().onCreateCharacterResult) answer(ok, text);
}

void nw_HandlePetNames(NetworkMessage& message) {
    const std::vector<std::string> names = PopServerTexts(message, kPetSlotCount);
    PetSlots& pets = GetPetSlots();
    // Names beyond the seventh are ignored; missing ones are empty.
    for (std::size_t slot = 0; slot < pets.name.size(); ++slot) {
        // With two names sent, slots 0 and 1 take them and the rest are emptied, so no name from
        // an earlier message lingers.
        pets.name[slot] = slot < names.size() ? names[slot] : std::string();
    }
}

void nw_HandleHotkeyBinding(NetworkMessage& message) {
    HotkeyBinding binding;
    binding.alt = message.PopBool() ? 1 : 0;
    binding.shift = message.PopBool() ? 1 : 0;
    binding.control = message.PopBool() ? 1 : 0;
    binding.keyCode = message.PopU16();
    binding.itemId = message.PopU16();
    binding.command = PopServerText(message);
    SetHotkeyBinding(binding);
}

PartyMemberMessage DecodePartyMember(NetworkMessage& message) {
    PartyMemberMessage decoded;
    PartyMember& member = decoded.member;
    member.dexTrend = message.PopU8();
    member.intTrend = message.PopU8();
    member.strTrend = message.PopU8();
    member.raFlag = message.PopBool();
    member.mrFlag = message.PopBool();
    member.present = message.PopBool();
    member.name = PopServerText(message);
    // The slot follows the member's fields on the wire, so the row is decoded before it is known
    // where it belongs.
    decoded.partySlot = message.PopU8();
    decoded.openWindow = message.PopBool();
    return decoded;
}

void nw_HandlePartyMember(NetworkMessage& message) {
    PartyMemberMessage decoded = DecodePartyMember(message);
    // The slot is unsigned, so this one test keeps the index below within the list; a row out of
    // range is dropped whole.
    if (decoded.partySlot >= kPartySlotCount) return;  // the window stays as it is too
    GetPartyList()[decoded.partySlot] = std::move(decoded.member);
    // A false flag does not close the window; it only leaves it as it was. The move above took
    // just the member, so the flag is still good to read.
    if (decoded.openWindow) GetWindowFamily(kPartyWindow).setOpen(true);
}
