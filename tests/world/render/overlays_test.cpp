// The overlays a frame leaves in its plan: name labels (text, colour, place,
// kept inside the game area, a name asked for once), speech bubbles (life and
// one per speaker), health and points bars by hp, flags and class, and the
// message lines (count, expiry, the clear-text boxes). Texts are measured as
// 6 units a byte starting 1 unit right of their origin.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "data/creature_names.h"
#include "data/layout_rects.h"
#include "render_fixture.h"
#include "state/game_options.h"
#include "state/object_names.h"
#include "state/speech_bubbles.h"
#include "support/request_recorder.h"
#include "world/font_settings.h"
#include "world/fonts.h"
#include "world/message_lines.h"
#include "world/render/overlays.h"

namespace {
using namespace render_test;

// Every glyph 6 units on, its bounds from 1 to 7; lines 20 units apart.
GlyphTable& SixUnitsAByte(TextRole, unsigned) {
    // The table is static because callers get a reference to it, so it must outlive the call. It
    // ignores role and size, so a font setting can move a text but never change its measured
    // width.
    static GlyphTable table = MakeGlyphTable(
        GlyphSource{.size = 9, .glyph = [](uint32_t) { return GlyphMetrics{6, 1, 7}; }, .lineSpacing = 20});
    return table;
}

// Fixture for tests that fill the visible cells, build a frame and read back the commands left in
// plan_.overlays. Options, message lines and bubbles are global, so they are reset both before and
// after each test.
class Overlays : public RenderWorldTest {
protected:
    void SetUp() override {
        RenderWorldTest::SetUp();
        GetGameOptions() = GameOptions{};
        GetGameOptions().namesOn = 1;
        GetGameOptions().clearText = 0;
        GetGameOptions().colorOwnName = 0;
        GetMessageLines() = MessageLines{};
        ClearSpeechBubbles();
        // The base set-up runs first and this replacement comes last, so texts built in the tests
        // are measured with the fixed widths that the expected numbers rely on.
        GetOverlaySeams().glyphs = SixUnitsAByte;
    }
    void TearDown() override {
        GetGameOptions() = GameOptions{};
        GetMessageLines() = MessageLines{};
        ClearSpeechBubbles();
    }
    // Picks the commands of one part in the order the plan holds them, which lets tests index the
    // result. The default of -2 means every cell; any other value, -1 included, is compared
    // exactly.
    std::vector<OverlayCommand> Parts(OverlayPart part, int cell = -2) const {
        std::vector<OverlayCommand> out;
        for (const OverlayCommand& c : plan_.overlays)
            if (c.part == part && (cell == -2 || c.cell == cell)) out.push_back(c);
        return out;
    }
    // One command of the part on the cell; fails the test when there is not exactly one.
    OverlayCommand One(OverlayPart part, int cell) const {
        // A function that returns a value cannot use ASSERT, so a wrong count is reported with
        // EXPECT and the caller goes on with the first command found, or a default one if there is
        // none.
        const std::vector<OverlayCommand> found = Parts(part, cell);
        EXPECT_EQ(found.size(), 1u) << "part " << int(part) << " cell " << cell;
        return found.empty() ? OverlayCommand{} : found[0];
    }
    // The id is written as both id and key, to agree with Name below. The hp and the percentage
    // are set separately and need not match, so a test can vary one and hold the other.
    static void Creature(int cell, uint16_t drawType, uint16_t id = 0, uint16_t hp = 50, uint8_t percent = 100) {
        PutCreature(cell, drawType, 0, kStandingStill, percent);
        GetVisibleCells().creatureId[size_t(cell)] = id;
        GetVisibleCells().creatureKey[size_t(cell)] = id;
        GetVisibleCells().hp[size_t(cell)] = hp;
    }
    // Uses the same number for both parts of the key, as Creature does for its cell, so a name
    // given here is found for a creature placed with that id.
    static void Name(uint16_t id, const std::string& name) { SetObjectName(MakeObjectKey(id, id), name, false); }
    // The cell furthest in one direction.
    template <typename Better>
    static int Extreme(Better better) {
        // The scan starts from cell 0 and replaces it only when the comparison holds, so with a
        // strict comparison the lowest-numbered cell wins a tie.
        int best = 0;
        for (int c = 1; c < kScreenCellCount; ++c)
            if (better(ScreenCellRect(c), ScreenCellRect(best))) best = c;
        return best;
    }
    RequestRecorder requests_;
    // Constructed with the fixture, before SetUp swaps the glyph source, so it is handed the seams
    // as they stood then. TearDown does not touch them itself.
    SeamGuard<OverlaySeams> overlaySeams_{GetOverlaySeams()};
};

TEST_F(Overlays, ALabelSitsCentredAboveItsCreatureAndMovesWithItsStep) {
    const int cell = FindScreenCell(11, 13);
    Creature(cell, 3);
    GetVisibleCells().stepDirection[size_t(cell)] = 6;  // 24 units to the right
    Build();
    const std::string text = CreatureName(3);
    const PictureRect g = ScreenCellRect(cell);
    // The last glyph starts at 6 x (n - 1) and its bounds end 7 further on, so a label of n
    // letters reaches 6n + 1: five letters give 31.
    const float s = float(GetNameFontSize()), b = 1 + 6.0f * float(text.size());
    // The step's 24 units are added after centring, so the label shifts with the creature. The
    // baseline is 17 units above the cell's bottom edge.
    const float x = float(g.left + g.width / 2) - b / 2 + 24, baseY = float(g.top + g.height - 17);
    const OverlayCommand label = One(OverlayPart::kNameText, cell);
    EXPECT_EQ(label.text, text);
    EXPECT_EQ(label.x, std::round(x));
    EXPECT_EQ(label.y, std::round(baseY - s + 1));
    EXPECT_EQ(label.colour, sf::Color::White);
    const OverlayCommand box = One(OverlayPart::kNameBackdrop, cell);
    EXPECT_EQ(box.kind, OverlayKind::kShade);
    EXPECT_EQ(box.x, std::round(x - 2));
    EXPECT_EQ(box.w, std::round(b + 3));
    // Font sizes above 9 make the box grow upwards only. At 9 it starts 8 above the baseline and
    // is 9 high; at 12 it starts 11 above and is 12 high; both end 1 below the baseline.
    EXPECT_EQ(box.y, std::round(baseY - 8 - std::max(s - 9, 0.0f)));
    EXPECT_EQ(box.h, std::round(9 + std::max(s - 9, 0.0f)));
}

TEST_F(Overlays, LabelsAtTheEdgesArePushedInsideTheGameArea) {
    const int left = Extreme([](const PictureRect& a, const PictureRect& b) { return a.left < b.left; });
    const int right = Extreme([](const PictureRect& a, const PictureRect& b) { return a.left > b.left; });
    const int top = Extreme([](const PictureRect& a, const PictureRect& b) { return a.top < b.top; });
    for (int cell : {left, right, top}) Creature(cell, 2);  // "Human": role word 0
    Build();
    // The game area starts at 24 and the box keeps a margin of 2 inside it, hence 26 on the left
    // and at the top, and 534 for the right end.
    EXPECT_EQ(One(OverlayPart::kNameBackdrop, left).x, 24 + 2);
    // The text still starts 2 units into its box, as it does for an unclamped label, so the push
    // has to move both by the same amount.
    EXPECT_EQ(One(OverlayPart::kNameText, left).x - One(OverlayPart::kNameBackdrop, left).x, 2);
    const OverlayCommand r = One(OverlayPart::kNameBackdrop, right);
    EXPECT_EQ(r.x + r.w, 24 + 512 - 2);
    EXPECT_EQ(One(OverlayPart::kNameBackdrop, top).y, 24 + 2);
    // The box follows the game area's view while the picture slides after a step.
    Build(40, 0);
    // The left limit is 24 plus the 40 handed to Build, with the margin of 2 counted from that
    // shifted edge.
    EXPECT_EQ(One(OverlayPart::kNameBackdrop, left).x, 64 + 2);
}

TEST_F(Overlays, AnUnknownPlayerIsAskedForOnceAndLabelledAfterTheAnswer) {
    const int cell = FindScreenCell(12, 12);
    Creature(cell, 1, 41);
    // Five frames from 1000 to 1064 pass with no answer. Each finds the name missing, but only the
    // first may send a request, or a player in view would cause one per frame.
    for (int frame = 0; frame < 5; ++frame) Build(0, 0, 1000 + 16 * uint64_t(frame));
    EXPECT_TRUE(Parts(OverlayPart::kNameText).empty());
    EXPECT_EQ(requests_.Messages().size(), 1u);
    Name(41, "Walker");
    Build();
    EXPECT_EQ(One(OverlayPart::kNameText, cell).text, "Walker");
    // The count is still 1 after the answer, so a name that has arrived is not asked for again.
    EXPECT_EQ(requests_.Messages().size(), 1u);

    GetVisibleCells().hpPercent[size_t(cell)] = 0;  // a ghost: labelled, no bar
    GetVisibleCells().hp[size_t(cell)] = 0;
    Build();
    EXPECT_EQ(One(OverlayPart::kNameText, cell).text, "Ghost of Walker");
    EXPECT_TRUE(Parts(OverlayPart::kHealthBar, cell).empty());

    // The name is known at this point, so the missing label can only come from the option.
    GetGameOptions().namesOn = 0;
    Build();
    EXPECT_TRUE(Parts(OverlayPart::kNameText).empty());
}

// A label longer than the game area keeps the longest start of it whose
// box fits inside: 84 code points of 6 units, 1 + 84 x 6 + 3 = 508; of a
// name with a line break, the first line.
TEST_F(Overlays, ALabelIsCutToWhatFitsTheGameAreaOnOneLine) {
    const std::string longName(4096, 'n');
    std::string accents;
    // Each pair of bytes is one code point and one glyph of 6 units, so 84 of them take 168 bytes.
    // A cut counted in bytes would keep half as many.
    for (int i = 0; i < 2048; ++i) accents += "\xC3\xA9";
    struct Case {
        const char* what;
        std::string name;
        uint8_t hpPercent;
        bool morphed;
        std::string label;
    };
    const std::string gaper = CreatureName(3);
    // A prefix counts towards the 84: "Ghost of " uses 9 and leaves 75. For the morphed player the
    // shape's name and " (" come first, and the cut also drops the closing bracket. One more code
    // point would make the box 514 wide, past the 508 between the margins.
    const Case cases[] = {
        {"a 4 KiB name", longName, 100, false, std::string(84, 'n')},
        {"a ghost", longName, 0, false, "Ghost of " + std::string(75, 'n')},
        {"two-byte code points are kept whole", accents, 100, false, accents.substr(0, 2 * 84)},
        {"a morphed player seen by staff", longName, 100, true, gaper + " (" + std::string(84 - 2 - gaper.size(), 'n')},
        {"a line break ends it", "Ann\nBob", 100, false, "Ann"},
        {"an ordinary name stays whole", "Wanderer", 100, false, "Wanderer"},
    };
    // With this class the viewer sees a morphed player's own name, which the morphed case needs;
    // the other cases do not depend on it.
    GetPlayerState().classId = 8;
    // A middle cell and the first and last ones, so the cut label is checked both where it is
    // centred and where it has to be pushed inside.
    for (const int cell : {FindScreenCell(12, 12), 0, kScreenCellCount - 1}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " on cell " + std::to_string(cell));
            // The cases share id 61, so the earlier name is dropped before the next one is set.
            ClearObjectNames();
            Creature(cell, c.morphed ? 3 : 1, 61, 50, c.hpPercent);
            GetVisibleCells().kind[size_t(cell)] = 1;
            GetVisibleCells().morphed[size_t(cell)] = c.morphed;
            Name(61, c.name);
            Build();
            const OverlayCommand label = One(OverlayPart::kNameText, cell);
            EXPECT_EQ(label.text, c.label);
            const OverlayCommand box = One(OverlayPart::kNameBackdrop, cell);
            EXPECT_GE(box.x, 24 + 2);
            EXPECT_LE(box.x + box.w, 24 + 512 - 2);
        }
    }
}

// A bubble wider than the game area stays centred on its speaker with its
// whole backdrop, and of its text keeps the code points within 1024 units
// of its middle: more than the game area, wherever the speaker stands.
TEST_F(Overlays, AWideBubbleKeepsOfItsTextWhatTheGameAreaCanShow) {
    const std::string text(4096, 'w');  // 24576 units: its middle at 12288
    for (const int cell : {FindScreenCell(12, 12), 0, kScreenCellCount - 1}) {
        SCOPED_TRACE(cell);
        ClearSpeechBubbles();
        Creature(cell, 3, 71);
        SetSpeechBubble(71, text, SpokenNowExpiry());
        // A clock of 1 lies before the bubble's expiry, so the bubble is still drawn.
        Build(0, 0, 1);
        const PictureRect g = ScreenCellRect(cell);
        // Where the whole text would begin if none of it were cut: 12288 is half of its 24576
        // units. The kept piece is placed from this point, not centred anew.
        const float origin = std::round(float(g.left + g.width / 2) - 12288);
        const OverlayCommand piece = One(OverlayPart::kBubbleText, cell);
        // From the first pen at 11264 or more (11268, code point 1878) to
        // the last at 13312 or less (13308, code point 2218).
        EXPECT_EQ(piece.text, std::string(341, 'w'));
        // Code points 1878 to 2218 are kept, 341 in all. Drawing them 1878 x 6 = 11268 units after
        // the origin leaves each letter where it would stand in the full text.
        EXPECT_EQ(piece.x, origin + 11268);
        // The piece has to cover the area from 24 to 536 completely, or a gap would show in a
        // bubble that is wider than the area.
        EXPECT_LE(piece.x, 24);
        EXPECT_GE(piece.x + 6 * 341, 24 + 512);
        // The backdrop is not cut: it keeps the full text width plus 2 units on each side.
        EXPECT_EQ(One(OverlayPart::kBubbleBackdrop, cell).w, 24576 + 4);
        EXPECT_EQ(One(OverlayPart::kBubbleBackdrop, cell).x, origin - 2);
    }
}

TEST_F(Overlays, ABubblesLinesShowAsFarAsTheGameAreaReaches) {
    const int cell = FindScreenCell(12, 12);
    Creature(cell, 3, 72);
    std::string manyLines;
    for (int i = 0; i < 2000; ++i) manyLines += "a\n";
    // Each line is 2000 x 6 = 12000 units wide. The pens within 1024 of the middle run from code
    // point 830 to 1170, which makes 341 per line.
    const std::string wideLines = std::string(2000, 'a') + "\n" + std::string(2000, 'b');
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> pieces;
        std::vector<float> x, y;  // from the first piece's origin
    };
    std::string shown;  // 27 lines of 20 units reach below the game area
    // Twenty-six lines with breaks plus the bare "a" added in the case make 27, so the kept text
    // ends without a line break.
    for (int i = 0; i < 26; ++i) shown += "a\n";
    const Case cases[] = {
        {"an ordinary text", "hello\nthere", {"hello\nthere"}, {0}, {0}},
        {"a narrow text of many lines", manyLines, {shown + "a"}, {0}, {0}},
        // 12000 units wide: the middle at 6000, pens 4980 to 7020 on each line.
        {"two wide lines", wideLines, {std::string(341, 'a'), std::string(341, 'b')}, {0, 0}, {0, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The same speaker is used throughout, so each call replaces the text of the case before
        // and no clearing is needed.
        SetSpeechBubble(72, c.text, SpokenNowExpiry());
        Build(0, 0, 1);
        const std::vector<OverlayCommand> pieces = Parts(OverlayPart::kBubbleText, cell);
        ASSERT_EQ(pieces.size(), c.pieces.size());
        // Positions are compared with the first piece, so the cases need not know where the bubble
        // stands. A narrow text stays one piece with its line breaks, while wide lines become one
        // piece each, 20 units apart.
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            EXPECT_EQ(pieces[i].text, c.pieces[i]);
            EXPECT_EQ(pieces[i].x - pieces[0].x, c.x[i]);
            EXPECT_EQ(pieces[i].y - pieces[0].y, c.y[i]);
        }
    }
}

// A message line keeps what reaches the game area's right edge (and a glyph's
// reach beyond): 509 units from its start at 27, plus 4 x 15.
TEST_F(Overlays, AMessageLineKeepsWhatReachesTheGameAreasRightEdge) {
    PushMessageLine(std::string(4096, 'm'), false, true, 0);
    PushMessageLine("an ordinary line", false, true, 0);
    Build(0, 0, 1);
    const std::vector<OverlayCommand> texts = Parts(OverlayPart::kMessageText);
    ASSERT_EQ(texts.size(), 2u);
    const float reach = 536 - 27 + 4 * float(GetMessageFontSize());
    // The bounds of n glyphs end at 6n + 1, hence the 1 taken off before dividing. With a size of
    // 15 the reach is 569, and 568 / 6 gives 94 whole glyphs, ending at 565.
    EXPECT_EQ(texts[0].text, std::string(std::size_t((reach - 1) / 6), 'm'));
    EXPECT_EQ(texts[1].text, "an ordinary line");
    // Even after the cut, the box runs past the right edge at 536, so the shortened end is never
    // visible inside the area.
    EXPECT_GT(Parts(OverlayPart::kMessageBackdrop)[0].x + Parts(OverlayPart::kMessageBackdrop)[0].w, 536 + 5);
}

TEST_F(Overlays, LabelTextsByKindOfCreature) {
    struct Case {
        uint16_t drawType;
        int32_t kind;
        bool morphed;
        uint16_t role;
        uint8_t viewerClass;
        std::string label;
    };
    const std::string gaper = CreatureName(3);
    // For draw type 2 the role word replaces the plain name, and a role without a word, such as 9,
    // leaves "Human". For a morphed player, the viewer's class decides whether the name in
    // brackets is added.
    const Case cases[] = {
        {2, 2, false, 2, 1, "Guard"},      {99, 99, false, 3, 1, "Brigand"}, {2, 2, false, 4, 1, "Mercenary"},
        {2, 2, false, 5, 1, "Brigand"},    {2, 2, false, 6, 1, "Privateer"}, {2, 2, false, 9, 1, "Human"},
        {3, 1, true, 0, 1, gaper},         {3, 1, true, 0, 8, gaper + " (Shade)"},
        {3, 3, true, 0, 8, gaper},  // a morphed creature is no player
    };
    const int cell = FindScreenCell(12, 14);
    // The name is known before any case runs, so a label without "Shade" means it was left out on
    // purpose, not that an answer was still awaited.
    Name(52, "Shade");
    for (const Case& c : cases) {
        Creature(cell, c.drawType, 52);
        GetVisibleCells().kind[size_t(cell)] = c.kind;
        GetVisibleCells().morphed[size_t(cell)] = c.morphed;
        // The role is read from slot 17 of the creature's appearance.
        GetVisibleCells().appearance[size_t(cell)][17] = c.role;
        GetPlayerState().classId = c.viewerClass;
        Build();
        EXPECT_EQ(One(OverlayPart::kNameText, cell).text, c.label) << c.drawType << " role " << c.role;
    }
    // The viewer's own flag 8 or 9 also shows who hides in the shape.
    GetPlayerState().classId = 1;
    // The last case left kind 3, and the class was 8 until just above. Both go back to 1, so only
    // the viewer's flag can bring the name out.
    GetVisibleCells().kind[size_t(cell)] = 1;
    GetVisibleCells().morphed[size_t(cell)] = true;
    Creature(kPlayerScreenCell, 1, 7);
    Name(7, "Me");
    // Both flags are cleared on every pass before one is set, which proves that each is enough
    // alone. The flag goes on the viewer's own cell, not on the morphed creature's.
    for (auto flag : {&VisibleCellTable::statusFlag8, &VisibleCellTable::gameMaster}) {
        GetVisibleCells().statusFlag8.fill(false);
        GetVisibleCells().gameMaster.fill(false);
        (GetVisibleCells().*flag)[size_t(kPlayerScreenCell)] = true;
        Build();
        EXPECT_EQ(One(OverlayPart::kNameText, cell).text, gaper + " (Shade)");
    }
}

TEST_F(Overlays, LabelColoursByFlags) {
    using Flag = std::array<bool, kScreenCellCount> VisibleCellTable::*;
    struct Case {
        bool player;
        bool morphed;
        Flag flag;
        bool colourOwn;
        bool own;
        sf::Color colour;
    };
    // The rows also fix which rule wins: flag 10 beats the own-name colour, and flag 4 turns a
    // morphed player or a creature red but leaves an ordinary player white. Flag 6 on a creature
    // gives two colours depending on the option. The last row shows that standing on the player's
    // cell is not enough for the own-name colour.
    const Case cases[] = {
        {true, false, &VisibleCellTable::statusFlag10, true, true, {255, 0, 255}},
        {true, false, nullptr, true, true, {60, 255, 95}},
        {true, false, &VisibleCellTable::statusFlag8, false, false, {204, 255, 0}},
        {true, false, &VisibleCellTable::statusFlag4, false, false, {255, 255, 255}},
        {true, true, &VisibleCellTable::gameMaster, false, false, {204, 255, 0}},
        {true, true, &VisibleCellTable::statusFlag4, false, false, {255, 0, 0}},
        {false, false, &VisibleCellTable::statusFlag4, true, false, {255, 0, 0}},
        {false, false, &VisibleCellTable::statusFlag6, true, false, {60, 255, 95}},
        {false, false, &VisibleCellTable::statusFlag6, false, false, {0, 128, 255}},
        {false, false, &VisibleCellTable::statusFlag5, true, false, {0, 128, 255}},
        {false, false, nullptr, true, true, {255, 255, 255}},
    };
    for (const Case& c : cases) {
        // Flags from the case before must not carry over, so the records are reset, and the
        // player's position is then given again.
        ResetGameStateRecords();
        GetPlayerState().row = 500;
        GetPlayerState().col = 600;
        const int cell = c.own ? kPlayerScreenCell : FindScreenCell(12, 12);
        Creature(cell, c.player && !c.morphed ? 1 : 3, 33);
        GetVisibleCells().kind[size_t(cell)] = c.player ? 1 : 3;
        GetVisibleCells().morphed[size_t(cell)] = c.morphed;
        if (c.flag != nullptr) (GetVisibleCells().*c.flag)[size_t(cell)] = true;
        GetGameOptions().colorOwnName = c.colourOwn ? 1 : 0;
        Name(33, "Tess");
        Build();
        // The pointer difference is the row's index in the table, printed when a colour is wrong.
        EXPECT_EQ(One(OverlayPart::kNameText, cell).colour, c.colour) << &c - cases;
    }
}

TEST_F(Overlays, ABubbleShowsOverItsSpeakerUntilEightSecondsAfterTheLatestLine) {
    const int a = FindScreenCell(12, 12), b = FindScreenCell(14, 14);
    Creature(a, 1, 21);
    Creature(b, 3, 22);
    Name(21, "Ann");
    SetSpeechBubble(21, "hello", SpokenNowExpiry());
    SetSpeechBubble(22, "grr", SpokenNowExpiry());
    // A second line from speaker 21 takes the place of "hello", so two bubbles remain, not three.
    SetSpeechBubble(21, "again", SpokenNowExpiry());
    ASSERT_EQ(GetSpeechBubbles().size(), 2u);
    const int64_t expiry = GetSpeechBubbles()[0].expiryMs;

    // The last millisecond in which the bubble shows. At the expiry itself it is gone, unlike a
    // message line, which is still drawn at its expiry time.
    Build(0, 0, uint64_t(expiry - 1));
    const OverlayCommand first = One(OverlayPart::kBubbleText, a);
    EXPECT_EQ(first.text, "again");
    EXPECT_EQ(first.colour, sf::Color::White);
    EXPECT_EQ(One(OverlayPart::kBubbleText, b).colour, sf::Color(215, 215, 215));
    const PictureRect g = ScreenCellRect(a);
    // A bubble's width is the plain advance, 6 x 5 = 30, without the extra 1 that a label's glyph
    // bounds add.
    const float s = float(GetBubbleFontSize()), w = 6.0f * 5;
    const float x = float(g.left + g.width / 2) - w / 2, y = float(g.top - 25);
    EXPECT_EQ(first.x, std::round(x));
    EXPECT_EQ(first.y, std::round(y - s));
    const OverlayCommand box = One(OverlayPart::kBubbleBackdrop, a);
    EXPECT_EQ(box.x, std::round(x - 2));
    EXPECT_EQ(box.w, std::round(w + 4));
    EXPECT_EQ(box.h, s + 2);

    Build(0, 0, uint64_t(expiry));
    EXPECT_TRUE(Parts(OverlayPart::kBubbleText, a).empty());
    EXPECT_TRUE(GetSpeechBubbles().empty());  // the creature's line was earlier still
}

TEST_F(Overlays, ABubbleIsKeptInsideUnlessWiderThanTheGameArea) {
    const int top = Extreme([](const PictureRect& p, const PictureRect& q) { return p.top < q.top; });
    const int left = Extreme([](const PictureRect& p, const PictureRect& q) { return p.left < q.left; });
    Creature(top, 3, 31);
    Creature(left, 3, 32);
    SetSpeechBubble(31, "up here", SpokenNowExpiry());
    // At 600 units this cannot fit in the area's 512, so it is left centred on the speaker,
    // starting 300 before the cell's middle, even at the left edge.
    SetSpeechBubble(32, std::string(100, 'w'), SpokenNowExpiry());  // 600 units wide
    Build(0, 0, 1);
    EXPECT_EQ(One(OverlayPart::kBubbleBackdrop, top).y, 24 + 2);
    EXPECT_EQ(One(OverlayPart::kBubbleText, top).y, 24 + 2);
    const PictureRect g = ScreenCellRect(left);
    EXPECT_EQ(One(OverlayPart::kBubbleText, left).x, std::round(float(g.left + g.width / 2) - 300));
}

TEST_F(Overlays, ABubbleIsMeasuredOnceUntilItsTextOrTheBubbleFontChanges) {
    // Static, so that the lambda below can count without capturing anything. It keeps its value
    // between runs, hence the reset on the next line.
    static int bubbleMeasures = 0;
    bubbleMeasures = 0;
    // A request for the bubble's glyph table is taken as one measurement. Labels are built in the
    // same frames through the same seam, so other roles are passed on uncounted.
    GetOverlaySeams().glyphs = [](TextRole role, unsigned size) -> GlyphTable& {
        if (role == TextRole::kBubble) ++bubbleMeasures;
        return SixUnitsAByte(role, size);
    };
    // The font choice and size step are global and the fixture does not reset them, so they are
    // kept here and put back at the end.
    const uint8_t font = GetBubbleFontChoice(), step = GetBubbleFontSizeStep();
    const int cell = FindScreenCell(12, 12);
    Creature(cell, 3, 41);
    SetSpeechBubble(41, "hello", SpokenNowExpiry());
    struct Frame {
        const char* what;
        void (*change)();
        int measures;  // so far
        float width;   // of the backdrop
    };
    // Rows run in order on the same bubble, and the count is a running total. Repeating the same
    // words still measures again, as the bubble is set anew. The font rows pick a value other than
    // the current one, so they change it whatever it started as.
    const Frame frames[] = {
        {"the first frame measures", [] {}, 1, 6 * 5 + 4},
        {"later frames do not", [] {}, 1, 6 * 5 + 4},
        {"nor again", [] {}, 1, 6 * 5 + 4},
        {"a new line", [] { SetSpeechBubble(41, "hello there", SpokenNowExpiry()); }, 2, 6 * 11 + 4},
        {"the same line spoken again", [] { SetSpeechBubble(41, "hello there", SpokenNowExpiry()); }, 3, 6 * 11 + 4},
        {"another bubble font", [] { SetBubbleFont(GetBubbleFontChoice() == 1 ? 2 : 1); }, 4, 6 * 11 + 4},
        {"another bubble size", [] { SetBubbleFontSizeStep(GetBubbleFontSizeStep() == 0 ? 1 : 0); }, 5, 6 * 11 + 4},
        {"and then none", [] {}, 5, 6 * 11 + 4},
    };
    for (const Frame& f : frames) {
        SCOPED_TRACE(f.what);
        f.change();
        Build(0, 0, 1);
        EXPECT_EQ(bubbleMeasures, f.measures);
        EXPECT_EQ(One(OverlayPart::kBubbleBackdrop, cell).w, f.width);
    }
    SetBubbleFont(font);
    SetBubbleFontSizeStep(step);
}

TEST_F(Overlays, HealthBarsByHpAndFlags) {
    using Flag = std::array<bool, kScreenCellCount> VisibleCellTable::*;
    struct Case {
        uint8_t percent;
        std::vector<Flag> flags;
        sf::Color colour;
        float width;
    };
    // Width is 30 x percent / 100, so 21 gives 6.3, and 1 would give 0.3 but is raised to 1. At 20
    // the bar is red even with flag 3, which turns it orange from 21. Flag 2 wins over flag 3, and
    // flags 7 and 2 together have a colour of their own.
    const Case cases[] = {
        {20, {&VisibleCellTable::statusFlag3}, {255, 0, 0}, 6},
        {21, {&VisibleCellTable::statusFlag3}, {255, 154, 0}, 6.3f},
        {50, {&VisibleCellTable::statusFlag7, &VisibleCellTable::statusFlag2}, {125, 0, 50}, 15},
        {50, {&VisibleCellTable::statusFlag7}, {255, 0, 0}, 15},
        {50, {&VisibleCellTable::statusFlag2, &VisibleCellTable::statusFlag3}, {255, 0, 255}, 15},
        {100, {}, {0, 255, 0}, 30},
        {250, {}, {0, 255, 0}, 30},  // above 100 counts as full
        {1, {}, {255, 0, 0}, 1},     // never thinner than 1
    };
    const int cell = FindScreenCell(12, 12);
    for (const Case& c : cases) {
        ResetGameStateRecords();
        GetPlayerState().row = 500;
        GetPlayerState().col = 600;
        // The hp is 10 in every case, so the changes in colour and width can come only from the
        // percentage and the flags.
        Creature(cell, 3, 5, 10, c.percent);
        for (Flag f : c.flags) (GetVisibleCells().*f)[size_t(cell)] = true;
        Build();
        const CellRect& rect = StatusBarRect()[size_t(cell)];
        const OverlayCommand bar = One(OverlayPart::kHealthBar, cell);
        EXPECT_EQ(bar.colour, c.colour) << int(c.percent);
        EXPECT_FLOAT_EQ(bar.w, c.width) << int(c.percent);
        EXPECT_EQ(bar.h, float(rect.h - 1));
        EXPECT_EQ(bar.x, float(rect.x));
        const OverlayCommand frame = One(OverlayPart::kBarFrame, cell);
        EXPECT_EQ(frame.kind, OverlayKind::kFrame);
        // The frame stays 30 wide however short the bar inside it is.
        EXPECT_EQ(frame.w, 30);
    }
    Creature(cell, 22, 5);  // drawn lower in its cell
    Build();
    EXPECT_EQ(One(OverlayPart::kHealthBar, cell).y, float(StatusBarRect()[size_t(cell)].y + 10));
}

TEST_F(Overlays, ThePlayersSecondBarShowsMagicForCastersAndSpecialPointsForTheRest) {
    struct Case {
        uint8_t classId;
        bool magic;
    };
    const Case cases[] = {{1, true}, {2, true}, {6, true}, {12, true}, {3, false}, {4, false}, {5, false}, {13, false}};
    Creature(kPlayerScreenCell, 1, 9);
    for (const Case& c : cases) {
        // Both pairs are filled with different shares, so the width also tells which was used: 10
        // of 40 gives 7.5 of the 30 units, 30 of 40 gives 22.5.
        PlayerState& p = GetPlayerState();
        p.classId = c.classId;
        p.magic = 10;
        p.maxMagic = 40;
        p.specialPoints = 30;
        p.maxSpecialPoints = 40;
        Build();
        const OverlayCommand bar = One(OverlayPart::kPointsBar, kPlayerScreenCell);
        EXPECT_EQ(bar.colour, c.magic ? sf::Color(100, 100, 255) : sf::Color(255, 200, 0)) << int(c.classId);
        EXPECT_FLOAT_EQ(bar.w, c.magic ? 7.5f : 22.5f) << int(c.classId);
        EXPECT_EQ(bar.h, 4);
    }
    // A maximum of zero must not be divided by. The bar is still in the plan with width 0, without
    // the health bar's minimum of 1, and both bars keep their frames.
    GetPlayerState().maxMagic = 0;
    GetPlayerState().classId = 2;
    Build();
    EXPECT_EQ(One(OverlayPart::kPointsBar, kPlayerScreenCell).w, 0);
    EXPECT_EQ(Parts(OverlayPart::kBarFrame, kPlayerScreenCell).size(), 2u);
}

TEST_F(Overlays, TheAttackAndItemMarkersStandBesideTheBars) {
    const int target = FindScreenCell(12, 13);
    Creature(target, 3, 4);
    Creature(kPlayerScreenCell, 1, 9);
    GetPlayerState().isAttacking = true;
    GetPlayerState().targetCell = uint16_t(target);
    GetVisibleCells().groundItem[size_t(kPlayerScreenCell)] = 3;
    Build();
    const OverlayCommand attack = One(OverlayPart::kAttackMark, target);
    EXPECT_EQ(attack.source, ButtonStripRect(30));
    EXPECT_EQ(attack.sheet, SHEET_ICONS);
    EXPECT_EQ(attack.x, float(StatusBarRect()[size_t(target)].x - 12));
    EXPECT_EQ(attack.y, float(StatusBarRect()[size_t(target)].y - 3));
    EXPECT_EQ(One(OverlayPart::kItemMark, kPlayerScreenCell).source, ButtonStripRect(0));
    // The target cell is still set, so the attack mark has to depend on the attacking flag as
    // well.
    GetPlayerState().isAttacking = false;
    GetVisibleCells().groundItem[size_t(kPlayerScreenCell)] = 8;  // code 8 is no item to pick up
    Build();
    EXPECT_TRUE(Parts(OverlayPart::kAttackMark).empty());
    EXPECT_TRUE(Parts(OverlayPart::kItemMark).empty());
}

TEST_F(Overlays, MessageLinesStackUpFromTheBottomAndExpireWhenDrawnAfterTheirTime) {
    for (int i = 0; i < 10; ++i) PushMessageLine("line " + std::to_string(i), i == 9, true, 5000 + uint64_t(i));
    Build(0, 0, 5000);
    const std::vector<OverlayCommand> texts = Parts(OverlayPart::kMessageText);
    ASSERT_EQ(texts.size(), 8u);
    const float s = float(GetMessageFontSize()), height = std::max(s + 1, 12.0f);
    // The newest line starts one line height above the base and the oldest eight. With a size of
    // 15 the height is 16, so they stand 16 and 128 above 530.
    const float base = 24 + 506 - std::max(s - 15, 0.0f);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(texts[size_t(i)].text, "line " + std::to_string(i + 2));
        EXPECT_EQ(texts[size_t(i)].y, std::round(base - float(8 - i) * height));
        EXPECT_EQ(texts[size_t(i)].x, 27);
    }
    EXPECT_EQ(texts[7].colour, sf::Color(255, 0, 0));
    EXPECT_EQ(texts[6].colour, sf::Color::White);
    const OverlayCommand box = Parts(OverlayPart::kMessageBackdrop)[7];
    EXPECT_EQ(box.x, 25);
    EXPECT_EQ(box.y, texts[7].y + 1);
    EXPECT_EQ(box.w, 1 + 6 * 6 + 4);
    EXPECT_EQ(box.h, s + 3);

    Build(0, 0, 5005);  // lines 2 to 4 expired before 5005; line 5 expires at 5005, still shown
    EXPECT_EQ(Parts(OverlayPart::kMessageText).size(), 5u);
    EXPECT_EQ(GetMessageLines()[0].shown, 0);
    EXPECT_TRUE(GetMessageLines()[0].text.empty());
    EXPECT_EQ(GetMessageLines()[3].text, "line 5");

    PushMessageLine("never", false, true, 0);  // no expiry
    PushMessageLine("", false, true, 0);       // an empty line takes a place but shows nothing
    PushMessageLine("hidden", false, false, 0);
    // By this time the numbered lines have all expired, so just the three new ones could show.
    Build(0, 0, 1000000);
    const std::vector<OverlayCommand> left = Parts(OverlayPart::kMessageText);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].text, "never");
}

TEST_F(Overlays, WithClearTextEveryTextSitsOnASolidBox) {
    Creature(FindScreenCell(12, 12), 3, 8);
    SetSpeechBubble(8, "boo", SpokenNowExpiry());
    PushMessageLine("note", false, true, 0);
    for (uint8_t clear : {uint8_t(0), uint8_t(1)}) {
        GetGameOptions().clearText = clear;
        Build(0, 0, 1);
        for (OverlayPart part : {OverlayPart::kNameBackdrop, OverlayPart::kBubbleBackdrop, OverlayPart::kMessageBackdrop}) {
            const std::vector<OverlayCommand> boxes = Parts(part);
            // One creature, one bubble and one message are set up, so each kind of backdrop must
            // appear exactly once.
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].kind, clear ? OverlayKind::kBox : OverlayKind::kShade);
            if (clear) {
                EXPECT_EQ(boxes[0].colour, sf::Color(16, 16, 16));
            }
        }
    }
}

TEST(NameBackdrop, IsFaintAtTopAndBottomDensestInTheMiddleWithSoftEdges) {
    std::vector<ShadeStrip> strips;
    NameBackdropRows(10.4f, 20.6f, 40, 10, strips);
    // Each row is three strips in a fixed order: left edge, middle, right edge. The indices below
    // rely on this, with r x 3 + 1 being the middle of row r.
    ASSERT_EQ(strips.size() % 3, 0u);
    const size_t rows = strips.size() / 3;
    EXPECT_EQ(rows, size_t(39 - 15 + 1));  // floor(15.6) to ceil(38.6)
    EXPECT_EQ(strips[0].y, 15);
    EXPECT_EQ(strips[1].alpha, 18);
    EXPECT_EQ(strips[strips.size() - 2].alpha, 18);
    uint8_t densest = 0;
    size_t densestRow = 0;
    for (size_t r = 0; r < rows; ++r) {
        // The row is noted before the maximum is updated on the next line; the other way round,
        // the comparison would never hold. Being strict, it keeps the first of equally dense rows.
        if (strips[r * 3 + 1].alpha > densest) densestRow = r;
        densest = std::max(densest, strips[r * 3 + 1].alpha);
        EXPECT_LE(strips[r * 3].alpha, strips[r * 3 + 1].alpha);
        EXPECT_EQ(strips[r * 3].w, 3);
        // The shade reaches 5 units past the 40-unit width on both sides, from 5.4 to 55.4, and
        // the edge strips are the outer 3 units of that.
        EXPECT_FLOAT_EQ(strips[r * 3].x, 10.4f - 5);
        EXPECT_FLOAT_EQ(strips[r * 3 + 2].x + 3, 10.4f + 40 + 5);
    }
    EXPECT_NEAR(densest, 128, 8);  // the shade turns back once it passes half
    // With 25 rows the middle is 12.5, so the densest row must be one of 11 to 14.
    EXPECT_NEAR(double(densestRow), double(rows) / 2, 1.5);
}
}  // namespace
