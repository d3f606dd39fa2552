// The fixture of the message handler tests: the game state empty at the
// start and the end, and every outside call of the handlers recorded in
// order as one line each:
//   "alert: <text>" / "system: <text>" / "speech: <text>"  (text-log lines,
//       as the game screen's delivery of the feedback puts them there)
//   "game message <code>"
//   "sound <id>", "sound group <id>", "show speech <id> <kind> <text>", "created <0|1> <text>"
//   "sent <type> <body bytes in hex>"  (requests handed to the network)
// Notices show through their real texts. Shared by the tests of the handlers
// and of the floors above that hand messages to the dispatcher.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "net/connection_state.h"
#include "net/handlers/handler_seams.h"
#include "net/network_message.h"
#include "net/requests.h"
#include "shell/base/feedback.h"
#include "state/game_state.h"
#include "support/world_state_fixture.h"
#include "support/seam_guard.h"

std::vector<std::string>& RecordedCalls();

class HandlerTest : public WorldStateTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // Stops recording the speech display call so that the real one runs.
    void UseRealSpeechDisplay();
    // Whether a request handed on reaches a session.
    void SetSessionUp(bool up);
    // Requests go to the real connection instead of the record.
    void UseRealRequests();

private:
    SeamGuard<ConnectionSeams> connectionSeams_{nw_GetConnectionSeams()};
    SeamGuard<FeedbackOutput> feedbackOutput_{GetFeedbackOutput()};
    SeamGuard<MessageHandlerSeams> handlerSeams_{GetMessageHandlerSeams()};
    SeamGuard<RequestSeams> requestSeams_{GetRequestSeams()};
    RequestSeams realRequests_ = GetRequestSeams();
};

// A message built field by field in written order.
class Body {
public:
    explicit Body(uint16_t type) : message_(type) {}
    Body& U8(uint8_t value) { message_.PushU8(value); return *this; }
    Body& Bool(bool value) { message_.PushBool(value); return *this; }
    Body& U16(uint16_t value) { message_.PushU16(value); return *this; }
    Body& U32(uint32_t value) { message_.PushU32(value); return *this; }
    Body& U64(uint64_t value) { message_.PushU64(value); return *this; }
    Body& Text(const std::string& text) { message_.PushString(text); return *this; }
    Body& Bytes(const std::vector<uint8_t>& bytes) { message_.PushByteArray(bytes); return *this; }
    // Each element as u16, then the u32 count.
    Body& U16Array(const std::vector<uint16_t>& values);
    Body& TextArray(const std::vector<std::string>& texts);
    // Every slot of the list as the container and bank messages write it.
    Body& Slots(const ItemSlotList& slots);
    operator NetworkMessage() const { return message_; }
    const NetworkMessage& message() const { return message_; }

private:
    NetworkMessage message_;
};

// Hands the message to the dispatcher; true when a handler took it whole.
bool Dispatch(const NetworkMessage& message);
