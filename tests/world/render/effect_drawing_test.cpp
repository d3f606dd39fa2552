// The shapes an effect leaves in the frame plan: which picture frame a sheet
// effect shows and where, the glow, ring and bolt geometry, the fountains'
// sparks, and the swarm's particles on an injected random source.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "data/graphics_tables.h"
#include "data/sprite_frames.h"
#include "support/seam_guard.h"
#include "world/effects.h"
#include "world/render/effect_drawing.h"
#include "world/render/effect_swarm.h"

namespace {
// The injected clock, in milliseconds. It moves just when a test adds to it, so an effect's frame
// cannot advance on its own.
uint64_t g_now = 0;
uint64_t Now() { return g_now; }
int32_t g_random = 0;
int g_randomCalls = 0;
// The lowest value of every range, counting the calls.
int32_t Lowest(int32_t a, int32_t b) {
    ++g_randomCalls;
    return std::min(a, b) + g_random;
}

class EffectDrawing : public testing::Test {
protected:
    void SetUp() override {
        g_now = 1000;
        g_random = 0;
        g_randomCalls = 0;
        // The fakes go in before InitEffects, so that what it reads through the seams already
        // comes from them.
        GetEffectSeams().nowMs = Now;
        GetEffectSeams().randomInRange = Lowest;
        InitEffects();
        InitPictureTables(0, 512, 640);
    }
    // Target and source boxes are 64 by 64, and the aim point lies 32 across and 25 down: 200 + 32
    // = 232 and 220 + 25 = 245. The position checks in the tests are written from these numbers.
    static EffectDrawRequest Request(int slot, uint16_t id, uint8_t type) {
        EffectDrawRequest r;
        r.slot = slot;
        r.effectId = id;
        r.effectType = type;
        r.targetCell = r.sourceCell = 90;
        r.targetGeometry = {200, 220, 64, 64};
        r.sourceGeometry = {100, 140, 64, 64};
        r.targetRect = r.targetGeometry;
        r.sourceRect = r.sourceGeometry;
        r.targetX = 232;
        r.targetY = 245;
        r.sourceX = 132;
        r.sourceY = 165;
        return r;
    }
    // Draws the request at frame `frame` of its slot (the clock stands still).
    EffectShapeRange DrawAt(const EffectDrawRequest& request, int32_t frame) {
        SetEffectSlot(request.slot, request.effectId, request.effectType);
        // Set after the slot is, so that DrawEffect meets the forced frame together with the right
        // id and type.
        GetEffectSlot(request.slot).frame = frame;
        return DrawEffect(shapes_, request);
    }
    std::vector<EffectShape> Pieces(EffectPiece piece) const {
        std::vector<EffectShape> out;
        for (const EffectShape& s : shapes_.shapes)
            if (s.piece == piece) out.push_back(s);
        return out;
    }
    const sf::Vertex& Vertex(const EffectShape& s, uint32_t i) const { return ShapeVertices(shapes_, s)[i]; }

    EffectShapes shapes_;
    // Built with the fixture, before SetUp replaces the seams, so it is handed the seams as they
    // were.
    SeamGuard<EffectSeams> seams_{GetEffectSeams()};
};

TEST_F(EffectDrawing, TheTwinPictureTypeShowsBothStripsAtTheirOwnFramesAndPlaces) {
    const EffectDrawRequest r = Request(0, 5, 139);
    DrawAt(r, 5);
    const std::vector<EffectShape> frames = Pieces(EffectPiece::kFrame);
    ASSERT_EQ(frames.size(), 2u);
    // At frame 5 the large strip shows picture 5 and the small one picture 2, the last of its
    // three.
    const PictureRect big = EffectFrame(4640, 5), small = EffectFrame(4340, 2);
    EXPECT_EQ(frames[0].sheet, SHEET_FX4640);
    EXPECT_EQ(frames[1].sheet, SHEET_FX4340);
    EXPECT_TRUE(frames[0].additive);
    EXPECT_EQ(Vertex(frames[0], 0).texCoords, sf::Vector2f(float(big.left), 0));
    // The strips have separate centres: the large one 30 above the aim point, 245 - 30 = 215, and
    // the small one 5 left and 25 above, 232 - 5 = 227 and 245 - 25 = 220.
    EXPECT_EQ(Vertex(frames[0], 0).position, sf::Vector2f(float(232 - big.width / 2), float(215 - big.height / 2)));
    EXPECT_EQ(Vertex(frames[1], 0).texCoords, sf::Vector2f(float(small.left), 0));
    EXPECT_EQ(Vertex(frames[1], 0).position, sf::Vector2f(float(227 - small.width / 2), float(220 - small.height / 2)));
    EXPECT_EQ(Vertex(frames[0], 0).color, sf::Color(196, 202, 254, 255));
}

TEST_F(EffectDrawing, TheHeldTypeKeepsShowingItsOnePictureBelowTheTarget) {
    const EffectDrawRequest r = Request(1, 5, 140);
    // Twenty steps of 100 ms are two seconds, and picture 0 must still be showing at the end. The
    // shapes are emptied on each round so that the count is of one draw.
    for (int i = 0; i < 20; ++i) {
        g_now += 100;
        shapes_ = {};
        DrawEffect(shapes_, r);
        const std::vector<EffectShape> frames = Pieces(EffectPiece::kFrame);
        ASSERT_EQ(frames.size(), 1u);
        const PictureRect only = EffectFrame(4999, 0);
        EXPECT_EQ(frames[0].sheet, SHEET_FX9800);
        EXPECT_EQ(Vertex(frames[0], 0).position, sf::Vector2f(float(232 - only.width / 2), float(265 - only.height / 2)));
        EXPECT_EQ(Vertex(frames[0], 0).color, sf::Color(124, 124, 124, 255));
    }
}

TEST_F(EffectDrawing, AFrameIndexStaysInsideTheShorterOfTheStripAndTheLimit) {
    struct Case {
        int32_t picture, limit, index, shown;
    };
    // The last picture shown is the smaller of strip length and limit, less one: 3 frames against
    // a limit of 30 gives 2, and a limit of 5 gives 4. A negative index shows 0.
    const Case cases[] = {
        {4340, 30, 10, 2},   // the strip has 3 frames, the limit more
        {4700, 5, 9, 4},     // the limit is shorter than the strip
        {4700, 20, -3, 0},
        {4999, 1, 0, 0},
    };
    for (const Case& c : cases) {
        shapes_ = {};
        DrawEffectFrame(shapes_, 0, c.picture, c.limit, c.index, 100, 100, sf::Color::White, 100);
        ASSERT_EQ(shapes_.shapes.size(), 1u) << c.picture;
        EXPECT_EQ(Vertex(shapes_.shapes[0], 0).texCoords.x, float(EffectFrame(c.picture, c.shown).left)) << c.picture;
    }
    shapes_ = {};
    DrawEffectFrame(shapes_, 0, 4110 + 1, 10, 0, 0, 0, sf::Color::White, 100);  // no such picture
    EXPECT_TRUE(shapes_.shapes.empty());
    DrawEffectFrame(shapes_, 0, 4100, 10, 0, 0, 0, sf::Color(255, 252, 174), 70);
    // Opacity is a percentage turned into 0 to 255 by whole-number division: 70 gives 178.
    EXPECT_EQ(Vertex(shapes_.shapes[0], 0).color.a, 70 * 255 / 100);
}

TEST_F(EffectDrawing, FlickerTypesFollowTheFrameAfterTheFirst) {
    struct Case {
        int32_t frame;
        sf::Color colour;
    };
    // After frame 0 the colour depends on the frame number: 1 and 7 red, 3 and 9 blue, 5 green,
    // and 2 plain white. The sequence number used at frame 0 below follows the same split.
    const Case cases[] = {{7, {225, 92, 84}}, {1, {225, 92, 84}}, {9, {106, 114, 227}},
                          {3, {106, 114, 227}}, {5, {138, 225, 108}}, {2, {255, 255, 255}}};
    for (const Case& c : cases) {
        shapes_ = {};
        InitEffects();
        DrawAt(Request(2, 8, 123), c.frame);
        ASSERT_EQ(Pieces(EffectPiece::kFrame).size(), 1u);
        EXPECT_EQ(Vertex(Pieces(EffectPiece::kFrame)[0], 0).color, sf::Color(c.colour.r, c.colour.g, c.colour.b, 255))
            << c.frame;
    }
    // At frame 0 the colour comes from the slot's sequence.
    shapes_ = {};
    InitEffects();
    SetEffectSlot(2, 8, 123);
    // Draws from a copy of the seed, which leaves the slot's sequence where DrawEffect will pick
    // it up. The remainder runs from 0 to 10.
    uint32_t seed = GetEffectSlot(2).seed;
    const uint32_t v = NextEffectNumber(seed) % 11;
    DrawEffect(shapes_, Request(2, 8, 123));
    const sf::Color drawn = Vertex(Pieces(EffectPiece::kFrame)[0], 0).color;
    const bool red = v == 1 || v == 7, blue = v == 3 || v == 9, green = v == 5;
    // The red channel alone tells the four colours apart.
    EXPECT_EQ(drawn.r, red ? 225 : blue ? 106 : green ? 138 : 255);
}

TEST_F(EffectDrawing, AnEndedOneShotDrawsNothing) {
    const EffectDrawRequest r = Request(3, 7, 138);
    EXPECT_GT(DrawEffect(shapes_, r).count, 0u);
    // Four steps of 250 ms take the effect through one second, past the end of its run.
    for (int i = 0; i < 4; ++i) {
        g_now += 250;
        shapes_ = {};
        DrawEffect(shapes_, r);
    }
    EXPECT_TRUE(shapes_.shapes.empty());
    EXPECT_TRUE(GetEffectSlot(3).finished);
}

TEST_F(EffectDrawing, TheRingIsFaintInEveryFrameAndFullSizeAtTheFourth) {
    EffectDrawRequest r = Request(4, 3, 91);
    r.sourceHasCreature = true;
    for (int32_t frame : {0, 1, 2, 3, 4}) {
        shapes_ = {};
        DrawAt(r, frame);
        const std::vector<EffectShape> ring = Pieces(EffectPiece::kRing);
        ASSERT_EQ(ring.size(), 1u);
        // Vertices come in outer and inner pairs, 128 round the ring and one more to close it, so
        // 2 * 129 = 258.
        EXPECT_EQ(ring[0].count, 258u);
        EXPECT_EQ(Vertex(ring[0], 0).color, sf::Color(255, 174, 92, 70));
        if (frame != 3) continue;
        // Centre at the source's feet: (x + w / 2, y + h - 30).
        const float cx = 100 + 32, cy = 140 + 64 - 30;
        // Even vertices lie on the outer rim, x radius 77, and odd ones on the inner, 70. Vertex
        // 64 starts pair 32, a quarter of 128, where the outer y radius is half the x radius, 77 /
        // 2 = 38.5.
        EXPECT_NEAR(Vertex(ring[0], 0).position.x, cx + 77, 1e-3);
        EXPECT_NEAR(Vertex(ring[0], 1).position.x, cx + 70, 1e-3);
        EXPECT_NEAR(Vertex(ring[0], 64).position.y, cy + 38.5, 1e-3);  // a quarter turn: the outer y radius
    }
}

TEST_F(EffectDrawing, AGlowPulseGrowsWithItsFrameInThreeDiscs) {
    for (int32_t frame : {0, 2, 4}) {
        shapes_ = {};
        InitEffects();
        DrawAt(Request(5, 3, 174), frame);
        const std::vector<EffectShape> discs = Pieces(EffectPiece::kGlowDisc);
        ASSERT_EQ(discs.size(), 3u);
        // Frame 2 gives 25 * 3 = 75, with rims at 75, 41.25 and 16.5. Vertex 0 is a disc's centre
        // and vertex 1 lies on its rim, where the alpha of 0 makes the glow fade out.
        const float radius = 25.0f * float(frame + 1);
        const float rims[3] = {radius, radius * 0.55f, radius * 0.22f};
        for (int d = 0; d < 3; ++d) {
            EXPECT_EQ(discs[size_t(d)].count, 216u);
            EXPECT_NEAR(Vertex(discs[size_t(d)], 1).position.x - 232, rims[d], 1e-3);
            EXPECT_EQ(Vertex(discs[size_t(d)], 1).color.a, 0);
            EXPECT_TRUE(discs[size_t(d)].additive);
        }
        EXPECT_EQ(Vertex(discs[2], 0).color.r, 210);
    }
}

TEST_F(EffectDrawing, ABoltHasFiveToTwelveSegmentsAndNothingWhenItsEndsMeet) {
    struct Case {
        float length;
        uint32_t points;
    };
    // Points are segments plus one. Length 20 still gets 5 segments, 100 gets 7, and both 300 and
    // 1000 stop at 12.
    for (const Case& c : {Case{300, 13}, Case{20, 6}, Case{100, 8}, Case{1000, 13}}) {
        shapes_ = {};
        uint32_t seed = 1;
        DrawBoltSegment(shapes_, 0, 10, 10, 10 + c.length, 10, sf::Color::Red, 4, true, seed);
        ASSERT_EQ(shapes_.shapes.size(), 19u);  // 9 glow, 9 core, 1 centre
        for (const EffectShape& s : shapes_.shapes) EXPECT_EQ(s.count, c.points);
        const EffectShape& centre = shapes_.shapes.back();
        EXPECT_EQ(centre.piece, EffectPiece::kBoltCentre);
        // The ends are compared exactly: a bolt must touch both given points whatever the random
        // sequence does between them.
        EXPECT_EQ(Vertex(centre, 0).position, sf::Vector2f(10, 10));
        EXPECT_EQ(Vertex(centre, c.points - 1).position, sf::Vector2f(10 + c.length, 10));
    }
    shapes_ = {};
    uint32_t seed = 1;
    DrawBoltSegment(shapes_, 0, 50, 50, 50, 50, sf::Color::Red, 4, true, seed);
    EXPECT_TRUE(shapes_.shapes.empty());
    DrawBoltSegment(shapes_, 0, 0, 0, 100, 0, sf::Color::Red, 2, true, seed);
    EXPECT_EQ(shapes_.shapes.size(), 11u);  // a core 1 wide is one line
}

TEST_F(EffectDrawing, TheStormThrowsSixtyBoltsAndEachBoltTypeItsOwn) {
    struct Case {
        uint8_t type;
        size_t bolts;
    };
    for (const Case& c : {Case{149, 60}, Case{94, 2}, Case{95, 1}, Case{151, 1}, Case{98, 1}, Case{150, 1},
                          Case{187, 1}}) {
        shapes_ = {};
        InitEffects();
        DrawAt(Request(6, 3, c.type), 0);
        // A bolt has one centre line, so counting those counts bolts however many glow and core
        // lines surround them.
        EXPECT_EQ(Pieces(EffectPiece::kBoltCentre).size(), c.bolts) << int(c.type);
    }
    shapes_ = {};
    InitEffects();
    DrawAt(Request(6, 3, 187), 0);
    const EffectShape centre = Pieces(EffectPiece::kBoltCentre)[0];
    // The bolt of type 187 starts 43 left of and 108 above the target, at (189, 137).
    EXPECT_EQ(Vertex(centre, 0).position, sf::Vector2f(232 - 43, 245 - 108));
    EXPECT_EQ(Vertex(Pieces(EffectPiece::kBoltCore)[0], 0).color, sf::Color(51, 216, 244, 185));
}

TEST_F(EffectDrawing, FountainSparksSpreadSidewaysAndRiseOrFall) {
    for (uint8_t type : {uint8_t(100), uint8_t(145)}) {
        shapes_ = {};
        InitEffects();
        DrawAt(Request(7, 3, type), 10);
        const std::vector<EffectShape> sparks = Pieces(EffectPiece::kSpark);
        ASSERT_EQ(sparks.size(), 18u);
        std::set<float> sideways;
        for (const EffectShape& s : sparks) {
            EXPECT_EQ(s.count, 32u);  // centre and 31 rim points (the first repeated)
            // Sideways places are measured from 229, 3 left of the target's 232; the set keeps the
            // distinct ones.
            sideways.insert(Vertex(s, 0).position.x - 229);
        }
        // A whole-number division would leave only -1, 0 and +1 steps of 18 g.
        EXPECT_GT(sideways.size(), 6u);
        EXPECT_EQ(Vertex(sparks[0], 0).color, type == 100 ? sf::Color(120, 180, 255, 165) : sf::Color(130, 255, 130, 165));
    }
    // The fountain leaves the slot's own sequence alone.
    SetEffectSlot(7, 3, 100);
    // Read before the draw, so that a spark taking numbers from the slot's sequence would show as
    // a changed seed.
    const uint32_t seed = GetEffectSlot(7).seed;
    DrawAt(Request(7, 3, 100), 3);
    EXPECT_EQ(GetEffectSlot(7).seed, seed);
}

TEST_F(EffectDrawing, ASwarmIsBornAroundItsCentreAndDrawsTwoCirclesAParticle) {
    struct Case {
        uint8_t type;
        int32_t count, size, below;
    };
    // The last column moves the centre down from the target's 245: types 99 and 142 sit at 255,
    // the other two at 245.
    for (const Case& c : {Case{99, 60, 2, 10}, Case{142, 40, 3, 10}, Case{143, 60, 1, 0}, Case{144, 60, 3, 0}}) {
        shapes_ = {};
        InitEffects();
        DrawAt(Request(8, 3, c.type), 0);
        const SwarmState& swarm = GetSwarmState(8);
        EXPECT_TRUE(swarm.initialised);
        EXPECT_EQ(swarm.particleCount, c.count);
        EXPECT_EQ(swarm.centreY, 245 + c.below);
        // Radius 0 and delay 0 from the lowest draws: every particle on the
        // centre, one step lived, so every one drawn.
        EXPECT_EQ(Pieces(EffectPiece::kSwarmHalo).size(), size_t(c.count));
        const EffectShape halo = Pieces(EffectPiece::kSwarmHalo)[0];
        // The halo circle is one larger than the particle: size 2 gives radius 3.
        EXPECT_NEAR(Vertex(halo, 1).position.x - Vertex(halo, 0).position.x, float(c.size + 1), 1e-4);
        EXPECT_FALSE(halo.additive);
    }
}

TEST_F(EffectDrawing, AWalkingTargetCarriesItsSwarmWithoutRebirth) {
    EffectDrawRequest r = Request(9, 3, 143);
    DrawAt(r, 0);
    // A copy, not a reference: the second draw changes this slot's state in place.
    const SwarmState before = GetSwarmState(9);
    g_randomCalls = 0;
    r.targetX += 7;
    r.targetY -= 3;
    DrawEffect(shapes_, r);  // the same frame: no step
    // No random draw means that no particle was born again; the loop below then shows that they
    // moved with the target by 7 and -3.
    EXPECT_EQ(g_randomCalls, 0);
    const SwarmState& after = GetSwarmState(9);
    for (int i = 0; i < after.particleCount; ++i) {
        EXPECT_EQ(after.x[size_t(i)], before.x[size_t(i)] + 7);
        EXPECT_EQ(after.y[size_t(i)], before.y[size_t(i)] - 3);
    }
}

TEST_F(EffectDrawing, ASwarmWhoseParticlesAllBurntOutIsBornAgainAtTheNextStep) {
    SwarmState swarm;
    swarm.particleCount = 3;
    swarm.spawnRadius = 10;
    swarm.motion = SwarmMotion::kRise;
    StepSwarm(swarm);  // all lives 0: each is born again, none moved
    // A birth takes four draws, so three particles take 12.
    EXPECT_EQ(g_randomCalls, 3 * 4);
    // Puts the swarm in the burnt-out state by hand. The next step raises respawnAll, and the
    // rebirth follows one step later.
    swarm.life.fill(0);
    swarm.delay.fill(0);
    swarm.respawnAll = false;
    g_randomCalls = 0;
    StepSwarm(swarm);
    EXPECT_TRUE(swarm.respawnAll);
    StepSwarm(swarm);  // born again with life 4 and no delay, then one step lived
    EXPECT_FALSE(swarm.respawnAll);
    EXPECT_EQ(swarm.life[0], 3);
    EXPECT_EQ(swarm.y[0], -1);  // rising
}
}  // namespace
