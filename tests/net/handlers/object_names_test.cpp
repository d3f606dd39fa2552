// The object-name cache and its three messages, asking for a name once, and
// the building revisions of the world update.
#include <gtest/gtest.h>

#include "net/handlers/building_revisions.h"
#include "net/message_type.h"
#include "net/name_queries.h"
#include "state/building_revisions.h"
#include "state/object_names.h"
#include "support/connection_test_state.h"
#include "support/feedback_recorder.h"
#include "support/handler_test_fixture.h"
#include "support/test_server_client.h"

namespace {
using ObjectNames = HandlerTest;
using BuildingRevisions = HandlerTest;

NetworkMessage Name(uint16_t id, uint64_t key, const std::string& name) {
    return Body(MsgObjectName).U16(id).U64(key).Text(name).Bool(true);
}
NetworkMessage Removal(uint16_t id, uint64_t key) { return Body(MsgObjectNameRemoved).U16(id).U64(key); }

// Turns a null lookup into "-", so a missing name fails a comparison with readable text instead of
// dereferencing null.
std::string NameOf(uint16_t id, uint64_t key) {
    const std::string* name = KnownObjectName({id, key});
    return name != nullptr ? *name : "-";
}
}  // namespace

// All ten input bytes differ, so a swapped byte order or a skipped byte shows up as another hash.
TEST_F(ObjectNames, KeyHashFollowsTheFnvCombination) {
    // FNV-1a 64 of the id's two bytes and of the key's eight, low byte
    // first, combined: a value worked out once outside the client.
    EXPECT_EQ(ObjectNameKeyHash{}({0x0102, 0x1122334455667788ull}), 0x39aab3b9b3239d21ull);
}

TEST_F(ObjectNames, NamesRemovalsAndClearsByKey) {
    ASSERT_TRUE(Dispatch(Name(7, 100, "Alice")));
    ASSERT_TRUE(Dispatch(Name(7, 200, "Bob")));  // same id, another key: another entry
    EXPECT_EQ(NameOf(7, 100), "Alice");
    EXPECT_EQ(NameOf(7, 200), "Bob");
    // The flag is the Bool(true) that Name() puts after the text.
    EXPECT_TRUE(FindObjectName({7, 100})->flag);

    ASSERT_TRUE(Dispatch(Name(7, 100, "Alicia")));  // overwritten
    EXPECT_EQ(NameOf(7, 100), "Alicia");

    ASSERT_TRUE(Dispatch(Removal(7, 100)));
    ASSERT_TRUE(Dispatch(Removal(8, 1)));  // unknown: nothing
    // The entry itself is gone, not just its name, while the other key under id 7 keeps its own.
    EXPECT_EQ(FindObjectName({7, 100}), nullptr);
    EXPECT_EQ(NameOf(7, 200), "Bob");

    // Bob is the one entry left at this point, so a count of 1 means that flag 2 removed nothing.
    ASSERT_TRUE(Dispatch(Body(MsgClearObjectNames).U8(2)));  // only flag 1 clears
    EXPECT_EQ(ObjectNameCount(), 1u);
    ASSERT_TRUE(Dispatch(Body(MsgClearObjectNames).U8(1)));
    EXPECT_EQ(ObjectNameCount(), 0u);
}

// The recorded query carries only the id, 12 as the two bytes 000c; the key 0xABCD is not sent.
// The clock stands still throughout, so it is the entry's state and not elapsed time that decides
// whether a query goes out.
TEST_F(ObjectNames, AskOnceSendsOneQueryUntilAnAnswerOrARemoval) {
    const ObjectKey key{12, 0xABCD};
    nw_AskObjectName(key);
    nw_AskObjectName(key);
    EXPECT_EQ(RecordedCalls(), std::vector<std::string>{"sent 42 000c"});
    EXPECT_EQ(FindObjectName(key)->state, kNameAsked);

    ASSERT_TRUE(Dispatch(Name(12, 0xABCD, "Carol")));
    nw_AskObjectName(key);  // known: nothing
    EXPECT_EQ(RecordedCalls().size(), 1u);

    ASSERT_TRUE(Dispatch(Removal(12, 0xABCD)));
    nw_AskObjectName(key);  // removed: asked again
    EXPECT_EQ(RecordedCalls(), std::vector<std::string>(2, "sent 42 000c"));
}

TEST_F(ObjectNames, TheCacheIsEmptiedWhenFullBeforeANewKeyGoesIn) {
    // Keys 0 to the limit minus 1 under one id fill the cache exactly, without yet causing a
    // clear.
    for (uint64_t key = 0; key < kObjectNameCacheLimit; ++key) SetObjectName({1, key}, "n", false);
    EXPECT_EQ(ObjectNameCount(), kObjectNameCacheLimit);
    SetObjectName({1, 5}, "renamed", false);  // a key already held: no clear
    EXPECT_EQ(ObjectNameCount(), kObjectNameCacheLimit);
    // A new key at the limit drops all the old entries first, so Dave's is the only one
    // afterwards.
    ASSERT_TRUE(Dispatch(Name(2, 0, "Dave")));
    EXPECT_EQ(ObjectNameCount(), 1u);
    EXPECT_EQ(NameOf(2, 0), "Dave");
}

TEST_F(BuildingRevisions, ChangedBuildingsAreAskedAboutOnce) {
    struct Step {
        const char* name;
        std::vector<BuildingRevision> list;
        std::vector<std::string> sent;
        std::vector<std::pair<int, int>> stored;  // {building, value}
    };
    // The steps build on each other, as the table is not reset between them. A building's stored
    // value is its revision plus one, capped at 255, and 0 when it is not in the list: revision 3
    // is stored as 4, and revision 0 as 1, which keeps it apart from absent. Leaving the list puts
    // building 7 back to 0, so the same revision 3 is asked about again on its return. Revisions
    // 254 and 255 both end as 255 and count as equal.
    const Step steps[] = {
        {"new building 7 at revision 3", {{7, 0, 3}}, {"sent 77 07"}, {{7, 4}}},
        {"the same revision again", {{7, 0, 3}}, {}, {{7, 4}}},
        {"building 7 left the list", {{9, 0, 0}}, {"sent 77 09"}, {{7, 0}, {9, 1}}},
        {"back with the same revision", {{7, 0, 3}}, {"sent 77 07"}, {{7, 4}, {9, 0}}},
        {"revision 254 reads 255", {{7, 0, 254}}, {"sent 77 07"}, {{7, 255}}},
        {"and 255 is the same", {{7, 0, 255}}, {}, {{7, 255}}},
        {"ids from 150 up are skipped", {{150, 0, 1}, {255, 0, 1}, {7, 0, 255}}, {}, {{7, 255}}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        RecordedCalls().clear();
        // Moves past the request throttle; otherwise the query of an earlier step could hold back
        // this one's.
        AdvanceTestClock(100);
        SyncIdRevisions(step.list);
        EXPECT_EQ(RecordedCalls(), step.sent);
        for (auto [id, value] : step.stored) EXPECT_EQ(GetIdRevisionTable()[id], value) << "building " << id;
    }
}

TEST_F(BuildingRevisions, AThrottledQueryIsAskedAgainWithTheNextUpdateAndTellsThePlayerNothing) {
    const FeedbackRecorder feedback;
    const std::vector<BuildingRevision> list{{3, 0, 1}, {4, 0, 1}, {5, 0, 1}};
    SyncIdRevisions(list);
    // The throttle lets one query through per 10 ms and refuses the second;
    // the third waits for the next update too.
    EXPECT_EQ(RecordedCalls(), std::vector<std::string>{"sent 77 03"});
    EXPECT_EQ(GetIdRevisionTable()[3], 2);
    // A refused query leaves the old value in place, so the building still differs from the list
    // and the next update tries it again.
    EXPECT_EQ(GetIdRevisionTable()[4], 0);
    EXPECT_EQ(GetIdRevisionTable()[5], 0);

    // Each update gets one more query through: building 4 in the first and 5 in the second.
    // Building 3 already matches, so it does not use up the throttle.
    for (int update = 0; update < 2; ++update) {
        AdvanceTestClock(20);
        SyncIdRevisions(list);
    }
    EXPECT_EQ(RecordedCalls(), (std::vector<std::string>{"sent 77 03", "sent 77 04", "sent 77 05"}));
    for (int id : {3, 4, 5}) EXPECT_EQ(GetIdRevisionTable()[id], 2);

    // All three values now match the list, so a further update sends nothing even though the
    // throttle is open.
    AdvanceTestClock(20);
    SyncIdRevisions(list);
    EXPECT_EQ(RecordedCalls().size(), 3u);
    // The client asked by itself: no wait notice on screen or in the log.
    EXPECT_TRUE(feedback.ScreenTexts().empty());
    EXPECT_TRUE(feedback.LogTexts().empty());
}

TEST_F(BuildingRevisions, NoSessionStoresNothingSoTheNextUpdateAsks) {
    SetSessionUp(false);
    SyncIdRevisions({{7, 0, 3}});
    // The value is stored only once the query has gone out. Storing 4 here would make the later
    // update look unchanged, and building 7 would not be asked about.
    EXPECT_EQ(GetIdRevisionTable()[7], 0);
    SetSessionUp(true);
    // Rules out the throttle as a reason for silence, in case the attempt without a session used
    // it up.
    AdvanceTestClock(20);
    SyncIdRevisions({{7, 0, 3}});
    EXPECT_EQ(RecordedCalls(), std::vector<std::string>{"sent 77 07"});
    EXPECT_EQ(GetIdRevisionTable()[7], 4);
}
