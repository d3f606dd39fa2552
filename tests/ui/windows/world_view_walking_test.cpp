// Walking by the mouse and the keypad, with the repeat timers on a stepped
// clock, and picking on the screen-cell geometry.
#include "ui/windows/world_view_walking.h"

#include <gtest/gtest.h>

#include "platform/key_codes.h"
#include "state/game_state.h"
#include "walk_recorder.h"

namespace {

using Walking = WorldViewTest;

TEST_F(Walking, TheDirectionFromThePlayerByEighthsOfTheCircle) {
    const ViewPoint c = PlayerCentre();
    struct Case {
        float dx;
        float dy;
        int32_t direction;
    };
    const Case cases[] = {
        {0, 0, 0},    {40, 0, 6},   {40, 40, 2},  {0, 40, 8},    {-40, 40, 3},
        {-40, 0, 7},  {-40, -40, 1}, {0, -40, 5}, {40, -40, 4},  {40, 16, 6},  // 21.8 degrees: still right
        {40, 17, 2},                                                            // 23.0 degrees: below right
    };
    for (const Case& k : cases) {
        EXPECT_EQ(MouseDirection(ViewPoint{c.x + k.dx, c.y + k.dy}), k.direction) << k.dx << "," << k.dy;
    }
    EXPECT_EQ(DirectionCommand(6), 68);
    EXPECT_EQ(DirectionCommand(7), 67);
    EXPECT_EQ(DirectionCommand(9), 0);
}

TEST_F(Walking, TheCellUnderThePointerIsTheOneWithTheNearestCentre) {
    const ViewPoint c = PlayerCentre();
    EXPECT_EQ(NearestCellAt(c), kPlayerScreenCell);
    // One cell up and right on the screen is one row further on the map.
    const int up = FindScreenCell(ScreenCellRowOffset(kPlayerScreenCell) + 1, ScreenCellColOffset(kPlayerScreenCell));
    ASSERT_GE(up, 0);
    const PictureRect r = ScreenCellRect(up);
    EXPECT_EQ(NearestCellAt(ViewPoint{static_cast<float>(r.left + r.width / 2 - 24),
                                      static_cast<float>(r.top + r.height / 2 - 24)}),
              up);
    // Far outside the diamond of cells nothing is under the pointer.
    EXPECT_EQ(NearestCellAt(ViewPoint{-2000, -2000}), -1);
    // The step scroll moves what lies under a fixed pointer.
    GetStepScroll().offsetX = r.left - ScreenCellRect(kPlayerScreenCell).left;
    GetStepScroll().offsetY = r.top - ScreenCellRect(kPlayerScreenCell).top;
    EXPECT_EQ(NearestCellAt(c), up);
}

TEST_F(Walking, AHeldButtonRepeatsTheStepEvery50MsAfterTheFirstWait) {
    GetGameOptions().pathMovement = 0;
    const ViewPoint right = OnScreen(ViewPoint{PlayerCentre().x + 60, PlayerCentre().y});
    EXPECT_TRUE(WorldViewLeftPressed(right));
    EXPECT_EQ(g_sent, std::vector<std::string>{"action 6"});
    struct Frame {
        uint64_t now;
        bool steps;
    };
    // Pressed at 1000: nothing before 1150, then one step per 50 ms.
    for (const Frame f : {Frame{1100, false}, Frame{1149, false}, Frame{1150, true}, Frame{1199, false},
                          Frame{1200, true}, Frame{1260, true}}) {
        g_sent.clear();
        g_nowMs = f.now;
        UpdateHeldWalkingAt(right);
        EXPECT_EQ(!g_sent.empty(), f.steps) << f.now;
    }
    // Off the game area the held walk waits; a release ends it.
    g_sent.clear();
    g_nowMs = 1400;
    UpdateHeldWalkingAt(ViewPoint{kWindowX + 600, kWindowY + 100});
    EXPECT_TRUE(g_sent.empty());
    WorldViewButtonReleased();
    g_nowMs = 1500;
    UpdateHeldWalkingAt(right);
    EXPECT_TRUE(g_sent.empty());
}

TEST_F(Walking, PathMovementWalksToTheCellAndControlTurns) {
    GetGameOptions().pathMovement = 1;
    GetPlayerState().row = 1000;
    GetPlayerState().col = 2000;
    const ViewPoint c = PlayerCentre();
    EXPECT_TRUE(WorldViewLeftPressed(OnScreen(c)));
    EXPECT_TRUE(g_sent.empty());  // on the player's own centre: no direction, nothing sent
    WorldViewButtonReleased();

    const ViewPoint right = OnScreen(ViewPoint{c.x + 60, c.y});
    WorldViewLeftPressed(right);
    const int32_t cell = NearestCellAt(ViewPoint{c.x + 60, c.y});
    const std::string walk = "walkTo " + std::to_string(1000 + ScreenCellRowOffset(cell)) + "," +
                             std::to_string(2000 + ScreenCellColOffset(cell));
    EXPECT_EQ(g_sent, std::vector<std::string>{walk});
    g_sent.clear();
    g_nowMs = 1349;
    UpdateHeldWalkingAt(right);
    EXPECT_TRUE(g_sent.empty());  // path walking waits 350 ms after the press
    g_nowMs = 1350;
    UpdateHeldWalkingAt(right);
    EXPECT_EQ(g_sent, std::vector<std::string>{walk});
    WorldViewButtonReleased();

    g_sent.clear();
    Hold(kKeyLControl);
    WorldViewLeftPressed(right);
    g_nowMs = 1500;
    UpdateHeldWalkingAt(right);
    EXPECT_EQ(g_sent, (std::vector<std::string>{"action 68", "action 68"}));
}

TEST_F(Walking, APathTargetOutsideTheMapIsDropped) {
    struct Case {
        int32_t row;
        int32_t col;
        bool sent;
    };
    for (const Case c : {Case{0, 0, true}, Case{2999, 2999, true}, Case{-1, 5, false}, Case{5, -1, false},
                         Case{3000, 5, false}, Case{5, 3000, false}}) {
        g_sent.clear();
        RequestPathMove(c.row, c.col);
        EXPECT_EQ(!g_sent.empty(), c.sent) << c.row << "," << c.col;
    }
    // At the map's edge a click on a cell beyond it sends nothing.
    GetGameOptions().pathMovement = 1;
    GetPlayerState().row = 2990;
    GetPlayerState().col = 100;
    g_sent.clear();
    const int beyond = FindScreenCell(20, 13);  // row 3010
    ASSERT_GE(beyond, 0);
    const PictureRect r = ScreenCellRect(beyond);
    MouseWalk(ViewPoint{static_cast<float>(r.left + r.width / 2 - 24), static_cast<float>(r.top + r.height / 2 - 24)},
              false);
    EXPECT_TRUE(g_sent.empty());
}

TEST_F(Walking, KeypadKeysStepOncePer50Ms) {
    const int32_t keypad8 = kKeyNumpad0 + 8;
    GetGameOptions().keypadControl = 0;
    EXPECT_FALSE(KeypadMove(keypad8));  // not consumed while keypad control is off
    GetGameOptions().keypadControl = 1;
    EXPECT_FALSE(KeypadMove(kKeyNumpad0 + 5));
    EXPECT_TRUE(KeypadMove(keypad8));
    g_nowMs = 1049;
    EXPECT_TRUE(KeypadMove(keypad8));  // consumed, nothing sent
    g_nowMs = 1050;
    Hold(kKeyRControl);
    EXPECT_TRUE(KeypadMove(keypad8));
    EXPECT_EQ(g_sent, (std::vector<std::string>{"action 5", "action 66"}));

    // Held keys repeat from the frame update; keypad 8 comes before 6.
    ClearKeyStates();
    g_sent.clear();
    Hold(kKeyNumpad0 + 6);
    Hold(keypad8);
    for (uint64_t now : {1099u, 1100u, 1149u, 1150u}) {
        g_nowMs = now;
        UpdateHeldWalkingAt(ViewPoint{0, 0});
    }
    EXPECT_EQ(g_sent, (std::vector<std::string>{"action 5", "action 5"}));
}

TEST_F(Walking, APendingTargetModeOrAltPicksInsteadOfWalking) {
    const ViewPoint onPlayer = OnScreen(PlayerCentre());
    SetTargetMode(251);
    WorldViewLeftPressed(onPlayer);
    EXPECT_FALSE(GetMouseWalkHold().held);
    SetTargetMode(kNoTargetMode);
    Hold(kKeyLAlt);
    WorldViewLeftPressed(onPlayer);
    WorldViewRightPressed(onPlayer);
    // No sprite was drawn: a creature pick finds nothing.
    EXPECT_EQ(g_sent, (std::vector<std::string>{"pick -1", "pick -1 forced", "pick -1 forced"}));
    ClearKeyStates();
    g_sent.clear();
    SetTargetMode(1002);  // a mode that wants no creature picks the cell
    WorldViewLeftPressed(onPlayer);
    EXPECT_EQ(g_sent, std::vector<std::string>{"pick 90"});
}

}  // namespace
