// The game screen's update tells the frame loop when its picture has changed,
// so that a screen left alone is not drawn again: after one drawing, frames
// with nothing new report no change; a creature that comes, a step scroll, a
// message line, a running effect, the menu bar's flash, the calendar's clock
// and the reconnect notice each report one; the chat line's caret blinks
// three times a second; and torches flickering over a world that stands
// still redraw it at most every third frame.
#include <gtest/gtest.h>

#include <SFML/Graphics/RenderTexture.hpp>

#include <functional>
#include <string>

#include "data/calendar.h"
#include "data/graphics_tables.h"
#include "data/screen_geometry.h"
#include "data/tile_defs.h"
#include "game_screen_fixture.h"
#include "net/connection_state.h"
#include "support/wait_until.h"
#include "ui/screen/menu_bar_model.h"
#include "ui/windows/calendar_window.h"
#include "world/effects.h"
#include "world/message_lines.h"
#include "world/render/render_results.h"
#include "world/render/render_seams.h"
#include "world/world_grid.h"

namespace {

class GameScreenUpdate : public GameScreenTest {
protected:
    void SetUp() override {
        GameScreenTest::SetUp();
        if (IsSkipped()) return;
        InitPictureTables(0, 512, 640);
        InitScreenCellGeometry();
        InitEffects();
        ResetRenderResults();
        GetMessageLines() = MessageLines{};
        GetPlayerState().row = 500;
        GetPlayerState().col = 600;
        GetPlayerState().lightingMode = 7;  // no lighting
        GetVisibleCells().stepDirection.fill(kStandingStill);
        GetRenderSeams().randomInRange = [](int32_t, int32_t) { return 2; };
        GetRenderSeams().playSoundById = [](int32_t) {};
        GetRenderSeams().playSoundFromGroup = [](uint16_t) {};
        SetWorldStateReceived(true);
        ASSERT_TRUE(target_.create(800, 600));
        target_.setView(sf::View(sf::FloatRect(0, 0, 800, 600)));
        // The first frame after the layout draws.
        EXPECT_TRUE(Frame());
    }
    void TearDown() override {
        SetWorldStateReceived(false);
        GetMessageLines() = MessageLines{};
        GetActiveEffects() = ActiveEffectTable{};
        InitEffects();
        nw_GetConnectionState().reconnecting = false;
        nw_GetConnectionState().reconnectAttempts = 0;
        GameScreenTest::TearDown();
    }

    // One frame: the update, and the drawing when it reported a change;
    // true when it did.
    bool Frame() {
        const bool changed = UpdateGameScreen(*window_);
        if (changed) DrawGameScreenContents(target_);
        return changed;
    }
    // Frames until one reports no change (at most a few).
    void Settle() {
        for (int i = 0; i < 5 && Frame(); ++i) {
        }
    }
    static void SetCellTile(int cell, uint16_t tile) {
        SetWorldTile(GetPlayerState().row + ScreenCellRowOffset(cell), GetPlayerState().col + ScreenCellColOffset(cell),
                     tile);
    }

    sf::RenderTexture target_;
    SeamGuard<RenderSeams> seams_{GetRenderSeams()};
};

TEST_F(GameScreenUpdate, AScreenLeftAloneReportsNoChangeAndEachNewThingReportsOne) {
    Settle();
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(Frame()) << "frame " << i;

    struct Case {
        const char* name;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"a creature comes", [] {
             GetVisibleCells().drawType[100] = 3;
             GetVisibleCells().kind[100] = 3;
         }},
        {"a step scroll", [] { GetStepScroll() = StepScroll{16, 16, 0, 1}; }},
        {"the step scroll ends", [] { GetStepScroll() = StepScroll{}; }},
        {"a message line", [] { PushMessageLine("You must wait to perform another action.", true, true, 0); }},
        {"the menu bar's flash", [] { FlashMenuEntry(0, 0, -1, -1); }},
        {"the calendar opens", [] { SetCalendarWindowOpen(true); }},
        {"the calendar's clock", [] { SetServerTime(GetServerTime() + 3600); }},
        {"the reconnect notice", [] {
             nw_GetConnectionState().reconnecting = true;
             nw_GetConnectionState().reconnectAttempts = 2;
         }},
        {"its next attempt", [] { nw_GetConnectionState().reconnectAttempts = 3; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        EXPECT_TRUE(Frame());
        Settle();
        EXPECT_FALSE(Frame());
    }
}

TEST_F(GameScreenUpdate, ARunningEffectReportsAChangeInEveryFrame) {
    Settle();
    GetActiveEffects()[0] = ActiveEffect{7, 149, 100, 110, true};  // a bolt storm: new bolts every frame
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(Frame()) << "frame " << i;
}

TEST_F(GameScreenUpdate, TheChatLinesCaretBlinksWhileTheLineTakesTyping) {
    SetChatLineActive(true);
    Settle();
    // The caret flips a third of a second after the last flip.
    int flips = 0;
    EXPECT_TRUE(WaitUntil([&] { return Frame() && ++flips == 2; }, 2000));
}

TEST_F(GameScreenUpdate, TorchesFlickeringOverAStillWorldRedrawItAtMostEveryThirdFrame) {
    const int torchCells[] = {60, 95, 130, 165, 200};
    for (int cell : torchCells) SetCellTile(cell, 618);
    GetPlayerState().lightingMode = 4;  // night
    Settle();
    int drawn = 0, sinceDrawn = 0;
    for (int i = 0; i < 60; ++i) {
        ++sinceDrawn;
        if (!Frame()) continue;
        EXPECT_GE(sinceDrawn, 3) << "frame " << i;
        sinceDrawn = 0;
        ++drawn;
    }
    // Five torches change their flicker on most frames.
    EXPECT_GE(drawn, 10);
    EXPECT_LE(drawn, 20);
}

}  // namespace
