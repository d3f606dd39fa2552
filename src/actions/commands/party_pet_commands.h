#pragma once
// The party and pet commands: "/petswap", "/pet", "/add " and "/remove ",
// with the checks against the party list and the pet slots that the client
// makes before it asks the server.
#include <string_view>

struct PrefixCommand;

// Two pet slots 1 to 7 that differ; otherwise the petswap syntax.
void RunPetSwapCommand(const PrefixCommand& row, std::string_view argument);
// A pet slot 1 to 7 that holds a pet, then its new name (empty: "-"), below
// 14 bytes. The name is kept only once its request went out.
void RunPetNameCommand(const PrefixCommand& row, std::string_view argument);
// A name of 1 to 14 bytes not yet in the party, while the party has room.
void RunPartyAddCommand(const PrefixCommand& row, std::string_view argument);
// A name in the party.
void RunPartyRemoveCommand(const PrefixCommand& row, std::string_view argument);
