// The lighting pass's settling of ambient light and phase, the flicker of the
// lights, and the processor forms of the three shader passes.
#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>

#include <vector>

#include "world/render/colorize.h"
#include "world/render/lighting.h"

namespace {

// Only the lighting mode is set, so the ghost, darkness and override flags keep their defaults. A
// case that needs a flag sets it on the returned copy.
PlayerState Mode(uint8_t mode) {
    PlayerState p;
    p.lightingMode = mode;
    return p;
}

TEST(Lighting, AmbientByModeAndFlags) {
    struct Case {
        const char* name;
        PlayerState player;
        bool lights;
        AmbientLight expected;
    };
    // Mode 4 alone gives the night's 0.15, so this state shows that being a ghost switches the
    // pass off even where the mode asks for dark.
    PlayerState ghost = Mode(4);
    ghost.isGhost = true;
    PlayerState dark = Mode(0);
    dark.darkness = true;
    // Mode 2 carries the dawn phase. Adding darkness must replace its 0.5 ambient with 0.055 and
    // still leave the phase at dawn, which shows that the two are settled separately.
    PlayerState darkHalf = Mode(2);
    darkHalf.darkness = true;
    // Mode 1 follows the schedule, which at 2:00 would give night. With the override set and no
    // light in view the pass stays off.
    PlayerState overridden = Mode(1);
    overridden.lightingOverride = true;
    const std::vector<Case> cases = {
        {"lights only, none in view", Mode(0), false, {false, 1, LightPhase::kDay}},
        {"lights only", Mode(3), true, {true, 1, LightPhase::kDay}},
        {"half light", Mode(2), false, {true, 0.5f, LightPhase::kDawn}},
        {"mode 6", Mode(6), false, {true, 0.5f, LightPhase::kDawn}},
        {"night", Mode(4), false, {true, 0.15f, LightPhase::kNight}},
        {"dusk", Mode(5), false, {true, 0.5f, LightPhase::kDusk}},
        {"mode 7", Mode(7), true, {false, 1, LightPhase::kDay}},
        {"mode 255", Mode(255), true, {false, 1, LightPhase::kDay}},
        {"ghost", ghost, true, {false, 1, LightPhase::kDay}},
        {"darkness without lights", dark, false, {true, 0.055f, LightPhase::kDay}},
        {"darkness in half light", darkHalf, false, {true, 0.055f, LightPhase::kDawn}},
        {"schedule overridden", overridden, false, {false, 1, LightPhase::kDay}},
    };
    // 2:00 is night by the schedule; the flags and modes above come first.
    for (const Case& c : cases) {
        const AmbientLight a = SettleAmbient(c.player, LightingSchedule{}, 2, 0, c.lights);
        EXPECT_EQ(a.apply, c.expected.apply) << c.name;
        // With the pass off, ambient and phase are not compared, so the 1 and kDay in those rows
        // are only fillers.
        if (!c.expected.apply) continue;
        EXPECT_FLOAT_EQ(a.ambient, c.expected.ambient) << c.name;
        EXPECT_EQ(a.phase, c.expected.phase) << c.name;
    }
}

TEST(Lighting, TheScheduleAtItsBoundaries) {
    struct Case {
        int hour, minute;
        bool apply;
        float ambient;
        LightPhase phase;
    };
    // Dawn climbs the 0.85 between the night's 0.15 and full light in 420 - 239 - 1 = 180 steps of
    // one minute, about 0.00472 each. 4:00 is step 0 and still 0.15, 6:59 is step 179 and about
    // 0.9953, and 7:00 would be step 180, which is full day.
    const float dawnStep = 0.85f / (7 * 60 - (3 * 60 + 59) - 1);
    // Dusk is the same climb run backwards, 1320 - 1139 - 1 = 180 steps. 19:00 is step 0, still
    // full light, so without a light in view nothing needs drawing; 21:59 is step 179, about
    // 0.1547, just above the night's 0.15.
    const float duskStep = 0.85f / (22 * 60 - (18 * 60 + 59) - 1);
    for (const Case& c : {Case{3, 59, true, 0.15f, LightPhase::kNight}, Case{4, 0, true, 0.15f, LightPhase::kDawn},
                          Case{4, 1, true, 0.15f + dawnStep, LightPhase::kDawn},
                          Case{6, 59, true, 0.15f + dawnStep * 179, LightPhase::kDawn},
                          Case{7, 0, false, 1, LightPhase::kDay}, Case{18, 59, false, 1, LightPhase::kDay},
                          Case{19, 0, false, 1, LightPhase::kDusk}, Case{19, 1, true, 1 - duskStep, LightPhase::kDusk},
                          Case{21, 59, true, 1 - duskStep * 179, LightPhase::kDusk},
                          Case{22, 0, true, 0.15f, LightPhase::kNight}, Case{0, 0, true, 0.15f, LightPhase::kNight}}) {
        const AmbientLight a = SettleAmbient(Mode(1), LightingSchedule{}, c.hour, c.minute, false);
        EXPECT_EQ(a.apply, c.apply) << c.hour << ":" << c.minute;
        if (!c.apply) continue;
        // The tolerance is far below one minute's step of 0.0047, so a ramp shifted by a single
        // minute fails here.
        EXPECT_NEAR(a.ambient, c.ambient, 1e-5) << c.hour << ":" << c.minute;
        EXPECT_EQ(a.phase, c.phase) << c.hour << ":" << c.minute;
    }
    // With a light in view the day pass runs at full ambient.
    EXPECT_TRUE(SettleAmbient(Mode(1), LightingSchedule{}, 12, 0, true).apply);
}

TEST(Lighting, DawnAndDuskStayBetweenNightAndDayWhateverOrderTheServerGives) {
    // Day and night swapped: every time of day must still give an ambient
    // factor between the night's 0.15 and full light.
    const LightingSchedule swapped{20, 0, 22, 0, 6, 0, 8, 0};
    // Read as hour and minute pairs, 10:00 stands before 9:00 and 23:30 before 1:00, so one span
    // runs backwards and the other crosses midnight. A ramp that divided by such a span unguarded
    // could leave the range.
    const LightingSchedule overlapping{10, 0, 9, 0, 23, 30, 1, 0};
    for (const LightingSchedule& s : {swapped, overlapping})
        for (int minute = 0; minute < 24 * 60; ++minute) {
            const AmbientLight a = SettleAmbient(Mode(1), s, minute / 60, minute % 60, true);
            // The slack covers float rounding at the night value. The upper bound has none, so a
            // ramp may reach full light but not pass it.
            EXPECT_GE(a.ambient, 0.15f - 1e-6f) << minute;
            EXPECT_LE(a.ambient, 1.0f) << minute;
        }
}

TEST(Lighting, FlickerHoldsEachValueThreeToSixFramesAndSlotsPastTheTableAreConstant) {
    ResetLightFlicker();
    EXPECT_FLOAT_EQ(LightFlicker(100), 0.13f);
    EXPECT_FLOAT_EQ(LightFlicker(-1), 0.13f);
    // Slot 0 of the table as its formula builds it.
    uint32_t g = 0xBEEF1234u * 1664525u + 1013904223u;
    // The slot number, here 0, is mixed by exclusive or with one step of the generator. For this
    // seed the state's top byte is 246 and its lowest two bits above bit 15 are 3.
    const uint32_t state = 0u ^ g;
    // The remainder by 25 is 0 to 24, so values run from 0.01 to 0.25, the bounds checked at the
    // end of the test. Here 246 % 25 = 21, which gives 0.22.
    const float first = float((state >> 24) % 25u) * 0.01f + 0.01f;
    // Two bits give 0 to 3, so a value is held for 3 to 6 calls; slot 0 starts with 3 + 3 = 6.
    const int held = int((state >> 16) & 3u) + 3;
    // Start again from the table's first values, so that the loop below counts its calls from the
    // beginning of a hold.
    ResetLightFlicker();
    for (int call = 0; call < held; ++call) EXPECT_FLOAT_EQ(LightFlicker(0), first) << call;
    for (int call = 0; call < 200; ++call) {
        const float v = LightFlicker(0);
        EXPECT_GE(v, 0.01f - 1e-6f);
        EXPECT_LE(v, 0.25f + 1e-6f);
    }
}

// Four bytes a pixel, row after row, with full alpha, so pixel (x, y) starts at byte (y * w + x) *
// 4.
std::vector<uint8_t> Picture(int w, int h, uint8_t r, uint8_t g, uint8_t b) {
    std::vector<uint8_t> p(size_t(w) * size_t(h) * 4);
    for (size_t i = 0; i < p.size(); i += 4) {
        p[i] = r;
        p[i + 1] = g;
        p[i + 2] = b;
        p[i + 3] = 255;
    }
    return p;
}

TEST(Lighting, ProcessorLightingDarkensByTheAmbientAndBrightensNearALight) {
    std::vector<uint8_t> p = Picture(64, 64, 200, 100, 50);
    // One light at texture pixel (32, 32): view space adds 24 and the step offsets.
    const std::vector<LightSource> lights = {{32 + 24 + 5, 32 + 24 - 3, 10}};
    // The last two arguments are the step offsets built into the light's position above; they have
    // to match for the light to land on pixel (32, 32). The 0.1 is that light's flicker and
    // appears in the sum for w below.
    LightPixels(p.data(), 64, 64, {true, 0.5f, LightPhase::kDay}, lights, {0.1f}, 5, -3);
    auto at = [&](int x, int y) { return &p[(size_t(y) * 64 + size_t(x)) * 4]; };
    // Far away: the ambient alone.
    EXPECT_EQ(at(0, 0)[0], 100);
    EXPECT_EQ(at(0, 0)[1], 50);
    EXPECT_EQ(at(0, 0)[2], 25);
    // At the light: w = min(10 / 0.001 + 0.965 + 0.1, 1.5) = 1.5.
    EXPECT_EQ(at(32, 32)[0], 240);  // 100 + 0.7 * 200
    EXPECT_EQ(at(32, 32)[1], 100);  // 50 + 0.5 * 100
    EXPECT_EQ(at(32, 32)[2], 50);   // 25 + 0.5 * 50
    EXPECT_EQ(at(32, 32)[3], 255);
}

TEST(Lighting, ProcessorGrayscaleLowersContrastAroundMidGrey) {
    std::vector<uint8_t> p = Picture(1, 1, 255, 255, 255);
    GrayPixels(p.data(), 1, 1);
    EXPECT_EQ(p[0], 242);  // ((1 - 0.5) * 0.9 + 0.5) * 255 = 242.25
    EXPECT_EQ(p[1], 242);
    p = Picture(1, 1, 0, 0, 0);
    GrayPixels(p.data(), 1, 1);
    // Together with 242.25 giving 242, this shows that the result is cut off and not rounded,
    // since rounding 12.75 would give 13.
    EXPECT_EQ(p[2], 12);  // 0.05 * 255 = 12.75
}

TEST(Colorize, HighlightsAndWithPreserveRedRedDetailsKeepTheirColour) {
    struct Case {
        sf::Color in;
        bool preserveRed;
        float threshold;
        sf::Color out;
    };
    const TintColour tint{0, 1, 0};
    // A pure green tint leaves only the green channel, holding the pixel's luma, and keeps alpha.
    // For (200, 190, 150) the weighted sum is 59.8 + 111.53 + 17.1 = 188.43, so green is 188.
    auto green = [](sf::Color c) {
        const float l = (0.299f * c.r + 0.587f * c.g + 0.114f * c.b) / 255.0f;
        return sf::Color(0, sf::Uint8(l * 255.0f), 0, c.a);
    };
    // The first two rows differ only in green: red leads it by 50 in one, which counts as a red
    // detail, and by 10 in the other, which is tinted. The third row repeats the first colour with
    // the red rule off. The last has luma 0.59, which is a highlight only because the threshold is
    // lowered to 0.46.
    const std::vector<Case> cases = {
        {{200, 150, 150}, true, 0.97f, {200, 150, 150}},
        {{200, 190, 150}, true, 0.97f, green({200, 190, 150})},
        {{200, 150, 150}, false, 0.97f, green({200, 150, 150})},
        {{250, 250, 250}, false, 0.97f, {250, 250, 250}},  // luma 0.98
        {{100, 100, 100, 0}, false, 0.97f, {100, 100, 100, 0}},  // no alpha: left alone
        {{100, 100, 100, 7}, false, 0.97f, green({100, 100, 100, 7})},
        {{150, 150, 150}, false, 0.46f, {150, 150, 150}},  // over threshold 0.46
    };
    for (const Case& c : cases) {
        sf::Image image;
        image.create(1, 1, c.in);
        ColorizeImage(image, tint, c.threshold, c.preserveRed);
        EXPECT_EQ(image.getPixel(0, 0), c.out) << int(c.in.r) << "," << int(c.in.g) << "," << int(c.in.b);
    }
}

}  // namespace
