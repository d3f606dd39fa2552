// Every request builder as a call and the frame it hands on, byte for byte,
// and the gates that keep a request back, with the clock and the hand-over
// in the test's hands (no connection).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/calendar.h"
#include "net/connection_state.h"
#include "net/message_type.h"
#include "net/requests.h"
#include "net/requests_account.h"
#include "net/requests_actions.h"
#include "net/requests_commands.h"
#include "net/requests_items.h"
#include "net/requests_queries.h"
#include "net/requests_speech.h"
#include "net/requests_staff.h"
#include "support/connection_test_state.h"

#include "platform/key_codes.h"
#include "shell/base/key_state.h"
#include "state/game_state.h"
#include "state/item_list_rules.h"
#include "state/login_screen_state.h"
#include "state/pending_prompt.h"
#include "support/built_events.h"
#include "support/feedback_recorder.h"
#include "support/seam_guard.h"

namespace {
using Bytes = std::vector<uint8_t>;

// Serialized bytes of each frame the seam accepted, in order of sending. SetUp empties it, so a
// test sees just what went out since the last SetUp.
std::vector<Bytes> g_sent;
// Both seam functions read this flag, so setting it to false takes away the session and makes the
// hand-over fail at the same time.
bool g_sessionUp = true;

// Stands in for the connection's send. It returns false before recording, so a frame refused for
// want of a session leaves no trace in g_sent and the request sees a failed hand-over.
bool RecordFrame(NetworkMessage message) {
    if (!g_sessionUp) return false;
    g_sent.push_back(message.Serialize());
    return true;
}
bool SessionUp() { return g_sessionUp; }

// Type, then the body's length, then the body.
Bytes Frame(uint16_t type, const Bytes& body) {
    // The type takes two bytes, high byte first. Frame(41, eight bytes) gives 00 29, then 00 00 00
    // 08, then the body.
    Bytes frame = {uint8_t(type >> 8), uint8_t(type)};
    const uint32_t n = uint32_t(body.size());
    // The shifts 24, 16, 8 and 0 write the length from its highest byte down; the cast keeps the
    // low 8 bits of each shifted value. An empty body still gets its four zero bytes.
    for (int shift = 24; shift >= 0; shift -= 8) frame.push_back(uint8_t(n >> shift));
    frame.insert(frame.end(), body.begin(), body.end());
    return frame;
}
// Highest byte first: 70000 is 0x00011170 and gives 00 01 11 70.
Bytes U32(uint32_t v) { return {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)}; }
// The length follows the characters instead of leading them: "pw" gives 70 77 00 00 00 02, and an
// empty text is four zero bytes. A reader therefore has to take fields off the end of the body.
Bytes Text(const std::string& text) {
    Bytes out(text.begin(), text.end());
    const Bytes count = U32(uint32_t(text.size()));
    out.insert(out.end(), count.begin(), count.end());
    return out;
}
// Joins the parts in order and adds no separators or lengths, so fixed bytes, texts and checksums
// can be listed as they lie in the body.
Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

// A pack with gold and two items, so that its checksum is not that of an
// empty list; the container holds one item.
void FillLists() {
    // Both lists are emptied before their rows are set, so a row left by an earlier case cannot
    // change the checksums.
    PlayerInventory().fill(ItemSlot{});
    PlayerInventory()[0] = ItemSlot{12, 34, 0};
    PlayerInventory()[5] = ItemSlot{7, 3, 1};
    PlayerInventory()[6] = ItemSlot{8, 1, 2};
    PickupContents().slots.fill(ItemSlot{});
    PickupContents().slots[2] = ItemSlot{9, 4, 1};
}
// The expected bytes come from the same InventoryChecksum the program has, so the cases prove
// which list is summed and where the sum lies in the body, not how the sum is computed.
Bytes PackSum() { return U32(InventoryChecksum(PlayerInventory())); }
// Differs from the pack's sum in its input: a take carries both, the pack's first, so swapping the
// two would show in the frame.
Bytes ContainerSum() { return U32(InventoryChecksum(PickupContents().slots)); }

class RequestBodies : public ::testing::Test {
protected:
    // Runs before each test and is also called by hand inside loops, so that each row of a table
    // starts from the same player, lists, clock and timers. It does not clear feedback_, whose
    // texts pile up over the whole test.
    void SetUp() override {
        GetRequestSeams() = RequestSeams{RecordFrame, SessionUp};
        g_sent.clear();
        g_sessionUp = true;
        // Without this, a request sent by the case before would leave a cooldown running and the
        // next one could be refused.
        nw_ResetActionTimers();
        // The clock stands still until a test moves it, so calls made in a row fall in the same
        // millisecond and a throttle spent by the first still holds for the second.
        UseTestClock(1000000);
        GetPlayerState() = PlayerState{};
        GetPlayerState().row = 100;
        GetPlayerState().col = 200;
        GetPlayerState().strength = 10;
        GetStepScroll() = StepScroll{};
        // The map action reads the Shift key, so a key pressed in one case must not stay down for
        // the next.
        ClearKeyStates();
        GetPendingPrompt() = PendingPrompt{};
        SetTargetMode(kNoTargetMode);
        FillLists();
        ResetCalendar();
    }
    // Puts back the state shared by the whole program, which would otherwise reach later tests.
    // Like SetUp it is also called by hand, so it has to bear running twice in a row.
    void TearDown() override {
        nw_ResetActionTimers();
        ClearKeyStates();
        PlayerInventory().fill(ItemSlot{});
        PickupContents().slots.fill(ItemSlot{});
        GetPendingPrompt() = PendingPrompt{};
        SetTargetMode(kNoTargetMode);
        ResetCalendar();
        // What a login that went out leaves behind.
        nw_StopLoginWait();
        SetLoggingIn(false);
        SetConnectFailed(false);
        nw_GetSavedCredentials() = SavedCredentials{};
    }

    // Members are built with the fixture, before SetUp runs, so the guards are handed the seams
    // before RecordFrame and SessionUp are put in.
    SeamGuard<RequestSeams> seams_{GetRequestSeams()};
    SeamGuard<ConnectionSeams> connectionSeams_{nw_GetConnectionSeams()};
    FeedbackRecorder feedback_;
};

// The expected frame is a function and not a value because the table is built once, before the
// loop refills the lists; the checksums must be taken from the lists of the running case.
struct BodyCase {
    const char* what;
    std::function<bool()> call;
    std::function<Bytes()> frame;  // empty: nothing goes out
};
}  // namespace

TEST_F(RequestBodies, EachCallHandsOnExactlyItsFrame) {
    // 33 levels, the count that follows them in the body as 0x21. The unequal values at both ends
    // make a reversed or shortened list visible.
    const std::vector<uint8_t> levels = {1, 2, 3, 4, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                                         1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 4};
    // Walk-to adds 13 to the player's own place but not to the target: from (100,200) it sends
    // 0x71 = 113 and 0xD5 = 213, then 150 and 250 as given. Several rows show values cut to their
    // field: the ring trade row 0x1FF goes as 0xFF, the key 0x10055 as 0x0055, and the 70000 of
    // /banish as 0x1170, which is 4464. Modifiers are not cut but turned into flags, so 7, 2 and 9
    // each become 1.
    const BodyCase cases[] = {
        {"walk-to from (100,200) to (150,250)", [] { return nw_SendWalkTo(150, 250); },
         [] { return Frame(41, {0x00, 0x71, 0x00, 0xD5, 0x00, 0x96, 0x00, 0xFA}); }},
        {"walk-to cuts the target to 16 bits", [] { return nw_SendWalkTo(0x10005, 7); },
         [] { return Frame(41, {0x00, 0x71, 0x00, 0xD5, 0x00, 0x05, 0x00, 0x07}); }},
        {"target action, mode 255", [] { return nw_SendTargetAction(0x1234, 255); },
         [] { return Frame(9, {0x00, 0xFF, 0x12, 0x34}); }},
        {"target action, mode 1003", [] { return nw_SendTargetAction(0x1234, 1003); }, nullptr},
        {"map action, mining with Shift", [] {
             // The key has to be down before the call, as the request has no parameter for it; the
             // last byte of the frame becomes 1.
             TrackKeyEvent(KeyPressEvent(kKeyLShift));
             // The code comes last in the call but first in the body: 18, then row 1500 as 05 DC,
             // column 20 as 00 14, then the Shift flag.
             return nw_SendMapAction(1500, 20, 18);
         }, [] { return Frame(12, {18, 0x05, 0xDC, 0x00, 0x14, 1}); }},
        {"map action, a spell with Shift", [] {
             TrackKeyEvent(KeyPressEvent(kKeyRShift));
             // For code 241 the last byte stays 0 although a Shift key is down. Row 2999 (0B B7)
             // still goes out, while the case after it shows row 3000 refused.
             return nw_SendMapAction(2999, 0, 241);
         }, [] { return Frame(12, {241, 0x0B, 0xB7, 0x00, 0x00, 0}); }},
        {"map action, row 3000", [] { return nw_SendMapAction(3000, 20, 12); }, nullptr},
        {"action 9, forced", [] { return nw_SendAction(9, true); }, [] { return Frame(4, {9}); }},
        {"special attack", [] { return nw_SendSpecialAttack(2001); }, [] { return Frame(88, {0x07, 0xD1}); }},
        {"foretelling", [] { return nw_SendForetelling(30); }, [] { return Frame(90, {0x00, 30}); }},

        {"sell an item to the merchant", [] { return nw_SendGiveItem(kGiveToMerchant, 5, 3); },
         [] { return Frame(23, Cat({{0x00, 0xFE, 0x05, 0x00, 0x03}, PackSum()})); }},
        {"drop an item", [] { return nw_SendGiveItem(kGiveToNobody, 6, 1); },
         [] { return Frame(23, Cat({{0x00, 0xFF, 0x06, 0x00, 0x01}, PackSum()})); }},
        {"give an item to creature 300", [] { return nw_SendGiveItem(300, 5, 2); },
         [] { return Frame(23, Cat({{0x01, 0x2C, 0x05, 0x00, 0x02}, PackSum()})); }},
        {"give an item to creature 254", [] { return nw_SendGiveItem(254, 5, 3); }, nullptr},
        {"give an item to creature 255", [] { return nw_SendGiveItem(255, 5, 3); }, nullptr},
        {"give an item from row 39", [] { return nw_SendGiveItem(300, 39, 3); }, nullptr},
        {"give no items", [] { return nw_SendGiveItem(300, 5, 0); }, nullptr},
        {"drop the most gold", [] { return nw_SendGiveGold(kGiveToNobody, 10000000); },
         [] { return Frame(25, Cat({{0xFF, 0x00, 0x98, 0x96, 0x80}, PackSum()})); }},
        {"give gold to creature 253", [] { return nw_SendGiveGold(253, 5); },
         [] { return Frame(25, Cat({{0xFD, 0, 0, 0, 5}, PackSum()})); }},
        {"give gold to creature 255", [] { return nw_SendGiveGold(255, 5); }, nullptr},
        {"give gold to creature 300", [] { return nw_SendGiveGold(300, 5); }, nullptr},
        {"give gold to the merchant", [] { return nw_SendGiveGold(kGiveToMerchant, 5); }, nullptr},
        {"take from the container", [] { return nw_SendTakeItem(2, 4); },
         [] { return Frame(28, Cat({{2, 0, 0, 0, 4}, PackSum(), ContainerSum()})); }},
        {"buy", [] { return nw_SendBuy(0x0102, 20); }, [] { return Frame(30, Cat({{1, 2, 0, 20}, PackSum()})); }},
        {"use", [] { return nw_SendUseItem(5); }, [] { return Frame(18, Cat({{5}, PackSum()})); }},
        {"craft", [] { return nw_SendCraft(1200); }, [] { return Frame(32, Cat({{0x04, 0xB0}, PackSum()})); }},
        {"equip: empty slot 5", [] { return nw_SendEquip(5, 0); }, [] { return Frame(19, {5, 0}); }},
        {"withdraw", [] { return nw_SendWithdraw(0, 70000); }, [] { return Frame(52, {0, 0, 1, 0x11, 0x70}); }},
        {"move a bank row", [] { return nw_SendMoveBankItem(3, 1, 0xA1B2C3D4); },
         [] { return Frame(55, {3, 1, 0xA1, 0xB2, 0xC3, 0xD4}); }},
        {"move a pack row, with the checksum given", [] { return nw_SendMoveInventoryItem(6, 0, 0x01020304); },
         [] { return Frame(56, {6, 0, 1, 2, 3, 4}); }},
        {"move a container row", [] { return nw_SendMovePickupItem(2, 7, 0xFFFFFFFF); },
         [] { return Frame(8, {2, 7, 0xFF, 0xFF, 0xFF, 0xFF}); }},
        {"repair", [] { return nw_SendRepair(6); }, [] { return Frame(57, {6}); }},
        {"ring trade sends the row's low 8 bits", [] { return nw_SendRingTrade(0x1FF, 1500); },
         [] { return Frame(96, {0x00, 0xFF, 0x05, 0xDC}); }},
        {"transfer", [] { return nw_SendTransferRequest(70000, 4, 2, 1500, 9); },
         [] { return Frame(101, Cat({U32(70000), U32(4), U32(2), U32(1500), U32(9)})); }},
        {"confirm a transfer", [] { return nw_SendConfirmTransfer(1); }, [] { return Frame(103, {1}); }},
        {"accept a transfer", [] { return nw_SendAcceptTransfer(0); }, [] { return Frame(105, {0}); }},

        {"login", [] { return nw_SendLogin("Ann", "pw"); },
         [] { return Frame(5, Cat({Text("48.03"), Text("Ann"), Text("pw")})); }},
        {"create a character: 33 skill bytes and their count", [levels] {
             // The skill bytes go out singly and their count comes after them as four bytes, in
             // the same order as a text and its length.
             return nw_SendCreateCharacter("Ann", "pw", "a@b.c", 3, 2, levels);
         }, [levels] { return Frame(44, Cat({Text("Ann"), Text("pw"), Text("a@b.c"), {3, 2}, levels, {0, 0, 0, 0x21}})); }},
        {"time sync, server time unknown", [] { return nw_SendTimeSync(); }, [] { return Frame(83, Bytes(8, 0)); }},
        {"chat", [] { return nw_SendChat("hello"); }, [] { return Frame(21, Text("hello")); }},
        {"chat, empty", [] { return nw_SendChat(""); }, nullptr},
        {"whisper", [] { return nw_SendWhisper(0x0203, "psst"); }, [] { return Frame(17, Cat({{2, 3}, Text("psst")})); }},
        {"name query", [] { return nw_SendNameQuery(513); }, [] { return Frame(42, {2, 1}); }},
        {"revision query", [] { return nw_SendIdRevisionQuery(149); }, [] { return Frame(77, {149}); }},
        {"/go 100 200", [] { return nw_SendGmCommand(GmGo, 100, 200); },
         [] { return Frame(46, {0, 1, 0, 100, 0, 200}); }},
        {"/banish", [] { return nw_SendGmCommand(GmBanish, 0, 70000); },
         [] { return Frame(46, {0, 18, 0, 0, 0x11, 0x70}); }},
        {"/debug containers", [] { return nw_SendDebugRequest(kDebugContainers); }, [] { return Frame(95, {0, 1}); }},
        {"/tmeet", [] { return nw_SendMeet("bob", kTeamMeetMode); }, [] { return Frame(48, Cat({Text("bob"), {1}})); }},
        {"/tname", [] { return nw_SendNameCommand("Reds", kTeamNameMode); },
         [] { return Frame(80, Cat({Text("Reds"), {0}})); }},
        {"/return", [] { return nw_SendSummonOrReturn("bob", kReturnMode); },
         [] { return Frame(66, Cat({Text("bob"), {2}})); }},
        {"pet name", [] { return nw_SendPetName(6, "-"); }, [] { return Frame(59, Cat({{6}, Text("-")})); }},
        {"pet swap", [] { return nw_SendPetSwap(0, 6); }, [] { return Frame(98, {0, 6}); }},
        {"a command bound to Control+F1", [] { return nw_SendHotkeyBinding(HotkeyBinding{"/get", 0, kKeyF1, 1, 0, 0}); },
         [] { return Frame(92, Cat({Text("/get"), {0, 0, 0x00, 0x55, 1, 0, 0}})); }},
        {"an item bound with every modifier", [] { return nw_SendHotkeyBinding(HotkeyBinding{"", 1500, 0x10055, 7, 2, 9}); },
         [] { return Frame(92, Cat({Text(""), {0x05, 0xDC, 0x00, 0x55, 1, 1, 1}})); }},
        {"/guild with an empty argument", [] { return nw_SendGuild(""); }, [] { return Frame(63, {0, 0, 0, 0}); }},
        {"/title", [] { return nw_SendTitle("Sir"); }, [] { return Frame(81, Text("Sir")); }},
    };
    for (const BodyCase& c : cases) {
        // For the first row this repeats the SetUp the test framework has already run. From then
        // on it gives each row fresh timers, so no request is refused because of the row before
        // it.
        SetUp();
        const bool sent = c.call();
        // Built after the call, so a checksum is taken from the lists as the call left them. A row
        // without a frame function expects an empty list.
        const std::vector<Bytes> expected = c.frame ? std::vector<Bytes>{c.frame()} : std::vector<Bytes>{};
        // The whole list is compared, so a second frame sent by the same call fails the case as
        // well.
        EXPECT_EQ(g_sent, expected) << c.what;
        // The returned value has to agree with what was handed on: true with a frame, false
        // without one.
        EXPECT_EQ(sent, !expected.empty()) << c.what;
        TearDown();
    }
}

// An item's receiver is sent in two bytes, where 254 stands for the merchant and 255 for nobody,
// so creatures with those numbers could not be told apart from them. Gold has one byte: 253 still
// fits, 300 does not.
TEST_F(RequestBodies, AGiveThatCannotNameItsReceiverIsRefusedWithANotice) {
    // The fields are kind, row, amount and text. A prompt and a target mode are set so that the
    // checks below can tell a refusal that leaves them alone from one that clears them.
    GetPendingPrompt() = PendingPrompt{2, 5, 3, ""};
    SetTargetMode(1003);
    EXPECT_FALSE(nw_SendGiveItem(254, 5, 3));
    EXPECT_FALSE(nw_SendGiveItem(255, 5, 3));
    EXPECT_FALSE(nw_SendGiveGold(254, 10));
    EXPECT_FALSE(nw_SendGiveGold(300, 10));
    EXPECT_FALSE(nw_SendGiveGold(-7, 10));
    // Two refused item gives and three refused gold gives, in the order of the calls above; the
    // comparison below depends on that order.
    const std::vector<std::string> items(2, kCannotGiveItemsText);
    const std::vector<std::string> gold(3, kCannotGiveGoldText);
    std::vector<std::string> expected = items;
    expected.insert(expected.end(), gold.begin(), gold.end());
    EXPECT_EQ(feedback_.ScreenTexts(), expected);
    EXPECT_EQ(feedback_.LogTexts(), expected);  // a notice the player can read again in the text log
    EXPECT_TRUE(g_sent.empty());
    // The player may still click another receiver.
    EXPECT_EQ(GetPendingPrompt().kind, 2);
    EXPECT_EQ(GetTargetMode(), 1003);
    // The refusal took nothing from the request throttle.
    EXPECT_TRUE(nw_SendGiveItem(300, 5, 3));
}

// A give clears the prompt and the target mode only after its frame was handed on. If it cleared
// them earlier, a throttled or failed give would lose the player's row, amount and text.
TEST_F(RequestBodies, APromptEndsOnlyWithARequestThatWentOut) {
    struct Case {
        const char* what;
        bool sessionUp;
        bool throttled;
        // Also the value the give must return, since the prompt ends exactly when the request went
        // out.
        bool ends;
    };
    const Case cases[] = {
        {"handed on", true, false, true},
        {"refused by the request throttle", true, true, false},
        {"no session", false, false, false},
    };
    const std::function<bool()> gives[] = {
        [] { return nw_SendGiveItem(300, 5, 3); },
        [] { return nw_SendGiveGold(kGiveToNobody, 10); },
    };
    for (const Case& c : cases) {
        for (const auto& give : gives) {
            SetUp();
            // Has to follow SetUp, which sets the flag back to true.
            g_sessionUp = c.sessionUp;
            // Spends the request throttle by hand. As the clock does not move, the give right
            // after it falls within the interval.
            if (c.throttled) nw_ThrottleRequest();
            // The kind and the text are both set to something other than their cleared values, 0
            // and "", so that clearing either of them can be seen.
            GetPendingPrompt() = PendingPrompt{1, 5, 3, "x"};
            SetTargetMode(1003);
            EXPECT_EQ(give(), c.ends) << c.what;
            EXPECT_EQ(GetPendingPrompt().kind, c.ends ? 0 : 1) << c.what;
            EXPECT_EQ(GetPendingPrompt().text, c.ends ? "" : "x") << c.what;
            EXPECT_EQ(GetTargetMode(), c.ends ? kNoTargetMode : 1003) << c.what;
            TearDown();
        }
    }
    // The target action ends the target mode once it went out; a question
    // waiting for its answer keeps its kind, row and amount.
    SetUp();
    // The target action first fails for want of a session and has to leave the mode and the text
    // as they were.
    g_sessionUp = false;
    GetPendingPrompt() = PendingPrompt{kPromptDrop, 4, 2, "who"};
    SetTargetMode(2);
    EXPECT_FALSE(nw_SendTargetAction(77, 2));
    EXPECT_EQ(GetTargetMode(), 2);
    EXPECT_EQ(GetPendingPrompt().text, "who");
    g_sessionUp = true;
    // 251 ms is one more than the action cooldown of 250 ms, and a call exactly at the deadline is
    // still refused. The next call thus passes whether or not the failed one started a cooldown.
    AdvanceTestClock(251);
    EXPECT_TRUE(nw_SendTargetAction(77, 2));
    EXPECT_EQ(GetTargetMode(), kNoTargetMode);
    EXPECT_EQ(GetPendingPrompt().kind, kPromptDrop);
    EXPECT_EQ(GetPendingPrompt().row, 4);
    EXPECT_EQ(GetPendingPrompt().amount, 2);
    // The text is cleared even though the question stays open; its kind, row and amount survive.
    EXPECT_EQ(GetPendingPrompt().text, "");
    // With no question pending, the row and amount a give carried go too.
    GetPendingPrompt() = PendingPrompt{kPromptNone, 4, 2, ""};
    SetTargetMode(kGiveTargetMode);
    // Needed here because the target action above went out.
    AdvanceTestClock(251);
    EXPECT_TRUE(nw_SendTargetAction(77, 255));
    EXPECT_EQ(GetTargetMode(), kNoTargetMode);
    EXPECT_EQ(GetPendingPrompt().row, 0);
    EXPECT_EQ(GetPendingPrompt().amount, 0);
}

// The steps form one story on one clock, without SetUp between them, so each result depends on the
// steps before it and their order matters.
TEST_F(RequestBodies, IntervalsAndCooldownsOnTheClock) {
    const std::string wait = kWaitForActionText;
    const std::string whisper = "You must wait to whisper again.";
    struct Step {
        uint64_t atMs;  // after the start
        std::function<bool()> call;
        bool sent;
    };
    // A refusal does not lengthen a wait. Chat "e" at 3100 closes the request throttle up to 3110;
    // "f" at 3105 is refused, yet the query at 3111 passes. The ring trade at 3111 starts the
    // action cooldown up to 3361; the foretelling at 3200 is refused, yet the map action passes at
    // 3362. Likewise the whisper refused at 2000 does not hold back the one at 3100.
    const Step steps[] = {
        {0, [] { return nw_SendWhisper(1, "a"); }, true},
        {2000, [] { return nw_SendWhisper(1, "b"); }, false},    // within 3 s
        {3000, [] { return nw_SendWhisper(1, "c"); }, false},    // exactly 3 s: still within
        {3100, [] { return nw_SendWhisper(1, "d"); }, true},     // the whisper passes no request throttle
        {3100, [] { return nw_SendChat("e"); }, true},
        {3100, [] { return nw_SendChat(""); }, false},           // empty: the throttle is not touched
        {3105, [] { return nw_SendChat("f"); }, false},          // within 10 ms of "e"
        {3111, [] { return nw_SendIdRevisionQuery(1); }, true},
        {3111, [] { return nw_SendIdRevisionQuery(2); }, false}, // same millisecond, and silent
        {3111, [] { return nw_SendRingTrade(1, 2); }, true},     // the action cooldown is its own
        {3200, [] { return nw_SendForetelling(3); }, false},     // within 250 ms
        {3200, [] { return nw_SendUseItem(5); }, true},          // no gate
        {3200, [] { return nw_SendUseItem(5); }, true},
        {3200, [] { return nw_SendCraft(1200); }, true},
        {3361, [] { return nw_SendMapAction(1, 1, 241); }, false},  // exactly at the deadline
        {3362, [] { return nw_SendMapAction(1, 1, 241); }, true},
    };
    // Read once before the loop, because each step moves the clock; the times in the table count
    // from here.
    const uint64_t start = g_testNowMs.load();
    for (const Step& step : steps) {
        // Sets the time outright instead of adding to it, so steps with the same number share a
        // millisecond: 3361 always means 1003361.
        UseTestClock(start + step.atMs);
        EXPECT_EQ(step.call(), step.sent) << "at " << step.atMs;
    }
    // The whispers at 2000 and 3000 give the first two texts; chat "f", the foretelling and the
    // map action at 3361 give the other three. The empty chat and the second revision query are
    // refused without a text.
    EXPECT_EQ(feedback_.ScreenTexts(), (std::vector<std::string>{whisper, whisper, wait, wait, wait}));
    EXPECT_TRUE(feedback_.LogLines().empty());  // waiting is never written to the text log
}

TEST_F(RequestBodies, ALoginThatCannotBeSentShowsTheFailureAndKeepsTheSavedCredentials) {
    // Older credentials are put in so that the failed login has something it could wrongly
    // overwrite.
    nw_GetSavedCredentials() = SavedCredentials{"old", "secret"};
    g_sessionUp = false;
    EXPECT_FALSE(nw_Login("new", "pw"));
    EXPECT_TRUE(IsConnectFailed());
    EXPECT_FALSE(IsLoggingIn());
    // A pending login would wait for an answer to a frame that was not handed on.
    EXPECT_FALSE(nw_GetConnectionState().loginPending);
    EXPECT_EQ(nw_GetSavedCredentials().accountName, "old");
    g_sessionUp = true;
    SetConnectFailed(false);
    // The same login with a session: only now do the new name and password replace the saved ones.
    EXPECT_TRUE(nw_Login("new", "pw"));
    EXPECT_TRUE(IsLoggingIn());
    EXPECT_EQ(nw_GetSavedCredentials().accountName, "new");
    EXPECT_EQ(nw_GetSavedCredentials().password, "pw");
    nw_GetConnectionState().loginPending = false;
    SetLoggingIn(false);
    nw_GetSavedCredentials() = SavedCredentials{};
}

TEST_F(RequestBodies, EveryGameMasterCommandHasItsCodeAndItsArguments) {
    const auto rows = GmCommandRows();
    ASSERT_EQ(rows.size(), 22u);
    // A row's place in the table is its code, from 0 to 21, so a row added in the middle or moved
    // would change the codes of the rows after it. The frames above show /go as 1 and /banish as
    // 18.
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].code, i) << rows[i].command;
    struct Case {
        const char* command;
        GmCommandCode code;
        GmArgument first, second;
    };
    // The space after a command that takes arguments is part of its word, while "/hchest" and
    // "/dskintone" have none. A single argument may go in either place: /banish sends 0 first and
    // its value second, /dskintone the other way round.
    const Case cases[] = {
        {"/spawn ", GmSpawn, GmArgument::Slot, GmArgument::Amount},
        {"/go ", GmGo, GmArgument::Row, GmArgument::Col},
        {"/npc ", GmNpc, GmArgument::NpcId, GmArgument::Gender},
        {"/hchest", GmHouseChest, GmArgument::Zero, GmArgument::Zero},
        {"/banish ", GmBanish, GmArgument::Zero, GmArgument::Value},
        {"/dskintone", GmDeleteSkinTone, GmArgument::Value, GmArgument::Zero},
    };
    for (const Case& c : cases) {
        const GmCommandRow* row = FindGmCommand(c.command);
        // Stops the test on a missing command, as the lines below read through the pointer.
        ASSERT_NE(row, nullptr) << c.command;
        EXPECT_EQ(row->code, c.code) << c.command;
        EXPECT_EQ(row->first, c.first) << c.command;
        EXPECT_EQ(row->second, c.second) << c.command;
    }
    EXPECT_EQ(FindGmCommand("/go"), nullptr);  // the command word is matched as typed
}
