// Every message of these handlers with a body too short for its fields is
// dropped whole: nothing of the state changes and nothing is called. The
// fields are popped from the end, so a body that lacks its first bytes fails
// only at the earliest written field, after every later one was taken.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "data/calendar.h"
#include "net/message_type.h"
#include "state/game_state.h"
#include "state/hotkey_binding_list.h"
#include "state/object_names.h"
#include "state/pending_prompt.h"
#include "state/session_records.h"
#include "state/window_families.h"
#include "support/handler_test_fixture.h"
#include "world/world_grid.h"

namespace {
using ShortBodies = HandlerTest;

// Everything these handlers write, as one text: the session's records, the
// server clock and the two map cells the map change stamps.
std::string StateDigest() {
    std::ostringstream out;
    out << GameStateDigest() << GetServerTime() << '|' << GetWorldTile(99, 200) << GetWorldTile(50, 50) << '\n';
    return out.str();
}

// A well-formed body of every message, each field different from the state
// the fixture starts with.
std::vector<NetworkMessage> WholeMessages() {
    std::vector<NetworkMessage> messages;
    messages.push_back(Body(MsgSkillLevels).Bytes({1, 2, 3}));
    messages.push_back(Body(MsgGameEvent).U8(3));
    messages.push_back(Body(MsgSkillRaised).U8(3).U8(0));
    messages.push_back(Body(MsgEquipmentSlots).U16Array({4, 5}));
    messages.push_back(Body(MsgSpeech).U16(0).U8(1).Text("hi"));
    messages.push_back(Body(MsgRepairResult).U8(5).U16(99));
    messages.push_back(Body(MsgClearObjectNames).U8(1));
    messages.push_back(Body(MsgServerTime).U64(1700000000));
    messages.push_back(Body(MsgMoveDelayBonus).U32(40));
    messages.push_back(Body(MsgForetellerOffer).Text("future").U32(5));
    messages.push_back(Body(MsgDarkness).U8(1));
    messages.push_back(Body(MsgRingTraderOffer).Text("rings"));
    messages.push_back(Body(MsgSwiftStridesCounter).U8(3));
    messages.push_back(Body(MsgPartyMember).Bool(true).U8(2).Text("Ann").Bool(true).Bool(false).Bool(false).U8(1).U8(2).U8(3));
    messages.push_back(Body(MsgLightingSchedule).U8(1).U8(2).U8(3).U8(4).U8(5).U8(6).U8(7).U8(8));
    messages.push_back(Body(MsgObjectName).U16(4).U64(9).Text("Ann").Bool(true));
    messages.push_back(Body(MsgObjectNameRemoved).U16(4).U64(9));  // the name just given
    Body buy(MsgShopBuyList);
    for (int i = 0; i < 39; ++i) buy.U16(10).U16(256);
    messages.push_back(buy);
    Body sell(MsgShopSellList);
    for (int i = 0; i < 39; ++i) sell.U16(10).U16(256);
    messages.push_back(sell);
    Body identification(MsgIdentificationResult);
    identification.U16(1).U8(2).U8(1).Text("Bob").Text("G").Text("T").U8(1).U8(9);
    for (int i = 0; i < 13; ++i) identification.U16(1);
    identification.U8(4);
    messages.push_back(identification);
    messages.push_back(Body(MsgCreateCharacterResult).Bool(true).Text("ok"));
    messages.push_back(Body(MsgPetNames).TextArray({"Rex", "Tom"}));
    messages.push_back(Body(MsgHotkeyBinding).Text("/who").U16(0).U16(40).Bool(true).Bool(false).Bool(true));
    messages.push_back(Body(MsgTransferQuestion).U32(256).U32(2).Bool(false).Text("Bob"));
    messages.push_back(Body(MsgTransferOffer).U32(0).U32(2).Bool(true).Text("Eve"));
    Body regions(MsgMusicRegions);
    regions.U8(1).U16(2).U16(3).U8(4);
    for (int i = 0; i < 10; ++i) regions.U16(uint16_t(i));
    regions.U16Array({1, 2}).U32(1).U32(2).U32(3).U32(4).U16(1).U16(1);
    messages.push_back(regions);
    messages.push_back(Body(MsgSoundCatalogue)
                           .U32(1).U32(2).U32(3).U32(4).U16Array({34}).Bytes({1}).U32(1).U32(2).U32(3).U32(4).U16(1)
                           .U16(1).U16(141).U8(1).U16(1));
    messages.push_back(Body(MsgMapChange).U8(1).U8(1).U16(100).U16(200).Bool(false).U16(900).U16(50).U16(50).U32(1));
    messages.push_back(Body(MsgTrackingMarks).U16(1).U16(2).U16(3).U16(4).U8(5).Bool(true).Bool(false).U32(1));
    return messages;
}
}  // namespace

TEST_F(ShortBodies, EveryMessageLackingItsFirstBytesIsDroppedWhole) {
    SetObjectName({1, 1}, "kept", false);
    PlayerInventory()[5] = ItemSlot{1, 40, 1};  // a weapon the repair would change
    for (const NetworkMessage& whole : WholeMessages()) {
        SCOPED_TRACE(whole.type);
        const std::string before = StateDigest();
        for (std::size_t cut = 1; cut <= whole.body.size(); ++cut) {
            NetworkMessage shortened = whole;
            shortened.body.erase(shortened.body.begin(), shortened.body.begin() + std::ptrdiff_t(cut));
            testing::internal::CaptureStderr();
            const bool taken = Dispatch(shortened);
            const std::string errorLine = testing::internal::GetCapturedStderr();
            ASSERT_FALSE(taken) << "without its first " << cut << " bytes";
            // One line naming the handler and the codec's error.
            ASSERT_EQ(errorLine.rfind("[nw_Handle", 0), 0u) << errorLine;
            ASSERT_NE(errorLine.find("] Exception: "), std::string::npos) << errorLine;
            ASSERT_EQ(std::count(errorLine.begin(), errorLine.end(), '\n'), 1) << errorLine;
            ASSERT_EQ(StateDigest(), before) << "without its first " << cut << " bytes";
            ASSERT_TRUE(RecordedCalls().empty()) << "without its first " << cut << " bytes";
        }
        // The whole body is taken and changes the state.
        ASSERT_TRUE(Dispatch(whole));
        const std::string after = StateDigest();
        if (whole.type != MsgGameEvent && whole.type != MsgSpeech && whole.type != MsgSkillRaised &&
            whole.type != MsgCreateCharacterResult) {
            EXPECT_NE(after, before);
        }
        RecordedCalls().clear();
    }
    GetWindowFamily(kPartyWindow).setOpen(false);
    GetWindowFamily(kIdentificationWindow).setOpen(false);
    ClearHotkeys();
    GetPendingPrompt() = PendingPrompt{};
    ResetCalendar();
}
