// The development server's rules as functions over its world record: a
// pile drawn as what it holds after every change, steps refused into what
// blocks on the map and onto someone, blows only from beside the target and
// told in the text log, a created character's own levels, the level the
// form showed and a new character's statistics, goods that do not stack
// moved as one piece each by every road, goods and gold moved only as far
// as the receiving side takes them at the stack and gold caps (the rest
// staying where it was), the whole party told at
// every login, and every line the server speaks whole sentences, short
// enough for the bubble and for the place the client shows it in.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/item_conditions.h"
#include "data/item_predicates.h"
#include "data/screen_geometry.h"
#include "data/skills.h"
#include "data/sprite_frames.h"
#include "data/item_type.h"
#include "data/tile_defs.h"
#include "net/handlers/dispatcher.h"
#include "net/handlers/window_messages.h"
#include "net/message_type.h"
#include "net/world_update_record.h"
#include "state/item_list_rules.h"
#include "state/party_list.h"
#include "support/game_state_fixture.h"
#include "support/stand_in_assets.h"
#include "support/temp_folder.h"
#include "support/x_display_hold.h"
#include "tools/dev_world_ground.h"
#include "tools/local-server/account.h"
#include "tools/local-server/answers.h"
#include "tools/local-server/combat.h"
#include "tools/local-server/ground.h"
#include "tools/local-server/ground_codes.h"
#include "tools/local-server/movement.h"
#include "tools/local-server/pack.h"
#include "tools/local-server/social.h"
#include "tools/local-server/spoken_lines.h"
#include "tools/local-server/town.h"
#include "tools/local-server/trade.h"
#include "tools/local-server/world_map.h"
#include "world/fonts.h"
#include "world/render/bubble_text.h"
#include "world/render/overlay_commands.h"
#include "world/text_span.h"
#include "world/world_map_file.h"
#include "world/world_grid.h"

namespace {
constexpr uint16_t kBread = 256;
constexpr uint16_t kApplePie = 268;
constexpr uint16_t kLogs = 258;
constexpr uint16_t kWolfId = 400;
constexpr uint16_t kGrayWizardHat = 2;
// Pack rows of the player's belongings.
constexpr int kBreadRow = 2;

NetworkMessage Request(uint16_t type, const std::function<void(NetworkMessage&)>& fill) {
    NetworkMessage m(type);
    fill(m);
    return m;
}

NetworkMessage Step(uint8_t code) {
    return Request(ActionRequest, [code](NetworkMessage& m) { m.PushU8(code); });
}

// The ground picture the last world update among the messages shows on the
// player's cell: 0 for none, -1 when no update was sent.
int GroundCodeUnderPlayerIn(const std::vector<NetworkMessage>& messages) {
    for (auto it = messages.rbegin(); it != messages.rend(); ++it) {
        if (it->type != MsgWorldUpdate) continue;
        NetworkMessage copy = *it;
        const WorldUpdateRecord update = DecodeWorldUpdate(copy);
        for (const PlaneElement& item : update.groundItems)
            if (item.cell == kPlayerScreenCell) return item.code;
        return 0;
    }
    return -1;
}

struct Spoken {
    uint16_t speakerId;
    std::string text;
};

std::vector<Spoken> SpeechIn(const std::vector<NetworkMessage>& messages) {
    std::vector<Spoken> out;
    for (NetworkMessage m : messages) {
        if (m.type != MsgSpeech) continue;
        const std::string text = m.PopString();
        m.PopU8();
        out.push_back({m.PopU16(), text});
    }
    return out;
}

class DevWorldRules : public testing::Test {
protected:
    void SetUp() override {
        InitScreenCellGeometry();
        InitGroundItemImages();
        InitTileDefTable();
        NewWorld();
    }
    void TearDown() override { ClearWorldTiles(); }

    // The town as the server makes it, on an empty map, the player logged
    // in at the start.
    void NewWorld() {
        ClearWorldTiles();
        world_ = std::make_unique<DevWorld>();
        world().start = kTownStart;
        world().player.at = kTownStart;
        world().player.name = "Tester";
        world().player.connection = 1;
        GivePlayerBelongings(world().player);
        PopulateTown(world(), kTownStart);
        // Nobody wanders off while a test looks.
        for (Being& being : world().beings) being.wander = 0;
    }
    DevWorld& world() { return *world_; }
    WorldCell Beside(int dRow, int dCol) { return {world().player.at.row + dRow, world().player.at.col + dCol}; }
    void MovePlayerTo(WorldCell at) { world().player.at = at; }

    std::unique_ptr<DevWorld> world_;
};
}  // namespace

// Each case: what is done on a cell, and what the pile there must show
// after the last step, in the world update that step sent.
TEST_F(DevWorldRules, APileIsDrawnAsWhatItHoldsAfterEveryChange) {
    struct Case {
        const char* what;
        WorldCell at;
        std::function<std::vector<NetworkMessage>(DevWorld&)> steps;
        int shown;  // the ground code on the cell afterwards; 0 none
    };
    const WorldCell open{kTownStart.row + 1, kTownStart.col + 1};
    const WorldCell logs{kTownStart.row - 1, kTownStart.col - 2};
    const Case cases[] = {
        {"a gold piece, then a loaf on it, and the gold taken", open,
         [](DevWorld& w) {
             AnswerDropGold(w, 1);
             AnswerDrop(w, kBreadRow, 1);
             return AnswerTake(w, 0, 1);
         },
         GroundCodeOf(kBread)},
        {"the gold taken from the pouch at the start", kTownStart, [](DevWorld& w) { return AnswerTake(w, 0, 25); },
         GroundCodeOf(kApplePie)},
        {"the pies taken from the pouch at the start", kTownStart,
         [](DevWorld& w) { return AnswerTake(w, 1, 2); }, GroundCodeOf(0)},
        {"gold dropped on the logs, then taken again", logs,
         [](DevWorld& w) {
             AnswerDropGold(w, 3);
             return AnswerTake(w, 0, 3);
         },
         GroundCodeOf(kLogs)},
        {"gold dropped on the logs", logs, [](DevWorld& w) { return AnswerDropGold(w, 3); }, GroundCodeOf(0)},
        {"a loaf dropped on the pouch", kTownStart, [](DevWorld& w) { return AnswerDrop(w, kBreadRow, 1); },
         GroundCodeOf(0)},
        {"the pouch emptied by Get All", kTownStart, [](DevWorld& w) { return AnswerTakeAll(w); }, 0},
        {"the loaf alone, taken row by row", open,
         [](DevWorld& w) {
             AnswerDrop(w, kBreadRow, 2);
             AnswerTake(w, 1, 1);
             return AnswerTake(w, 1, 1);
         },
         0},
    };
    for (const Case& c : cases) {
        NewWorld();
        MovePlayerTo(c.at);
        const std::vector<NetworkMessage> answer = c.steps(world());
        EXPECT_EQ(GroundCodeUnderPlayerIn(answer), c.shown) << c.what;
        const GroundPile* pile = PileAt(world(), c.at);
        EXPECT_EQ(pile != nullptr ? PileGroundCode(*pile) : 0, c.shown) << c.what;
    }
}

TEST_F(DevWorldRules, AStepIntoWhatBlocksOrOntoSomeoneIsRefusedWithoutAnAnswer) {
    struct Case {
        const char* what;
        std::function<void(DevWorld&, WorldCell)> put;  // onto the cell one step on
        bool moves;
    };
    const auto tile = [](uint16_t id) {
        return [id](DevWorld&, WorldCell at) { SetWorldTile(at.row, at.col, id); };
    };
    const auto being = [](uint16_t creatureId) {
        return [creatureId](DevWorld& w, WorldCell at) { FindBeing(w, creatureId)->at = at; };
    };
    const Case cases[] = {
        {"a house wall", tile(597), false},
        {"a tree", tile(359), false},
        {"a rock", tile(536), false},
        {"a table", tile(628), false},
        {"a closed door", tile(633), true},
        {"a house floor", tile(608), true},
        {"grass", tile(256), true},
        {"the shop keeper", being(300), false},
        {"Mira", being(kMiraId), false},
        {"the guard", being(310), false},
        {"the wolf", being(kWolfId), false},
        {"the wolf's corpse", [](DevWorld& w, WorldCell at) {
             Being* wolf = FindBeing(w, kWolfId);
             wolf->at = at;
             wolf->alive = false;
         }, true},
    };
    // Step code 4 goes one column on; the player starts where nothing is
    // near.
    const WorldCell from{kTownStart.row + 40, kTownStart.col + 40};
    for (const Case& c : cases) {
        NewWorld();
        MovePlayerTo(from);
        const WorldCell next{from.row, from.col + 1};
        c.put(world(), next);
        const std::vector<NetworkMessage> answer = AnswerRequest(world(), 1, Step(4));
        if (c.moves) {
            EXPECT_EQ(world().player.at, next) << c.what;
            EXPECT_EQ(answer.size(), 1u) << c.what;
        } else {
            EXPECT_EQ(world().player.at, from) << c.what;
            // The client moved nothing: no update to set it right.
            EXPECT_TRUE(answer.empty()) << c.what;
        }
        ClearWorldTiles();
    }
}

// A walk to a cell behind a wall goes around its end; a walk into a wall
// stops before it, and ends.
TEST_F(DevWorldRules, AWalkGoesAroundAWallAndEndsAtOneItCannotPass) {
    const WorldCell from{kTownStart.row + 40, kTownStart.col + 40};
    MovePlayerTo(from);
    // A wall three cells long across the way, one column on.
    for (int dRow = -1; dRow <= 1; ++dRow) SetWorldTile(from.row + dRow, from.col + 1, 597);
    int64_t now = 0;
    const auto walk = [&](WorldCell to, int mostTicks) {
        WalkPlayerTo(world(), to);
        for (int tick = 0; tick < mostTicks && world().player.walking; ++tick) {
            now += 1000;
            AdvanceMovement(world(), now);
            EXPECT_FALSE(IsBlockedOnTheMap(world().player.at)) << "inside the wall";
        }
    };
    walk({from.row + 1, from.col + 3}, 20);
    EXPECT_EQ(world().player.at, (WorldCell{from.row + 1, from.col + 3}));
    EXPECT_FALSE(world().player.walking);

    MovePlayerTo(from);
    // Walled in on the side it heads for: the walk ends where it stands.
    for (int dRow = -3; dRow <= 3; ++dRow) SetWorldTile(from.row + dRow, from.col + 1, 597);
    walk({from.row, from.col + 5}, 40);
    EXPECT_EQ(world().player.at, from);
    EXPECT_FALSE(world().player.walking);
}

TEST_F(DevWorldRules, BlowsLandOnlyFromBesideTheTargetAndEachIsTold) {
    Being& wolf = *FindBeing(world(), kWolfId);
    wolf.hp = wolf.maxHp = 200;  // more than eight blows take
    const int fullHealth = wolf.hp;
    int64_t now = WorldNowMs();
    const auto fight = [&](int ticks) {
        std::vector<NetworkMessage> said;
        for (int tick = 0; tick < ticks; ++tick) AdvanceFight(world(), now += 1000, said);
        return said;
    };
    const auto gameEvents = [](const std::vector<NetworkMessage>& said) {
        std::vector<int> codes;
        for (NetworkMessage m : said)
            if (m.type == MsgGameEvent) codes.push_back(m.PopU8());
        return codes;
    };
    // Two cells off, on every side: no blow, and the player is told once.
    for (const WorldCell off : {Beside(2, 0), Beside(-2, 2), Beside(0, -2), Beside(2, 1)}) {
        wolf.at = off;
        AnswerAttack(world(), kWolfId);
        const std::vector<NetworkMessage> said = fight(3);
        EXPECT_EQ(wolf.hp, fullHealth);
        EXPECT_EQ(gameEvents(said), std::vector<int>{78});  // "That creature is too far away."
        EXPECT_TRUE(SpeechIn(said).empty());
    }
    // Beside it, on each of the eight sides: a blow lands and is told.
    int health = fullHealth;
    for (int dRow = -1; dRow <= 1; ++dRow)
        for (int dCol = -1; dCol <= 1; ++dCol) {
            if ((dRow == 0 && dCol == 0) || !wolf.alive) continue;
            wolf.at = Beside(dRow, dCol);
            const std::vector<NetworkMessage> said = fight(1);
            health -= std::min(health, int(kBlowDamage));
            EXPECT_EQ(wolf.hp, health) << dRow << ", " << dCol;
            const std::vector<Spoken> lines = SpeechIn(said);
            ASSERT_FALSE(lines.empty());
            EXPECT_EQ(lines.front().speakerId, 0);  // a system line of the text log
            EXPECT_EQ(lines.front().text, "You hit the Wolf for 12 damage.");
            EXPECT_TRUE(gameEvents(said).empty());
        }
    // Until it dies, which is told too.
    std::vector<Spoken> last;
    for (int blow = 0; blow < 20 && wolf.alive; ++blow) last = SpeechIn(fight(1));
    EXPECT_FALSE(wolf.alive);
    ASSERT_FALSE(last.empty());
    EXPECT_EQ(last.back().text, "The Wolf dies.");
}

// A beast that dies on a pile leaves its corpse there holding what the pile
// held, first, and then its loot: nothing dropped on the cell is lost.
TEST_F(DevWorldRules, ABeastThatDiesOnAPileLeavesACorpseHoldingThePileAndItsLoot) {
    const WorldCell open{kTownStart.row + 1, kTownStart.col + 1};
    MovePlayerTo(open);
    AnswerDropGold(world(), 3);
    AnswerDrop(world(), kBreadRow, 2);
    MovePlayerTo(kTownStart);
    Being& wolf = *FindBeing(world(), kWolfId);
    wolf.at = open;  // beside the player
    wolf.hp = 1;
    AnswerAttack(world(), kWolfId);
    std::vector<NetworkMessage> said;
    AdvanceFight(world(), WorldNowMs() + 1000, said);
    ASSERT_FALSE(wolf.alive);

    int piles = 0;
    for (const GroundPile& pile : world().piles) piles += pile.at == open;
    EXPECT_EQ(piles, 1);
    const GroundPile* corpse = PileAt(world(), open);
    ASSERT_NE(corpse, nullptr);
    EXPECT_EQ(corpse->title, "Wolf");
    EXPECT_EQ(PileGroundCode(*corpse), kCorpseGroundCode);
    EXPECT_EQ(ReadGoldSlot(corpse->items[0]), 3u + 12u);  // the gold dropped and the wolf's
    EXPECT_EQ(corpse->items[kFirstItemRow].itemId, kBread);
    EXPECT_EQ(corpse->items[kFirstItemRow].count, 2);
    EXPECT_EQ(corpse->items[kFirstItemRow + 1].itemId, 261);  // the wolf's steaks
    EXPECT_EQ(corpse->items[kFirstItemRow + 2].itemId, 0);
}

TEST_F(DevWorldRules, ACreatedCharacterLogsInWithTheLevelsChosenOnTheForm) {
    std::vector<uint8_t> levels(kSkillIdCount, 1);
    levels[0] = 4;  // Melee
    levels[3] = 3;
    levels[17] = 4;
    levels[20] = 2;
    const NetworkMessage create = Request(CreateCharacterRequest, [&](NetworkMessage& m) {
        m.PushString("Newcomer");
        m.PushString("first1");
        m.PushString("new@example.org");
        m.PushU8(4);  // Ranger
        m.PushU8(1);
        m.PushByteArray(levels);
    });
    ASSERT_EQ(AnswerRequest(world(), 1, create).size(), 1u);
    const auto skillsAtLogin = [&](const std::string& name) {
        for (NetworkMessage m : AnswerLogin(world(), 1, name))
            if (m.type == MsgSkillLevels) return m.PopByteArray();
        return std::vector<uint8_t>{};
    };
    EXPECT_EQ(skillsAtLogin("newcomer"), levels);
    EXPECT_EQ(world().player.classId, 4);
    // Any other account keeps the levels of an old hand.
    EXPECT_NE(skillsAtLogin("Someone"), levels);
}

// Each case: the class and the skills raised on the form (all ten points
// spent), and the level the form's class line shows for them: each class
// skill scores 0 at level 1, 100 at 2, 300 at 3 and 700 at 4, and their
// average makes level 1 up to 100, 2 up to 200, 3 up to 400, else 4.
TEST_F(DevWorldRules, ACreatedCharacterLogsInAtTheLevelTheFormShowedWithTheStatisticsOfANewOne) {
    struct Case {
        const char* what;
        uint8_t classId;
        std::vector<std::pair<int, uint8_t>> raised;  // {skill id, level}
        int level;
    };
    const Case cases[] = {
        {"a Ranger with Archery, Special/Ranger and Tracking at 4", 4, {{3, 4}, {24, 4}, {30, 4}, {9, 2}}, 4},
        {"a Cleric with its three skills at 3", 1, {{0, 3}, {13, 3}, {16, 3}, {4, 4}, {5, 2}}, 3},
        {"a Rogue with Anatomy at 4 and Special/Rogue at 2", 5, {{2, 4}, {25, 2}, {10, 4}, {11, 4}}, 3},
        {"a Druid at 2, 3 and 2", 2, {{1, 2}, {14, 3}, {28, 2}, {5, 4}, {8, 4}}, 2},
        {"a Wizard whose class skills average 100", 6, {{7, 2}, {15, 2}, {16, 2}, {5, 4}, {8, 4}, {18, 2}}, 1},
        {"a Fighter with no class skill raised", 3, {{4, 4}, {5, 4}, {8, 4}, {12, 2}}, 1},
    };
    BuildItemTypeTable();
    const auto statsAtLogin = [&](const std::string& name) {
        for (NetworkMessage m : AnswerLogin(world(), 1, name)) {
            if (m.type != MsgWorldUpdate) continue;
            return DecodeWorldUpdate(m).stats;
        }
        return std::array<uint8_t, kPlayerStatCount>{};
    };
    const auto identifiedLevel = [&] {
        NetworkMessage m = AnswerIdentify(world(), 1).at(0);
        return DecodeIdentificationResult(m).level;
    };
    const std::array<uint8_t, kPlayerStatCount> oldHand = statsAtLogin("Someone");
    EXPECT_EQ(oldHand[14], 12) << "an account not made on the form";
    for (const Case& c : cases) {
        NewWorld();
        std::vector<uint8_t> levels(kSkillIdCount, 1);
        for (const auto& [skill, level] : c.raised) levels[size_t(skill)] = level;
        const NetworkMessage create = Request(CreateCharacterRequest, [&](NetworkMessage& m) {
            m.PushString("Newcomer");
            m.PushString("first1");
            m.PushString("new@example.org");
            m.PushU8(c.classId);
            m.PushU8(2);
            m.PushByteArray(levels);
        });
        ASSERT_EQ(AnswerRequest(world(), 1, create).size(), 1u) << c.what;
        const std::array<uint8_t, kPlayerStatCount> stats = statsAtLogin("Newcomer");
        EXPECT_EQ(stats[14], c.level) << c.what;
        EXPECT_EQ(stats[15], c.classId) << c.what;
        EXPECT_EQ(identifiedLevel(), c.level) << c.what;
        // Strength, dexterity and intelligence of its own, none of them on
        // the move yet, and the pack it starts with not too heavy to walk.
        EXPECT_NE((std::array{stats[0], stats[1], stats[2]}), (std::array{oldHand[0], oldHand[1], oldHand[2]})) << c.what;
        EXPECT_EQ((std::array{stats[3], stats[4], stats[5]}), (std::array<uint8_t, 3>{})) << c.what;
        PlayerInventory() = world().player.pack;
        EXPECT_LE(CarriedWeight(), 18 * stats[0]) << c.what;
    }
    ClearPlayerInventory();
}

// The client keeps its party across a reconnect: every login tells it the
// party of this run of the server, an empty one after a restart, whatever
// the client kept.
TEST_F(DevWorldRules, EveryLoginTellsTheClientTheWholePartyOfThisRunOfTheServer) {
    // The names the client lists once the login's party messages have gone
    // through its handler, after it kept a party of three from before.
    const auto listedAfterLogin = [&] {
        ClearPartyList();
        GetPartyList()[0].name = "Tester";
        GetPartyList()[1].name = "Mira";
        GetPartyList()[kPartySlotCount - 1].name = "Someone";
        for (NetworkMessage m : AnswerLogin(world(), 1, "Tester"))
            if (m.type == MsgPartyMember) nw_DispatchMessage(m);
        std::vector<std::string> names;
        for (const PartyMember& member : GetPartyList())
            if (!member.name.empty()) names.push_back(member.name);
        return names;
    };
    EXPECT_EQ(listedAfterLogin(), std::vector<std::string>{}) << "a server just started";
    AnswerPartyAdd(world(), "mira");
    EXPECT_EQ(listedAfterLogin(), (std::vector<std::string>{"Tester", "Mira"})) << "Mira joined in this run";
    ClearPartyList();
}

// What the server says itself starts with a capital letter, also where it
// begins with a name the client sent lower-cased.
TEST_F(DevWorldRules, RemovingSomeoneNotInThePartyIsToldInALineStartingWithACapital) {
    const std::vector<Spoken> said = SpeechIn(AnswerPartyRemove(world(), "mira"));
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0].speakerId, 0);
    EXPECT_EQ(said[0].text, "Mira is not in your party.");
}

TEST(DevWorldSpokenLines, ATextIsBrokenAtBlanksIntoLinesOfTheLongestLength) {
    const std::string line(kMostSpokenLineCodePoints, 'a');
    const std::string word(kMostSpokenLineCodePoints - 5, 'b');
    const std::string umlauts = [] {
        std::string s;
        for (std::size_t i = 0; i < kMostSpokenLineCodePoints + 3; ++i) s += "\xC3\xA4";
        return s;
    }();
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"", {}},
        {"   ", {}},
        {"Short and sweet.", {"Short and sweet."}},
        {line, {line}},
        {line + " end", {line, "end"}},
        {"one two " + word, {"one two", word}},
        {word + " " + word, {word, word}},
        {line + "cut", {line, "cut"}},  // a word longer than a line
        {umlauts, {umlauts.substr(0, 2 * kMostSpokenLineCodePoints), "\xC3\xA4\xC3\xA4\xC3\xA4"}},
    };
    for (const Case& c : cases) EXPECT_EQ(SpokenLines(c.text), c.lines) << c.text;
}

// A text of sentences is broken only where a sentence ends: each line holds
// as many whole sentences as fit, and a sentence too long for a line is
// broken at its blanks, alone on its lines.
TEST(DevWorldSpokenLines, ATextOfSentencesIsBrokenOnlyAtSentenceEnds) {
    const std::string half(kMostSpokenLineCodePoints / 2 - 2, 'a');  // two, with full stops and a blank, fit a line
    const std::string most(kMostSpokenLineCodePoints - 1, 'b');      // with its full stop, a line
    const std::string word(kMostSpokenLineCodePoints - 5, 'c');
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"Press Enter to type a line (the chat line starts in hotkey mode). Walk by clicking.",
         {"Press Enter to type a line (the chat line starts in", "hotkey mode).", "Walk by clicking."}},
        {half + ". " + half + ". " + half + ".", {half + ". " + half + ".", half + "."}},
        {half + "! " + half + "? " + most + ".", {half + "! " + half + "?", most + "."}},
        {most + ". Next.", {most + ".", "Next."}},
        {"Done. " + word + " " + word + ". End.", {"Done.", word, word + ".", "End."}},
        // No end but at a blank or the text's end: not inside a name or a number.
        {"See Options > Keypad Control. It costs 1.5 gold (in coins). \"Then...\"  More!",
         {"See Options > Keypad Control.", "It costs 1.5 gold (in coins). \"Then...\" More!"}},
        {"  Spaced.   Out.  ", {"Spaced. Out."}},
    };
    for (const Case& c : cases) EXPECT_EQ(SpokenLines(c.text), c.lines) << c.text;
}

// The house the building answer stamps, from the default start, is the one
// the stand-in world map already has east of the start: stamping it again
// changes no tile, so no wall of it is drawn twice.
TEST_F(DevWorldRules, TheHouseTheServerStampsStandsWhereTheStandInMapHasItAlready) {
    TempWorkingFolder folder;
    ASSERT_TRUE(WriteStandInAssets(folder.Path()));
    ASSERT_TRUE(LoadWorldMap());
    const WorldCell house = HouseCell(kTownStart);
    const auto tilesAround = [&house] {
        std::vector<uint16_t> tiles;
        for (int row = house.row - 4; row < house.row + 16; ++row)
            for (int col = house.col - 4; col < house.col + 16; ++col) tiles.push_back(GetWorldTile(row, col));
        return tiles;
    };
    const std::vector<uint16_t> before = tilesAround();
    ASSERT_TRUE(LoadServerWorldMap(kTownStart, folder.Path()));  // read again and stamped
    const std::vector<uint16_t> after = tilesAround();
    EXPECT_TRUE(before == after) << "the stamp moved walls of the map's own house";
}

// A line ends where a sentence does: at a full stop, an exclamation or a
// question mark, with any closing bracket or quote after it.
bool EndsAtASentenceEnd(const std::string& line) {
    std::size_t end = line.size();
    while (end > 0 && (line[end - 1] == ')' || line[end - 1] == '"')) --end;
    return end > 0 && std::string_view(".!?").find(line[end - 1]) != std::string_view::npos;
}

// Every line of the development world, from a speaker in its bubble and
// from the system among the message lines, measured with the client's own
// fonts at their sizes in the stand-in assets: each is whole sentences, and
// none is wider than the bubble, nor a system line than its message line.
// The lines come from every answer that speaks, in every place that changes
// what is said (beside each keeper, with gold and without, a full pack or
// not), and from the fight and the lines that wait their turn.
TEST_F(DevWorldRules, EveryLineTheServerSpeaksIsWholeSentencesThatFitTheBubble) {
    // The fonts' glyphs are drawn into textures.
    if (!HoldXDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    TempWorkingFolder folder;
    ASSERT_TRUE(WriteStandInAssets(folder.Path()));
    ASSERT_TRUE(LoadFonts());
    std::vector<NetworkMessage> all;
    const auto add = [&](std::vector<NetworkMessage> more) {
        for (NetworkMessage& m : more) all.push_back(std::move(m));
    };
    const auto giveMira = [&](int row) {
        add(AnswerRequest(world(), 1, Request(GiveItemRequest, [row](NetworkMessage& m) {
                              m.PushU16(kMiraId);
                              m.PushU8(uint8_t(row));
                              m.PushU16(1);
                              m.PushU32(0);
                          })));
    };
    // Rich, rich with a full pack, penniless, each in a world of its own.
    struct Purse {
        uint32_t gold;
        bool fullPack;
    };
    for (const Purse purse : {Purse{kGoldCap, false}, Purse{kGoldCap, true}, Purse{0, true}}) {
        NewWorld();
        // A name as long as the creation form takes (13 code points).
        world().player.name = "Maximilianaus";
        add(AnswerLogin(world(), 1, world().player.name));
        add(AnswerHelp());
        WriteGoldSlot(world().player.pack[0], purse.gold);
        if (purse.fullPack)
            for (int row = kFirstItemRow; row <= kLastItemRow; ++row)
                if (world().player.pack[row].itemId == 0) world().player.pack[row] = ItemSlot{263, 1, uint8_t(row)};
        for (const Being& keeper : std::vector<Being>(world().beings)) {
            if (keeper.service == Service::kNone) continue;
            world().greeted = Service::kNone;
            MovePlayerTo({keeper.at.row + 1, keeper.at.col});
            add(GreetingOnArrival(world()));
            add(AnswerTraderOffer(world()));
            add(AnswerBuy(world(), kBread, 60000));
            add(AnswerBuy(world(), 259, 1));  // a bandage, of which the pack holds none
            add(AnswerBuy(world(), 9999, 1));
            add(AnswerSell(world(), 7, 1));
            add(AnswerDeposit(world(), 38, 1));
            add(AnswerRingTrade(world(), 2, kBread));
            // Bank transfers: to Mira, to a keeper, of the gold, of a row
            // that is not the account's.
            add(AnswerTransfer(world(), kMiraId, 1, 2, 263));
            add(AnswerTransfer(world(), keeper.creatureId, 1, 2, 263));
            add(AnswerTransfer(world(), kMiraId, 0, kGoldCap, 0));
            add(AnswerTransfer(world(), kMiraId, 0, 1, 0));
            add(AnswerTransfer(world(), kMiraId, 5, 1, 999));
            for (int skill = 0; skill < kSkillIdCount; ++skill) add(AnswerForetelling(world(), skill));
        }
        MovePlayerTo(kTownStart);
        giveMira(kBreadRow);
        add(AnswerWhisper(world(), kMiraId, "A few words."));  // the player's own words, echoed
        add(AnswerWhisper(world(), 300, "Hello."));
        add(AnswerPartyAdd(world(), "mira"));
        add(AnswerPartyAdd(world(), "Bartholomewus"));
        add(AnswerPartyRemove(world(), "Bartholomewus"));
        add(AnswerPartyRemove(world(), "mira"));
        add(AnswerPetName(world(), 9, "Rex"));
        for (const Being& being : std::vector<Being>(world().beings)) add(AnswerAttack(world(), being.creatureId));
    }
    // A fight from afar and from beside, to a death.
    Being& wolf = *FindBeing(world(), kWolfId);
    MovePlayerTo({wolf.at.row + 3, wolf.at.col});
    AnswerAttack(world(), kWolfId);
    int64_t now = WorldNowMs();
    for (int tick = 0; tick < 4; ++tick) AdvanceFight(world(), now += 1000, all);
    MovePlayerTo({wolf.at.row + 1, wolf.at.col});
    for (int tick = 0; tick < 20 && wolf.alive; ++tick) AdvanceFight(world(), now += 1000, all);
    // The lines that wait their turn.
    while (auto line = DueSpeech(world(), now += kSpeechLineGapMs)) all.push_back(*line);

    const std::vector<Spoken> spoken = SpeechIn(all);
    ASSERT_GT(spoken.size(), 60u);
    // A message line starts 3 units into the game area, its backdrop 2 units
    // before the text, and ends 2 units after the text.
    const float messageRoom = float(kGameAreaSize) - 5;
    GlyphTable& bubbleGlyphs = GetOverlaySeams().glyphs(TextRole::kBubble, GetBubbleFontSize());
    GlyphTable& messageGlyphs = GetOverlaySeams().glyphs(TextRole::kMessage, GetMessageFontSize());
    std::set<std::string> texts;
    int speakers = 0;
    for (const Spoken& line : spoken) {
        const bool system = line.speakerId == 0;
        speakers += system ? 0 : 1;
        texts.insert(line.text);
        const char* what = system ? "system line" : "speech";
        EXPECT_TRUE(EndsAtASentenceEnd(line.text)) << what << " \"" << line.text << "\"";
        const TextBounds bubble = MeasureText(bubbleGlyphs, line.text);
        EXPECT_LE(bubble.left + bubble.width, kMostKeptInsideBubbleWidth) << what << " \"" << line.text << "\"";
        if (!system) continue;
        const TextBounds message = MeasureText(messageGlyphs, line.text);
        EXPECT_LE(message.left + message.width, messageRoom) << what << " \"" << line.text << "\"";
    }
    EXPECT_GE(speakers, 8);  // the four greetings in more than one line, Mira's answers
    // Every kind of answer took part.
    for (const char* text : {"Welcome to the development world.", "Thank you, Maximilianaus!",
                             "The shop keeper says: you cannot pay for that.", "The shop keeper says: your pack is full.",
                             "The foreteller says: my sight is not free.", "The Wolf dies."})
        EXPECT_EQ(texts.count(text), 1u) << text;
}

// Each road that moves goods, with a katana (a weapon, which never stacks:
// its count is its condition) and with bread (which stacks): a piece that
// does not stack keeps a row of its own and its condition wherever it goes,
// and is paid for as one piece.
TEST_F(DevWorldRules, GoodsThatDoNotStackMoveAsOnePieceEachByEveryRoad) {
    BuildItemRules();
    constexpr uint16_t kKatana = 1;
    constexpr int kKatanaRow = 1;
    const auto rowsOf = [](const ItemSlotList& list, uint16_t itemId) {
        std::vector<ItemSlot> rows;
        for (int slot = kFirstItemRow; slot <= kLastItemRow; ++slot)
            if (list[slot].itemId == itemId) rows.push_back(list[slot]);
        return rows;
    };
    const auto rowOf = [](const ItemSlotList& list, uint16_t itemId) {
        for (int slot = kFirstItemRow; slot <= kLastItemRow; ++slot)
            if (list[slot].itemId == itemId) return slot;
        return -1;
    };
    const WorldCell shop = Beside(-2, -2), bank = Beside(-2, 2), rings = Beside(2, 2);
    ItemSlotList& pack = world().player.pack;

    // Bought: a second row, in the condition the list names, for its price.
    MovePlayerTo(shop);
    WriteGoldSlot(pack[0], 620);
    AnswerBuy(world(), kKatana, 1);
    ASSERT_EQ(rowsOf(pack, kKatana).size(), 2u);
    EXPECT_EQ(rowsOf(pack, kKatana)[0].count, 100);
    EXPECT_EQ(rowsOf(pack, kKatana)[1].count, NewItemCondition(kKatana));
    EXPECT_EQ(ReadGoldSlot(pack[0]), 220u);
    // Sold: one piece at the price of one, whatever its condition.
    AnswerSell(world(), kKatanaRow, 1);
    EXPECT_EQ(rowsOf(pack, kKatana).size(), 1u);
    EXPECT_EQ(ReadGoldSlot(pack[0]), 370u);

    // Deposited and withdrawn: the same piece, beside what the bank holds.
    MovePlayerTo(bank);
    const int bought = rowOf(pack, kKatana);
    AnswerDeposit(world(), bought, 1);
    EXPECT_TRUE(rowsOf(pack, kKatana).empty());
    ASSERT_EQ(rowsOf(world().player.bank, kKatana).size(), 1u);
    EXPECT_EQ(rowsOf(world().player.bank, kKatana)[0].count, NewItemCondition(kKatana));
    EXPECT_EQ(rowsOf(world().player.bank, kGrayWizardHat).size(), 1u);
    EXPECT_EQ(rowsOf(world().player.bank, kGrayWizardHat)[0].count, 1) << "one hat, which stacks";
    AnswerWithdraw(world(), rowOf(world().player.bank, kKatana), 1);
    ASSERT_EQ(rowsOf(pack, kKatana).size(), 1u);
    EXPECT_EQ(rowsOf(pack, kKatana)[0].count, NewItemCondition(kKatana));

    // A whole ring for a broken one: a new piece, in a new one's condition.
    MovePlayerTo(rings);
    ASSERT_FALSE(IsStackable(946));
    AnswerRingTrade(world(), 7, 591);
    ASSERT_EQ(rowsOf(pack, 946).size(), 1u);
    EXPECT_EQ(rowsOf(pack, 946)[0].count, NewItemCondition(946));

    // Dropped and taken again: one piece on the ground, in its condition.
    AnswerDrop(world(), rowOf(pack, kKatana), 1);
    const GroundPile* pile = PileAt(world(), world().player.at);
    ASSERT_NE(pile, nullptr);
    ASSERT_EQ(rowsOf(pile->items, kKatana).size(), 1u);
    EXPECT_EQ(rowsOf(pile->items, kKatana)[0].count, NewItemCondition(kKatana));
    AnswerTake(world(), rowOf(pile->items, kKatana), 1);
    ASSERT_EQ(rowsOf(pack, kKatana).size(), 1u);
    EXPECT_EQ(rowsOf(pack, kKatana)[0].count, NewItemCondition(kKatana));

    // Loaves dropped on a cell whose pile holds loaves join their stack.
    AnswerDrop(world(), kBreadRow, 2);
    AnswerDrop(world(), kBreadRow, 1);
    pile = PileAt(world(), world().player.at);
    ASSERT_NE(pile, nullptr);
    ASSERT_EQ(rowsOf(pile->items, kBread).size(), 1u);
    EXPECT_EQ(rowsOf(pile->items, kBread)[0].count, 3);
}

TEST_F(DevWorldRules, APurchaseThePackHasNoRoomForTakesNoGoldAndSaysWhy) {
    BuildItemRules();
    ItemSlotList& pack = world().player.pack;
    // Every free row holds a chain breast, which does not stack, and the
    // loaves are one short of the most a stack holds.
    for (int slot = kFirstItemRow; slot <= kLastItemRow; ++slot)
        if (pack[slot].itemId == 0) pack[slot] = ItemSlot{58, 90, uint8_t(slot)};
    pack[kBreadRow].count = kStackLimit - 1;
    WriteGoldSlot(pack[0], 1000);
    const ItemSlotList before = pack;
    MovePlayerTo(Beside(-2, -2));  // beside the shop keeper
    struct Case {
        const char* what;
        uint16_t itemId;
        uint16_t count;
        const char* line;
    };
    const Case cases[] = {
        {"a katana, which needs a row of its own", 1, 1, "The shop keeper says: your pack is full."},
        {"boots, which stack but have no row", 69, 1, "The shop keeper says: your pack is full."},
        {"two loaves, past the stack's most", kBread, 2, "The shop keeper says: you cannot carry that many."},
    };
    for (const Case& c : cases) {
        const std::vector<Spoken> said = SpeechIn(AnswerBuy(world(), c.itemId, c.count));
        ASSERT_EQ(said.size(), 1u) << c.what;
        EXPECT_EQ(said[0].text, c.line) << c.what;
        EXPECT_EQ(ReadGoldSlot(pack[0]), 1000u) << c.what;
        EXPECT_EQ(InventoryChecksum(pack), InventoryChecksum(before)) << c.what;
    }
    // One loaf more fills the stack: room for it.
    AnswerBuy(world(), kBread, 1);
    EXPECT_EQ(ReadGoldSlot(pack[0]), 997u);
    EXPECT_EQ(pack[kBreadRow].count, kStackLimit);
}

// Each road that moves goods or gold, where the receiving side holds all but
// ten of the most it may (a stack at the client's cap, gold at its cap) and
// 25 are moved: it takes ten, and the other fifteen stay where they were.
TEST_F(DevWorldRules, GoodsAndGoldMoveOnlyAsFarAsTheReceivingSideTakesThem) {
    BuildItemRules();
    constexpr int kLogsRow = 4;
    constexpr int kBankBreadRow = 3;
    constexpr uint32_t kNearStack = kStackLimit - 10;
    constexpr uint32_t kNearGold = kGoldCap - 10;
    using Count = std::function<uint32_t(DevWorld&)>;
    const auto bread = [](const ItemSlotList& list) {
        uint32_t count = 0;
        for (int slot = kFirstItemRow; slot <= kLastItemRow; ++slot)
            if (list[slot].itemId == kBread) count += list[slot].count;
        return count;
    };
    // What lies on the player's cell; nothing once the pile is gone.
    const auto onTheGround = [](DevWorld& d) {
        const GroundPile* pile = PileAt(d, d.player.at);
        return pile != nullptr ? pile->items : ItemSlotList{};
    };
    const Count packBread = [&](DevWorld& d) { return bread(d.player.pack); };
    const Count bankBread = [&](DevWorld& d) { return bread(d.player.bank); };
    const Count pileBread = [&](DevWorld& d) { return bread(onTheGround(d)); };
    const Count packGold = [](DevWorld& d) { return ReadGoldSlot(d.player.pack[0]); };
    const Count bankGold = [](DevWorld& d) { return ReadGoldSlot(d.player.bank[0]); };
    const Count pileGold = [&](DevWorld& d) { return ReadGoldSlot(onTheGround(d)[0]); };
    const Count packLogs = [](DevWorld& d) { return uint32_t(d.player.pack[kLogsRow].count); };
    const WorldCell here{0, 0}, bank{-2, 2}, shop{-2, -2};
    struct Case {
        const char* what;
        WorldCell where;  // from the start
        // Before the road: bread, then gold, on the ground (at the player's
        // cell), in the pack and in the bank.
        uint32_t pileBread, packBread, bankBread, pileGold, packGold, bankGold;
        std::function<void(DevWorld&)> road;
        Count source, receiver;
        uint32_t most;  // what the receiver holds at most
    };
    const Case cases[] = {
        {"bread taken from the ground", here, 25, kNearStack, 0, 0, 120, 500,
         [](DevWorld& d) { AnswerTake(d, 1, 25); }, pileBread, packBread, kStackLimit},
        {"bread taken by Get All", here, 25, kNearStack, 0, 0, 120, 500, [](DevWorld& d) { AnswerTakeAll(d); },
         pileBread, packBread, kStackLimit},
        {"bread dropped", here, kNearStack, 25, 0, 0, 120, 500, [](DevWorld& d) { AnswerDrop(d, kBreadRow, 25); },
         packBread, pileBread, kStackLimit},
        {"bread deposited", bank, 0, 25, kNearStack, 0, 120, 500,
         [](DevWorld& d) { AnswerDeposit(d, kBreadRow, 25); }, packBread, bankBread, kStackLimit},
        {"bread withdrawn", bank, 0, kNearStack, 25, 0, 120, 500,
         [](DevWorld& d) { AnswerWithdraw(d, kBankBreadRow, 25); }, bankBread, packBread, kStackLimit},
        {"gold taken from the ground", here, 0, 5, 0, 25, kNearGold, 500, [](DevWorld& d) { AnswerTake(d, 0, 25); },
         pileGold, packGold, kGoldCap},
        {"gold taken by Get All", here, 0, 5, 0, 25, kNearGold, 500, [](DevWorld& d) { AnswerTakeAll(d); },
         pileGold, packGold, kGoldCap},
        {"gold dropped", here, 0, 5, 0, kNearGold, 25, 500, [](DevWorld& d) { AnswerDropGold(d, 25); }, packGold,
         pileGold, kGoldCap},
        {"gold deposited", bank, 0, 5, 0, 0, 25, kNearGold, [](DevWorld& d) { AnswerDepositGold(d, 25); }, packGold,
         bankGold, kGoldCap},
        {"gold withdrawn", bank, 0, 5, 0, 0, kNearGold, 25, [](DevWorld& d) { AnswerWithdraw(d, 0, 25); }, bankGold,
         packGold, kGoldCap},
        // Of the 20 logs, at two gold each, five are paid for; the others stay.
        {"logs sold", shop, 0, 5, 0, 0, kNearGold, 500, [](DevWorld& d) { AnswerSell(d, kLogsRow, 25); }, packLogs,
         packGold, kGoldCap},
    };
    for (const Case& c : cases) {
        NewWorld();
        world().piles.clear();
        MovePlayerTo(Beside(c.where.row, c.where.col));
        ItemSlotList& pack = world().player.pack;
        pack[kBreadRow].count = uint16_t(c.packBread);
        world().player.bank[kBankBreadRow] = c.bankBread ? ItemSlot{kBread, uint16_t(c.bankBread), 3} : ItemSlot{};
        WriteGoldSlot(pack[0], c.packGold);
        WriteGoldSlot(world().player.bank[0], c.bankGold);
        if (c.pileBread != 0 || c.pileGold != 0) {
            GroundPile lying{world().player.at, "", {}};
            if (c.pileBread != 0) lying.items[1] = ItemSlot{kBread, uint16_t(c.pileBread), 1};
            WriteGoldSlot(lying.items[0], c.pileGold);
            world().piles.push_back(lying);
        }
        c.road(world());
        EXPECT_EQ(c.source(world()), 15u) << c.what;
        EXPECT_EQ(c.receiver(world()), c.most) << c.what;
    }
}
