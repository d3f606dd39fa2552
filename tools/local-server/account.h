// Accounts: any name and password log in (a created character keeps the
// class and the skill levels it was made with, at the level the form showed
// and with the statistics of a new character of its class, across restarts
// of the server: characters_file.h), and a new character is accepted unless
// its name was taken. The player's belongings are made once, at the first
// login, and kept for the whole run of the server.
#pragma once

#include <vector>

#include "dev_world.h"
#include "net/network_message.h"

std::vector<NetworkMessage> AnswerLogin(DevWorld& world, int connection, const std::string& name);
std::vector<NetworkMessage> AnswerCreateCharacter(DevWorld& world, CreatedCharacter created);
// What a new player carries, banks and wears.
void GivePlayerBelongings(DevPlayer& player);
