// The map window's pieces: the terrain colours of world cells, the minimap
// image built from a small world grid around the player (the diamond, its
// black ring, the known area's edge, a player outside it), the overlay cut
// from the sheet (near-black made transparent, nothing read outside the
// sheet), the tracking marks' blinking and places, and the markers' shapes.
#include <gtest/gtest.h>

#include <set>

#include "data/tile_defs.h"
#include "info_windows_fixture.h"
#include "ui/windows/map_window.h"
#include "world/world_grid.h"

namespace {
const sf::Color kBlack(0, 0, 0, 255);
const sf::Color kPink(255, 30, 180, 255);
const sf::Color kGreen(0, 127, 0, 255);     // terrain 4
const sf::Color kWater(102, 204, 204, 255); // terrain 9
const sf::Color kRock(127, 127, 127, 255);  // terrain 10

// The first tile of a terrain class.
uint16_t TileOf(int terrain) {
    for (int id = 1; id < kTileDefCount; ++id)
        if (GetTileDef(id).terrain == terrain) return uint16_t(id);
    ADD_FAILURE() << "no tile of terrain " << terrain;
    return 0;
}

KnownAreaBounds Known(int minRow, int maxRow, int minCol, int maxCol) {
    KnownAreaBounds k;
    k.minRow = uint16_t(minRow);
    k.maxRow = uint16_t(maxRow);
    k.minCol = uint16_t(minCol);
    k.maxCol = uint16_t(maxCol);
    return k;
}

// The player on world cell (row, col): the view origin is 13 less.
PlayerState PlayerOn(int row, int col, const KnownAreaBounds& known) {
    PlayerState p;
    p.row = uint16_t(row - 13);
    p.col = uint16_t(col - 13);
    p.knownArea = known;
    return p;
}

// The image pixel of the cell dR rows and dC columns from the player.
sf::Color CellPixel(const MiniMapImage& image, int dR, int dC) { return image.At(74 + dC - dR, 75 - dR - dC); }

class MapContent : public InfoWindowTest {
protected:
    // Every cell of the area one tile.
    static void Fill(int row0, int col0, int rows, int cols, uint16_t tile) {
        for (int r = row0; r < row0 + rows; ++r)
            for (int c = col0; c < col0 + cols; ++c) SetWorldTile(r, c, tile);
    }
    MiniMapImage image_;
};

TEST_F(MapContent, TerrainColoursOfCells) {
    const KnownAreaBounds known = Known(0, 2999, 0, 2999);
    const struct {
        int terrain;
        sf::Color colour;
    } rows[] = {{1, {68, 68, 68}},     {2, {153, 102, 0}},    {3, {255, 0, 0}},    {4, {0, 127, 0}},
                {5, {0, 0, 0}},        {7, {255, 255, 255}},  {8, {204, 204, 153}}, {9, {102, 204, 204}},
                {10, {127, 127, 127}}, {11, {215, 185, 140}}, {12, {0, 255, 0}},    {13, {70, 70, 40}},
                {14, {176, 176, 176}}, {15, {10, 150, 0}},    {16, {220, 145, 145}}, {17, {185, 165, 20}},
                {18, {130, 80, 50}},   {19, {70, 60, 50}}};
    for (const auto& row : rows) {
        SetWorldTile(100, 200, TileOf(row.terrain));
        EXPECT_EQ(TerrainColour(100, 200, known), row.colour) << row.terrain;
    }
    SetWorldTile(100, 200, 0);
    EXPECT_EQ(TerrainColour(100, 200, known), kPink);
    SetWorldTile(100, 200, 2600);  // no definition: terrain 0
    EXPECT_EQ(TerrainColour(100, 200, known), kPink);
    // Outside the map: tile 0; outside the known area: black.
    EXPECT_EQ(TerrainColour(-1, 5, Known(0, 65535, 0, 65535)), kBlack);  // below the lowest bound
    EXPECT_EQ(TerrainColour(3000, 5, Known(0, 65535, 0, 65535)), kPink);
    SetWorldTile(100, 200, TileOf(4));
    EXPECT_EQ(TerrainColour(100, 200, Known(101, 2999, 0, 2999)), kBlack);
    EXPECT_EQ(TerrainColour(100, 200, Known(0, 99, 0, 2999)), kBlack);
    EXPECT_EQ(TerrainColour(100, 200, Known(0, 2999, 201, 2999)), kBlack);
    EXPECT_EQ(TerrainColour(100, 200, Known(0, 2999, 0, 199)), kBlack);
    EXPECT_EQ(TerrainColour(100, 200, Known(100, 100, 200, 200)), kGreen);  // bounds inclusive
}

TEST_F(MapContent, APlayerInALargeKnownAreaSeesADiamondWithABlackRing) {
    const int pr = 500, pc = 600;
    Fill(pr - 40, pc - 40, 81, 81, TileOf(4));
    SetWorldTile(pr + 1, pc, TileOf(9));      // one row down the world: up and left on the map
    SetWorldTile(pr, pc + 2, TileOf(10));     // two columns on: up and right
    SetWorldTile(pr - 36, pc + 36, TileOf(9));
    BuildMiniMapImage(image_, PlayerOn(pr, pc, Known(0, 2999, 0, 2999)));

    EXPECT_EQ(image_.At(74, 75), kGreen);  // the player's own cell
    EXPECT_EQ(image_.At(73, 74), kWater);
    EXPECT_EQ(CellPixel(image_, 1, 0), kWater);
    EXPECT_EQ(image_.At(76, 73), kRock);
    EXPECT_EQ(CellPixel(image_, -36, 36), kWater);
    EXPECT_EQ(image_.At(146, 75), kWater);
    // The 73 x 73 cells within 36 of the player show their terrain, the ring
    // of grid rows and columns 0 and 74 is black.
    int terrain = 0;
    for (int dR = -37; dR <= 37; ++dR)
        for (int dC = -37; dC <= 37; ++dC) {
            const sf::Color c = CellPixel(image_, dR, dC);
            if (std::abs(dR) == 37 || std::abs(dC) == 37)
                EXPECT_EQ(c, kBlack) << dR << "," << dC;
            else
                terrain += c != kBlack;
        }
    EXPECT_EQ(terrain, 73 * 73);
    // The diamond's corners touch the edges; outside it is transparent.
    EXPECT_EQ(image_.At(74, 1).a, 255);    // grid (74, 74)
    EXPECT_EQ(image_.At(0, 75).a, 255);    // grid (74, 0)
    EXPECT_EQ(image_.At(148, 75).a, 255);  // grid (0, 74)
    EXPECT_EQ(image_.At(74, 149).a, 255);  // grid (0, 0)
    for (const auto& [x, y] : {std::pair{0, 0}, {74, 0}, {149, 0}, {0, 149}, {149, 149}, {30, 30}, {149, 75}})
        EXPECT_EQ(image_.At(x, y), sf::Color::Transparent) << x << "," << y;
    // Every opaque pixel lies on the diamond: 75 x 75 cells, one pixel each.
    int opaque = 0;
    for (int y = 0; y < kMiniMapSize; ++y)
        for (int x = 0; x < kMiniMapSize; ++x) opaque += image_.At(x, y).a == 255;
    EXPECT_EQ(opaque, 75 * 75);
}

TEST_F(MapContent, BeyondTheKnownAreasEdgeTheDiamondIsBlack) {
    const int pr = 500, pc = 600;
    Fill(pr - 40, pc - 40, 81, 81, TileOf(4));
    BuildMiniMapImage(image_, PlayerOn(pr, pc, Known(pr - 5, pr + 36, pc - 36, pc + 3)));
    EXPECT_EQ(CellPixel(image_, -5, 0), kGreen);
    EXPECT_EQ(CellPixel(image_, -6, 0), kBlack);
    EXPECT_EQ(CellPixel(image_, -20, -20), kBlack);
    EXPECT_EQ(CellPixel(image_, 3, 3), kGreen);
    EXPECT_EQ(CellPixel(image_, 3, 4), kBlack);
    EXPECT_EQ(CellPixel(image_, 36, -36), kGreen);
    // The player on the edge itself.
    BuildMiniMapImage(image_, PlayerOn(pr, pc, Known(pr, pr, pc, pc)));
    EXPECT_EQ(CellPixel(image_, 0, 0), kGreen);
    EXPECT_EQ(CellPixel(image_, 0, 1), kBlack);
    EXPECT_EQ(CellPixel(image_, 1, 0), kBlack);
}

TEST_F(MapContent, APlayerOutsideTheKnownAreaGetsATransparentImage) {
    Fill(480, 580, 40, 40, TileOf(4));
    const struct {
        const char* what;
        KnownAreaBounds known;
    } cases[] = {{"above", Known(501, 900, 0, 2999)},
                 {"below", Known(0, 499, 0, 2999)},
                 {"left", Known(0, 2999, 601, 900)},
                 {"right", Known(0, 2999, 0, 599)}};
    for (const auto& c : cases) {
        image_.pixels.fill(7);
        BuildMiniMapImage(image_, PlayerOn(500, 600, c.known));
        for (int y = 0; y < kMiniMapSize; ++y)
            for (int x = 0; x < kMiniMapSize; ++x)
                ASSERT_EQ(image_.At(x, y), sf::Color::Transparent) << c.what << " " << x << "," << y;
    }
}

TEST_F(MapContent, NearTheMapsEdgesNothingIsReadOutsideIt) {
    // Known down to row and column 0: the cells beyond are black.
    Fill(0, 0, 60, 60, TileOf(4));
    BuildMiniMapImage(image_, PlayerOn(13, 13, Known(0, 2999, 0, 2999)));
    EXPECT_EQ(CellPixel(image_, 0, 0), kGreen);
    EXPECT_EQ(CellPixel(image_, -13, -13), kGreen);
    EXPECT_EQ(CellPixel(image_, -14, 0), kBlack);
    EXPECT_EQ(CellPixel(image_, 0, -14), kBlack);
    // Known past the last row and column: the cells beyond the map read as tile 0.
    Fill(2960, 2960, 40, 40, TileOf(4));
    BuildMiniMapImage(image_, PlayerOn(2990, 2990, Known(0, 65535, 0, 65535)));
    EXPECT_EQ(CellPixel(image_, 9, 9), kGreen);
    EXPECT_EQ(CellPixel(image_, 10, 0), kPink);
    EXPECT_EQ(CellPixel(image_, 0, 36), kPink);
}

sf::Image SheetWithMapBody(unsigned width, unsigned height) {
    sf::Image sheet;
    sheet.create(width, height, sf::Color(200, 180, 150, 255));
    return sheet;
}

TEST_F(MapContent, TheOverlayMakesNearBlackTransparentAndKeepsTheRest) {
    sf::Image sheet = SheetWithMapBody(2048, 640);
    const struct {
        int i, j;
        sf::Color pixel, overlay;
    } rows[] = {
        {10, 10, {5, 5, 5, 255}, {5, 5, 5, 0}},
        {11, 10, {14, 14, 14, 255}, {14, 14, 14, 0}},
        {12, 10, {15, 0, 0, 255}, {15, 0, 0, 255}},
        {13, 10, {0, 15, 0, 255}, {0, 15, 0, 255}},
        {14, 10, {0, 0, 15, 200}, {0, 0, 15, 200}},
        {15, 10, {90, 60, 30, 128}, {90, 60, 30, 128}},
        {0, 0, {1, 2, 3, 255}, {1, 2, 3, 0}},
        {145, 130, {0, 0, 0, 255}, {0, 0, 0, 0}},
    };
    for (const auto& row : rows) sheet.setPixel(unsigned(871 + row.i), unsigned(313 + row.j), row.pixel);
    sheet.setPixel(870, 313, sf::Color(0, 0, 0, 255));  // beside the body: not read
    const sf::Image overlay = BuildFrameOverlay(sheet);
    ASSERT_EQ(overlay.getSize(), sf::Vector2u(146, 131));
    for (const auto& row : rows) EXPECT_EQ(overlay.getPixel(unsigned(row.i), unsigned(row.j)), row.overlay) << row.i;
    EXPECT_EQ(overlay.getPixel(50, 50), sf::Color(200, 180, 150, 255));
}

TEST_F(MapContent, TheOverlayReadsNothingOutsideTheSheet) {
    // A sheet that ends inside the body: what lies beyond reads as transparent.
    const sf::Image overlay = BuildFrameOverlay(SheetWithMapBody(900, 400));
    ASSERT_EQ(overlay.getSize(), sf::Vector2u(146, 131));
    EXPECT_EQ(overlay.getPixel(28, 86), sf::Color(200, 180, 150, 255));  // sheet pixel (899, 399)
    EXPECT_EQ(overlay.getPixel(29, 86), sf::Color::Transparent);
    EXPECT_EQ(overlay.getPixel(28, 87), sf::Color::Transparent);
    EXPECT_EQ(overlay.getPixel(145, 130), sf::Color::Transparent);
    // A sheet that did not load: the whole overlay is transparent.
    const sf::Image none = BuildFrameOverlay(sf::Image());
    ASSERT_EQ(none.getSize(), sf::Vector2u(146, 131));
    for (unsigned y = 0; y < 131; ++y)
        for (unsigned x = 0; x < 146; ++x) ASSERT_EQ(none.getPixel(x, y).a, 0) << x << "," << y;
}

TEST_F(MapContent, TheMarksBlinkThreeTimesInTheirTwoSeconds) {
    const struct {
        uint64_t remaining;
        bool shown;
    } rows[] = {{2000, true}, {1700, true},  {1601, true},  {1600, false}, {1400, false}, {1200, false},
                {1199, true}, {1000, true},  {801, true},   {800, false},  {600, false},  {400, false},
                {399, true},  {200, true},   {1, true},     {0, true}};
    for (const auto& row : rows) EXPECT_EQ(TrackingMarksShown(row.remaining), row.shown) << row.remaining;
}

// The squares of a marker centred on (x, y), by their offsets.
struct Square {
    int a, b;
    sf::Color colour;
    bool operator<(const Square& o) const { return std::tie(a, b) < std::tie(o.a, o.b); }
};
std::set<Square> SquaresAround(const std::vector<ContentRect>& rects, float x, float y) {
    std::set<Square> squares;
    for (const ContentRect& r : rects) {
        EXPECT_EQ(r.width, 1);
        EXPECT_EQ(r.height, 1);
        const int a = int(r.x - x), b = int(r.y - y);
        if (std::abs(a) <= 2 && std::abs(b) <= 2 && r.x - x == float(a) && r.y - y == float(b))
            squares.insert({a, b, r.colour});
    }
    return squares;
}

TEST_F(MapContent, TheDiamondMarkerAndTheHMarker) {
    WindowContent marker;
    DrawMinimapMarker(marker, 20, 30, sf::Color(1, 2, 3));
    const std::vector<ContentRect> rects = RectsOf(marker);
    ASSERT_EQ(rects.size(), 21u);
    const std::set<Square> squares = SquaresAround(rects, 20, 30);
    ASSERT_EQ(squares.size(), 21u);
    for (const Square& s : squares) {
        const int reach = std::abs(s.a) + std::abs(s.b);
        EXPECT_LE(reach, 3);
        const bool plus = (s.a == 0 && std::abs(s.b) <= 1) || (s.b == 0 && std::abs(s.a) == 1);
        EXPECT_EQ(s.colour, plus ? sf::Color(1, 2, 3) : kBlack) << s.a << "," << s.b;
    }
}

class MapMarks : public MapContent {
protected:
    void SetUp() override {
        MapContent::SetUp();
        player_ = PlayerOn(500, 600, Known(0, 2999, 0, 2999));
        marks_.expiryMs = kNow + 1700;
    }
    void Mark(int row, int col, uint8_t kind = 0, bool flagA = false, bool flagB = false) {
        marks_.marks[size_t(marks_.markCount++)] = TrackingMark{uint16_t(row), uint16_t(col), kind, flagA, flagB};
    }
    std::vector<ContentRect> Rects(float x = kX, float y = kY) {
        return RectsOf(BuildMapWindowContent(x, y, player_, marks_, kNow, true, nullptr, nullptr));
    }
    static constexpr uint64_t kNow = 100000;
    static constexpr float kX = 40;
    static constexpr float kY = 200;
    PlayerState player_;
    TrackingMarks marks_;
};

TEST_F(MapMarks, BeforeAWorldUpdateOnlyTheBody) {
    const WindowContent content = BuildMapWindowContent(kX, kY, player_, marks_, kNow, false, nullptr, nullptr);
    ASSERT_EQ(content.items.size(), 1u);
    const ContentPicture body = PicturesOf(content).at(0);
    EXPECT_EQ(body.sheet, SHEET_MAIN_WINDOWS);
    EXPECT_EQ(body.source, (PixelRect{871, 313, 146, 131}));
    EXPECT_EQ(body.x, kX);
    EXPECT_EQ(body.y, kY + 14);
}

TEST_F(MapMarks, TheMinimapTheOverlayAndThePlayersWhiteMarkerLast) {
    const WindowContent content = BuildMapWindowContent(kX, kY, player_, TrackingMarks{}, kNow, true, nullptr, nullptr);
    const std::vector<ContentPicture> pictures = PicturesOf(content);
    ASSERT_EQ(pictures.size(), 3u);
    EXPECT_EQ(pictures[1].source, (PixelRect{1, 9, 146, 131}));  // image pixel (px, py) at (x + px - 1, y + py + 5)
    EXPECT_EQ(pictures[2].source, (PixelRect{0, 0, 146, 131}));
    for (const ContentPicture& p : pictures) {
        EXPECT_EQ(p.x, kX);
        EXPECT_EQ(p.y, kY + 14);
    }
    const std::vector<ContentRect> rects = RectsOf(content);
    ASSERT_EQ(rects.size(), 21u);
    const std::set<Square> squares = SquaresAround(rects, kX + 73, kY + 80);
    EXPECT_EQ(squares.size(), 21u);
    EXPECT_EQ(squares.find({0, 0, {}})->colour, sf::Color::White);
    // The marker's centre is rounded to whole units, halves away from zero.
    const std::vector<ContentRect> half =
        RectsOf(BuildMapWindowContent(10.5f, 20.5f, player_, TrackingMarks{}, kNow, true, nullptr, nullptr));
    EXPECT_EQ(SquaresAround(half, 84, 101).size(), 21u);
}

TEST_F(MapMarks, AMarkOnThePlayersCellLiesTwoRightAndTwoBelowThePlayersMarker) {
    Mark(500, 600, 3);
    const std::vector<ContentRect> rects = Rects();
    ASSERT_EQ(rects.size(), 42u);
    const std::vector<ContentRect> mark(rects.begin(), rects.begin() + 21);
    const std::set<Square> squares = SquaresAround(mark, kX + 75, kY + 82);
    ASSERT_EQ(squares.size(), 21u);
    EXPECT_EQ(squares.find({0, 0, {}})->colour, sf::Color(255, 0, 0));
}

TEST_F(MapMarks, MarksMoreThan27RowsOrColumnsAwayAreNotDrawn) {
    // dr counts from the player's row + 2: row 500 + 2 - 27 = 475 is the last drawn.
    const struct {
        int row, col;
        bool drawn;
    } rows[] = {{475, 600, true},  {474, 600, false}, {529, 600, true},  {530, 600, false},
                {502, 573, true},  {502, 572, false}, {502, 627, true},  {502, 628, false},
                {475, 573, true},  {529, 627, true},  {0, 0, false},     {65535, 65535, false}};
    for (const auto& row : rows) {
        marks_.markCount = 0;
        Mark(row.row, row.col, 2);
        const std::vector<ContentRect> rects = Rects();
        EXPECT_EQ(rects.size(), row.drawn ? 42u : 21u) << row.row << "," << row.col;
        // Every square drawn lies on the map's body.
        for (const ContentRect& r : rects) {
            EXPECT_GE(r.x, kX);
            EXPECT_LE(r.x + r.width, kX + 146);
            EXPECT_GE(r.y, kY + 14);
            EXPECT_LE(r.y + r.height, kY + 14 + 131);
        }
    }
}

TEST_F(MapMarks, KindsHaveTheirColoursAndAFlaggedMarkIsAnH) {
    const struct {
        uint8_t kind;
        sf::Color colour;
    } kinds[] = {{0, {255, 255, 255}}, {1, {203, 144, 79}}, {2, {0, 0, 255}}, {3, {255, 0, 0}}, {4, {255, 255, 255}},
                 {255, {255, 255, 255}}};
    for (const auto& k : kinds) {
        marks_.markCount = 0;
        Mark(490, 610, k.kind);  // dr = 12, dc = -10: the point (x + 95, y + 82)
        const std::vector<ContentRect> rects = Rects();
        ASSERT_EQ(rects.size(), 42u);
        const std::set<Square> squares = SquaresAround({rects.begin(), rects.begin() + 21}, kX + 95, kY + 82);
        EXPECT_EQ(squares.find({0, 0, {}})->colour, k.colour) << int(k.kind);
    }
    for (const auto& [a, b] : {std::pair{true, false}, {false, true}, {true, true}}) {
        marks_.markCount = 0;
        Mark(490, 610, 2, a, b);
        const std::vector<ContentRect> rects = Rects();
        ASSERT_EQ(rects.size(), 25u + 21u);
        const std::set<Square> squares = SquaresAround({rects.begin(), rects.begin() + 25}, kX + 95, kY + 82);
        ASSERT_EQ(squares.size(), 25u);
        for (const Square& s : squares)
            EXPECT_EQ(s.colour, (s.a == -2 || s.a == 2 || s.b == 0) ? sf::Color(255, 255, 0) : kBlack) << s.a << "," << s.b;
    }
}

TEST_F(MapMarks, MarksShowOnlyWhileTheirTimeBlinksOn) {
    Mark(500, 600);
    Mark(495, 605, 1);
    const struct {
        uint64_t expiry;
        size_t rects;
    } rows[] = {{kNow + 1700, 63}, {kNow + 1400, 21}, {kNow + 1000, 63}, {kNow + 600, 21},
                {kNow + 200, 63},  {kNow, 21},        {kNow - 1, 21},    {0, 21}};
    for (const auto& row : rows) {
        marks_.expiryMs = row.expiry;
        EXPECT_EQ(Rects().size(), row.rects) << row.expiry - kNow;
    }
}

TEST_F(MapMarks, NoMoreThanTheListHoldsIsRead) {
    for (int k = 0; k < kMaxTrackingMarks; ++k) Mark(500, 600);
    marks_.markCount = 1000;
    EXPECT_EQ(Rects().size(), 21u * (kMaxTrackingMarks + 1));
    marks_.markCount = -3;
    EXPECT_EQ(Rects().size(), 21u);
}

}  // namespace
