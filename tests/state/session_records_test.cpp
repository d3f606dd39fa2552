// The one list of what a game session holds: each record once, each with its
// reset and its text, the sounds stopped only once the server's sound lists
// are gone and the windows reset last; a record dirtied and reset reads as at
// start.
#include "state/session_records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "state/audio_lists.h"
#include "state/game_state.h"
#include "state/pending_prompt.h"
#include "state/speech_bubbles.h"
#include "support/game_state_fixture.h"

namespace {
using SessionRecords = GameStateTest;

// Gives a record's index in the session list, or -1 when no record has that name. A missing record
// therefore compares as earlier than every present one, which the order checks must allow for.
std::ptrdiff_t Place(const char* name) {
    const auto records = GetSessionRecords();
    const auto found = std::find_if(records.begin(), records.end(),
                                    [name](const SessionRecord& r) { return std::string(r.name) == name; });
    return found == records.end() ? -1 : found - records.begin();
}

// One set of names spans both lists, so a record held in the session list and again in the lasting
// list fails just as a repeat within one list does.
TEST_F(SessionRecords, EachRecordOnceWithItsResetAndItsText) {
    std::set<std::string> names;
    for (auto list : {GetSessionRecords(), GetLastingRecords()}) {
        for (const SessionRecord& record : list) {
            EXPECT_TRUE(names.insert(record.name).second) << record.name << " twice";
            EXPECT_NE(record.reset, nullptr) << record.name;
            // These two records may lack a digest; for any other record a null one fails.
            const bool aboveThisFloor = std::string(record.name) == "sounds" || std::string(record.name) == "chat-log queue";
            if (!aboveThisFloor) {
                EXPECT_NE(record.digest, nullptr) << record.name;
            }
        }
    }
    EXPECT_FALSE(InstallSessionRecord("no such record", nullptr, nullptr));
}

TEST_F(SessionRecords, TheSoundsStopAfterTheServersListsAndTheWindowsResetLast) {
    // Checked first because a missing list would give -1 and let the next comparison pass for any
    // sounds record. It also rules out an empty list, where the last check would compare -1 with
    // -1.
    ASSERT_GE(Place("server audio lists"), 0);
    EXPECT_GT(Place("sounds"), Place("server audio lists"));
    EXPECT_EQ(Place("windows"), std::ptrdiff_t(GetSessionRecords().size()) - 1);
}

TEST_F(SessionRecords, ADirtiedSessionResetsToItsStartAndTwiceChangesNothing) {
    const std::string start = GameStateDigest();
    SetTargetMode(1003);
    GetPendingPrompt() = PendingPrompt{kPromptGive, 4, 5, "5"};
    SetSpeechBubble(7, "hi", 1000);
    MusicRegionList().resize(2);
    PlayerInventory()[3] = ItemSlot{256, 10, 1};
    GetPlayerState().isGhost = true;
    GetVisibleCells().creatureId[4] = 12;
    // Without a visible change in the digest, the equality at the end would prove nothing about
    // the resets.
    ASSERT_NE(GameStateDigest(), start);

    for (const SessionRecord& record : GetSessionRecords()) record.reset();
    const std::string once = SessionRecordsDigest();
    // The second pass runs every reset on records already reset, so one that toggles or
    // accumulates would change the digest.
    for (const SessionRecord& record : GetSessionRecords()) record.reset();
    EXPECT_EQ(SessionRecordsDigest(), once);
    ResetGameStateRecords();
    EXPECT_EQ(GameStateDigest(), start);
}

}  // namespace
