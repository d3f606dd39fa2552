// The slash commands as the chat line meets them: a typed line in, the
// requests handed to the network (read back from their frames) and the
// texts shown out, with the target mode the line leaves.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "actions/chat_line.h"
#include "actions/commands/chat_commands.h"
#include "state/game_options.h"
#include "state/game_state.h"
#include "state/party_list.h"
#include "state/pending_prompt.h"
#include "state/settings_in_force.h"
#include "support/feedback_recorder.h"
#include "support/world_state_fixture.h"
#include "support/request_recorder.h"
#include "support/seam_guard.h"
#include "support/window_open_recorder.h"
#include "world/render/render_results.h"

namespace {
// Skills started through the replaced seam are noted here, since they do not pass through the
// request recorder. Calls() joins the two lists for comparison.
std::vector<std::string> g_localCalls;
// The result the replaced hotkeys report returns. SetUp makes it true again but ResetLine does
// not, so a case that sets it to false also affects the cases after it in the same list.
bool g_reportWritten = true;

constexpr int32_t kNone = kNoTargetMode;

// One typed line and everything it should cause. RunCases calls given after the common reset and
// before the line, so it can change the starting state for that case alone; a case that names no
// target mode expects none to be left.
struct LineCase {
    std::string line;
    std::vector<std::string> calls;  // requests, then skills started
    std::vector<std::string> shown;
    int32_t targetMode = kNone;
    std::function<void()> given = nullptr;
};

class ChatCommands : public WorldStateTest {
protected:
    void SetUp() override {
        WorldStateTest::SetUp();
        GetGameOptions().onScreenFeedback = 1;
        g_reportWritten = true;
        GetChatCommandSeams().useSkill = [](int skill) { g_localCalls.push_back("skill(" + std::to_string(skill) + ")"); };
        GetChatCommandSeams().writeHotkeysReport = [] { return g_reportWritten; };
        ResetLine();
    }
    void TearDown() override {
        ResetLine();
        // Some commands, such as "/path toggle" and "/map", mark the settings as changed, and that
        // mark must not reach the next test.
        ResetSettingsState();
        WorldStateTest::TearDown();
    }

    // What every line starts from: a party of one, a pet in slot 3 (index 2)
    // and none in slot 4, nothing pending, no cooldown running.
    void ResetLine() {
        // Cases run back to back in one test, so everything a line may leave behind is cleared:
        // recorded calls and texts, action timers, ghost state, party, pets, prompt, target mode
        // and the item underfoot.
        requests_.Clear();
        nw_ResetActionTimers();
        feedback_.Clear();
        g_localCalls.clear();
        GetPlayerState().isGhost = false;
        ClearPartyList();
        GetPartyList()[0].name = "Alice";
        GetPetSlots() = PetSlots{};
        GetPetSlots().species[2] = 5;
        GetPendingPrompt() = PendingPrompt{};
        SetTargetMode(kNone);
        SetItemUnderPlayer(false);
    }

    std::vector<std::string> Calls() const {
        std::vector<std::string> calls = requests_.Calls();
        // Skills are added after all requests whatever the real order was, so a case cannot show
        // which of the two came first.
        calls.insert(calls.end(), g_localCalls.begin(), g_localCalls.end());
        return calls;
    }

    // Each case starts from ResetLine, which is why a case needing a pending question or a ghost
    // must set that up in given. The pending prompt is not compared here; tests that care about it
    // check it themselves.
    void RunCases(const std::vector<LineCase>& cases) {
        for (const LineCase& c : cases) {
            ResetLine();
            if (c.given) c.given();
            ProcessChatLine(c.line);
            EXPECT_EQ(Calls(), c.calls) << c.line;
            EXPECT_EQ(feedback_.ScreenTexts(), c.shown) << c.line;
            EXPECT_EQ(GetTargetMode(), c.targetMode) << c.line;
        }
    }

    // Members are built before SetUp runs, so the guard receives the seams before two of them are
    // replaced.
    SeamGuard<ChatCommandSeams> seams_{GetChatCommandSeams()};
    RequestRecorder requests_;
    FeedbackRecorder feedback_;
    WindowOpenRecorder windows_;
};

void AsGhost() { GetPlayerState().isGhost = true; }
void DropPending() { GetPendingPrompt() = PendingPrompt{kPromptDrop, 4, 0, ""}; }
// Builds texts that sit exactly on a length limit. The letter is lower case, so commands that
// lower-case a name, such as "/add", still return the same bytes.
std::string Bytes(std::size_t n) { return std::string(n, 'a'); }
}  // namespace

// These commands match only when the whole line is equal, ignoring case; otherwise the line goes
// on to the prefix commands and at last to speech. So "/meet next" is an action, "/meet nextdoor"
// is a meeting with a player of that name, and "/help " is spoken. Some commands also cancel a
// pending drop question, as "/1d20" does, while "/help" leaves it alone.
TEST_F(ChatCommands, ExactCommands) {
    RunCases({
        {"/help", {"action(48)"}, {}},
        {"/HeLp", {"action(48)"}, {}},
        // Exact means the whole line: a trailing blank makes it speech.
        {"/help ", {"chat(/help )"}, {}},
        {"/help", {"action(48)"}, {}, kNone, DropPending},  // the drop question stays (below)
        {"/fanfare", {"action(100)"}, {}},
        {"/flute8", {"action(190)"}, {}},
        {"/meet next", {"action(51)"}, {}},
        {"/meet nextdoor", {"meet(nextdoor,0)"}, {}},
        {"/sharing on", {"action(60)"}, {"Sharing is on."}},
        {"/retaliate off", {"action(172)"}, {"Retaliating is off."}},
        {"/orb off", {"action(176)"}, {"You can no longer be located by an orb of seeing."}},
        {"/orbofseeing on", {"action(175)"}, {"You can be located by an orb of seeing."}},
        {"/bank transfer on", {"action(184)"}, {"Bank transfer is now allowed."}},
        {"/privacy whisper off", {"action(192)"}, {"You can no longer whisper or be whispered to."}},
        {"/poisonimmunity on", {"action(162)"}, {}},
        {"/1d20", {"action(141)"}, {"Drop cancelled."}, kNone, DropPending},
        {"/coinflip", {"action(178)"}, {}},
        {"/insult", {"action(40)"}, {}},
        // Target modes: nothing goes out until the click.
        {"/kick", {}, {}, 220},
        {"/banish", {}, {}, 224},
        {"/creatureinfo", {}, {}, 277},
        {"/add", {}, {"Click a player to add to your party..."}, 278},
        {"/skills", {}, {}, 263},
        // Skills.
        {"/healing", {"skill(9)"}, {}},
        {"/alchemy/druid", {"skill(1)"}, {}},
        {"/miscellaneous", {"skill(999)"}, {}},
        // Commands of their own.
        {"/debug containers", {"debug(1)"}, {}},
        {"/hchest", {"gm(11,0,0)"}, {}},
        {"/hclear", {"gm(13,0,0)"}, {}},
        {"/reload healthbar colours", {}, {"Healthbar colours reloaded."}},
        {"/reload name colours", {}, {"Name colours reloaded."}},
        {"/reload", {"action(108)"}, {}},
        {"/display hotkeys", {}, {"Saving hotkeys to Drevin Logs...", "Saved hotkeys to Drevin Logs."}},
        {"/display hotkeys", {}, {"Saving hotkeys to Drevin Logs...", "Failed to save hotkeys to Drevin Logs."},
         kNone, [] { g_reportWritten = false; }},
        {"/get", {}, {}},
        {"/get", {"action(10)", "action(16)"}, {}, kNone, [] { SetItemUnderPlayer(true); }},
        {"/get", {}, {"Drop cancelled."}, kNone, DropPending},
        // Not a command: spoken as typed.
        {"/wave", {"chat(/wave)"}, {}},
    });
}

// A command's notice that a setting changed (the server keeps it) shows only
// once its request went out.
TEST_F(ChatCommands, ASettingsNoticeShowsOnlyOnceItsRequestWentOut) {
    for (const char* line : {"/sharing on", "/retaliate off", "/orb off", "/orbofseeing on", "/bank transfer on",
                             "/privacy whisper off"}) {
        ResetLine();
        // With the session down the line must leave no request, no text and no log entry. The same
        // line is then run again without a reset, so a total of one text shows both that the
        // notice exists and that the failed try added nothing.
        requests_.SetSessionUp(false);
        ProcessChatLine(line);
        EXPECT_TRUE(Calls().empty()) << line;
        EXPECT_TRUE(feedback_.ScreenTexts().empty()) << line;
        EXPECT_TRUE(feedback_.LogTexts().empty()) << line;
        requests_.SetSessionUp(true);
        ProcessChatLine(line);
        EXPECT_EQ(feedback_.ScreenTexts().size(), 1u) << line;
    }
}

// For a ghost these commands are treated as if they did not exist, so the line falls through to
// whatever matches next. That is normally speech, but "/lockpicking" still begins with "/lock",
// and "picking" is not a number, so the lock syntax appears. "/help" and "/kick" work as for the
// living.
TEST_F(ChatCommands, AGhostHasNoSkillsNoGetAndNoInsult) {
    RunCases({
        {"/healing", {"chat(/healing)"}, {}, kNone, AsGhost},
        {"/get", {"chat(/get)"}, {}, kNone, [] {
             // The item underfoot is set on purpose: a living player would send two requests here,
             // so the spoken line can come only from being a ghost.
             AsGhost();
             SetItemUnderPlayer(true);
         }},
        {"/insult", {"chat(/insult)"}, {}, kNone, AsGhost},
        // The "/lock" prefix takes the line instead.
        {"/lockpicking", {}, {"Lock syntax: '/lock <value>'"}, kNone, AsGhost},
        {"/help", {"action(48)"}, {}, kNone, AsGhost},
        {"/kick", {}, {}, 220, AsGhost},
    });
}

// A staff request carries a command number and two values. In "/SPAWN 7\t2 " the prefix matches in
// any case, the tab separates the numbers and the last blank is ignored, giving gm(0,7,2). A
// left-out amount is 1 for the spawn and creature commands, while a left-out second number of
// "/npc" is 0. Prefixes written without a blank take their number directly, as in "/morph12", and
// read a missing one as 0 where the command allows it.
TEST_F(ChatCommands, StaffCommandsReadTheirNumbers) {
    RunCases({
        {"/spawn 5", {"gm(0,5,1)"}, {}},
        {"/spawn 5 3", {"gm(0,5,3)"}, {}},
        {"/SPAWN 7\t2 ", {"gm(0,7,2)"}, {}},
        {"/spawn\t7", {"chat(/spawn\t7)"}, {}},  // the prefix's blank is a space
        {"/spawn ", {}, {"Spawn syntax: '/spawn <slot> [amount]'"}},
        {"/spawn 5 3 1", {}, {"Spawn syntax: '/spawn <slot> [amount]'"}},
        {"/go 10 20", {"gm(1,10,20)"}, {}},
        {"/go 10", {}, {"Go syntax: '/go <row> <col>'"}},
        {"/go 10 20 30", {}, {"Go syntax: '/go <row> <col>'"}},
        {"/npc 7", {"gm(10,7,0)"}, {}},
        {"/npc 7 1", {"gm(10,7,1)"}, {}},
        {"/npc", {"chat(/npc)"}, {}},
        {"/npc x", {}, {"Npc syntax: '/npc <id> [gender 0/1]'"}},
        {"/gmspawn 3", {"gm(14,3,1)"}, {}},
        {"/gmspawn", {"chat(/gmspawn)"}, {}},
        {"/gmspawn  ", {}, {"GMSpawn syntax: '/gmspawn <slot> [amount]'"}},
        {"/creature 12", {"gm(2,12,1)"}, {}},
        {"/creature 12 4", {"gm(2,12,4)"}, {}},
        {"/creature x", {}, {"Creature syntax: '/creature <creature-id> [amount]'"}},
        // "/banish" alone is the target mode; with its blank it reads a value
        // into the second field.
        {"/banish 5", {"gm(18,0,5)"}, {}},
        {"/banish ", {"gm(18,0,0)"}, {}},
        {"/banish 5 6", {}, {"Banish syntax: '/banish <value>'"}},
        {"/morph", {"gm(3,0,0)"}, {}},
        {"/morph12", {"gm(3,12,0)"}, {}},
        {"/morphx", {}, {"Morph syntax: '/morph <value>'"}},
        // "/drop" needs its blank and then a number.
        {"/drop", {"chat(/drop)"}, {}},
        {"/drop ", {}, {"Drop syntax: '/drop <value>'"}},
        {"/drop 7", {"gm(4,7,0)"}, {}},
        {"/decay", {"gm(5,0,0)"}, {}},
        {"/decay 2x", {}, {"Decay syntax: '/decay <value>'"}},
        {"/lock 3", {"gm(6,3,0)"}, {}},
        {"/trap", {}, {"Invalid command. Trap syntax: '/trap <value>'"}},
        {"/trap 2", {"gm(7,2,0)"}, {}},
        {"/prop 1", {"gm(8,1,0)"}, {}},
        {"/propx", {}, {"Prop syntax: '/prop <value>'"}},
        {"/tracks 2", {"gm(9,2,0)"}, {}},
        {"/tracksx", {}, {"Tracks syntax: '/tracks <value>'"}},
        {"/speed 65535", {"gm(15,65535,0)"}, {}},
        {"/speedx", {}, {"Speed syntax: '/speed <value>'"}},
        {"/hextra 4", {"gm(12,4,0)"}, {}},
        {"/hextrax", {}, {"Hextra syntax: '/hextra <value>'"}},
        {"/dnpc 5", {"gm(16,5,0)"}, {}, 272},
        {"/dnpcx", {}, {"DNPC syntax: '/dnpc <value>'"}},
        {"/dred 6", {"gm(17,6,0)"}, {}},
        {"/dredx", {}, {"Dred syntax: '/dred <value>'"}},
        {"/mdred 7", {"gm(19,7,0)"}, {}},
        {"/mdredx", {}, {"MDred syntax: '/mdred <value>'"}},
        {"/skintone 8", {"gm(20,8,0)"}, {}},
        {"/skintonex", {}, {"Skintone syntax: '/skintone <value>'"}},
        {"/dskintone 9", {"gm(21,9,0)"}, {}, 276},
        {"/dskintonex", {}, {"Dskintone syntax: '/dskintone <value>'"}},
        {"/lockx", {}, {"Lock syntax: '/lock <value>'"}},
        {"/banishx", {"chat(/banishx)"}, {}},  // no blank after the word: no such command
    });
}

// Request values run from 0 to 65535: the test above accepts "/speed 65535", and 65536 is refused
// here. Either number can refuse the whole line, as the second does in "/go 5 65536", and nothing
// is cut down to fit. "/morph-1" reaches this check because its number may follow the word
// directly, so it reads as -1.
TEST_F(ChatCommands, ANumberOutsideItsRequestFieldShowsTheSyntaxAndSendsNothing) {
    RunCases({
        {"/go -1 5", {}, {"Go syntax: '/go <row> <col>'"}},
        {"/go 5 65536", {}, {"Go syntax: '/go <row> <col>'"}},
        {"/spawn 70000", {}, {"Spawn syntax: '/spawn <slot> [amount]'"}},
        // No blank is needed between the numbers: 1-2 is 1 and -2.
        {"/spawn 1-2", {}, {"Spawn syntax: '/spawn <slot> [amount]'"}},
        {"/speed 65536", {}, {"Speed syntax: '/speed <value>'"}},
        {"/morph-1", {}, {"Morph syntax: '/morph <value>'"}},
        {"/banish 99999999999", {}, {"Banish syntax: '/banish <value>'"}},
        {"/dnpc -5", {}, {"DNPC syntax: '/dnpc <value>'"}},  // no target mode either
        {"/creature 5 -1", {}, {"Creature syntax: '/creature <creature-id> [amount]'"}},
    });
}

// The text is trimmed at both ends but keeps its case and inner blanks. The limits differ by
// command: 99 bytes for a guild text, 47 for a title and 14 for a player name. What happens past
// the limit differs too: "/guild" and "/title" do nothing without a word, whereas "/meet",
// "/return" and "/whisper" show a text.
TEST_F(ChatCommands, TextCommandsKeepTheTypedCaseWithinTheirLimits) {
    RunCases({
        {"/guild Hello World", {"guild(Hello World)"}, {}},
        {"/GUILD  Mixed Case  ", {"guild(Mixed Case)"}, {}},
        {"/guild ", {"guild()"}, {}},
        {"/guild " + Bytes(99), {"guild(" + Bytes(99) + ")"}, {}},
        {"/guild " + Bytes(100), {}, {}},
        {"/sign x", {"sign(x)"}, {}},
        {"/note x", {"note(x)"}, {}},
        {"/hall x", {"hall(x)"}, {}},
        {"/tname  Bob ", {"name(Bob,0)"}, {}},
        {"/pname Bob", {"name(Bob,1)"}, {}},
        {"/title " + Bytes(47), {"title(" + Bytes(47) + ")"}, {}},
        {"/title " + Bytes(48), {}, {}},
        {"/exp x", {"exp(x)"}, {}},
        {"/rexp x", {"rexp(x)"}, {}},
        {"/pwhisper x", {"pwhisper(x)"}, {}},
        {"/owner x", {"owner(x)"}, {}},
        {"/meet Bob", {"meet(Bob,0)"}, {}},
        {"/meet " + Bytes(14), {"meet(" + Bytes(14) + ",0)"}, {}},
        {"/meet " + Bytes(15), {}, {"Invalid player name."}},
        {"/tmeet Bob", {"meet(Bob,1)"}, {}},
        {"/summon Bob", {"summon(Bob,1)"}, {}},
        {"/return Bob", {"summon(Bob,2)"}, {}},
        {"/return " + Bytes(15), {}, {"Invalid player name."}},
        // The announcement's text begins one byte after "/ann".
        {"/ann Hear ye", {"ann(Hear ye)"}, {}},
        {"/ann", {"ann()"}, {}},
        {"/annXHear", {"ann(Hear)"}, {}},
        {"/bug it broke", {"bug(it broke)"}, {}},
        {"/all hi", {"all(hi)"}, {}},
        {"/hguild x", {"hguild(x)"}, {}},
        // "/msay " needs a text and waits for the creature that says it.
        {"/msay Boo", {"msay(Boo)"}, {}, 262},
        {"/msay  ", {}, {}},
        {"/msay " + Bytes(100), {}, {}},
        {"/whisper  psst ", {}, {"Click a player to send the whisper to."}, 284},
        {"/whisper   ", {}, {"Message cannot be empty"}},
        {"/whisper " + Bytes(100), {}, {"Message too long"}},
    });
}

// Party names are compared and sent in lower case, so "/add ALICE" finds the Alice that ResetLine
// put in the first entry. Pets are typed from 1 but sent from 0: "/pet 3 Rex" becomes
// petName(2,Rex), and a left-out name is sent as "-". A swap needs two different numbers from 1 to
// 7, and text after them is ignored.
TEST_F(ChatCommands, PartyAndPetCommandsCheckTheListsFirst) {
    RunCases({
        {"/add Bob", {"partyAdd(bob)"}, {}},
        {"/add ALICE", {}, {"Already in party."}},
        {"/add  ", {}, {"Invalid name."}},
        {"/add " + Bytes(14), {"partyAdd(" + Bytes(14) + ")"}, {}},
        {"/add " + Bytes(15), {}, {"Invalid name."}},
        {"/add Bob", {}, {"Party full."}, kNone, [] {
             // Every entry is taken by a name other than Bob, so the refusal comes from the full
             // list and not from a duplicate.
             for (PartyMember& member : GetPartyList()) member.name = "Someone";
         }},
        // The walk ends at the first free entry: a name further on is not seen.
        {"/add Carol", {"partyAdd(carol)"}, {}, kNone, [] { GetPartyList()[5].name = "Carol"; }},
        {"/remove aLiCe", {"partyRemove(alice)"}, {}},
        {"/remove Zed", {}, {"Not found in party."}},
        {"/remove ", {}, {"Invalid name."}},
        {"/pet 3 Rex", {"petName(2,Rex)"}, {"Your pet has been named."}},
        {"/pet3Rex", {"petName(2,Rex)"}, {"Your pet has been named."}},
        {"/pet 3", {"petName(2,-)"}, {"Your pet has been named."}},
        {"/pet 3 " + Bytes(13), {"petName(2," + Bytes(13) + ")"}, {"Your pet has been named."}},
        {"/pet 3 " + Bytes(14), {}, {"Name too long."}},
        {"/pet 4 Rex", {}, {"Pet not found."}},
        {"/pet 8 Rex", {}, {"Pet not found."}},
        {"/pet x", {}, {"Pet not found."}},
        {"/pet", {"chat(/pet)"}, {}},
        // "/petswap" alone is too short for its own row and reaches "/pet".
        {"/petswap", {}, {"Pet not found."}},
        {"/petswap 1 2 and more", {"petSwap(0,1)"}, {"Sending pet swap request..."}},
        {"/petswap 7 1", {"petSwap(6,0)"}, {"Sending pet swap request..."}},
        {"/petswap 2 2", {}, {"Petswap syntax: '/petswap <pet-slot> <new-pet-slot>': '/petswap 1 2'",
                              "Range from 1 to 7."}},
        {"/petswap 0 3", {}, {"Petswap syntax: '/petswap <pet-slot> <new-pet-slot>': '/petswap 1 2'",
                              "Range from 1 to 7."}},
        {"/petswap 3", {}, {"Petswap syntax: '/petswap <pet-slot> <new-pet-slot>': '/petswap 1 2'",
                            "Range from 1 to 7."}},
    });
}

TEST_F(ChatCommands, APetKeepsItsNewNameOnlyWhenTheRequestWentOut) {
    // Typed slot 3 is index 2, the one slot ResetLine fills. The old name makes it visible whether
    // a refused request changed the client's copy.
    GetPetSlots().name[2] = "Old";
    requests_.SetSessionUp(false);
    ProcessChatLine("/pet 3 Rex");
    EXPECT_EQ(GetPetSlots().name[2], "Old");
    EXPECT_TRUE(feedback_.ScreenTexts().empty());

    requests_.SetSessionUp(true);
    // The recorder's clock is moved one millisecond past the request gap, so the throttle cannot
    // be what stops this second try.
    requests_.AdvanceClock(kRequestGapMs + 1);
    ProcessChatLine("/pet 3 Rex");
    EXPECT_EQ(GetPetSlots().name[2], "Rex");

    // The request throttle refuses a second name within 10 ms.
    feedback_.Clear();
    ProcessChatLine("/pet 3 Max");
    // Here the session is up and the pet exists, so the throttle alone keeps the name from
    // changing.
    EXPECT_EQ(GetPetSlots().name[2], "Rex");
    EXPECT_EQ(feedback_.ScreenTexts(), std::vector<std::string>{"You must wait to perform another action."});
}

// The lines run one after another without a reset, so each check builds on the state left by the
// line before it.
TEST_F(ChatCommands, LocalCommandsChangeTheClientOnly) {
    const uint8_t path = GetGameOptions().pathMovement;
    ProcessChatLine("/path toggle");
    // The toggle is compared with the value read at the start, so the test does not depend on the
    // option's default.
    EXPECT_EQ(GetGameOptions().pathMovement, path == 0 ? 1 : 0);
    EXPECT_TRUE(AreSettingsDirty());
    ProcessChatLine("/PATH ON");
    EXPECT_EQ(GetGameOptions().pathMovement, 1);
    ProcessChatLine("/path off");
    EXPECT_EQ(GetGameOptions().pathMovement, 0);
    // Switching names off first gives the toggle a known start: 0 must become 1.
    ProcessChatLine("/names off");
    EXPECT_EQ(GetGameOptions().namesOn, 0);
    ProcessChatLine("/names toggle");
    EXPECT_EQ(GetGameOptions().namesOn, 1);

    // The path commands already marked the settings as changed. Clearing the mark here means the
    // check after "/map" proves that opening the map sets it again.
    ResetSettingsState();
    ProcessChatLine("/map");
    EXPECT_TRUE(windows_.IsOpen(kMapWindow));
    EXPECT_TRUE(AreSettingsDirty());
    // Nothing has cleared the recorder since SetUp, so this covers the path, names and map lines
    // together.
    EXPECT_TRUE(requests_.Calls().empty());

    // "/get" empties the container's copy at once and keeps its title.
    PickupContents().title = "Goblin";
    PickupContents().slots[3] = ItemSlot{12, 1, 1};
    SetItemUnderPlayer(true);
    ProcessChatLine("/get");
    EXPECT_EQ(PickupContents().slots[3].itemId, 0);
    EXPECT_EQ(PickupContents().title, "Goblin");

    // The whisper waits in the prompt's text.
    ProcessChatLine("/whisper Meet me at the well");
    EXPECT_EQ(GetPendingPrompt().text, "Meet me at the well");
    // The text is kept without opening a question: the kind stays none, so the next chat line is
    // not taken as an answer to it.
    EXPECT_EQ(GetPendingPrompt().kind, kPromptNone);
}

// The first three lines each show one text and log none, and that includes the refusal of an empty
// whisper. The syntax text of "/go" and the missing pet are logged, and because the log was empty
// before, the final comparison sees just those two, in order.
TEST_F(ChatCommands, PromptsAndTargetTextsStayOffTheLogWhileRefusalsGoIntoIt) {
    ProcessChatLine("/add");
    ProcessChatLine("/whisper hi");
    ProcessChatLine("/whisper ");
    EXPECT_EQ(feedback_.ScreenTexts().size(), 3u);
    EXPECT_TRUE(feedback_.LogTexts().empty());

    ProcessChatLine("/go 1");
    ProcessChatLine("/pet 4 Rex");
    EXPECT_EQ(feedback_.LogTexts(), (std::vector<std::string>{"Go syntax: '/go <row> <col>'", "Pet not found."}));
}

// "/kick" sets a target mode beside the drop question without touching it, so both are active when
// "/str" runs. "/str" must then clear both, which is why the prompt and the target mode are each
// checked again at the end.
TEST_F(ChatCommands, ACommandLeavesAPendingQuestionUnlessItCancelsIt) {
    DropPending();
    ProcessChatLine("/help");
    EXPECT_EQ(GetPendingPrompt().kind, kPromptDrop);
    ProcessChatLine("/kick");
    EXPECT_EQ(GetPendingPrompt().kind, kPromptDrop);
    EXPECT_EQ(GetTargetMode(), 220);
    ProcessChatLine("/str");
    EXPECT_EQ(GetPendingPrompt().kind, kPromptNone);
    EXPECT_EQ(GetTargetMode(), kNone);
}
