// The inbox's bound: messages go in while they fit, a refused one stays with
// the network thread until the main thread's takes make room, and every
// entry comes out in the order it went in, events in their place. No
// connection is involved: the tests play both threads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/inbox.h"
#include "net/message_type.h"

namespace {
constexpr std::size_t kLineBytes = 4096;

// A message of `bytes` body bytes that carries its number in its first four.
NetworkMessage Numbered(uint32_t number, std::size_t bytes = kLineBytes) {
    NetworkMessage message(MsgSpeech);
    message.body.assign(bytes, uint8_t(number));
    for (int i = 0; i < 4; ++i) message.body[std::size_t(i)] = uint8_t(number >> (8 * i));
    return message;
}

uint32_t NumberOf(const NetworkMessage& message) {
    uint32_t number = 0;
    for (int i = 0; i < 4; ++i) number |= uint32_t(message.body[std::size_t(i)]) << (8 * i);
    return number;
}

class Inbox : public ::testing::Test {
protected:
    void SetUp() override { Forget(); }
    void TearDown() override { Forget(); }
    static void Forget() {
        nw_DiscardIncomingMessages();
        nw_ResetInboxUse();
    }

    // Offers numbered lines from `next` on until one is refused; that one is
    // left in `refused`. The callbacks count into roomCalls_.
    uint32_t OfferUntilRefused(uint32_t next, NetworkMessage& refused) {
        for (;; ++next) {
            refused = Numbered(next);
            if (!nw_OfferIncomingMessage(refused, [this] { ++roomCalls_; })) return next;
        }
    }

    // Takes everything in order and checks it continues the numbering.
    void TakeAllInOrder(uint32_t& expected) {
        for (InboxEntry& entry : nw_TakeIncomingMessages()) {
            ASSERT_EQ(entry.kind, InboxEntryKind::Message);
            ASSERT_EQ(NumberOf(entry.message), expected);
            ++expected;
        }
    }

    int roomCalls_ = 0;
};
}  // namespace

TEST_F(Inbox, AMessageThatDoesNotFitIsRefusedAndOfferedAgainOnceHalfIsTaken) {
    NetworkMessage refused;
    const uint32_t first = OfferUntilRefused(0, refused);
    const std::size_t entry = sizeof(InboxEntry) + kLineBytes;
    EXPECT_EQ(first, kInboxByteLimit / entry);
    InboxUse use = nw_GetInboxUse();
    EXPECT_LE(use.heldBytes, kInboxByteLimit);
    EXPECT_GT(use.heldBytes + entry, kInboxByteLimit);
    EXPECT_EQ(use.highWaterBytes, use.heldBytes);
    EXPECT_EQ(use.refusedOffers, 1u);
    EXPECT_TRUE(use.waitingForRoom);
    // The refused message is still the caller's, whole.
    ASSERT_EQ(refused.body.size(), kLineBytes);
    EXPECT_EQ(NumberOf(refused), first);

    // Takes that leave more than half held call nobody; the one that brings
    // it down to half calls once.
    uint32_t expected = 0;
    while (nw_GetInboxUse().heldBytes > kInboxResumeBytes) {
        EXPECT_EQ(roomCalls_, 0) << "at " << nw_GetInboxUse().heldBytes << " bytes held";
        const InboxQueue batch = nw_TakeIncomingMessages(1024 * 1024);
        ASSERT_FALSE(batch.empty());
        for (const InboxEntry& e : batch) EXPECT_EQ(NumberOf(e.message), expected++);
    }
    EXPECT_EQ(roomCalls_, 1);
    EXPECT_FALSE(nw_GetInboxUse().waitingForRoom);
    for (const InboxEntry& e : nw_TakeIncomingMessages(1024 * 1024)) EXPECT_EQ(NumberOf(e.message), expected++);
    EXPECT_EQ(roomCalls_, 1);

    // Offered again, it goes in after everything before it, and the next
    // refusal waits for room once more.
    ASSERT_TRUE(nw_OfferIncomingMessage(refused, [this] { ++roomCalls_; }));
    OfferUntilRefused(first + 1, refused);
    TakeAllInOrder(expected);
    EXPECT_EQ(roomCalls_, 2);
    EXPECT_GT(expected, first + 1);
    EXPECT_LE(nw_GetInboxUse().highWaterBytes, kInboxByteLimit);
    EXPECT_EQ(nw_GetInboxUse().heldBytes, 0u);
}

TEST_F(Inbox, EventsAreTakenWhileFullAndKeepTheirPlace) {
    NetworkMessage refused;
    const uint32_t first = OfferUntilRefused(0, refused);
    nw_PushConnectionEvent(InboxEntryKind::ConnectionLost, 7);
    nw_PushIncomingMessage(std::move(refused));  // a session's last message, over the bound
    nw_PushConnectionEvent(InboxEntryKind::ConnectFailed, 8);
    const InboxQueue all = nw_TakeIncomingMessages();
    ASSERT_EQ(all.size(), std::size_t(first) + 3);
    for (uint32_t i = 0; i < first; ++i) ASSERT_EQ(NumberOf(all[i].message), i);
    EXPECT_EQ(all[first].kind, InboxEntryKind::ConnectionLost);
    EXPECT_EQ(all[first].connectionId, 7u);
    EXPECT_EQ(NumberOf(all[first + 1].message), first);
    EXPECT_EQ(all[first + 2].kind, InboxEntryKind::ConnectFailed);
    EXPECT_EQ(roomCalls_, 1);
}

TEST_F(Inbox, ATakeStopsAtItsBytesButTakesOneLongerMessageWhole) {
    struct Case {
        std::vector<std::size_t> bodies;
        std::size_t maxBytes;
        std::size_t maxEntries;
        std::size_t taken;
    };
    const std::size_t entry = sizeof(InboxEntry);
    const std::vector<Case> cases = {
        {{100, 100, 100}, 2 * (entry + 100), SIZE_MAX, 2},      // exactly two
        {{100, 100, 100}, 2 * (entry + 100) - 1, SIZE_MAX, 1},  // one byte short of two
        {{100, 100, 100}, SIZE_MAX, 2, 2},                      // two entries
        {{100, 100, 100}, 2 * (entry + 100), 1, 1},             // the fewer of the two
        {{kMaxReceivedBodyLength, 100}, 1024, 8, 1},            // a longest message alone
        {{100}, 1024, 0, 1},                                    // always one
        {{0, 0, 0}, SIZE_MAX, SIZE_MAX, 3},                     // everything
        {{}, 1024, 8, 0},                                       // nothing queued
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bodies.size() << " messages, at most " << c.maxBytes << " bytes and "
                                        << c.maxEntries << " entries");
        Forget();
        for (std::size_t i = 0; i < c.bodies.size(); ++i) {
            NetworkMessage message = Numbered(uint32_t(i), std::max<std::size_t>(c.bodies[i], 4));
            message.body.resize(c.bodies[i]);
            ASSERT_TRUE(nw_OfferIncomingMessage(message, [] {}));
        }
        EXPECT_EQ(nw_TakeIncomingMessages(c.maxBytes, c.maxEntries).size(), c.taken);
        EXPECT_EQ(nw_TakeIncomingMessages().size(), c.bodies.size() - c.taken);
    }
}

TEST_F(Inbox, ADiscardForgetsTheWaitingOfferAndWhatIsHeld) {
    NetworkMessage refused;
    OfferUntilRefused(0, refused);
    nw_DiscardIncomingMessages();
    EXPECT_EQ(roomCalls_, 0);
    InboxUse use = nw_GetInboxUse();
    EXPECT_EQ(use.heldBytes, 0u);
    EXPECT_FALSE(use.waitingForRoom);
    nw_TakeIncomingMessages();
    EXPECT_EQ(roomCalls_, 0);
    // A longest message goes into an emptied inbox.
    NetworkMessage longest(MsgSystemMessage);
    longest.body.resize(kMaxReceivedBodyLength);
    EXPECT_TRUE(nw_OfferIncomingMessage(longest, [] {}));
}
