// Talking and the people of the world: a chat line comes back as the
// player's speech, a whisper reaches Mira (the character the server plays)
// and she answers, /add and /remove put her in or out of the party, pets
// take the names they are given, help lists what this world offers, identify
// tells who or what a creature is, name queries are answered, and each
// keeper greets the player who comes within its reach.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "dev_world.h"
#include "net/network_message.h"

std::vector<NetworkMessage> AnswerChat(DevWorld& world, const std::string& text);
std::vector<NetworkMessage> AnswerWhisper(DevWorld& world, uint16_t targetId, const std::string& text);
std::vector<NetworkMessage> AnswerPartyAdd(DevWorld& world, const std::string& name);
std::vector<NetworkMessage> AnswerPartyRemove(DevWorld& world, const std::string& name);
// The party as it stands, one message per slot in use (the first opens the
// window when asked).
std::vector<NetworkMessage> PartyMessages(const DevWorld& world, bool openWindow);
// Every slot of the client's party list, those past the members emptied: the
// client keeps its party across a reconnect, so a login tells it the party
// of this run of the server, an empty one after a restart.
std::vector<NetworkMessage> PartyAtLogin(const DevWorld& world);
std::vector<NetworkMessage> AnswerPetName(DevWorld& world, int slot, const std::string& name);
NetworkMessage PetNamesMessage(const DevWorld& world);
std::vector<NetworkMessage> AnswerHelp();
std::vector<NetworkMessage> AnswerIdentify(DevWorld& world, uint16_t creatureId);
std::optional<NetworkMessage> AnswerNameQuery(DevWorld& world, uint16_t creatureId);
// The greeting of the keeper the player has just come within reach of, once
// for each arrival: none while that keeper has greeted already.
std::vector<NetworkMessage> GreetingOnArrival(DevWorld& world);
inline constexpr uint16_t kIdentifyMode = 251;
