// Every text field of the server's messages reaches the text log, the
// speech display, the records and the windows cut to 4 KiB at a code point's
// start, however long it came.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "loopback/player_moves.h"
#include "net/message_type.h"
#include "state/game_state.h"
#include "state/hotkey_binding_list.h"
#include "state/identification_result.h"
#include "state/item_list_rules.h"
#include "state/object_names.h"
#include "state/party_list.h"
#include "state/pending_prompt.h"
#include "state/trader_service.h"
#include "support/handler_test_fixture.h"

namespace {
using LongTexts = HandlerTest;

// 4095 bytes, then an "é" across the 4 KiB bound, then more: 4095 bytes stay.
const std::string kLong = std::string(4095, 'a') + "\xC3\xA9" + std::string(900, 'b');
const std::string kKept(4095, 'a');

// Builds a complete pickup message around the title: a flag and kItemSlotCount zeroed slots, each
// two 16-bit values and a byte, follow the text, so the handler finds a full slot list after it.
NetworkMessage PickupTitled(const std::string& title) {
    Body body(MsgPickupContents);
    body.Text(title).Bool(false);
    for (int slot = 0; slot < kItemSlotCount; ++slot) body.U16(0).U16(0).U8(0);
    return body;
}

// Takes no arguments and returns a copy of the list, so the bare name can stand as a row's read
// function.
std::vector<std::string> Calls() { return RecordedCalls(); }
}  // namespace

TEST_F(LongTexts, EveryTextFieldIsCutTo4KiB) {
    // The messages are built together with the table, but read runs only after its row's dispatch,
    // because the handler fills the state it looks at.
    struct Case {
        const char* what;
        NetworkMessage message;
        std::function<std::vector<std::string>()> read;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"system message", Body(MsgSystemMessage).Text(kLong), Calls, {"alert: " + kKept}},
        {"the server's speech", SampleSpeech(0, 1, kLong), Calls, {"system: " + kKept}},
        {"a creature's speech", SampleSpeech(12, 3, kLong), Calls, {"show speech 12 3 " + kKept}},
        {"foreteller's offer", Body(MsgForetellerOffer).Text(kLong).U32(50),
         [] { return std::vector<std::string>{GetTraderService().text}; }, {kKept}},
        {"rings trader's offer", Body(MsgRingTraderOffer).Text(kLong),
         [] { return std::vector<std::string>{GetTraderService().text}; }, {kKept}},
        {"party member's name",
         Body(MsgPartyMember).Bool(false).U8(3).Text(kLong).Bool(true).Bool(false).Bool(false).U8(0).U8(0).U8(0),
         [] { return std::vector<std::string>{GetPartyList()[3].name}; }, {kKept}},
        {"object name", Body(MsgObjectName).U16(12).U64(5).Text(kLong).Bool(false),
         [] { return std::vector<std::string>{*KnownObjectName({12, 5})}; }, {kKept}},
        {"container title", PickupTitled(kLong), [] { return std::vector<std::string>{PickupContents().title}; }, {kKept}},
        {"identification",
         [] {
             // Three long texts in a row show that each is cut by itself and that reading goes on
             // after the full length sent: going on from the cut would start guild and title
             // inside the text before them.
             Body body(MsgIdentificationResult);
             body.U16(1).U8(0).U8(0).Text(kLong).Text(kLong).Text(kLong).U8(0).U8(1);
             for (int slot = 0; slot < kIdentifiedEquipmentCount; ++slot) body.U16(0);
             return NetworkMessage(body.U8(0));
         }(),
         [] {
             const IdentificationResult& result = GetIdentificationResult();
             return std::vector<std::string>{result.name, result.guild, result.title};
         },
         {kKept, kKept, kKept}},
        {"character creation answer", Body(MsgCreateCharacterResult).Bool(true).Text(kLong), Calls,
         {"created 1 " + kKept}},
        {"pet names", Body(MsgPetNames).TextArray(std::vector<std::string>(9, kLong)),
         [] {
             // Nine names are sent and kPetSlotCount cut ones are expected, so a slot left empty
             // fails the row just as an uncut name does.
             const auto& names = GetPetSlots().name;
             return std::vector<std::string>(names.begin(), names.end());
         },
         std::vector<std::string>(kPetSlotCount, kKept)},
        {"bound command", Body(MsgHotkeyBinding).Text(kLong).U16(0).U16(5).Bool(false).Bool(false).Bool(false),
         [] { return std::vector<std::string>{GetHotkeyBindings().back().command}; }, {kKept}},
        {"transfer question", Body(MsgTransferQuestion).U32(0).U32(1).Bool(true).Text(kLong),
         [] { return std::vector<std::string>{RecordedCalls().front()}; },
         {"system: Are you sure you want to transfer 1 Gold Piece to " + kKept + "?"}},
        {"transfer offer", Body(MsgTransferOffer).U32(0).U32(2).Bool(true).Text(kLong),
         [] { return std::vector<std::string>{RecordedCalls().front()}; },
         {"system: " + kKept + " would like to transfer 2 Gold Pieces to you. Do you accept?"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The rows share one call list. The transfer rows read only its first entry, so a call
        // left by the row before would be taken for theirs.
        RecordedCalls().clear();
        ClearPromptSilently();  // no earlier question to refuse first
        // Ends the test on failure, since some readers dereference a lookup or take front() of the
        // list, which is undefined when nothing was stored or recorded.
        ASSERT_TRUE(Dispatch(c.message));
        EXPECT_EQ(c.read(), c.expected);
    }
    // The bound command row left a binding with a 4095-byte command, which must not outlive this
    // test.
    ClearHotkeys();
}
