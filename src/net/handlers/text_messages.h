// What the server says to the player: numbered game events, speech and lines
// of system text.
#pragma once

#include "net/network_message.h"

void nw_HandleGameEvent(NetworkMessage& message);      // 13
void nw_HandleSpeech(NetworkMessage& message);         // 22
void nw_HandleSystemMessage(NetworkMessage& message);  // 38
