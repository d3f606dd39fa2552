// The development server's answers to walking and talking: where a step or a
// walk-to puts the player, and the chat line sent back as speech.
#include "loopback/player_moves.h"

#include <gtest/gtest.h>

#include "net/message_type.h"

namespace {
NetworkMessage Step(uint8_t code) {
    NetworkMessage m(ActionRequest);
    m.PushU8(code);
    return m;
}
// The own cell stays 0, 0 in every walk, so the expected positions follow from the target alone.
NetworkMessage WalkTo(uint16_t row, uint16_t col) {
    NetworkMessage m(WalkToRequest);
    m.PushU16(0);  // the player's own cell
    m.PushU16(0);
    m.PushU16(row);
    m.PushU16(col);
    return m;
}

TEST(PlayerMoves, StepsAndWalksMoveTheViewOriginInsideTheMap) {
    struct Case {
        const char* what;
        ServerPlayer before;
        NetworkMessage request;
        bool moved;
        ServerPlayer after;
    };
    // A walk puts the view origin 13 rows and 13 columns before its target: 513, 1013 gives 500,
    // 1000. For 2999, 3 the row becomes 2986, while the column would be -10 and is held at 0.
    const Case cases[] = {
        {"step 1 is a row on", {100, 200}, Step(1), true, {101, 200}},
        {"step 8 is back on both axes", {100, 200}, Step(8), true, {99, 199}},
        {"step 6", {100, 200}, Step(6), true, {99, 201}},
        {"no step off the map's edge", {0, 5}, Step(2), false, {0, 5}},
        {"a turn is no step", {100, 200}, Step(62), false, {100, 200}},
        {"the player stands on the walk's target", {100, 200}, WalkTo(513, 1013), true, {500, 1000}},
        {"a target by the edge keeps the screen on the map", {100, 200}, WalkTo(2999, 3), true, {2986, 0}},
        {"a short body moves nothing", {100, 200}, NetworkMessage(WalkToRequest), false, {100, 200}},
    };
    for (const Case& c : cases) {
        // A copy, because the move changes the player in place. Refused requests are compared too,
        // which shows that they leave the position alone.
        ServerPlayer player = c.before;
        EXPECT_EQ(MoveServerPlayer(c.request, player), c.moved) << c.what;
        EXPECT_EQ(player.row, c.after.row) << c.what;
        EXPECT_EQ(player.col, c.after.col) << c.what;
    }
}

TEST(PlayerMoves, AChatLineComesBackAsThePlayersSpeech) {
    NetworkMessage chat(ChatRequest);
    chat.PushString("hello");
    const auto speech = EchoChatAsSpeech(chat);
    ASSERT_TRUE(speech.has_value());
    EXPECT_EQ(speech->Serialize(), SampleSpeech(kSamplePlayerId, 1, "hello").Serialize());
    // The text comes before its length, which takes four bytes, high byte first: 0, 0, 0, 5 for
    // "hello". Spelling the bytes out catches a change that alters the echo and the sample alike.
    EXPECT_EQ(speech->body, (std::vector<uint8_t>{0, 1, 1, 'h', 'e', 'l', 'l', 'o', 0, 0, 0, 5}));
    // A chat request without a body and a message of another type both give no speech.
    EXPECT_FALSE(EchoChatAsSpeech(NetworkMessage(ChatRequest)).has_value());
    EXPECT_FALSE(EchoChatAsSpeech(Step(1)).has_value());
}
}  // namespace
