// The flame grid: its size by type and cell, the warm-up and the steps that
// follow the slot's frames, the columns never stepped or drawn, the fade-in
// height, and the life range and ageing of its cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "support/seam_guard.h"
#include "world/effects.h"
#include "world/render/effect_flame.h"

namespace {
// Most tests here draw a flame through DrawAt and then read two results: the cell grid kept in the
// slot, and the vertices gathered in shapes_. The clock stands at 1000, and time passes only
// because a test writes a new frame into the slot. The grid carries over from one draw of a slot
// to the next, so a test that needs a new flame in a used slot calls InitEffects first. The last
// three tests bypass DrawAt and pass hand-made values to the lower-level functions.
uint64_t g_now = 0;
uint64_t Now() { return g_now; }

class FlameGrid : public testing::Test {
protected:
    void SetUp() override {
        g_now = 1000;
        GetEffectSeams().nowMs = Now;
        InitEffects();
    }
    // The id is the same for every request, so repeated draws of one type present the same id and
    // type pair to the slot and continue its flame.
    static EffectDrawRequest Request(uint8_t type, EffectRect geometry, int slot = 0) {
        EffectDrawRequest r;
        r.slot = slot;
        r.effectId = 60100;
        r.effectType = type;
        r.targetGeometry = geometry;
        return r;
    }
    // Starts the slot and draws its flame at `frame`.
    EffectSlot& DrawAt(const EffectDrawRequest& r, int32_t frame) {
        SetEffectSlot(r.slot, r.effectId, r.effectType);
        EffectSlot& slot = GetEffectSlot(r.slot);
        // Written after SetEffectSlot, so that starting the slot cannot replace the chosen frame.
        slot.frame = frame;
        // Emptied before each draw, so Points() reports the latest draw alone and not a sum over
        // frames.
        shapes_ = {};
        DrawFireEffect(shapes_, r, slot);
        return slot;
    }
    std::vector<sf::Vector2f> Points() const {
        std::vector<sf::Vector2f> out;
        for (const EffectShape& s : shapes_.shapes)
            for (uint32_t i = 0; i < s.count; ++i) out.push_back(ShapeVertices(shapes_, s)[i].position);
        return out;
    }
    // Packs age and life into one number per cell, so two grids compare with a single vector test;
    // age 3 with life 25 gives 3025. Colours are left out.
    static std::vector<int32_t> Ages(const EffectSlot& slot) {
        std::vector<int32_t> out;
        for (const FlameCell& c : slot.flameCells) out.push_back(c.age * 1000 + c.life);
        return out;
    }

    EffectShapes shapes_;
    // Member initialisers run before SetUp, so the guard receives the seams while they still hold
    // the earlier clock.
    SeamGuard<EffectSeams> seams_{GetEffectSeams()};
};

TEST_F(FlameGrid, EachTypeSizesItsGridFromTheTargetCell) {
    struct Case {
        uint8_t type;
        EffectRect g;
        int32_t x, y, w, h;
    };
    // The offsets follow the cell size. For type 97 a 64 x 64 cell shifts the grid by 64 / 4 = 16
    // and 64 / 8 = 8, and the tiny cell, taken as 8 x 8, shifts it by 2 and 1.
    const Case cases[] = {
        {90, {100, 200, 38, 64}, 116, 198, 8, 34},   // at most 38 wide: 8 cells
        {90, {100, 200, 64, 64}, 116, 198, 34, 34},
        {96, {100, 200, 64, 64}, 92, 184, 80, 86},
        {97, {100, 200, 64, 64}, 116, 208, 32, 48},
        {97, {100, 200, 4, 4}, 102, 201, 8, 12},     // a tiny cell counts as 8 x 8
        {146, {100, 200, 64, 64}, 100, 170, 64, 88},
    };
    for (const Case& c : cases) {
        InitEffects();
        const EffectSlot& slot = DrawAt(Request(c.type, c.g), 0);
        EXPECT_EQ(slot.flameX, c.x) << int(c.type);
        EXPECT_EQ(slot.flameY, c.y) << int(c.type);
        EXPECT_EQ(slot.gridWidth, c.w) << int(c.type);
        EXPECT_EQ(slot.gridHeight, c.h) << int(c.type);
        EXPECT_EQ(slot.flameCells.size(), size_t(c.w * c.h));
    }
}

TEST_F(FlameGrid, TheFirstDrawWarmsUpAndASecondDrawInTheSameFrameChangesNothing) {
    const EffectDrawRequest r = Request(96, {100, 200, 64, 64});
    EffectSlot& slot = DrawAt(r, 0);
    EXPECT_TRUE(slot.flameBuilt);
    EXPECT_EQ(slot.flameStartFrame, 0);
    EXPECT_EQ(slot.flameLastFrame, 0);
    int32_t oldest = 0;
    for (const FlameCell& c : slot.flameCells)
        if (c.life > 0) oldest = std::max(oldest, c.age);
    // floor(86 * 0.16 + 0.5) = 14 warm-up steps: the oldest born cell climbed 13 times.
    EXPECT_EQ(oldest, 13);
    // A copy is needed here: slot refers to the live table entry, which the second draw works on.
    const std::vector<int32_t> once = Ages(slot);
    const size_t drawn = Points().size();
    DrawAt(r, 0);
    EXPECT_EQ(Ages(slot), once);
    EXPECT_EQ(Points().size(), drawn);
}

TEST_F(FlameGrid, AFrameAdvancesOneStepAndALongPauseOnlyOne) {
    const EffectDrawRequest r = Request(146, {100, 200, 64, 64}, 3);
    for (int32_t pause : {1, 20}) {
        InitEffects();
        EffectSlot& slot = DrawAt(r, 0);
        // Copied after the warm-up, so both grids start from identical cells and differ only by
        // the step under test.
        EffectSlot expected = slot;
        const int32_t frame = pause;
        expected.frame = frame;
        // Must match the renderer's own seed for the step: frame, slot number 3 and the slot's
        // seed. The unsigned product wraps, so frame 20 gives 595468420, then 595505455 with the
        // slot term, before the XOR. A pause of 20 still uses frame 20, not 1.
        uint32_t s = (uint32_t(frame) * 1103515245u + 3u * 12345u) ^ slot.seed;
        StepFlameGrid(expected, s);
        DrawAt(r, frame);
        EXPECT_EQ(Ages(slot), Ages(expected)) << pause;
        EXPECT_EQ(slot.flameLastFrame, frame);
    }
}

TEST_F(FlameGrid, AWalkingTargetCarriesItsFlameAndANewSizeRebuildsIt) {
    EffectDrawRequest r = Request(97, {100, 200, 64, 64});
    EffectSlot& slot = DrawAt(r, 4);
    const std::vector<int32_t> grid = Ages(slot);
    r.targetGeometry.x += 9;
    DrawAt(r, 4);
    // The grid sits a quarter of the 64-pixel cell width in from its left edge, hence the 16.
    EXPECT_EQ(slot.flameX, 100 + 9 + 16);
    EXPECT_EQ(Ages(slot), grid);
    EXPECT_EQ(slot.flameStartFrame, 4);  // kept from the build
    r.targetGeometry.w = 40;
    DrawAt(r, 6);
    EXPECT_EQ(slot.gridWidth, 20);
    EXPECT_EQ(slot.flameStartFrame, 6);
}

TEST_F(FlameGrid, TheLastColumnIsNeverDrawnAndWithAnOddWidthNeverStepped) {
    const EffectDrawRequest odd = Request(97, {100, 200, 18, 64});  // 9 columns
    EffectSlot& slot = DrawAt(odd, 0);
    ASSERT_EQ(slot.gridWidth, 9);
    for (int32_t frame = 1; frame < 40; ++frame) DrawAt(odd, frame);
    for (int32_t row = 0; row < slot.gridHeight; ++row) {
        EXPECT_EQ(slot.flameCells[size_t(row * 9 + 8)].life, 0);
        EXPECT_EQ(slot.flameCells[size_t(row * 9 + 8)].shownRed, 0);
    }
    const EffectDrawRequest even = Request(96, {100, 200, 64, 64});  // 80 columns
    InitEffects();
    for (int32_t frame = 0; frame < 60; ++frame) DrawAt(even, frame);
    const EffectSlot& wide = GetEffectSlot(0);
    bool lastStepped = false;
    for (int32_t row = 0; row < wide.gridHeight; ++row) lastStepped |= wide.flameCells[size_t(row * 80 + 79)].life > 0;
    EXPECT_TRUE(lastStepped);
    // Points lie at pixel centres: column 78 falls at flameX + 78.5 and passes, while column 79
    // would fall at 79.5 and fail.
    for (const sf::Vector2f& p : Points()) EXPECT_LT(p.x, float(wide.flameX + 79));
}

TEST_F(FlameGrid, TheFlameStartsLowAndGrowsToFullHeightOverItsFadeFrames) {
    const EffectDrawRequest r = Request(96, {100, 200, 64, 64});  // 86 rows, 52 fade frames
    DrawAt(r, 0);
    const EffectSlot& slot = GetEffectSlot(0);
    // Screen y grows downwards, so the low start means no point above this line: 184 + 86 - 14 +
    // 0.5 = 256.5.
    const float top = float(slot.flameY + slot.gridHeight - 14) + 0.5f;  // V = 14 rows at the start
    for (const sf::Vector2f& p : Points()) EXPECT_GE(p.y, top);
    float highest = 1e9f;
    // Every frame is drawn in turn because a jump would advance the grid by only one step.
    for (int32_t frame = 1; frame <= 60; ++frame) {
        DrawAt(r, frame);
        for (const sf::Vector2f& p : Points()) highest = std::min(highest, p.y);
    }
    EXPECT_LT(highest, top - 20);
}

TEST_F(FlameGrid, LifeRangesAreTallestInTheMiddle) {
    struct Case {
        int32_t column, width, height, mode, lo, hi;
    };
    // The full range runs from half the height to the height less one, 20 to 39 for 40 rows. On
    // the slope at t = 0.25 the low end becomes 20 / 4 = 5.
    const Case cases[] = {
        {16, 32, 40, 0, 20, 39},  // the middle of mode 0
        {1, 32, 40, 0, 1, 1},     // near the edge: short, lo at least 1
        {0, 32, 40, 1, 1, 1},
        {10, 32, 40, 1, 20, 39},  // the flat top of mode 1
        {2, 32, 40, 1, 5, 10},    // o = 4: column 2 is on the slope, t = 4 / 16
        {8, 8, 8, 2, 4, 7},       // any other mode keeps the start values
    };
    for (const Case& c : cases) {
        const auto [lo, hi] = FlameLifeRange(c.column, c.width, c.height, c.mode);
        EXPECT_EQ(lo, c.lo) << c.column << " " << c.mode;
        EXPECT_EQ(hi, c.hi) << c.column << " " << c.mode;
    }
}

TEST_F(FlameGrid, AgeingDimsACellByItsStyleAndHidesWeakChannels) {
    struct Case {
        int32_t style, life, age;
        int32_t r, g, b;
    };
    // At half life 52428 falls to 26214 before the style applies, so style 0 gives red 39321. At
    // age 9 of 10 only 5242.8 is left: red becomes 7864 and stays, while green at about 3495 is
    // hidden.
    const Case cases[] = {
        {0, 10, 5, 39321, 17476, 8738},   // red x 1.5, green / 1.5, blue / 3 at half life
        {2, 10, 5, 13797, 17476, 39321},  // red / 1.9, blue x 1.5
        {-1, 10, 0, 26214, 26214, 26214}, // every channel halved
        {0, 10, 9, 7864, 0, 0},           // weak channels vanish
        {0, 0, 0, 0, 0, 0},               // no life: dark
        {0, 5, 7, 0, 0, 0},               // past its life: dark
    };
    for (const Case& c : cases) {
        FlameCell cell;
        cell.life = c.life;
        cell.age = c.age;
        // Equal bases make any difference between the shown channels the work of the style alone.
        cell.baseRed = cell.baseGreen = cell.baseBlue = 52428;  // 80 %
        AgeFlameCell(cell, c.style);
        EXPECT_EQ(cell.shownRed, c.r) << c.style << " " << c.age;
        EXPECT_EQ(cell.shownGreen, c.g) << c.style << " " << c.age;
        EXPECT_EQ(cell.shownBlue, c.b) << c.style << " " << c.age;
    }
}

TEST_F(FlameGrid, ACellWhoseAveragedColourIsDimIsSkippedThoughLive) {
    EffectSlot slot;
    slot.gridWidth = slot.gridHeight = 4;
    slot.neighbourMode = 1;
    slot.flameCells.assign(16, FlameCell{});
    // Index 5 in a grid four wide is row 1, column 1; index 6 is the next column. The references
    // stay valid because the vector is not resized afterwards.
    FlameCell& bright = slot.flameCells[5];
    bright.life = 10;
    bright.shownRed = 9000;
    FlameCell& dim = slot.flameCells[6];  // its neighbour: the average of 9000 and 0 is 4500
    dim.life = 10;
    dim.shownGreen = 100;
    shapes_ = {};
    DrawFlameGrid(shapes_, slot, 0);
    EXPECT_TRUE(Points().empty());
    // Life decides who joins the average, not colour: the cell keeps its green of 100 but no
    // longer halves the red of 9000.
    dim.life = 0;  // no longer live: the bright one averages alone
    DrawFlameGrid(shapes_, slot, 0);
    ASSERT_EQ(Points().size(), 1u);
    // Rows count upwards from the foot of the grid, so row 1 of 4 lands at y = 3.5.
    EXPECT_EQ(Points()[0], sf::Vector2f(1.5f, 4 - 1 + 0.5f));
    EXPECT_TRUE(shapes_.shapes[0].additive);
    EXPECT_EQ(shapes_.shapes[0].primitive, sf::Points);
}
}  // namespace
