#pragma once
// How the player actions tell the player something: on screen while
// on-screen feedback is on, and always as a system line of the text log.
#include <string>

void SayToPlayer(const std::string& text);
// For a check that refuses: says why and gives false.
bool RefuseWith(const std::string& text);
