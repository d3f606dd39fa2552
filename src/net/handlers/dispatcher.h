// Hands every message received since the last frame to the handler of its
// type, then runs the connection timers. Main thread, once per frame.
#pragma once

#include <cstddef>
#include <cstdint>

#include "net/network_message.h"

// What one frame takes of the inbox at most: so many entries, and so many
// bytes of them (counted as the inbox counts its bound), so that a flood is
// handled over many frames, each of them short, instead of in one long one.
// A server that sends no flood never fills a frame's share; a message longer
// than the bytes comes alone in its frame.
inline constexpr std::size_t kDispatchBytesPerFrame = 1024u * 1024u;
inline constexpr std::size_t kDispatchEntriesPerFrame = 512;

// The frame's step: the messages and connection events received since the
// last frame, in arrival order and up to the frame's share (the rest in the
// frames after), then the connection timers. True when any was handled.
bool nw_ProcessIncomingMessages();

// One message to its handler. Types without a handler (client request codes,
// codes without a message) are dropped silently; a message whose fields do
// not fit its body is dropped whole, with one line on the standard error
// stream naming the handler and the codec's error. False when the message
// was dropped.
bool nw_DispatchMessage(NetworkMessage& message);
// True for the server message types the dispatcher hands to a handler.
bool nw_HasMessageHandler(uint16_t type);
