// Messages that fill one window's record or open it: the identification
// answer, the party member, the pet names, a key binding kept on the server
// and the answer to a character creation.
#pragma once

#include "net/network_message.h"
#include "state/identification_result.h"
#include "state/party_list.h"

void nw_HandleIdentificationResult(NetworkMessage& message);   // 34
void nw_HandleCreateCharacterResult(NetworkMessage& message);  // 45
void nw_HandlePetNames(NetworkMessage& message);               // 60
void nw_HandleHotkeyBinding(NetworkMessage& message);          // 91
void nw_HandlePartyMember(NetworkMessage& message);            // 100

// The fields of message 34, valid left false.
IdentificationResult DecodeIdentificationResult(NetworkMessage& message);

struct PartyMemberMessage {
    bool openWindow = false;
    uint8_t partySlot = 0;
    PartyMember member;
};
PartyMemberMessage DecodePartyMember(NetworkMessage& message);
