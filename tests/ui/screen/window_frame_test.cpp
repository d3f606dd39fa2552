// The frame every window shares, seen through the game screen on 800 x 600:
// default places, the close button and title bar edges, dragging, clamping,
// snapping on release and the saved screen size.
#include <cmath>
#include <string>

#include "game_screen_fixture.h"
#include "platform/key_codes.h"
#include "state/game_options.h"
#include "state/window_families.h"
#include "ui/window_frame.h"
#include "ui/window_rect_list.h"
#include "ui/window_stack.h"
#include "ui/windows/inventory_window.h"
#include "ui/windows/skills_window.h"
#include "ui/windows/world_view_window.h"

namespace {
using WindowFrame = GameScreenTest;

WindowRect RectOf(WindowId id) { return GetWindowFamily(id).getRect(); }

void ExpectRect(WindowId id, float x, float y, float w, float h) {
    const WindowRect r = RectOf(id);
    EXPECT_FLOAT_EQ(r.x, x) << "window " << id;
    EXPECT_FLOAT_EQ(r.y, y) << "window " << id;
    EXPECT_FLOAT_EQ(r.width, w) << "window " << id;
    EXPECT_FLOAT_EQ(r.height, h) << "window " << id;
}
}  // namespace

TEST_F(WindowFrame, LayoutPutsEveryWindowInItsDefaultPlaceClosed) {
    const struct {
        WindowId id;
        float x, y, w, h;
    } expected[] = {
        {kWorldViewWindow, 143, 25.5f, 514, 549},    {kSkillsWindow, 628, 150, 152, 214},
        {kSpecificSkillWindow, 542, 200, 238, 577},  {kIdentificationWindow, 542, 185, 238, 577},
        {kInventoryWindow, 542, 150, 238, 577},      {kBankAccountWindow, 542, 175, 238, 577},
        {kPickupInventoryWindow, 542, 200, 238, 577}, {kShopBuyWindow, 542, 200, 238, 577},
        {kShopSellWindow, 542, 250, 238, 577},       {kCustomTradeWindow, 542, 225, 238, 577},
        {kCharacterWindow, 542, 150, 238, 322},      {kPartyWindow, 542, 250, 238, 577},
        {kPetsWindow, 573, 113, 187, 374},           {kStatsWindow, 542, 150, 238, 118},
        {kMapWindow, 594, 227.5f, 146, 145},         {kCalendarWindow, 482, 244, 238, 112},
        {kTextLogWindow, 542, 200, 238, 577},
    };
    for (const auto& e : expected) {
        ExpectRect(e.id, e.x, e.y, e.w, e.h);
        if (e.id != kWorldViewWindow) {
            EXPECT_FALSE(GetWindowFamily(e.id).isOpen()) << e.id;
        }
    }
    // One entry per window, in layout order; only the world view has no open test.
    const auto list = GetWindowRectList();
    ASSERT_EQ(list.size(), static_cast<size_t>(kWindowCount));
    for (size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i].owner, kWindowLayoutOrder[i]);
        EXPECT_EQ(list[i].isOpen == nullptr, list[i].owner == kWorldViewWindow);
        EXPECT_EQ(list[i].getRect, GetWindowFamily(list[i].owner).getRect);
    }
    const auto order = GetWindowZOrder();
    ASSERT_EQ(order.size(), static_cast<size_t>(kWindowCount));
    for (int i = 0; i < kWindowCount; ++i) EXPECT_EQ(order[static_cast<size_t>(i)], i);
}

TEST_F(WindowFrame, ATinyScreenPutsWindowsAtTheLeftBelowTheMenuBar) {
    EnterGameScreenAt(*window_, 200, 30);
    ExpectRect(kInventoryWindow, 0, 22, 238, 577);
    ExpectRect(kWorldViewWindow, 0, 22, 514, 549);
}

// Inventory at (542, 150): close button centre (550, 157), title bar to (780, 164).
TEST_F(WindowFrame, CloseButtonAndTitleBarEdges) {
    SetInventoryWindowOpen(true);
    Press(555, 157);  // squared distance 25: the title bar
    Release(555, 157);
    EXPECT_TRUE(IsInventoryWindowOpen());

    ResetSettingsState();
    EXPECT_FALSE(AreSettingsDirty());
    Press(554, 157);  // squared distance 16: closes
    EXPECT_FALSE(IsInventoryWindowOpen());
    EXPECT_TRUE(AreSettingsDirty());

    SetInventoryWindowOpen(true);
    Drag(780, 164, 770, 174);  // the title bar's far corner, inclusive
    ExpectRect(kInventoryWindow, 532, 160, 238, 577);
    Drag(780, 175, 700, 175);  // just below the title bar: the content, no drag
    ExpectRect(kInventoryWindow, 532, 160, 238, 577);
}

TEST_F(WindowFrame, RightButtonPressesDoNothing) {
    SetInventoryWindowOpen(true);
    Press(554, 157, kMouseRight);
    EXPECT_TRUE(IsInventoryWindowOpen());
    Press(600, 157, kMouseRight);
    Move(500, 300);
    ExpectRect(kInventoryWindow, 542, 150, 238, 577);
}

TEST_F(WindowFrame, DraggingKeepsTheWholeWidthAndTheTitleBarOnTheScreen) {
    SetInventoryWindowOpen(true);
    Press(600, 155);  // 58, 5 into the window
    Move(900, 155);
    ExpectRect(kInventoryWindow, 800 - 238, 150, 238, 577);
    Move(600, 900);
    ExpectRect(kInventoryWindow, 542, 600 - 14, 238, 577);
    Move(600, -40);
    ExpectRect(kInventoryWindow, 542, 22, 238, 577);
    Move(-100, 200);
    ExpectRect(kInventoryWindow, 0, 195, 238, 577);
    Release(-100, 200);
    EXPECT_TRUE(AreSettingsDirty());
    Move(300, 300);  // the drag has ended
    ExpectRect(kInventoryWindow, 0, 195, 238, 577);
}

// Skills at (100, 100, 152 x 214), its right edge at 252; the inventory is
// dropped with its left edge 10 further right.
class WindowFrameSnap : public GameScreenTest {
protected:
    void SetUp() override {
        GameScreenTest::SetUp();
        SetSkillsWindowPosition(100, 100);
        SetSkillsWindowOpen(true);
        SetInventoryWindowPosition(300, 300);
        SetInventoryWindowOpen(true);
    }
    void DragInventoryBeside(bool controlHeld) {
        if (controlHeld) Send(KeyPressEvent(kKeyLControl));
        Press(330, 305);
        Move(292, 155);
        // The window stays where the pointer puts it; the preview shows the snap.
        ExpectRect(kInventoryWindow, 262, 150, 238, 577);
        Release(292, 155);
    }
};

TEST_F(WindowFrameSnap, ReleaseMovesOntoThePreviewOnItsAxisOnly) {
    GetGameOptions().snapEnabled = 1;
    DragInventoryBeside(false);
    ExpectRect(kInventoryWindow, 252, 150, 238, 577);
}

TEST_F(WindowFrameSnap, ControlTurnsSnappingOffWhenItIsOn) {
    GetGameOptions().snapEnabled = 1;
    DragInventoryBeside(true);
    ExpectRect(kInventoryWindow, 262, 150, 238, 577);
}

TEST_F(WindowFrameSnap, ControlTurnsSnappingOnWhenItIsOff) {
    GetGameOptions().snapEnabled = 0;
    DragInventoryBeside(false);
    ExpectRect(kInventoryWindow, 262, 150, 238, 577);
    SetInventoryWindowPosition(300, 300);
    DragInventoryBeside(true);
    ExpectRect(kInventoryWindow, 252, 150, 238, 577);
}

TEST_F(WindowFrameSnap, AClosedWindowIsNoTarget) {
    GetGameOptions().snapEnabled = 1;
    SetSkillsWindowOpen(false);
    DragInventoryBeside(false);
    ExpectRect(kInventoryWindow, 262, 150, 238, 577);
}

TEST_F(WindowFrame, APlaceOffTheScreenStaysUntilTheWindowOpens) {
    SetInventoryWindowPosition(-50, 900);
    ExpectRect(kInventoryWindow, -50, 900, 238, 577);
    SetInventoryWindowOpen(true);  // clamped to the layout's 800 x 600
    ExpectRect(kInventoryWindow, 0, 586, 238, 577);

    // After the session reset no saved screen size is known: no clamp.
    ResetSkillsWindow();
    SetSkillsWindowPosition(-50, 900);
    SetSkillsWindowOpen(true);
    ExpectRect(kSkillsWindow, -50, 900, 152, 214);
}

// The renderer closes the bank, pickup and shop windows when the player walks
// away, also while one of them is being dragged; the release then reaches no
// open window.
TEST_F(WindowFrame, AWindowClosedDuringItsDragDoesNotFollowThePointerOnceOpenAgain) {
    SetInventoryWindowOpen(true);
    Press(600, 155);
    Move(590, 165);
    SetInventoryWindowOpen(false);
    Release(590, 165);
    EXPECT_EQ(GetDraggedWindow(), -1);
    SetInventoryWindowOpen(true);
    Move(300, 300);
    ExpectRect(kInventoryWindow, 532, 160, 238, 577);
}

TEST_F(WindowFrame, AResizeClampsOpenWindowsAndKeepsADragGoing) {
    SetInventoryWindowOpen(true);
    SetSkillsWindowPosition(700, 500);  // closed: it keeps its stale size and place
    Press(600, 155);
    Send(ResizeEvent(400, 300));
    ExpectRect(kInventoryWindow, 400 - 238, 150, 238, 577);
    ExpectRect(kSkillsWindow, 700, 500, 152, 214);
    ExpectRect(kWorldViewWindow, 0, 25.5f, 514, 549);
    Move(250, 100);  // still dragging, clamped to the new view
    ExpectRect(kInventoryWindow, 162, 95, 238, 577);
    Release(250, 100);
    SetSkillsWindowOpen(true);  // clamped to the size of its layout
    ExpectRect(kSkillsWindow, 648, 500, 152, 214);
}
