// The game screen drawn into a picture under Xvfb and read back: the menu bar
// and a window's frame where the layout puts them, an open menu, a window
// dragged by its title and snapped against another, and the reconnect notice.
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/View.hpp>
#include <filesystem>
#include <memory>

#include "game_screen_fixture.h"
#include "net/connection_state.h"
#include "state/game_options.h"
#include "support/dejavu_fonts.h"
#include "support/pixel_region.h"
#include "support/temp_folder.h"
#include "ui/screen/menu_bar_model.h"
#include "ui/screen/reconnect_notice.h"
#include "ui/windows/inventory_window.h"
#include "ui/windows/skills_window.h"
#include "ui/windows/world_view_window.h"
#include "world/fonts.h"

namespace {
bool IsDarkText(sf::Color c) { return c.r < 90 && c.g < 90 && c.b < 90; }
bool IsTitleBar(sf::Color c) { return c.r > 215 && c.r == c.g && c.g == c.b; }
bool IsNoticeText(sf::Color c) { return c.r > 150 && c.g > 130 && c.b > 100; }
bool IsRed(sf::Color c) { return c.r > 150 && c.g < 120 && c.b < 110; }
bool IsCloseGrey(sf::Color c) { return c.r > 90 && c.r < 200 && c.r == c.g && c.g == c.b; }

class GameScreenPicture : public GameScreenTest {
protected:
    void SetUp() override {
        GameScreenTest::SetUp();
        if (IsSkipped()) return;
        ASSERT_TRUE(LoadDejaVuFonts());  // every font of the client is DejaVu Sans here
        EnterGameScreenAt(*window_, 800, 600);  // the bar measured in the loaded font
        SetWorldViewWindowPosition(2000, 2000);  // out of the way
        ASSERT_TRUE(target_.create(800, 600));
        target_.setView(sf::View(sf::FloatRect(0, 0, 800, 600)));
    }
    void TearDown() override {
        nw_GetConnectionState().reconnecting = false;
        nw_GetConnectionState().reconnectAttempts = 0;
        GameScreenTest::TearDown();
    }
    sf::Image Draw() {
        DrawGameScreenContents(target_);
        return ReadPixels(target_);
    }
    static bool IsBackground(sf::Color c) { return c.g == 0 && c.b == 0; }

    sf::RenderTexture target_;
};
}  // namespace

TEST_F(GameScreenPicture, TheMenuBarAndAnOpenWindowsFrameLieWhereTheLayoutSays) {
    SetInventoryWindowOpen(true);  // (542, 150), 238 wide
    const sf::Image image = Draw();

    EXPECT_TRUE(Near(image.getPixel(790, 10), 232, 232, 232, 3));  // the bar's gradient
    EXPECT_TRUE(Near(image.getPixel(790, 21), 150, 150, 150, 0));  // its bottom line
    EXPECT_TRUE(IsBackground(image.getPixel(790, 22)));
    const MenuTitle& last = GetMenuBarState().titles[kMenuCount - 1];
    const PixelBox titles = FindPixels(image, {0, 2, 800, 18}, IsDarkText);
    ASSERT_FALSE(titles.Empty());
    EXPECT_GE(titles.left, 12);  // the first title's text at x + 12
    EXPECT_LT(titles.right, last.x + last.width);

    // The title bar spans the window's width; the frame around it is background.
    const PixelBox bar = FindPixels(image, {500, 140, 300, 30}, IsTitleBar);
    EXPECT_EQ(bar.left, 542);
    EXPECT_EQ(bar.right, 779);
    EXPECT_EQ(bar.top, 150);
    EXPECT_TRUE(Near(image.getPixel(700, 163), 145, 145, 145, 0));  // the bottom line
    EXPECT_TRUE(IsBackground(image.getPixel(700, 149)));
    EXPECT_FALSE(FindPixels(image, {545, 153, 10, 9}, IsCloseGrey).Empty());
    EXPECT_TRUE(FindPixels(image, {545, 153, 10, 9}, IsRed).Empty());
    EXPECT_FALSE(FindPixels(image, {558, 150, 80, 14}, IsDarkText).Empty()) << "the title";

    Move(550, 157);  // over the close button: it turns red
    EXPECT_FALSE(FindPixels(Draw(), {545, 153, 10, 9}, IsRed).Empty());
}

TEST_F(GameScreenPicture, AnOpenMenuDrawsItsPanelAndTheHoveredRow) {
    const MenuTitle& view = GetMenuBarState().titles[2];
    Press(static_cast<int>(view.x + 5), 10);
    const AreaRect menu = MenuRect(2);
    Move(static_cast<int>(menu.left + 5), static_cast<int>(menu.top + 22 + 11));  // row 1, "Skills"
    const sf::Image image = Draw();
    const int x = static_cast<int>(menu.left + menu.width - 3);
    EXPECT_TRUE(Near(image.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(menu.top + 3)), 246, 246, 246, 0));
    EXPECT_TRUE(Near(image.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(menu.top + 22 + 10)), 73, 135, 224, 0));
    EXPECT_TRUE(Near(image.getPixel(static_cast<unsigned>(menu.left - 1), 100), 152, 152, 152, 0));  // the outline
    // The open title is highlighted.
    EXPECT_TRUE(Near(image.getPixel(static_cast<unsigned>(view.x + 3), 3), 196, 214, 236, 0));
}

TEST_F(GameScreenPicture, AWindowDraggedByItsTitleShowsThePreviewAndSnapsOnRelease) {
    GetGameOptions().snapEnabled = 1;
    SetSkillsWindowPosition(100, 100);  // right edge 252
    SetSkillsWindowOpen(true);
    SetInventoryWindowPosition(300, 300);
    SetInventoryWindowOpen(true);
    Press(330, 305);
    Move(292, 155);  // the window follows to 262, 10 from the skills window

    sf::Image image = Draw();
    // The window's title bar from 262 to 499, under the preview (252 to 489)
    // but for its last ten columns.
    EXPECT_TRUE(IsTitleBar(image.getPixel(495, 152)));
    EXPECT_TRUE(IsBackground(image.getPixel(501, 152)));
    const sf::Color tinted = image.getPixel(270, 152);
    EXPECT_GT(tinted.b, tinted.r + 15);
    // The preview: translucent blue over the background, its outline outside.
    const sf::Color under = image.getPixel(248, 400);
    const sf::Color preview = image.getPixel(256, 400);
    EXPECT_NEAR(preview.r, (under.r * 210 + 100 * 45) / 255, 3);
    EXPECT_NEAR(preview.g, 160 * 45 / 255, 3);
    EXPECT_NEAR(preview.b, 230 * 45 / 255, 3);
    EXPECT_TRUE(Near(image.getPixel(251, 400), (80 * 190 + under.r * 65) / 255, 140 * 190 / 255, 210 * 190 / 255, 4));

    Release(292, 155);
    image = Draw();
    const PixelBox bar = FindPixels(image, {200, 152, 400, 8}, IsTitleBar);
    EXPECT_EQ(bar.left, 252);
    EXPECT_EQ(bar.right, 252 + 237);
    EXPECT_TRUE(IsBackground(image.getPixel(256, 400))) << "no preview after the release";
}

TEST_F(GameScreenPicture, TheReconnectNoticeShowsWhileTheConnectionIsDown) {
    EXPECT_EQ(ReconnectNoticeText(3, 10), "Connection lost. Reconnecting (3/10)");
    sf::Image image = Draw();
    EXPECT_TRUE(FindPixels(image, {230, 258, 340, 84}, IsNoticeText).Empty());

    nw_GetConnectionState().reconnecting = true;
    nw_GetConnectionState().reconnectAttempts = 3;
    image = Draw();
    // The 340 x 84 box centred in the view, (230, 258).
    const sf::Color fill = image.getPixel(235, 262);
    const sf::Color under = image.getPixel(235, 250);
    EXPECT_NEAR(fill.r, (30 * 220 + under.r * 35) / 255, 3);
    EXPECT_NEAR(fill.g, 24 * 220 / 255, 3);
    EXPECT_NEAR(fill.b, 20 * 220 / 255, 3);
    EXPECT_TRUE(Near(image.getPixel(229, 300), 180 * 230 / 255, 150 * 230 / 255, 110 * 230 / 255, 12));
    const PixelBox text = FindPixels(image, {230, 258, 340, 84}, IsNoticeText);
    ASSERT_FALSE(text.Empty());
    EXPECT_NEAR(text.CentreX(), 400, 3);
    EXPECT_NEAR(text.CentreY(), 300, 3);
}
