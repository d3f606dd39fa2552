/*
 * Holds one fixed array of slots behind a mutable reference.
 */
#include "state/party_list.h"

namespace {
PartyList g_party;
}

PartyList& GetPartyList() { return g_party; }
void ClearPartyList() { g_party.fill(PartyMember{}); }
