/*
 * Fills the session's global records with values that stand out, calls ResetSession and reads the
 * records back through the same accessors. FillSession and ExpectEmptySession belong together:
 * finding a record empty proves little unless it was filled first. What outlives the reset has a
 * test of its own. The order of the window resets is seen by putting recorders in place of the
 * functions in the window table. The state is shared by the whole process, so the fixture resets
 * it once more after each of its tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "actions/speech_display.h"
#include "audio/sound_effects.h"
#include "shell/logs/chat_log.h"
#include "state/audio_lists.h"
#include "state/building_revisions.h"
#include "state/chat_line_active.h"
#include "state/game_state.h"
#include "state/identification_result.h"
#include "state/lighting_schedule.h"
#include "state/move_delay_bonus.h"
#include "state/object_names.h"
#include "state/party_list.h"
#include "state/pending_craft_messages.h"
#include "state/pending_prompt.h"
#include "state/session_records.h"
#include "state/session_reset.h"
#include "state/shop_lists.h"
#include "state/speech_bubbles.h"
#include "state/swift_strides_counter.h"
#include "state/tracking_marks.h"
#include "state/trader_service.h"
#include "state/walk_timers.h"
#include "state/window_families.h"
#include "support/seam_guard.h"
#include "ui/windows/inventory_window.h"
#include "ui/windows/party_window.h"
#include "ui/windows/skills_window.h"
#include "ui/windows/world_view_walking.h"
#include "ui/windows/world_view_window.h"
#include "world/chat_input_line.h"

namespace {
// Several values sit at high indexes, such as inventory slot 38, cell 251 and revision 149, so
// that a reset which clears only the front of an array is noticed. A new session record needs a
// value here that differs from its empty one, and a matching check in ExpectEmptySession.
void FillSession() {
    SetTargetMode(12);
    GetPendingPrompt() = PendingPrompt{11, 4, 500, "How many?"};
    SetChatLineActive(true);
    SetSelectedSpecialAttack(2003);
    GetPendingCraftMessages() = PendingCraftMessages{"You successfully craft the arrows.", "You fail to craft the arrows."};
    GetWalkRepeatTimers() = WalkRepeatTimers{1234, 5678};
    PlayerState& player = GetPlayerState();
    player.lightingOverride = true;
    player.darkness = true;
    player.isGhost = true;
    // The level outlives the reset, as do the hp of cell 90, the end of the step scroll and the
    // move delay bonus set further down. ExpectEmptySession therefore leaves these out.
    player.level = 17;
    SetWorldStateReceived(true);
    GetPetSlots().species[3] = 9;
    GetPetSlots().active[6] = 1;
    GetVisibleCells().creatureId[90] = 77;
    GetVisibleCells().creatureKey[251] = 0xABCDEF;
    GetVisibleCells().hp[90] = 40;
    EquipmentSlots()[14] = 3;
    SkillLevels()[32] = 90;
    PlayerInventory()[0] = ItemSlot{1, 2, 3};
    PlayerInventory()[38] = ItemSlot{1000, 5, 38};
    BankContents()[7] = ItemSlot{200, 1, 7};
    GetStepScroll().endMs = 99;
    GetTrackingMarks().expiryMs = 4000;
    GetTrackingMarks().markCount = 3;
    PickupContents().title = "Chest";
    PickupContents().slots[2] = ItemSlot{300, 1, 2};
    SetWorldViewWindowPosition(300, 200);
    SetSkillsWindowOpen(true);
    SetPartyWindowOpen(true);
    SetInventoryWindowOpen(true);
    MusicRegionList().push_back(MusicRegion{});
    AmbientZoneList().push_back(AmbientZone{});
    SetSoundDefinitions({{141, kSoundWavBuffered}});
    GetLightingSchedule().dayStartHour = 9;
    GetLightingSchedule().nightEndMinute = 1;
    SetSwiftStridesCounter(4);
    GetPartyList()[38] = PartyMember{"Zed", true, true, true, 1, 2, 3};
    GetPetSlots().name[6] = "Rex";
    SetObjectName({7, 100}, "Alice", false);
    ShowSpeech(7, 3, "grr");
    GetIdentificationResult().valid = true;
    GetIdentificationResult().name = "Bob";
    GetIdentificationResult().equipped[12] = 5;
    GetIdRevisionTable()[149] = 4;
    ShopBuyList()[38] = ShopListEntry{256, 10};
    ShopSellList()[0] = ShopListEntry{1, 2};
    GetTraderService() = TraderService{kTraderForeteller, "Your future", 500};
    SetMoveDelayBonus(60);
}

// Only reads, so it can run again after a second reset. The EXPECT macros carry on after a
// failure, so one run lists each checked record that was left filled.
void ExpectEmptySession() {
    EXPECT_EQ(GetTargetMode(), kNoTargetMode);
    EXPECT_EQ(GetPendingPrompt().kind, 0);
    EXPECT_EQ(GetPendingPrompt().row, 0);
    EXPECT_EQ(GetPendingPrompt().amount, 0);
    EXPECT_TRUE(GetPendingPrompt().text.empty());
    EXPECT_FALSE(IsChatLineActive());
    EXPECT_EQ(GetSelectedSpecialAttack(), 0);
    EXPECT_TRUE(GetPendingCraftMessages().successText.empty());
    EXPECT_TRUE(GetPendingCraftMessages().failureText.empty());
    EXPECT_EQ(GetWalkRepeatTimers().nextStepMs, 0u);
    EXPECT_EQ(GetWalkRepeatTimers().nextPathMs, 0u);
    EXPECT_FALSE(GetPlayerState().lightingOverride);
    EXPECT_FALSE(GetPlayerState().darkness);
    EXPECT_FALSE(GetPlayerState().isGhost);
    EXPECT_FALSE(IsWorldStateReceived());
    EXPECT_EQ(GetPetSlots().species[3], 0);
    EXPECT_EQ(GetPetSlots().active[6], 0);
    EXPECT_EQ(GetVisibleCells().creatureId[90], 0);
    EXPECT_EQ(GetVisibleCells().creatureKey[251], 0u);
    for (uint16_t slot : EquipmentSlots()) EXPECT_EQ(slot, 0);
    for (uint8_t level : SkillLevels()) EXPECT_EQ(level, 0);
    // Goes through the whole inventory, not just slots 0 and 38 that FillSession wrote, so a reset
    // that puts something into another slot fails too.
    for (const ItemSlot& slot : PlayerInventory()) EXPECT_EQ(slot.itemId + slot.count + slot.listPosition, 0);
    for (const ItemSlot& slot : BankContents()) EXPECT_EQ(slot.itemId + slot.count + slot.listPosition, 0);
    EXPECT_EQ(GetTrackingMarks().expiryMs, 0u);
    EXPECT_EQ(GetTrackingMarks().markCount, 0);
    EXPECT_TRUE(PickupContents().title.empty());
    EXPECT_EQ(PickupContents().slots[2].itemId, 0);
    EXPECT_EQ(GetWorldViewWindowRect().x, 0);
    EXPECT_EQ(GetWorldViewWindowRect().y, 0);
    EXPECT_FALSE(IsSkillsWindowOpen());
    EXPECT_FALSE(IsPartyWindowOpen());
    EXPECT_TRUE(MusicRegionList().empty());
    EXPECT_TRUE(AmbientZoneList().empty());
    EXPECT_TRUE(SoundDefinitionList().empty());
    const LightingSchedule& schedule = GetLightingSchedule();
    // An empty session's schedule is not all zeros: the day runs from 7:00 to 18:59 and the night
    // from 22:00 to 3:59. FillSession changed the first and the last of the eight numbers, to 9
    // and 1, and they have to come back as 7 and 59.
    EXPECT_EQ(std::vector<int>({schedule.dayStartHour, schedule.dayStartMinute, schedule.dayEndHour,
                                schedule.dayEndMinute, schedule.nightStartHour, schedule.nightStartMinute,
                                schedule.nightEndHour, schedule.nightEndMinute}),
              std::vector<int>({7, 0, 18, 59, 22, 0, 3, 59}));
    EXPECT_EQ(GetSwiftStridesCounter(), 0);
    EXPECT_TRUE(GetPartyList()[38].name.empty());
    EXPECT_FALSE(GetPartyList()[38].present);
    EXPECT_EQ(GetPartyList()[38].dexTrend, 0);
    EXPECT_TRUE(GetPetSlots().name[6].empty());
    EXPECT_EQ(ObjectNameCount(), 0u);
    EXPECT_TRUE(GetSpeechBubbles().empty());
    EXPECT_FALSE(GetIdentificationResult().valid);
    EXPECT_TRUE(GetIdentificationResult().name.empty());
    EXPECT_EQ(GetIdentificationResult().equipped[12], 0);
    EXPECT_EQ(GetIdRevisionTable()[149], 0);
    EXPECT_EQ(ShopBuyList()[38].itemId + ShopBuyList()[38].price, 0);
    EXPECT_EQ(ShopSellList()[0].itemId, 0);
    EXPECT_EQ(GetTraderService().mode, kTraderNone);
    EXPECT_TRUE(GetTraderService().text.empty());
    EXPECT_EQ(GetTraderService().price, 0u);
}

// RecordReset takes no arguments and holds no state, so the ids it records have to go to a global.
// The order in the vector is the order of the calls.
std::vector<int> g_resetWindows;
// The id is a template argument, which gives each window a function of its own. The function that
// gets called thus tells which window it stands for.
template <int Id>
void RecordReset() {
    g_resetWindows.push_back(Id);
}
// Every window's reset, where it has one, records its id instead.
template <int... Ids>
void RecordWindowResets(std::integer_sequence<int, Ids...>) {
    // This is a reference into the live table, so the caller guards the table first. A null reset
    // stays null; with a recorder there, a window that has nothing to reset could turn up in the
    // list.
    auto& windows = GetWindowFamilies().windows;
    ((windows[Ids].reset = windows[Ids].reset ? RecordReset<Ids> : nullptr), ...);
}
}  // namespace

// Each test ends with the windows it opened closed again.
class ResetSessionTest : public ::testing::Test {
protected:
    void TearDown() override {
        ResetSession();
        // ResetSession leaves the inventory window as it is, so without this line it would still
        // be open when the next test starts.
        SetInventoryWindowOpen(false);
    }
};

TEST_F(ResetSessionTest, EmptiesTheSessionRecordsAndTwiceChangesNothing) {
    FillSession();
    ResetSession();
    ExpectEmptySession();
    ResetSession();
    ExpectEmptySession();
}

TEST_F(ResetSessionTest, ASecondResetInARowChangesNothing) {
    FillSession();
    ResetSession();
    // The digest is compared with the one taken after the second reset and not with a fixed text,
    // so the test needs no change when the digest's form does.
    const std::string once = GameStateDigest();
    ResetSession();
    EXPECT_EQ(GameStateDigest(), once);
}

TEST_F(ResetSessionTest, LeavesWhatTheNextWorldUpdateRewrites) {
    FillSession();
    ResetSession();
    // Other player fields, the other cell fields and the step scroll stay.
    EXPECT_EQ(GetPlayerState().level, 17);
    // The reset works on single fields of a cell: cell 90 keeps its hp of 40, while
    // ExpectEmptySession finds its creatureId back at 0.
    EXPECT_EQ(GetVisibleCells().hp[90], 40);
    EXPECT_EQ(GetStepScroll().endMs, 99u);
    EXPECT_EQ(GetMoveDelayBonus(), 60u);
    // Neither ResetSession nor the teardown touches the bonus, so it is put back by hand.
    SetMoveDelayBonus(0);
    // The inventory window is not among the windows reset with the session.
    EXPECT_TRUE(IsInventoryWindowOpen());
}


TEST_F(ResetSessionTest, ResetsTheWindowsInTheirOrder) {
    // Made before the recorders go in, while the table still holds the real resets.
    SeamGuard<WindowFamilyTable> families{GetWindowFamilies()};
    RecordWindowResets(std::make_integer_sequence<int, kWindowCount>{});
    // The vector outlives the test, so ids from an earlier run in the same process would otherwise
    // come first in the comparison.
    g_resetWindows.clear();
    ResetSession();
    // The whole list is compared, so a reset that is missing, added or moved fails the test. A
    // change to the order in ResetSession has to be repeated here.
    EXPECT_EQ(g_resetWindows, (std::vector<int>{kWorldViewWindow, kSkillsWindow, kIdentificationWindow, kPartyWindow,
                                                kPetsWindow, kMapWindow, kBankAccountWindow, kPickupInventoryWindow,
                                                kShopBuyWindow, kShopSellWindow, kCustomTradeWindow}));
}

// The two steps that live above the game state, as start-up installs them.
TEST(ResetSessionSteps, TheSoundsStopAndTheChatLogQueueIsDropped) {
    // Kept in one local because step returns iterators into it, and these may only be compared
    // with the end() of the same range.
    const auto records = GetSessionRecords();
    const auto step = [&](const char* name) {
        return std::find_if(records.begin(), records.end(),
                            [name](const SessionRecord& r) { return std::string(r.name) == name; });
    };
    // These two have to be ASSERTs: the lines after them dereference the iterators, which is
    // undefined for end().
    ASSERT_NE(step("sounds"), records.end());
    ASSERT_NE(step("chat-log queue"), records.end());
    // Only the function pointers are compared. Neither function is called, so the test needs no
    // sounds playing and no queued chat lines.
    EXPECT_EQ(step("sounds")->reset, &StopAllSounds);
    EXPECT_EQ(step("chat-log queue")->reset, &DiscardChatLog);
}
