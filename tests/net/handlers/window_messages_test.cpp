// Identification, party members, pet names, server key bindings and the
// creation answer.
#include <gtest/gtest.h>

#include "net/message_type.h"
#include "state/game_state.h"
#include "state/hotkey_binding_list.h"
#include "state/identification_result.h"
#include "state/party_list.h"
#include "support/handler_test_fixture.h"
#include "support/window_open_recorder.h"

namespace {
// GoogleTest builds a new fixture for each test, so the record of opened windows starts afresh
// every time. As a member, windows_ is constructed after the HandlerTest base and destroyed before
// it.
class WindowMessages : public HandlerTest {
protected:
    const WindowOpenRecorder windows_;
};

// Only the name and the worn ids vary between calls. The closing byte 6 stands behind the thirteen
// ids, so a reader that took one id too few would find a byte of the last id there instead.
NetworkMessage Identification(const std::string& name, std::array<uint16_t, 13> equipped) {
    Body body(MsgIdentificationResult);
    body.U16(1).U8(98).U8(1).Text(name).Text("Knights").Text("the Brave").U8(5).U8(42);
    for (uint16_t id : equipped) body.U16(id);
    body.U8(6);
    return body;
}

// Of the three fixed flags the last is the false one, read back as raFlag; the two true ones are
// present and mrFlag. Slots count from 0.
NetworkMessage Member(bool open, uint8_t slot, const std::string& name, uint8_t str, uint8_t intel, uint8_t dex) {
    return Body(MsgPartyMember).Bool(open).U8(slot).Text(name).Bool(true).Bool(true).Bool(false).U8(str).U8(intel).U8(dex);
}
}  // namespace

TEST_F(WindowMessages, IdentificationReplacesEveryFieldAndOpensTheWindow) {
    ASSERT_TRUE(Dispatch(Identification("Alice", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13})));
    // The reference is taken once and read again after the second message, so the handler has to
    // rewrite this same object.
    const IdentificationResult& result = GetIdentificationResult();
    EXPECT_TRUE(result.valid);
    EXPECT_EQ(result.kind, 1);
    EXPECT_EQ(result.status, 98);
    EXPECT_EQ(result.female, 1);
    EXPECT_EQ(result.name, "Alice");
    EXPECT_EQ(result.guild, "Knights");
    EXPECT_EQ(result.title, "the Brave");
    EXPECT_EQ(result.extraA, 5);
    EXPECT_EQ(result.level, 42);
    EXPECT_EQ(result.equipped, (std::array<uint16_t, 13>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    EXPECT_EQ(result.extraB, 6);
    EXPECT_TRUE(windows_.IsOpen(kIdentificationWindow));

    // Ids the item table has no record for read as nothing worn.
    ASSERT_TRUE(Dispatch(Identification("Bob", {0, 6999, 7000, 65535, 256, 0, 0, 0, 0, 0, 0, 0, 1})));
    EXPECT_EQ(result.name, "Bob");
    // 6999 is the highest id kept here and 7000 the lowest one dropped. A dropped id leaves a 0 in
    // its place: 256 stays at index 4 behind two of them and does not move up.
    EXPECT_EQ(result.equipped, (std::array<uint16_t, 13>{0, 6999, 0, 0, 256, 0, 0, 0, 0, 0, 0, 0, 1}));
    EXPECT_TRUE(windows_.IsOpen(kIdentificationWindow));
}

TEST_F(WindowMessages, PartyMembersFillTheirSlotAndOpenTheWindowWhenAsked) {
    ASSERT_TRUE(Dispatch(Member(false, 0, "Ann", 1, 2, 3)));
    const PartyMember& first = GetPartyList()[0];
    EXPECT_EQ(first.name, "Ann");
    EXPECT_TRUE(first.present);
    EXPECT_TRUE(first.mrFlag);
    EXPECT_FALSE(first.raFlag);
    // The trends in the order written: strength, intelligence, dexterity.
    EXPECT_EQ(first.strTrend, 1);
    EXPECT_EQ(first.intTrend, 2);
    EXPECT_EQ(first.dexTrend, 3);
    // The open flag decides about the window alone; with it false the slot is filled all the same.
    EXPECT_FALSE(windows_.IsOpen(kPartyWindow));

    // Slot 39 is ignored, open flag included, yet Dispatch still returns true: a slot out of range
    // does not make the message a failed one.
    ASSERT_TRUE(Dispatch(Member(true, 39, "Nobody", 0, 0, 0)));  // past the last slot
    EXPECT_FALSE(windows_.IsOpen(kPartyWindow));
    // Every slot is searched, so a 39 clamped or wrapped onto another member would show too.
    for (const PartyMember& member : GetPartyList()) EXPECT_NE(member.name, "Nobody");

    ASSERT_TRUE(Dispatch(Member(true, 38, "Zed", 4, 0, 0)));
    EXPECT_EQ(GetPartyList()[38].name, "Zed");
    EXPECT_TRUE(windows_.IsOpen(kPartyWindow));
}

TEST_F(WindowMessages, PetNamesFillTheSevenSlotsInOrder) {
    struct Case {
        std::vector<std::string> sent;
        std::array<std::string, 7> stored;
    };
    // Names past the seventh are dropped, here "h" and "i". In the last case the empty braces make
    // seven empty strings: an empty list clears every slot.
    const Case cases[] = {
        {{"Rex", "Tom"}, {"Rex", "Tom", "", "", "", "", ""}},
        {{"a", "b", "c", "d", "e", "f", "g", "h", "i"}, {"a", "b", "c", "d", "e", "f", "g"}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        // The old names make leftovers visible: after "Rex" and "Tom", slots 2 to 6 must be empty,
        // not "old".
        GetPetSlots().name.fill("old");
        ASSERT_TRUE(Dispatch(Body(MsgPetNames).TextArray(c.sent)));
        EXPECT_EQ(GetPetSlots().name, c.stored);
    }
}

TEST_F(WindowMessages, AServerKeyBindingReplacesTheBindingOfTheSameKeyAndModifiers) {
    // The bindings outlive a single message, so the test empties them first to make the count
    // below exact, and again at its end.
    ClearHotkeys();
    ASSERT_TRUE(Dispatch(Body(MsgHotkeyBinding).Text("/who").U16(0).U16(40).Bool(true).Bool(false).Bool(false)));
    // Key 40 again but without control, so this is a second binding. The next message has key 40
    // with control and takes the place of the first: four messages leave three bindings.
    ASSERT_TRUE(Dispatch(Body(MsgHotkeyBinding).Text("").U16(256).U16(40).Bool(false).Bool(false).Bool(false)));
    ASSERT_TRUE(Dispatch(Body(MsgHotkeyBinding).Text("/bye").U16(0).U16(40).Bool(true).Bool(false).Bool(false)));
    ASSERT_TRUE(Dispatch(Body(MsgHotkeyBinding).Text("/max").U16(0).U16(100).Bool(false).Bool(true).Bool(true)));
    const std::vector<HotkeyBinding>& bindings = GetHotkeyBindings();
    ASSERT_EQ(bindings.size(), 3u);
    EXPECT_EQ(bindings[0].command, "/bye");  // replaced in its place
    EXPECT_EQ(bindings[0].control, 1);
    EXPECT_EQ(bindings[1].itemId, 256);
    EXPECT_EQ(bindings[1].keyCode, 40);
    EXPECT_EQ(bindings[2].keyCode, 100);  // the last key the window library knows
    EXPECT_EQ(bindings[2].shift, 1);
    EXPECT_EQ(bindings[2].alt, 1);
    ClearHotkeys();
}

// A key code past the keys of the window library names no key a press could
// give: the binding is refused, whatever its modifiers, and the server can
// hold no more bindings than there are known keys with each modifier set.
TEST_F(WindowMessages, AServerKeyBindingOfAnUnknownKeyIsRefused) {
    ClearHotkeys();
    // 0x8000 and 65535 turn negative when read as signed 16-bit numbers, so a check of the upper
    // bound alone on such a value would let them through.
    for (uint16_t key : {uint16_t{101}, uint16_t{0x8000}, uint16_t{65535}}) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(Dispatch(Body(MsgHotkeyBinding).Text("/who").U16(0).U16(key).Bool(false).Bool(true).Bool(false)));
        EXPECT_TRUE(GetHotkeyBindings().empty());
    }

    // 1024 keys with eight modifier sets make 8192 messages, each of them accepted by Dispatch,
    // though only those for keys 0 to 100 add a binding.
    for (uint32_t key = 0; key < 1024; ++key) {
        for (int modifiers = 0; modifiers < 8; ++modifiers) {
            Body binding(MsgHotkeyBinding);
            binding.Text("/x").U16(0).U16(static_cast<uint16_t>(key));
            // Bits 0, 1 and 2 of the counter stand for one modifier each, so 0 to 7 gives every
            // combination once; 5, for example, sets the first and the third.
            binding.Bool((modifiers & 1) != 0).Bool((modifiers & 2) != 0).Bool((modifiers & 4) != 0);
            ASSERT_TRUE(Dispatch(binding));
        }
    }
    // The 101 keys 0 to 100, each with the eight sets of control, shift and alt.
    EXPECT_EQ(GetHotkeyBindings().size(), 101u * 8u);
    EXPECT_NE(FindHotkeyBinding(100, true, true, true), nullptr);
    EXPECT_EQ(FindHotkeyBinding(101, false, false, false), nullptr);
    EXPECT_EQ(FindHotkeyBinding(-1, false, false, false), nullptr);
    ClearHotkeys();
}

TEST_F(WindowMessages, TheCreationAnswerGoesToTheCreationScreen) {
    ASSERT_TRUE(Dispatch(Body(MsgCreateCharacterResult).Bool(false).Text("Name taken.")));
    ASSERT_TRUE(Dispatch(Body(MsgCreateCharacterResult).Bool(true).Text("")));
    // Each entry holds the flag as 0 or 1, a space and the text, so the empty text leaves the
    // space at the end of "created 1 ".
    EXPECT_EQ(RecordedCalls(), (std::vector<std::string>{"created 0 Name taken.", "created 1 "}));
}
