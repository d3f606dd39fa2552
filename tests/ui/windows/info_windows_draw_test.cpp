// The information windows drawn under Xvfb from the stand-in asset folder
// and read back: the minimap's terrain through the map body's dark disc and
// the paper around it, the player's marker, the moon of the calendar, the
// character's icons, the guild emblem, the party's presence icons, the
// right-aligned statistics and the pets' colours.
#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <array>
#include <memory>
#include <vector>

#include "data/graphics_tables.h"
#include "data/item_type.h"
#include "data/layout_rects.h"
#include "data/tile_defs.h"
#include "shell/base/clock.h"
#include "state/identification_result.h"
#include "state/party_list.h"
#include "support/drawing_assets.h"
#include "support/pixel_region.h"
#include "support/stand_in_assets.h"
#include "support/temp_folder.h"
#include "support/world_state_fixture.h"
#include "support/x_display_hold.h"
#include "ui/window_rect_list.h"
#include "ui/windows/calendar_window.h"
#include "ui/windows/character_window.h"
#include "ui/windows/identification_window.h"
#include "ui/windows/map_window.h"
#include "ui/windows/party_window.h"
#include "ui/windows/pets_window.h"
#include "ui/windows/stats_window.h"
#include "world/fonts.h"
#include "world/guild_emblems.h"
#include "world/texture_sheets.h"
#include "world/world_grid.h"

namespace {
constexpr unsigned kWidth = 800;
constexpr unsigned kHeight = 700;
const sf::Color kClear(10, 60, 20);
const sf::Color kPaper(230, 220, 200);

sf::Texture& Sheet(TextureSheetId sheet) { return const_cast<sf::Texture&>(GetSheetTexture(sheet)); }

class InfoWindowsDrawn : public WorldStateTest {
protected:
    static void SetUpTestSuite() {
        ready_ = assets_.Load({SHEET_HEADERS, SHEET_MAIN_WINDOWS, SHEET_EQUIPMENT, SHEET_ICONS, SHEET_MOONS}, true);
    }
    static void TearDownTestSuite() { assets_.Release(); }

    void SetUp() override {
        if (!HoldXDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
        if (!IsStandInAssetsToolBuilt()) GTEST_SKIP() << "needs build/drevin-assets";
        ASSERT_TRUE(ready_) << "the stand-in assets did not load";
        WorldStateTest::SetUp();
        const sf::Vector2u moons = GetSheetTexture(SHEET_MOONS).getSize();
        InitPictureTables(0, moons.x, moons.y);
        ASSERT_TRUE(target_.create(kWidth, kHeight));
    }
    void TearDown() override {
        ResetMapWindow();
        WorldStateTest::TearDown();
    }

    // One frame: the window's family draw on a cleared target, read back.
    sf::Image Frame(void (*draw)(sf::RenderTarget&)) {
        target_.clear(kClear);
        draw(target_);
        return ReadPixels(target_);
    }
    // The sheet's own pixel, as drawn one to one.
    static sf::Color SheetPixel(TextureSheetId sheet, int x, int y) {
        static sf::Image images[SHEET_COUNT];
        sf::Image& image = images[sheet];
        if (image.getSize().x == 0) image = GetSheetTexture(sheet).copyToImage();
        return image.getPixel(unsigned(x), unsigned(y));
    }
    static bool Dark(sf::Color c) { return c.r < 90 && c.g < 90 && c.b < 90; }
    // The sheet's picture drawn one to one (or stretched) shows its opaque
    // pixels as they are; the probes on transparent ones are not compared.
    static int CompareOpaque(const sf::Image& image, TextureSheetId sheet,
                             const std::vector<std::array<int, 4>>& probes) {  // drawn x, y; sheet x, y
        int compared = 0;
        for (const auto& [dx, dy, sx, sy] : probes) {
            const sf::Color expected = SheetPixel(sheet, sx, sy);
            if (expected.a != 255) continue;
            ++compared;
            EXPECT_TRUE(Near(image.getPixel(unsigned(dx), unsigned(dy)), expected, 8)) << sx << "," << sy;
        }
        return compared;
    }

    sf::RenderTexture target_;
    static inline StandInDrawingAssets assets_;
    static inline bool ready_ = false;
};

TEST_F(InfoWindowsDrawn, TheMinimapShowsItsTerrainThroughTheDarkDiscAndThePlayersMarker) {
    const float x = 100, y = 100;
    SetMapWindowPosition(x, y);
    SetMapWindowOpen(true);
    uint16_t water = 0;
    for (int id = 1; id < kTileDefCount && water == 0; ++id)
        if (GetTileDef(id).terrain == 9) water = uint16_t(id);
    PlayerState& player = GetPlayerState();
    player.row = 500 - 13;
    player.col = 600 - 13;
    player.knownArea = KnownAreaBounds{0, 2999, 2999, 0};
    for (int r = 490; r <= 510; ++r)
        for (int c = 590; c <= 610; ++c) SetWorldTile(r, c, water);
    SetWorldTile(500, 597, 0);  // three columns left of the player: tile 0, pink

    // Before any world update: the body alone, paper where the disc will show.
    EXPECT_TRUE(Near(Frame(DrawMapWindow).getPixel(unsigned(x + 70), unsigned(y + 77)), 8, 8, 12));

    SetWorldStateReceived(true);
    const sf::Image image = Frame(DrawMapWindow);
    // The cell dR = 0, dC = -3 is image pixel (71, 78), drawn at (x + 70, y + 83);
    // the cells lie on every other pixel, the dark disc shows between them.
    EXPECT_TRUE(Near(image.getPixel(unsigned(x + 70), unsigned(y + 83)), 255, 30, 180));
    EXPECT_TRUE(Near(image.getPixel(unsigned(x + 71), unsigned(y + 83)), 8, 8, 12));
    EXPECT_TRUE(Near(image.getPixel(unsigned(x + 73), unsigned(y + 90)), 102, 204, 204));
    // The player's marker: white centre, black tips.
    EXPECT_TRUE(Near(image.getPixel(unsigned(x + 73), unsigned(y + 80)), 255, 255, 255));
    EXPECT_TRUE(Near(image.getPixel(unsigned(x + 73), unsigned(y + 82)), 0, 0, 0));
    // Outside the disc the body's paper covers the minimap.
    EXPECT_TRUE(Near(image.getPixel(unsigned(x + 8), unsigned(y + 120)), kPaper));
    EXPECT_TRUE(Near(image.getPixel(unsigned(x + 140), unsigned(y + 20)), SheetPixel(SHEET_MAIN_WINDOWS, 871 + 140, 313 + 6)));

    // A tracking mark on the player's cell, two right and two below the marker.
    TrackingMarks& marks = GetTrackingMarks();
    marks.markCount = 1;
    marks.marks[0] = TrackingMark{500, 600, 3, false, false};
    marks.expiryMs = NowMs() + 100000;  // far from its end: shown
    const sf::Image marked = Frame(DrawMapWindow);
    EXPECT_TRUE(Near(marked.getPixel(unsigned(x + 75), unsigned(y + 82)), 255, 0, 0));
    EXPECT_TRUE(Near(marked.getPixel(unsigned(x + 73), unsigned(y + 80)), 255, 255, 255));
}

TEST_F(InfoWindowsDrawn, TheOverlayIsCutOncePerLayout) {
    const float x = 100, y = 100;
    LayoutMapWindow(kWidth, kHeight);
    SetMapWindowPosition(x, y);
    SetMapWindowOpen(true);
    SetWorldStateReceived(true);
    GetPlayerState().knownArea = KnownAreaBounds{0, 2999, 2999, 0};
    GetPlayerState().row = 100;
    GetPlayerState().col = 100;
    const sf::Vector2u probe(unsigned(x + 70), unsigned(y + 83));  // a cell's pixel in the dark disc
    EXPECT_TRUE(Near(Frame(DrawMapWindow).getPixel(probe.x, probe.y), 255, 30, 180));

    // A sheet without a dark area: closing and opening keeps the overlay cut before.
    const sf::Texture kept = GetSheetTexture(SHEET_MAIN_WINDOWS);
    sf::Image paper;
    paper.create(kept.getSize().x, kept.getSize().y, kPaper);
    ASSERT_TRUE(Sheet(SHEET_MAIN_WINDOWS).loadFromImage(paper));
    ForgetSheetPixels();  // the pixel readers see the new picture
    SetMapWindowOpen(false);
    SetMapWindowOpen(true);
    EXPECT_TRUE(Near(Frame(DrawMapWindow).getPixel(probe.x, probe.y), 255, 30, 180));
    // A new layout cuts it again: now the paper covers the minimap.
    LayoutMapWindow(kWidth, kHeight);
    SetMapWindowPosition(x, y);
    SetMapWindowOpen(true);
    EXPECT_TRUE(Near(Frame(DrawMapWindow).getPixel(probe.x, probe.y), kPaper));
    Sheet(SHEET_MAIN_WINDOWS) = kept;
    ForgetSheetPixels();
    ClearWindowRectList();
}

TEST_F(InfoWindowsDrawn, TheCalendarShowsTheMoonOfItsMonthInItsPhase) {
    const float x = 300, y = 200;
    SetCalendarWindowPosition(x, y);
    SetCalendarWindowOpen(true);
    ResetCalendar();
    // Two dates a phase apart, and one in another month.
    std::vector<int> phases;
    for (uint64_t seconds : {1722600000ull, 1722600000ull + 4 * 86400ull, 1735000000ull}) {
        SetServerTime(seconds);
        const GameCalendar& c = GetGameCalendar();
        phases.push_back(MoonPhaseOf(c));
        const PictureRect cell = GetMoonSpriteRect(c.gameMonth, MoonPhaseOf(c));
        ASSERT_GT(cell.width, 0);
        const sf::Image image = Frame(DrawCalendarWindow);
        SCOPED_TRACE(testing::Message() << "month " << int(c.gameMonth) << " day " << c.gameDay);
        // The cell stretched over 100 x 100 units at (x + 138, y + 14): a
        // drawn pixel shows the cell's pixel under its centre.
        std::vector<std::array<int, 4>> probes;
        for (int u = 5; u < 100; u += 10)
            for (int v = 5; v < 100; v += 10)
                probes.push_back({int(x) + 138 + u, int(y) + 14 + v, cell.left + (2 * u + 1) * cell.width / 200,
                                  cell.top + (2 * v + 1) * cell.height / 200});
        EXPECT_GT(CompareOpaque(image, SHEET_MOONS, probes), 30);
        // The date's lines stand on the body at x + 40.
        EXPECT_FALSE(FindPixels(image, {x + 40, y + 14 + 27, 90, 12}, Dark).Empty());
    }
    EXPECT_EQ(phases, (std::vector<int>{0, 1, 4}));
    SetCalendarWindowOpen(false);
    ResetCalendar();
}

TEST_F(InfoWindowsDrawn, TheCharacterWearsItsIconsAndTheConditionInGreen) {
    const float x = 50, y = 40;
    SetCharacterWindowPosition(x, y);
    SetCharacterWindowOpen(true);
    EquipmentSlots()[1] = 1;
    PlayerInventory()[1] = ItemSlot{1, 40, 0};  // a katana
    const PictureRect cell = IconGridCell(GetItemType(1).icon);
    const sf::Image image = Frame(DrawCharacterWindow);
    // The icon above its bottom ten rows, where the condition is written.
    std::vector<std::array<int, 4>> probes;
    for (int u = 0; u < cell.width; u += 3)
        for (int v = 0; v < cell.height - 10; v += 3)
            probes.push_back({int(x) + 155 + u, int(y) + 173 + v, cell.left + u, cell.top + v});
    EXPECT_GT(CompareOpaque(image, SHEET_EQUIPMENT, probes), 20);
    const PixelBox green = FindPixels(image, {x + 150, y + 173 + 25, 60, 20},
                                      [](sf::Color c) { return c.g > 200 && c.r < 120 && c.b < 120; });
    EXPECT_FALSE(green.Empty());
    EXPECT_GE(green.left, int(x + 155));
    // The figure's body stands under the title bar; the title is black.
    EXPECT_TRUE(Near(image.getPixel(unsigned(x + 60), unsigned(y + 200)), kPaper));
    EXPECT_FALSE(FindPixels(image, {x + 16, y + 1, 60, 12}, Dark).Empty());
    SetCharacterWindowOpen(false);
}

TEST_F(InfoWindowsDrawn, TheIdentifiedCharactersGuildEmblemFillsTheBodysFoot) {
    const float x = 400, y = 30;
    SetIdentificationWindowPosition(x, y);
    SetIdentificationWindowOpen(true);
    IdentificationResult& r = GetIdentificationResult();
    r.valid = true;
    r.kind = 1;
    r.status = 9;
    r.name = "Aria";
    r.guild = GuildEmblemName(0);
    const sf::Image emblem = GuildEmblemTexture(r.guild)->copyToImage();
    ASSERT_EQ(emblem.getSize(), sf::Vector2u(64, 64));
    const sf::Image image = Frame(DrawIdentificationWindow);
    // 64 x 64 scaled by 238 / 64: its top at y + 14 + 563 - 238.
    const float scale = 238.0f / 64;
    for (const auto& [u, v] : {std::pair{32, 30}, {10, 10}, {50, 40}, {32, 56}})
        EXPECT_TRUE(Near(image.getPixel(unsigned(x + (u + 0.5f) * scale), unsigned(y + 339 + (v + 0.5f) * scale)),
                         emblem.getPixel(unsigned(u), unsigned(v))))
            << u << "," << v;
    // The name line is written at x + 11, y + 14 + 96.
    EXPECT_FALSE(FindPixels(image, {x + 11, y + 110, 120, 12}, Dark).Empty());
    // A ghost shows no emblem: the paper shows there.
    r.status = 98;
    EXPECT_TRUE(Near(Frame(DrawIdentificationWindow).getPixel(unsigned(x + 120), unsigned(y + 450)), kPaper));
    SetIdentificationWindowOpen(false);
}

TEST_F(InfoWindowsDrawn, ThePartysPresenceIconsAndTheCentredNoMembers) {
    const float x = 200, y = 50;
    SetPartyWindowPosition(x, y);
    SetPartyWindowOpen(true);
    const sf::Image empty = Frame(DrawPartyWindow);
    const PixelBox words = FindPixels(empty, {x, y + 56, 238, 13}, Dark);
    ASSERT_FALSE(words.Empty());
    EXPECT_NEAR(words.CentreX(), x + 119, 2);

    GetPartyList()[4] = PartyMember{"Ann", true, false, false, 0, 0, 0};
    GetPartyList()[9] = PartyMember{"Bob", false, false, false, 0, 0, 0};
    const sf::Image image = Frame(DrawPartyWindow);
    const PictureRect present = ButtonStripRect(35), absent = ButtonStripRect(36);
    for (const auto& [u, v] : {std::pair{3, 3}, {0, 0}, {6, 6}}) {
        EXPECT_TRUE(Near(image.getPixel(unsigned(x + 6 + u), unsigned(y + 58 + v)),
                         SheetPixel(SHEET_ICONS, present.left + u, present.top + v)));
        EXPECT_TRUE(Near(image.getPixel(unsigned(x + 6 + u), unsigned(y + 71 + v)),
                         SheetPixel(SHEET_ICONS, absent.left + u, absent.top + v)));
    }
    EXPECT_FALSE(FindPixels(image, {x + 18, y + 56, 60, 13}, Dark).Empty());
    SetPartyWindowOpen(false);
}

TEST_F(InfoWindowsDrawn, TheStatisticsStandRightAlignedAndTheHeightFollowsTheClass) {
    const float x = 100, y = 300;
    SetStatsWindowPosition(x, y);
    SetStatsWindowOpen(true);
    SetWorldStateReceived(true);
    PlayerState& p = GetPlayerState();
    p.classId = 3;
    p.level = 40;
    p.strength = 18;
    p.strengthTrend = 4;
    p.statValueA = 123;
    p.food = 6000;
    const sf::Image image = Frame(DrawStatsWindow);
    EXPECT_EQ(GetStatsWindowRect().height, 119);
    const PixelBox left = FindPixels(image, {x + 40, y + 14 + 24, 80, 12}, Dark);
    const PixelBox right = FindPixels(image, {x + 150, y + 14 + 24, 88, 12}, Dark);
    ASSERT_FALSE(left.Empty());
    ASSERT_FALSE(right.Empty());
    EXPECT_LE(left.right, int(x + 115));
    EXPECT_GE(left.right, int(x + 111));
    EXPECT_LE(right.right, int(x + 232));
    EXPECT_GE(right.right, int(x + 228));
    p.classId = 6;
    Frame(DrawStatsWindow);
    EXPECT_EQ(GetStatsWindowRect().height, 118);
    SetStatsWindowOpen(false);
}

TEST_F(InfoWindowsDrawn, AnActivePetIsBlueAndItsCommandRed) {
    const float x = 500, y = 100;
    SetPetsWindowPosition(x, y);
    SetPetsWindowOpen(true);
    SetWorldStateReceived(true);
    PetSlots& pets = GetPetSlots();
    pets.species[0] = 9;
    pets.name[0] = "Rex";
    pets.active[0] = 1;
    pets.command[0] = 3;
    pets.hunger[0] = 5;
    const sf::Image image = Frame(DrawPetsWindow);
    auto blue = [](sf::Color c) { return c.b > 150 && c.r < 110 && c.g < 110; };
    auto red = [](sf::Color c) { return c.r > 150 && c.g < 110 && c.b < 110; };
    EXPECT_FALSE(FindPixels(image, {x + 20, y + 56, 100, 12}, blue).Empty());
    EXPECT_FALSE(FindPixels(image, {x + 20, y + 69, 100, 12}, red).Empty());
    EXPECT_FALSE(FindPixels(image, {x + 20, y + 82, 100, 12}, Dark).Empty());
    // The empty second slot in its own yellowish brown.
    auto brown = [](sf::Color c) { return c.r > 150 && c.g > 130 && c.b < 130 && c.r - c.b > 60; };
    EXPECT_FALSE(FindPixels(image, {x + 20, y + 102, 60, 12}, brown).Empty());
    SetPetsWindowOpen(false);
}

}  // namespace
