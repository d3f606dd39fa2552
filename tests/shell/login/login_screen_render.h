// Shared by the login screen's picture tests: a small asset folder (a plain
// grey 512 x 512 background and the stand-in screen font), rendering the screen's own
// draw code into an offscreen target, saving each picture as a PNG in a
// temporary folder ("drevin-login-screens") and telling its colours apart.
#pragma once
#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <filesystem>
#include <string>

#include "platform/rect.h"
#include "shell/login/login_backdrop.h"
#include "shell/login/login_screen.h"
#include "state/login_screen_state.h"
#include "support/fixture_assets.h"
#include "support/pixel_region.h"
#include "support/stand_in_assets.h"
#include "world/fonts.h"
#include "world/texture_sheets.h"

namespace login_pictures {
// A plain grey background, so that every text colour stands out on it.
const sf::Color kBackground(90, 90, 90);

inline std::filesystem::path ShotFolder() {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "drevin-login-screens";
    std::filesystem::create_directories(folder);
    return folder;
}

// Label-coloured text (215, 195, 165) on the panel or a button.
inline bool IsLabel(sf::Color c) { return c.r > 150 && c.g > 130; }
inline bool IsWhite(sf::Color c) { return c.r > 200 && c.g > 200 && c.b > 200; }
inline bool IsBlack(sf::Color c) { return c.r < 12 && c.g < 12 && c.b < 12; }

inline AreaRect Inset(const AreaRect& r, float by) { return {r.left + by, r.top + by, r.width - 2 * by, r.height - 2 * by}; }


// Writes the background and the screen font (font 4, loaded first, as the
// stand-in asset folder has it) into the folder and loads them; the later
// sheets and fonts stay empty. Needs an X display.
inline void LoadLoginPictureAssets(const std::filesystem::path& folder) {
    WriteLoginBackground(folder);
    ASSERT_TRUE(WriteStandInAsset(FontFilePath(4), folder)) << "no stand-in screen font";
    sf::Image background;
    background.create(512, 512, kBackground);
    background.saveToFile((folder / "assets/Graphics/LoginWindow.png").string());
    LoadTextureSheets();
    LoadFonts();
    PrepareLoginBackdrop(512, 512);
}

// The screen as DrawLoginScreen draws it, in a target of width x height.
inline sf::Image RenderLoginScene(const std::string& name, unsigned width = 512, unsigned height = 512) {
    sf::RenderTexture target;
    EXPECT_TRUE(target.create(width, height));
    LetterboxView(width, height);
    // The caret shows: only the screen's update moves its blink on, drawing
    // only reads it.
    GetLoginScreenState().caret_visible = true;
    DrawLoginScene(target);
    const sf::Image image = ReadPixels(target);
    image.saveToFile((ShotFolder() / ("login-" + name + ".png")).string());
    return image;
}
}  // namespace login_pictures
