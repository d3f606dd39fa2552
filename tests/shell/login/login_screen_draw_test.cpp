// The login screen's boxes drawn by the screen's own draw code into an
// offscreen target under Xvfb, read back by pixels where a text's place
// matters. Each picture is also saved as a PNG in a temporary folder
// ("drevin-login-screens") to be looked at.
#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "login_screen_render.h"
#include "platform/key_codes.h"
#include "platform/window_event.h"
#include "shell/login/login_backdrop.h"
#include "shell/login/login_layout.h"
#include "shell/login/login_screen.h"
#include "shell/settings/user_folder.h"
#include "state/game_options.h"
#include "state/login_screen_state.h"
#include "state/settings_in_force.h"
#include "support/built_events.h"
#include "support/scoped_env.h"
#include "support/stand_in_assets.h"
#include "support/temp_folder.h"
#include "support/x_display_hold.h"
#include "ui/dialog_drawing.h"
#include "ui/screen/quit_dialog.h"
#include "world/fonts.h"
#include "world/texture_sheets.h"

namespace {
using namespace login_pictures;

class LoginScreenDrawTest : public ::testing::Test {
   protected:
    void SetUp() override {
        if (!HoldXDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
        LoadLoginPictureAssets(folder_.Path());
        ASSERT_EQ(GetLoginBackgroundTexture().getSize(), sf::Vector2u(512, 512));
        ResetLoginState();
    }
    // A test that saved the settings resolved the data folder in its own folder.
    void TearDown() override { ForgetDataFolder(); }

    sf::Image Render(const std::string& name, unsigned width = 512, unsigned height = 512) {
        return RenderLoginScene(name, width, height);
    }

    // The text of a box lies centred in its area (by its drawn pixels, within
    // a few pixels of the font's own bounds).
    // The stand-in font is wider than the real one, so a long label may run
    // past its box: the search reaches `overflow` pixels beyond each side.
    void ExpectCentred(const sf::Image& image, const AreaRect& area, const std::string& text, unsigned size = 15,
                       float overflow = 0) {
        const AreaRect inside = Inset(area, 3);
        const PixelBox box = FindPixels(image, {inside.left - overflow, inside.top, inside.width + 2 * overflow, inside.height},
                             IsLabel);
        ASSERT_FALSE(box.Empty()) << text;
        EXPECT_NEAR(box.CentreX(), area.left + area.width / 2, 2.5) << text;
        EXPECT_NEAR(box.CentreY(), area.top + area.height / 2, 2.5) << text;
        EXPECT_NEAR(box.Width(), LoginTextWidth(text, size), 3) << text;
    }

    void ExpectShadeAndPanel(const sf::Image& image, const AreaRect& panel) {
        // The shade (0, 0, 0, 160) darkens the background outside the box.
        const int shaded = kBackground.r * (255 - 160) / 255;
        EXPECT_TRUE(Near(image.getPixel(5, 5), shaded, shaded, shaded));
        EXPECT_TRUE(Near(image.getPixel(506, 506), shaded, shaded, shaded));
        // Panel inside, the frame's 2-pixel outline just outside its edge.
        EXPECT_TRUE(Near(image.getPixel(unsigned(panel.left + 3), unsigned(panel.top + 3)), 50, 42, 35));
        const unsigned y = unsigned(panel.top + panel.height - 8);  // below the texts
        EXPECT_TRUE(Near(image.getPixel(unsigned(panel.left - 1), y), 140, 115, 75));
        EXPECT_TRUE(Near(image.getPixel(unsigned(panel.left - 2), y), 140, 115, 75));
        EXPECT_TRUE(Near(image.getPixel(unsigned(panel.left - 3), y), shaded, shaded, shaded));
    }

    void ExpectButton(const sf::Image& image, const AreaRect& button, const std::string& label) {
        EXPECT_TRUE(Near(image.getPixel(unsigned(button.left + 2), unsigned(button.top + 2)), 75, 62, 48));
        // A 1-pixel frame outline.
        EXPECT_TRUE(Near(image.getPixel(unsigned(button.left - 1), unsigned(button.top + 2)), 140, 115, 75));
        EXPECT_TRUE(Near(image.getPixel(unsigned(button.left - 2), unsigned(button.top + 2)), 50, 42, 35));
        ExpectCentred(image, button, label, 15, 12);
    }

    TempWorkingFolder folder_;
};

TEST_F(LoginScreenDrawTest, StatusBoxes) {
    const sf::Image connecting = Render("connecting");
    ExpectShadeAndPanel(connecting, kLoginStatusBox);
    ExpectCentred(connecting, kLoginStatusBox, "Connecting to server...");
    // No form while connecting: no version text on the background.
    EXPECT_TRUE(FindPixels(connecting, {380, 190, 80, 25}, IsBlack).Empty());

    SetConnected(true);
    SetLoggingIn(true);
    GetLoginScreenState().user_name = "someone";
    const sf::Image loggingIn = Render("logging-in");
    ExpectShadeAndPanel(loggingIn, kLoginStatusBox);
    ExpectCentred(loggingIn, kLoginStatusBox, "Attempting to log in...");
    // The form lies under the shade: its version text is drawn.
    EXPECT_FALSE(FindPixels(loggingIn, {380, 190, 80, 25}, IsBlack).Empty());
}

TEST_F(LoginScreenDrawTest, DialogsWithTheirButtons) {
    struct Case {
        const char* name;
        std::function<void()> enter;
        std::string message;
        const char* left;  // nullptr: one button
        const char* right;
    };
    const Case cases[] = {
        {"connect-failed", [] { SetConnectFailed(true); }, "Failed to connect to server", "Quit", "Reconnect"},
        {"version-outdated", [] { SetConnected(true), SetVersionOutdated(true); },
         "Please download a more recent version", nullptr, "Quit"},
        {"login-rejected", [] { SetConnected(true), SetLoginRejected(true); }, "Invalid username or password",
         nullptr, "Ok"},
        {"local-error", [] { SetConnected(true), SubmitLogin(); }, "Username must be 1-14 characters", nullptr,
         "Ok"},
        {"server-message", [] { SetConnected(true), ShowLoginMessage("You were logged off."); },
         "You were logged off.", nullptr, "Ok"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetLoginState();
        c.enter();
        const sf::Image image = Render(c.name);
        ExpectShadeAndPanel(image, kLoginDialogBox);
        ExpectCentred(image, kLoginDialogMessage, c.message, 15, 40);
        ExpectButton(image, kLoginDialogRightButton, c.right);
        if (c.left != nullptr) {
            ExpectButton(image, kLoginDialogLeftButton, c.left);
        } else {
            // No button at the left place: plain panel.
            EXPECT_TRUE(FindPixels(image, kLoginDialogLeftButton,
                             [](sf::Color p) { return !Near(p, 50, 42, 35); })
                            .Empty());
        }
    }
}

TEST_F(LoginScreenDrawTest, TheFormDrawsTheNameThePasswordAsAsterisksAndTheVersion) {
    SetConnected(true);
    LoginScreenState& s = GetLoginScreenState();
    s.user_name = "abc";
    s.password = "secret";
    s.focus = kFocusPassword;
    const sf::Image form = Render("form");

    // No shade over the plain form.
    EXPECT_TRUE(Near(form.getPixel(5, 5), 90, 90, 90));
    // The version text ends at x 457 and starts below y 195.
    const PixelBox version = FindPixels(form, {300, 185, 200, 30}, IsBlack);
    ASSERT_FALSE(version.Empty());
    EXPECT_NEAR(version.right, 457, 2);
    EXPECT_GE(version.top, 195);
    EXPECT_NEAR(version.Width(), LoginTextWidth("v48.03", 16), 3);

    // The name without a caret (the focus is on the password) at x 195.
    const PixelBox name = FindPixels(form, {150, 205, 300, 40}, IsWhite);
    ASSERT_FALSE(name.Empty());
    EXPECT_NEAR(name.left, 195, 3);
    EXPECT_GE(name.top, 216);
    EXPECT_NEAR(name.Width(), LoginTextWidth("abc", 16), 3);
    // Six asterisks and the caret at (195, 258).
    const PixelBox password = FindPixels(form, {150, 250, 300, 40}, IsWhite);
    ASSERT_FALSE(password.Empty());
    EXPECT_NEAR(password.left, 195, 3);
    EXPECT_GE(password.top, 258);
    EXPECT_NEAR(password.Width(), LoginTextWidth("******_", 16), 5);

    // The password's letters never reach the screen: another password of
    // the same length draws the same picture.
    s.password = "zq!~ 9";
    const sf::Image other = Render("form-other-password");
    EXPECT_EQ(std::memcmp(form.getPixelsPtr(), other.getPixelsPtr(), 512 * 512 * 4), 0);

    // The caret moves to the name with the focus; hidden, it is not drawn.
    s.focus = kFocusUserName;
    const sf::Image nameFocused = Render("form-name-focused");
    EXPECT_NEAR(FindPixels(nameFocused, {150, 205, 300, 40}, IsWhite).Width(), LoginTextWidth("abc_", 16), 3);
    EXPECT_NEAR(FindPixels(nameFocused, {150, 250, 300, 40}, IsWhite).Width(), LoginTextWidth("******", 16), 5);
}

// The contrast of black text on the colour, as the web's guidelines for
// legible text reckon it: at least 4.5 for text of this size.
double ContrastWithBlack(sf::Color c) {
    const auto linear = [](uint8_t channel) {
        const double v = channel / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    const double luminance = 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
    return (luminance + 0.05) / 0.05;
}

TEST_F(LoginScreenDrawTest, TheVersionReadsOnTheStandInBackground) {
    ASSERT_TRUE(WriteStandInAsset(TextureSheetPath(SHEET_LOGIN_WINDOW), folder_.Path()));
    LoadTextureSheets();
    PrepareLoginBackdrop(512, 512);
    SetConnected(true);
    const sf::Image form = Render("form-stand-in-background");
    const PixelBox version = FindPixels(form, {300, 185, 200, 30}, IsBlack);
    ASSERT_FALSE(version.Empty());
    EXPECT_NEAR(version.Width(), LoginTextWidth("v48.03", 16), 3);
    // Behind the letters and a little around them the background is light
    // enough for black text.
    sf::Image background;
    ASSERT_TRUE(background.loadFromFile((folder_.Path() / TextureSheetPath(SHEET_LOGIN_WINDOW)).string()));
    double least = 21;
    for (int y = version.top - 2; y <= version.bottom + 1; ++y)
        for (int x = version.left - 2; x <= version.right + 2; ++x)
            least = std::min(least, ContrastWithBlack(background.getPixel(unsigned(x), unsigned(y))));
    EXPECT_GE(least, 4.5);
}

TEST_F(LoginScreenDrawTest, AWideWindowShowsTheScreenBetweenEqualBars) {
    SetConnectFailed(true);
    const sf::Image wide = Render("connect-failed-wide", 1024, 512);
    EXPECT_TRUE(Near(wide.getPixel(100, 256), 0, 0, 0));
    EXPECT_TRUE(Near(wide.getPixel(1000, 256), 0, 0, 0));
    EXPECT_FALSE(Near(wide.getPixel(260, 256), 0, 0, 0));
    // The Reconnect button lies at 311 view units from the view's left edge.
    EXPECT_TRUE(Near(wide.getPixel(256 + 313, 273), 75, 62, 48));
    EXPECT_TRUE(Near(wide.getPixel(256 + 309, 273), 50, 42, 35));
}

TEST_F(LoginScreenDrawTest, QuitSavesConfirmsAndClosesTheWindow) {
    // The settings go to a per-user folder inside the test's own folder.
    ScopedEnv localAppData("LOCALAPPDATA", folder_.Path().c_str());
    ForgetDataFolder();
    const std::filesystem::path config = folder_.Path() / "Drevin_KV/config.cfg";
    sf::RenderWindow window(sf::VideoMode(512, 512), "login test");
    ResetQuitDialog();
    EnterLoginScreen(window);
    SetConnected(true);
    DrawLoginScreen(window);
    ResetSettingsState();
    GetGameOptions().namesOn = 0;  // a change of the player's, not yet saved
    MarkSettingsChanged();
    const WindowEvent press = MousePressEvent(100, 370);  // the form's Quit
    ASSERT_EQ(GetDataFolder(), (folder_.Path() / "Drevin_KV").string());
    std::filesystem::remove(config);
    LoginScreenEvents(window, press);
    EXPECT_FALSE(AreSettingsDirty()) << "the settings were saved";
    EXPECT_TRUE(std::filesystem::exists(config));
    EXPECT_TRUE(IsQuitConfirmed());
    EXPECT_FALSE(window.isOpen());
    EXPECT_NE(ReadWholeFile(config).find("\r\nOPTION_NAMES_ON=0\r\n"), std::string::npos);
    ResetSettingsState();
}
}  // namespace
