/*
 * Checks the party and pet commands against the client's own lists and sends a request only when
 * the check passes; a refusal shows a notice or the syntax text. Slots are typed from 1 but
 * indexed and sent from 0. Party names are compared and sent in lower case, while a pet name keeps
 * its typed case. Only the pet name command changes local state, and it does so after its request.
 */
#include "actions/commands/party_pet_commands.h"

#include <string>

#include "actions/chat_line.h"
#include "actions/chat_parsers.h"
#include "net/requests.h"
#include "net/requests_commands.h"
#include "shell/base/feedback.h"
#include "shell/base/text_case.h"
#include "state/game_state.h"
#include "state/party_list.h"

namespace {
constexpr int32_t kPetNotFound = 10;
constexpr int32_t kPetNamed = 11;
constexpr int32_t kNameTooLong = 12;
constexpr int32_t kAlreadyInParty = 13;
constexpr int32_t kPartyFull = 14;
constexpr int32_t kInvalidName = 15;
constexpr int32_t kNotInParty = 16;
// The two limits are tested differently: this one is the first length refused, so a pet name has
// at most 13 bytes, while a party name may have the full 14.
constexpr std::size_t kPetNameLimit = 14;
constexpr std::size_t kLongestPartyName = 14;

bool IsPetSlotNumber(int32_t slot) { return slot >= 1 && slot <= kPetSlotCount; }
}  // namespace

void RunPetSwapCommand(const PrefixCommand&, std::string_view argument) {
    const ParsedValue a = ParseLeadingInt(argument);
    // The first call moved argument past its number, so this one reads the next: "3 5" gives 3 and
    // 5, sent as 2 and 4. If the first failed, b is left not ok and one test below covers both.
    const ParsedValue b = a.ok ? ParseLeadingInt(argument) : ParsedValue{};
    // What follows the second number is ignored.
    if (!b.ok || !IsPetSlotNumber(a.value) || !IsPetSlotNumber(b.value) || a.value == b.value) {
        ShowPetswapSyntax();
        return;
    }
    if (nw_SendPetSwap(a.value - 1, b.value - 1)) ShowFeedback("Sending pet swap request...", false, true);
}

void RunPetNameCommand(const PrefixCommand&, std::string_view argument) {
    std::string_view rest = SkipLeadingSpaces(argument);
    const ParsedInt slot = ParseInt(rest);
    // The order matters: the range must be checked before the slot is used as an index, or a typed
    // 0 would read species[-1]. A species of 0 marks a slot without a pet.
    if (!slot.ok || !IsPetSlotNumber(slot.value) || GetPetSlots().species[slot.value - 1] == 0) {
        ShowClientNotice(kPetNotFound);
        return;
    }
    // For "/pet 2 Rex", rest is "2 Rex" and used is 1, so the name is "Rex" and the index sent is
    // 1.
    const std::string typed = TrimSpaces(rest.substr(slot.used));
    std::string name = typed.empty() ? std::string("-") : typed;
    if (name.size() >= kPetNameLimit) {
        ShowClientNotice(kNameTooLong);
        return;
    }
    const int32_t index = slot.value - 1;
    if (!nw_SendPetName(index, name)) return;
    GetPetSlots().name[static_cast<std::size_t>(index)] = std::move(name);
    ShowClientNotice(kPetNamed);
}

void RunPartyAddCommand(const PrefixCommand&, std::string_view argument) {
    const std::string trimmed = TrimSpaces(argument);
    if (trimmed.empty() || trimmed.size() > kLongestPartyName) {
        ShowClientNotice(kInvalidName);
        return;
    }
    const std::string name = ToLower(trimmed);
    for (const PartyMember& member : GetPartyList()) {
        // An empty name is a free place. The search stops there and asks the server, so it relies
        // on the list being filled from the front: names behind a gap are not compared.
        if (member.name.empty()) {
            nw_SendPartyAdd(name);
            return;
        }
        if (ToLower(member.name) == name) {
            ShowClientNotice(kAlreadyInParty);
            return;
        }
    }
    ShowClientNotice(kPartyFull);
}

void RunPartyRemoveCommand(const PrefixCommand&, std::string_view argument) {
    const std::string trimmed = TrimSpaces(argument);
    if (trimmed.empty()) {
        ShowClientNotice(kInvalidName);
        return;
    }
    const std::string name = ToLower(trimmed);
    for (const PartyMember& member : GetPartyList()) {
        // name cannot be empty here, so a free place in the list never matches.
        if (ToLower(member.name) == name) {
            nw_SendPartyRemove(name);
            return;
        }
    }
    ShowClientNotice(kNotInParty);
}
