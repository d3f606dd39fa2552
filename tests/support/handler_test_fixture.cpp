/*
 * Replaces the handlers' ways out with recorders that append to one shared list, so a test can
 * compare effects of different kinds in the order they happened. SetUp installs them after the
 * base fixture's own set-up, and the UseReal methods undo single replacements for one test. The
 * SeamGuard members outlive TearDown, so the recorders are still in place while it runs. Body
 * builds the messages and Dispatch hands them over.
 */
#include "support/handler_test_fixture.h"

#include <cstdio>

#include "actions/speech_display.h"
#include "data/client_notices.h"
#include "loopback/sample_messages.h"
#include "net/connection_state.h"
#include "net/handlers/dispatcher.h"
#include "shell/base/feedback.h"
#include "state/speech_bubbles.h"
#include "support/connection_test_state.h"
#include "support/test_server_client.h"

namespace {
// Shared with the free-function recorders; SetUp turns it on again, so SetSessionUp lasts for one
// test.
bool g_sessionUp = true;

std::string Hex(const std::vector<uint8_t>& bytes) {
    std::string out;
    // Two digits and the terminating zero must fit. The bytes 10 and 255 come out as "0aff".
    char digits[4];
    for (uint8_t byte : bytes) {
        std::snprintf(digits, sizeof digits, "%02x", byte);
        out += digits;
    }
    return out;
}

void RecordLogLine(const std::string& text, int kind) {
    if (text.empty()) return;
    // Any kind other than alert and system is recorded as speech.
    const char* prefix = kind == kTextLogAlert ? "alert: " : kind == kTextLogSystem ? "system: " : "speech: ";
    RecordedCalls().push_back(prefix + text);
}
// Only the text-log side of the game screen's delivery: the on-screen lines
// are not recorded.
void RecordFeedback(const std::string& text, bool important, bool toChat) {
    if (toChat) RecordLogLine(text, important ? kTextLogAlert : kTextLogSystem);
}
void RecordGameMessage(uint8_t code) { RecordedCalls().push_back("game message " + std::to_string(code)); }

void RecordSound(int32_t soundId) { RecordedCalls().push_back("sound " + std::to_string(soundId)); }

void RecordSoundGroup(uint16_t groupId) { RecordedCalls().push_back("sound group " + std::to_string(groupId)); }

void RecordSpeech(uint16_t speakerId, uint8_t speakerKind, const std::string& text) {
    RecordedCalls().push_back("show speech " + std::to_string(speakerId) + " " + std::to_string(speakerKind) + " " + text);
}

void RecordCreated(bool ok, const std::string& text) {
    RecordedCalls().push_back(std::string("created ") + (ok ? "1 " : "0 ") + text);
}

bool RecordRequest(NetworkMessage message) {
    // A refused request leaves no line, so a test sees it only by the absence of "sent".
    if (!g_sessionUp) return false;
    RecordedCalls().push_back("sent " + std::to_string(message.type) + " " + Hex(message.body));
    return true;
}
bool SessionUp() { return g_sessionUp; }
}  // namespace

std::vector<std::string>& RecordedCalls() {
    // Built on first use, so it is ready whichever source file asks for it first.
    static std::vector<std::string> calls;
    return calls;
}

void HandlerTest::SetUp() {
    WorldStateTest::SetUp();
    RecordedCalls().clear();
    g_sessionUp = true;
    nw_ResetActionTimers();
    UseTestClock(1000);
    GetFeedbackOutput() = {
        .showFeedback = RecordFeedback,
        .addChatLine = RecordLogLine,
        .showGameMessage = RecordGameMessage,
        .showClientNotice = DeliverClientNotice,
    };
    // These seams are set one by one, so the members not named keep what they held.
    MessageHandlerSeams& seams = GetMessageHandlerSeams();
    seams.playSoundById = RecordSound;
    seams.playSoundFromGroup = RecordSoundGroup;
    seams.showSpeech = RecordSpeech;
    seams.onCreateCharacterResult = RecordCreated;
    RequestSeams& requests = GetRequestSeams();
    requests.postToSession = RecordRequest;
    requests.hasSession = SessionUp;
}

void HandlerTest::TearDown() {
    nw_ResetActionTimers();
    ClearSpeechBubbles();
    RecordedCalls().clear();
    WorldStateTest::TearDown();
}

void HandlerTest::UseRealSpeechDisplay() { GetMessageHandlerSeams().showSpeech = ShowSpeech; }

void HandlerTest::SetSessionUp(bool up) { g_sessionUp = up; }

// The copy was taken when the fixture was constructed, before SetUp put the recorders in. It
// brings back hasSession too, so SetSessionUp has no effect on requests afterwards.
void HandlerTest::UseRealRequests() { GetRequestSeams() = realRequests_; }

// The count follows the elements: {5, 7} is written as 5, 7, then 2; an empty list is just the
// count 0.
Body& Body::U16Array(const std::vector<uint16_t>& values) {
    for (uint16_t value : values) message_.PushU16(value);
    message_.PushU32(static_cast<uint32_t>(values.size()));
    return *this;
}

Body& Body::TextArray(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) message_.PushString(text);
    message_.PushU32(static_cast<uint32_t>(texts.size()));
    return *this;
}

Body& Body::Slots(const ItemSlotList& slots) {
    PushSlotRecords(message_, slots);
    return *this;
}

bool Dispatch(const NetworkMessage& message) {
    // The dispatcher gets a copy it may change, so the caller can send or compare the same message
    // again.
    NetworkMessage copy = message;
    return nw_DispatchMessage(copy);
}

