// The requests the handlers send, over a real connection to the loopback
// test server: the frames it receives, byte for byte (a name asked for once,
// the pack asked for after a gain that disagrees, the clock and a changed
// building asked about once).
#include <gtest/gtest.h>

#include "data/calendar.h"
#include "loopback/player_moves.h"
#include "loopback/sample_messages.h"
#include "loopback/tls_test_server.h"
#include "loopback/world_update_writer.h"
#include "net/connection.h"
#include "net/handlers/dispatcher.h"
#include "net/message_type.h"
#include "state/game_state.h"
#include "state/login_screen_state.h"
#include "support/connection_test_state.h"
#include "support/handler_test_fixture.h"
#include "support/received_frames.h"
#include "support/test_server_client.h"
#include "support/wait_until.h"

namespace {
// Long enough for a machine that runs many tests at once: a wait on a
// condition that holds ends as soon as it does.
constexpr int kWaitMs = 20000;

class HandlerRequests : public HandlerTest {
protected:
    void SetUp() override {
        HandlerTest::SetUp();
        UseRealRequests();
        ASSERT_TRUE(StartTestServer({.keepFrames = true}));
        ResetConnectionForTest();
        UseTestClock(100000);
        ASSERT_TRUE(ConnectToTestServer(kWaitMs));
    }
    void TearDown() override {
        ResetConnectionForTest();
        StopTestServer();
        ResetCalendar();
        HandlerTest::TearDown();
    }

    // Sends the messages and handles what arrives until count lines reached
    // the text log.
    void ServerSays(const std::vector<NetworkMessage>& messages, std::size_t lines) {
        for (const NetworkMessage& message : messages) TestServerSendMessage(message);
        ASSERT_TRUE(PumpMessagesUntil([&] { return RecordedCalls().size() >= lines; }, kWaitMs));
    }
};


NetworkMessage UpdateListingBuilding(uint8_t buildingId, uint8_t revision) {
    WorldUpdateRecord update = SampleWorldRecord(1500, 1500);
    update.buildingRevisions = {{buildingId, 0, revision}};
    return WriteWorldUpdate(update);
}

// The bytes of every frame of the type the server received.
std::vector<std::vector<uint8_t>> FrameBytesOfType(uint16_t type) {
    std::vector<std::vector<uint8_t>> bytes;
    for (RecordedFrame& frame : FramesOfType(type)) bytes.push_back(std::move(frame.bytes));
    return bytes;
}
}  // namespace

TEST_F(HandlerRequests, AnUnknownSpeakerIsAskedForByNameOnce) {
    UseRealSpeechDisplay();
    ServerSays({SampleSpeech(12, 1, "hi"), SampleSpeech(12, 1, "anyone?")}, 2);
    ASSERT_EQ(WaitForClientFrames(1, kWaitMs).size(), 1u);

    NetworkMessage name(MsgObjectName);
    name.PushU16(12);
    name.PushU64(0);  // not on screen: asked under creature key 0
    name.PushString("Alice");
    name.PushBool(false);
    ServerSays({name, SampleSpeech(12, 1, "me again")}, 3);

    EXPECT_EQ(RecordedCalls(), (std::vector<std::string>{"speech: hi", "speech: anyone?", "speech: (Alice): me again"}));
    // One name query, for creature 12, and nothing else.
    EXPECT_EQ(FrameBytesOfType(NameQueryRequest), (std::vector<std::vector<uint8_t>>{{0, 42, 0, 0, 0, 2, 0, 12}}));
    EXPECT_EQ(ClientFrames().size(), 1u);
}

TEST_F(HandlerRequests, AGainWhoseChecksumDiffersAsksForTheWholePack) {
    NetworkMessage gain(MsgItemGained);
    gain.PushU8(3);      // bought
    gain.PushU8(0);      // from no one in particular
    gain.PushU16(256);   // a loaf of bread
    gain.PushU16(1);
    gain.PushU8(5);      // into pack row 5
    gain.PushU8(1);
    gain.PushU32(0xDEADBEEF);  // not the checksum of the pack after the gain
    ServerSays({gain}, 1);
    ASSERT_EQ(WaitForClientFrames(1, kWaitMs).size(), 1u);
    EXPECT_EQ(ClientFrames()[0].bytes, (std::vector<uint8_t>{0, 4, 0, 0, 0, 1, 9}));
    EXPECT_EQ(PlayerInventory()[5].itemId, 256);
}

TEST_F(HandlerRequests, TheFirstWorldUpdateAsksForTheClockAndTheSecondDoesNot) {
    // With a clock already known, the timers ask for it only when it is due
    // again, so every time request below is the world update's own.
    SetServerTime(1700000000);
    WorldUpdateRecord first = SampleWorldRecord(100, 200);
    WorldUpdateRecord second = first;
    second.row = 101;
    for (const NetworkMessage& update : {WriteWorldUpdate(first), WriteWorldUpdate(second)}) {
        TestServerSendMessage(update);
    }
    ASSERT_TRUE(WaitUntil(
        [] {
            nw_ProcessIncomingMessages();
            return GetPlayerState().row == 101;
        },
        kWaitMs));
    // A pack gain with a wrong checksum afterwards: its request comes after
    // whatever the second update asked for, so the list below is complete.
    NetworkMessage marker(MsgItemGained);
    for (uint8_t byte : {3, 0}) marker.PushU8(byte);
    marker.PushU16(256);
    marker.PushU16(1);
    marker.PushU8(5);
    marker.PushU8(1);
    marker.PushU32(1);
    ServerSays({marker}, 1);
    const std::vector<RecordedFrame> frames = WaitForClientFrames(2, kWaitMs);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].bytes[1], TimeSyncRequest);
    EXPECT_EQ(frames[1].bytes, (std::vector<uint8_t>{0, 4, 0, 0, 0, 1, 9}));
}

TEST_F(HandlerRequests, ABuildingRevisionIsAskedAboutOnce) {
    auto revisionQueries = [] { return FrameBytesOfType(IdRevisionQueryRequest); };
    for (int update = 0; update < 2; ++update) TestServerSendMessage(UpdateListingBuilding(7, 3));
    ASSERT_TRUE(PumpMessagesUntil([&] { return !revisionQueries().empty(); }, kWaitMs));
    // A changed revision, later than the request throttle: the query for it
    // comes only after both updates before it were handled.
    AdvanceTestClock(100);
    TestServerSendMessage(UpdateListingBuilding(7, 4));
    ASSERT_TRUE(PumpMessagesUntil([&] { return revisionQueries().size() >= 2; }, kWaitMs));
    const std::vector<uint8_t> query{0, 77, 0, 0, 0, 1, 7};
    EXPECT_EQ(revisionQueries(), (std::vector<std::vector<uint8_t>>{query, query}));
}
