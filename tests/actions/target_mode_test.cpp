// The click that completes a pending target mode, for every mode: on a
// creature, on the player's own figure, on an empty cell and on nothing; on
// trees and rocks within and beyond reach; with the bandage, the give and
// the bank transfer carried from the windows' prompts; with the action
// cooldown running; and how each mode ends.
#include "actions/target_mode.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "actions/stations.h"
#include "data/screen_geometry.h"
#include "net/connection_state.h"
#include "net/requests.h"
#include "state/chat_line_active.h"
#include "state/game_options.h"
#include "state/game_state.h"
#include "state/item_list_rules.h"
#include "state/pending_prompt.h"
#include "support/feedback_recorder.h"
#include "support/world_state_fixture.h"
#include "support/request_recorder.h"
#include "world/chat_input_line.h"
#include "world/render/render_results.h"
#include "world/utf8_text.h"

namespace {
constexpr int32_t kNone = kNoTargetMode;
constexpr uint16_t kTree = 360;
constexpr uint16_t kRock = 387;
constexpr uint16_t kGrass = 1;
constexpr int kBandage = 259;
constexpr int kOwnCell = kPlayerScreenCell;
// Stands for a click that hit no screen cell.
constexpr int kNothing = -1;

// Cells by their offset from the player's own (13, 13 from the view origin).
int CellAt(int rowStep, int colStep) { return FindScreenCell(13 + rowStep, 13 + colStep); }

// Every case goes through Stage, then sets a mode and its prompt, then calls CompleteTargetMode
// with a screen cell. Three things are compared afterwards: the requests that went out, written as
// short strings by requests_, the texts shown, kept by feedback_, and the mode that is left. The
// cells are looked up once in SetUp, and the creatures, tiles and items on them are laid out anew
// by Stage, so one test can run many cases.
class TargetMode : public WorldStateTest {
protected:
    void SetUp() override {
        WorldStateTest::SetUp();
        // Comes before the CellAt calls below, which look up screen cells by their offsets.
        InitScreenCellGeometry();
        onScreenFeedback_ = GetGameOptions().onScreenFeedback;
        // The tests read the texts shown on screen, so the option has to be on. It is shared by
        // the whole program, so the old value is kept and put back in TearDown.
        GetGameOptions().onScreenFeedback = 1;
        creatureCell_ = CellAt(1, 0);
        cheapCell_ = CellAt(0, 1);
        merchantIdCell_ = CellAt(-1, 0);
        emptyCell_ = CellAt(0, -1);
        // Two steps is the reach for chopping and mining. (2, 2) is still near although its steps
        // add up to 4, so the larger of the two counts and not their sum, while (3, 0) is too far.
        // The rocks repeat this with (-2, 1) and (0, -3).
        nearTree_ = CellAt(2, 2);
        farTree_ = CellAt(3, 0);
        nearRock_ = CellAt(-2, 1);
        farRock_ = CellAt(0, -3);
        // The cells are used as array indexes after a cast to size_t, where a failed lookup of -1
        // would become a huge number.
        for (int cell : {creatureCell_, cheapCell_, merchantIdCell_, emptyCell_, nearTree_, farTree_, nearRock_,
                         farRock_})
            ASSERT_GE(cell, 0);
    }
    // Mode, prompt, chat line and options are reached through global functions and outlive the
    // fixture, so they are put back for the tests that follow.
    void TearDown() override {
        ResetRenderResults();
        GetPendingPrompt() = PendingPrompt{};
        SetTargetMode(kNone);
        ResetChatInputLine();
        SetChatLineActive(false);
        GetGameOptions().onScreenFeedback = onScreenFeedback_;
        WorldStateTest::TearDown();
    }

    // The player at view origin (100, 200), a creature of id 300 in front,
    // one of id 200 beside, one whose id (254) the gold request cannot name,
    // trees and rocks near and far, a bandage in pack row 4 and a stack in
    // bank slot 3.
    void Stage() {
        requests_.Clear();
        // A request that went out in the case before may have started a cooldown, which would make
        // this case answer with the waiting text.
        nw_ResetActionTimers();
        feedback_.Clear();
        ResetGameStateRecords();
        ResetRenderResults();
        GetPlayerState().row = 100;
        GetPlayerState().col = 200;
        auto& ids = GetVisibleCells().creatureId;
        // The player's own cell carries an id too, so a mode that may name the player sends 1, as
        // in target(220,1).
        ids[kOwnCell] = 1;
        ids[static_cast<std::size_t>(creatureCell_)] = 300;
        ids[static_cast<std::size_t>(cheapCell_)] = 200;
        ids[static_cast<std::size_t>(merchantIdCell_)] = 254;
        // Grass everywhere first, so that a cell counts as a tree or a rock only where the lines
        // below say so.
        CellTileIds().fill(kGrass);
        CellTileIds()[static_cast<std::size_t>(nearTree_)] = kTree;
        CellTileIds()[static_cast<std::size_t>(farTree_)] = kTree;
        CellTileIds()[static_cast<std::size_t>(nearRock_)] = kRock;
        CellTileIds()[static_cast<std::size_t>(farRock_)] = kRock;
        // A single bandage, so using it must empty the row and not just lower a count.
        PlayerInventory()[4] = ItemSlot{kBandage, 1, 1};
        BankContents()[3] = ItemSlot{3001, 40, 1};
        GetPendingPrompt() = PendingPrompt{};
        SetTargetMode(kNone);
        ResetChatInputLine();
        SetChatLineActive(false);
    }

    // A map cell as the map action names it.
    static std::string MapAt(int kind, int cell) {
        // The offsets count from the view origin, so the creature one row ahead, at offsets 14 and
        // 13, gives map(241,114,213,0) for a teleport.
        return "map(" + std::to_string(kind) + "," + std::to_string(100 + ScreenCellRowOffset(cell)) + "," +
               std::to_string(200 + ScreenCellColOffset(cell)) + ",0)";
    }
    // Puts the next allowed action 100 ms ahead of the recorder's own clock, which the tests move
    // by hand. It has to run after Stage, which resets the timers.
    void CoolingDown() { nw_GetActionTimers().nextAction = requests_.Now() + 100; }

    uint8_t onScreenFeedback_ = 1;
    int creatureCell_ = 0, cheapCell_ = 0, merchantIdCell_ = 0, emptyCell_ = 0;
    int nearTree_ = 0, farTree_ = 0, nearRock_ = 0, farRock_ = 0;
    RequestRecorder requests_;
    FeedbackRecorder feedback_;
};

// One click and all that must follow from it. The defaults describe the usual case: the mode ends,
// the click is not a forced one and nothing more is prepared.
struct ClickCase {
    const char* what;
    int32_t mode;
    int cell;
    std::vector<std::string> calls;
    std::vector<std::string> shown;
    int32_t modeAfter = kNone;
    bool forced = false;
    std::function<void()> given = nullptr;
};

constexpr const char* kCreatureText = "You must target a creature.";
constexpr const char* kWaitText = "You must wait to perform another action.";
}  // namespace

TEST_F(TargetMode, EveryModeOnCreaturesCellsAndNothing) {
    // Captures the fixture, so a table row can start the cooldown after Stage has cleared it.
    auto cool = [this] { CoolingDown(); };
    // The modes differ most when the request is held back. Anatomy and the kick keep their mode
    // through the cooldown, so the player can click again, while spell 214, chopping and mining
    // end at once. A click on empty ground or on nothing ends a creature mode with a text. On the
    // player's own figure the kick and spell 214 go out with id 1, but spells 228, 254 and 281 end
    // without a word. A forced click sends 255 whatever the mode is, and ends that mode only when
    // the request went out.
    const std::vector<ClickCase> cases = {
        // Target actions whose request ends the mode.
        {"anatomy", 2, creatureCell_, {"target(2,300)"}, {}},
        {"anatomy on nothing", 2, kNothing, {}, {kCreatureText}},
        {"anatomy, cooling down", 2, creatureCell_, {}, {kWaitText}, 2, false, cool},
        {"kick", 220, creatureCell_, {"target(220,300)"}, {}},
        {"kick on empty ground says so", 220, emptyCell_, {}, {kCreatureText}},
        {"kick, cooling down: click again", 220, creatureCell_, {}, {kWaitText}, 220, false, cool},
        {"kick may name the player", 220, kOwnCell, {"target(220,1)"}, {}},
        {"taming", 250, creatureCell_, {"target(250,300)"}, {}},
        {"identify", 251, creatureCell_, {"target(251,300)"}, {}},
        {"identify on nothing", 251, kNothing, {}, {kCreatureText}},
        {"msay", 262, creatureCell_, {"target(262,300)"}, {}},
        {"delete npc", 272, creatureCell_, {"target(272,300)"}, {}},
        {"add to party", 278, creatureCell_, {"target(278,300)"}, {}},
        {"add to party on nothing", 278, kNothing, {}, {kCreatureText}},
        {"spell 234", 234, creatureCell_, {"target(234,300)"}, {}},
        // Target spells end whether or not the request went out.
        {"spell 214", 214, creatureCell_, {"target(214,300)"}, {}},
        {"spell 214 cooling down", 214, creatureCell_, {}, {kWaitText}, kNone, false, cool},
        {"spell 214 on the player", 214, kOwnCell, {"target(214,1)"}, {}},
        {"spell 214 on empty ground", 214, emptyCell_, {}, {kCreatureText}},
        {"spell 270", 270, creatureCell_, {"target(270,300)"}, {}},
        {"ghost spell", 228, creatureCell_, {"target(228,300)"}, {}},
        {"ghost spell on the player", 228, kOwnCell, {}, {}},
        {"ghost spell on nothing", 228, kNothing, {}, {"You must target a ghost."}},
        {"spell 254 on the player", 254, kOwnCell, {}, {}},
        {"spell 281 on the player", 281, kOwnCell, {}, {}},
        {"spell 281", 281, creatureCell_, {"target(281,300)"}, {}},
        // Cell spells.
        {"teleport", 241, emptyCell_, {MapAt(241, emptyCell_)}, {}},
        {"teleport onto a creature's cell", 241, creatureCell_, {MapAt(241, creatureCell_)}, {}},
        {"teleport on nothing", 241, kNothing, {}, {}},
        {"fire field", 252, nearTree_, {MapAt(252, nearTree_)}, {}},
        // Chopping and mining.
        {"chop a tree two cells away", 12, nearTree_, {MapAt(12, nearTree_)}, {"You start chopping the tree..."}},
        {"chop a tree three cells away", 12, farTree_, {}, {"You are too far from the tree."}},
        {"chop a rock", 12, nearRock_, {}, {"You must target a tree to harvest wood."}},
        {"chop nothing", 12, kNothing, {}, {"You must target a tree to harvest wood."}},
        {"mine a rock", 18, nearRock_, {MapAt(18, nearRock_)}, {"You start mining for ore..."}},
        {"mine a far rock", 18, farRock_, {}, {"You are too far from the rock."}},
        {"mine a tree", 18, nearTree_, {}, {"You must target a rock to mine for ore."}},
        {"mine, cooling down: not started", 18, nearRock_, {}, {kWaitText}, kNone, false, cool},
        {"chop, cooling down: not started", 12, nearTree_, {}, {kWaitText}, kNone, false, cool},
        // Whispers.
        {"whisper", 284, creatureCell_, {"whisper(300,psst)"}, {}, kNone, false,
         [] { GetPendingPrompt().text = "psst"; }},
        {"whisper to oneself", 284, kOwnCell, {}, {kWhisperCancelledText}, kNone, false, [] { GetPendingPrompt().text = "psst"; }},
        {"whisper to nobody", 284, kNothing, {}, {kCreatureText}, kNone, false, [] { GetPendingPrompt().text = "psst"; }},
        // The modes a click on the world only ends.
        {"repair waits for a pack row", 1002, creatureCell_, {}, {}},
        {"an unknown mode", 500, creatureCell_, {}, {}},
        {"nothing pending", kNone, creatureCell_, {}, {}},
        // The forced request: a right click, whatever is pending.
        {"forced on a creature", kNone, creatureCell_, {"target(255,300)"}, {}, kNone, true},
        {"forced ends a waiting spell once it went out", 214, creatureCell_, {"target(255,300)"}, {}, kNone, true},
        {"forced on empty ground leaves the spell waiting", 214, emptyCell_, {}, {}, 214, true},
        {"forced, cooling down", 214, creatureCell_, {}, {kWaitText}, 214, true, cool},
    };
    for (const ClickCase& c : cases) {
        Stage();
        SetTargetMode(c.mode);
        // Runs after Stage and after the mode is set, so neither of them can wipe out what the
        // case prepares.
        if (c.given) c.given();
        CompleteTargetMode(c.cell, c.forced);
        // The whole list is compared, so a request too many fails the case just like a missing
        // one.
        EXPECT_EQ(requests_.Calls(), c.calls) << c.what;
        EXPECT_EQ(feedback_.ScreenTexts(), c.shown) << c.what;
        EXPECT_EQ(GetTargetMode(), c.modeAfter) << c.what;
        // A mode that has ended must leave no words behind, or a later whisper could pick them up.
        if (c.modeAfter == kNone) {
            EXPECT_EQ(GetPendingPrompt().text, "") << c.what;
        }
    }
}

TEST_F(TargetMode, AWhisperThatDidNotGoOutStandsInTheChatLineAgain) {
    // Like ClickCase, but every case ends the mode, and lineAfter is what the chat line must hold
    // once the click is done.
    struct WhisperCase {
        const char* what;
        int cell;
        std::function<void()> given;
        std::vector<std::string> calls;
        std::vector<std::string> shown;
        std::string lineAfter;
    };
    // Whatever the reason for not sending, the words come back behind "/whisper " so that the
    // player need not type them again. A line already begun is the exception: it stays as it is,
    // and the unsent whisper goes into a text instead. When the click hits nobody during a new
    // login, the text about the missing creature wins over the one about the connection.
    const std::vector<WhisperCase> cases = {
        {"sent to the player clicked", creatureCell_, nullptr, {"whisper(300,hello there)"}, {}, ""},
        {"a click beside everyone", emptyCell_, nullptr, {}, {kCreatureText}, "/whisper hello there"},
        {"a click on nothing", kNothing, nullptr, {}, {kCreatureText}, "/whisper hello there"},
        {"the player's own figure", kOwnCell, nullptr, {}, {kWhisperCancelledText}, "/whisper hello there"},
        {"within the whisper gap", creatureCell_, [this] { nw_GetActionTimers().nextWhisper = requests_.Now() + 1000; }, {},
         {"You must wait to whisper again."}, "/whisper hello there"},
        {"no session", creatureCell_, [this] { requests_.SetSessionUp(false); }, {}, {kChatLineNotSentText},
         "/whisper hello there"},
        {"logging in again", creatureCell_, [] { nw_GetConnectionState().reconnecting = true; }, {},
         {kChatLineNotSentText}, "/whisper hello there"},
        {"a click beside everyone while logging in again", emptyCell_,
         [] { nw_GetConnectionState().reconnecting = true; }, {}, {kCreatureText}, "/whisper hello there"},
        {"a line begun meanwhile stays, and the words stay in the text log", emptyCell_,
         [] { SetChatInputText("what I type now"); }, {},
         {kCreatureText, "The whisper was not sent: /whisper hello there"}, "what I type now"},
        {"a line begun meanwhile, on the player's own figure", kOwnCell,
         [] { SetChatInputText("what I type now"); }, {},
         {kWhisperCancelledText, "The whisper was not sent: /whisper hello there"}, "what I type now"},
    };
    for (const WhisperCase& c : cases) {
        Stage();
        // Stage touches neither the session nor the login mark, so a case that changed them would
        // spoil the next one without these two lines.
        requests_.SetSessionUp(true);
        nw_GetConnectionState().reconnecting = false;
        GetPendingPrompt().text = "hello there";
        SetTargetMode(kWhisperTargetMode);
        if (c.given) c.given();
        CompleteTargetMode(c.cell, false);
        EXPECT_EQ(requests_.Calls(), c.calls) << c.what;
        EXPECT_EQ(feedback_.ScreenTexts(), c.shown) << c.what;
        EXPECT_EQ(ToUtf8String(GetChatInputLine().text), c.lineAfter) << c.what;
        EXPECT_EQ(GetTargetMode(), kNone) << c.what;
        EXPECT_EQ(GetPendingPrompt().text, "") << c.what;
        // rfind with position 0 asks whether the line starts with "/whisper". This leaves out the
        // sent whisper, whose line is empty, and the cases where a line was already begun.
        if (c.lineAfter.rfind("/whisper", 0) == 0) {
            // Open for typing, the caret at its end: one Enter sends it again.
            EXPECT_TRUE(IsChatLineActive()) << c.what;
            // The size counts bytes and the caret counts characters. They agree here because the
            // text is plain ASCII: 9 for the prefix and 11 for the words make 20.
            EXPECT_EQ(GetChatInputLine().caret, static_cast<int32_t>(c.lineAfter.size())) << c.what;
        }
    }
    // The connection state is global, so the last case must not leave its mark for the tests after
    // this one.
    requests_.SetSessionUp(true);
    nw_GetConnectionState().reconnecting = false;
}

TEST_F(TargetMode, HealingUsesTheBandageOnlyWhenTheTargetActionWentOut) {
    Stage();
    SetTargetMode(9);
    CompleteTargetMode(creatureCell_, false);
    // The order matters: the target action goes first and the bandage is used only after it, so a
    // refused action costs nothing. The 4 is the pack row where the bandage was found.
    EXPECT_EQ(requests_.Calls(), (std::vector<std::string>{"target(9,300)", "use(4)"}));
    EXPECT_EQ(PlayerInventory()[4].itemId, 0);  // the last bandage is gone before the server answers
    // The use request carries the pack's checksum after the bandage was taken.
    NetworkMessage use = requests_.Messages()[1];
    // Message 1 is the second request, the use. It is a copy, so popping its first value leaves
    // the recorder's own message whole.
    EXPECT_EQ(use.PopU32(), InventoryChecksum(PlayerInventory()));
    EXPECT_EQ(GetTargetMode(), kNone);

    // Refused by the cooldown: nothing burnt, the mode waits for another click.
    Stage();
    // Three bandages instead of one, so that a use shows as a lower count and the row stays
    // filled.
    PlayerInventory()[4].count = 3;
    SetTargetMode(9);
    CoolingDown();
    CompleteTargetMode(creatureCell_, false);
    EXPECT_TRUE(requests_.Calls().empty());
    EXPECT_EQ(PlayerInventory()[4].count, 3);
    EXPECT_EQ(GetTargetMode(), 9);
    // Moves the clock past the 100 ms set by CoolingDown, so the same waiting mode can now
    // complete without being chosen again.
    requests_.AdvanceClock(kActionGapMs);
    CompleteTargetMode(creatureCell_, false);
    EXPECT_EQ(requests_.Calls(), (std::vector<std::string>{"target(9,300)", "use(4)"}));
    EXPECT_EQ(PlayerInventory()[4].count, 2);

    // No connection: nothing sent, nothing burnt.
    Stage();
    SetTargetMode(9);
    // The row still holds the bandage afterwards, so the item is not taken on the mere click but
    // only once the target action has gone out.
    requests_.SetSessionUp(false);
    CompleteTargetMode(creatureCell_, false);
    EXPECT_EQ(PlayerInventory()[4].itemId, kBandage);
    // Stage does not bring the session back, so it is done here for the parts below.
    requests_.SetSessionUp(true);

    // No bandage: the mode ends without a word; no creature: the usual text.
    Stage();
    // Only row 4 held a bandage, so emptying it leaves none in the pack.
    PlayerInventory()[4] = ItemSlot{};
    SetTargetMode(9);
    CompleteTargetMode(creatureCell_, false);
    EXPECT_TRUE(requests_.Calls().empty());
    EXPECT_TRUE(feedback_.ScreenTexts().empty());
    EXPECT_EQ(GetTargetMode(), kNone);
    Stage();
    SetTargetMode(9);
    CompleteTargetMode(emptyCell_, false);
    EXPECT_EQ(feedback_.ScreenTexts(), std::vector<std::string>{kCreatureText});
    EXPECT_EQ(PlayerInventory()[4].itemId, kBandage);
}

TEST_F(TargetMode, GivesAndTransfersFromTheWindowsGoToTheClickedPlayerOnly) {
    // One give or transfer of two units. The row is a pack row for a give and a bank slot for a
    // transfer.
    struct GiveCase {
        const char* what;
        int32_t mode;
        int32_t row;
        int cell;
        std::vector<std::string> calls;
        std::vector<std::string> shown;
        bool ends;  // false: the request did not go out, the prompt waits for another click
        bool atBanker = true;  // the bank window, where a transfer is made, opens only there
    };
    // Row 0 of the pack is the gold, so the same give mode sends giveGold for row 0 and giveItem
    // for another row. The unsent cases fall into two groups. A receiver who cannot be named
    // leaves mode and prompt in place for a better click, while the player's own figure, a miss, a
    // bad bank slot or a missing banker ends the matter. Being away from the banker stops only the
    // transfer. In transfer(300,3,2,3001,40) the numbers are receiver, slot, amount, and the item
    // and count that the slot holds.
    const std::vector<GiveCase> cases = {
        {"two stones from pack row 4", kGiveTargetMode, 4, creatureCell_, {"giveItem(300,4,2)"}, {}, true},
        {"gold to creature 200", kGiveTargetMode, 0, cheapCell_, {"giveGold(200,2)"}, {}, true},
        // The gold request names its receiver in one byte: 254 and above
        // cannot be named, and the player is told.
        {"gold to creature 300", kGiveTargetMode, 0, creatureCell_, {}, {"You cannot give gold to that creature."}, false},
        {"gold to creature 254", kGiveTargetMode, 0, merchantIdCell_, {}, {"You cannot give gold to that creature."}, false},
        {"items to creature 254", kGiveTargetMode, 4, merchantIdCell_, {}, {"You cannot give items to that creature."}, false},
        // A give or transfer that ends unsent says so.
        {"a give to oneself", kGiveTargetMode, 4, kOwnCell, {}, {"Give cancelled."}, true},
        {"a give to nobody", kGiveTargetMode, 4, kNothing, {}, {kCreatureText, "Give cancelled."}, true},
        {"a transfer of bank slot 3", kBankTransferTargetMode, 3, creatureCell_, {"transfer(300,3,2,3001,40)"}, {}, true},
        {"a transfer to oneself", kBankTransferTargetMode, 3, kOwnCell, {}, {"Bank transfer cancelled."}, true},
        {"a transfer of no bank slot", kBankTransferTargetMode, 39, creatureCell_, {}, {"Bank transfer cancelled."}, true},
        {"a transfer to nobody", kBankTransferTargetMode, 3, emptyCell_, {}, {kCreatureText, "Bank transfer cancelled."},
         true},
        // The player left the banker before the click.
        {"a transfer away from the banker", kBankTransferTargetMode, 3, creatureCell_, {}, {"Bank transfer cancelled."},
         true, false},
        {"a give away from the banker", kGiveTargetMode, 4, creatureCell_, {"giveItem(300,4,2)"}, {}, true, false},
    };
    for (const GiveCase& c : cases) {
        Stage();
        PlayerInventory()[0] = ItemSlot{0, 50, 0};  // 50 gold
        PlayerInventory()[4] = ItemSlot{3001, 10, 1};
        // Set after Stage, which clears the records. A give must not depend on it, as the last
        // case shows.
        GetPlayerState().proximity.inBank = c.atBanker;
        // The item the give or transfer began with: the stones, or gold.
        GetPendingPrompt() = PendingPrompt{kPromptNone, c.row, 2, "", c.row == 0 ? 0 : 3001};
        SetTargetMode(c.mode);
        CompleteTargetMode(c.cell, false);
        EXPECT_EQ(requests_.Calls(), c.calls) << c.what;
        EXPECT_EQ(feedback_.ScreenTexts(), c.shown) << c.what;
        // The prompt has to survive with its row and amount, since the next click reads them
        // again. The continue skips the checks for an ended mode.
        if (!c.ends) {
            EXPECT_EQ(GetTargetMode(), c.mode) << c.what;
            EXPECT_EQ(GetPendingPrompt().row, c.row) << c.what;
            EXPECT_EQ(GetPendingPrompt().amount, 2) << c.what;
            continue;
        }
        EXPECT_EQ(GetTargetMode(), kNone) << c.what;
        EXPECT_EQ(GetPendingPrompt().kind, kPromptNone) << c.what;
        // When the click hit a creature or the player's own figure, row and amount must be cleared
        // as well. After a miss only the mode and the prompt's kind are checked.
        if (c.cell != kNothing && c.cell != emptyCell_) {
            EXPECT_EQ(GetPendingPrompt().row, 0) << c.what;
            EXPECT_EQ(GetPendingPrompt().amount, 0) << c.what;
        }
    }
}

TEST_F(TargetMode, AGiveThatCouldNotGoOutKeepsThePromptForAnotherClick) {
    Stage();
    PlayerInventory()[4] = ItemSlot{3001, 10, 1};
    GetPendingPrompt() = PendingPrompt{kPromptNone, 4, 2, "", 3001};
    SetTargetMode(kGiveTargetMode);
    // The receiver and the item are both good here, so the lost session is the only thing that
    // holds the give back.
    requests_.SetSessionUp(false);
    CompleteTargetMode(creatureCell_, false);
    EXPECT_TRUE(requests_.Calls().empty());
    EXPECT_EQ(GetTargetMode(), kGiveTargetMode);
    EXPECT_EQ(GetPendingPrompt().row, 4);

    // The next click, with the connection back and past the request
    // throttle, gives the same stones.
    requests_.SetSessionUp(true);
    requests_.AdvanceClock(11);
    CompleteTargetMode(creatureCell_, false);
    EXPECT_EQ(requests_.Calls(), std::vector<std::string>{"giveItem(300,4,2)"});
    EXPECT_EQ(GetTargetMode(), kNone);
}

TEST_F(TargetMode, CreatureModesAreThoseThatPickCreatures) {
    for (int32_t mode = 0; mode <= 1100; ++mode) {
        // 241 and 252 lie inside the range but aim at a map cell, so a creature is not what they
        // pick. Chopping (12) and mining (18) stay out for the same reason, and so does 1002,
        // which waits for a pack row. 284, the upper end, is the whisper.
        const bool wanted = mode == 2 || mode == 9 || (mode >= 214 && mode <= 284 && mode != 241 && mode != 252) ||
                            mode == 1003 || mode == 1004;
        EXPECT_EQ(IsClickTargetMode(mode), wanted) << mode;
    }
}

TEST_F(TargetMode, MasterForgingNeedsTheHammerInHandAndTheSpot) {
    PlayerInventory()[6] = ItemSlot{801, 100, 1};
    EXPECT_FALSE(IsWieldingMasterHammer());
    // The hammer counts only in the weapon hand. Lying in the pack or held in the shield hand, it
    // does not.
    EquipmentSlots()[kShieldHandSlot] = 6;
    EXPECT_FALSE(IsWieldingMasterHammer());
    EquipmentSlots()[kWeaponHandSlot] = 6;
    EXPECT_TRUE(IsWieldingMasterHammer());
    // The hand still points at row 6, so this shows that the item id in the row decides and not
    // merely that something is held.
    PlayerInventory()[6].itemId = 802;
    EXPECT_FALSE(IsWieldingMasterHammer());
    EquipmentSlots()[kWeaponHandSlot] = 40;  // no pack row
    EXPECT_FALSE(IsWieldingMasterHammer());

    struct Spot {
        uint16_t row, col;
        bool at;
    };
    // The spot is two rows high and one column wide: 1277 and 1278 pass in column 1903, and the
    // cases just outside fail. The numbers are compared with the row and column in the player
    // state, which are the view origin, so the figure itself stands 13 further on each way.
    for (const Spot& s : {Spot{1277, 1903, true}, Spot{1278, 1903, true}, Spot{1276, 1903, false},
                          Spot{1279, 1903, false}, Spot{1277, 1904, false}}) {
        GetPlayerState().row = s.row;
        GetPlayerState().col = s.col;
        EXPECT_EQ(IsAtMasterForgingSpot(), s.at) << s.row << "," << s.col;
    }
}
