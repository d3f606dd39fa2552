// A server's text longer than its box on the login and creation screens,
// drawn by the screens' own draw code under Xvfb in the stand-in screen
// font: it is wrapped at blanks into the lines its box holds, each centred,
// and nothing of it lies outside the box: the picture outside the box is the
// one drawn with no text at all. Each picture is also saved as a PNG in
// "drevin-login-screens".
#include <gtest/gtest.h>

#include <SFML/Graphics/RenderTexture.hpp>
#include <string>

#include "data/class_skills.h"
#include "login_screen_render.h"
#include "shell/login/character_creation_draw.h"
#include "shell/login/character_creation_form.h"
#include "shell/login/character_creation_view.h"
#include "shell/login/login_layout.h"
#include "support/pixel_region.h"
#include "support/temp_folder.h"
#include "support/x_display_hold.h"
#include "wrapped_text_check.h"

namespace {
using namespace login_pictures;
using wrapped_text::kTakenName;

std::string ThreeThousandBytes() {
    std::string text;
    while (text.size() + kTakenName.size() + 1 <= 3000) text += kTakenName + " ";
    return text;
}

// The result box's message place.
constexpr AreaRect kCreationMessage{280, 272, 400, 54};

class ServerTextsInBoxes : public ::testing::Test {
protected:
    void SetUp() override {
        if (!HoldXDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
        LoadLoginPictureAssets(folder_.Path());
        InitClassSkillTable();
        ResetLoginState();
        SetConnected(true);
        SetLetterboxViewport(960, 644);
        LayoutCharacterCreation();
        ClearCharacterCreationForm();
    }

    TempWorkingFolder folder_;
};

// The creation form with the server's refusal in the result box.
sf::Image CreationRefused(const std::string& name, const std::string& text) {
    CharacterCreationForm& f = GetCharacterCreationForm();
    f.status = kCreationRefused;
    f.message = text;
    sf::RenderTexture target;
    EXPECT_TRUE(target.create(960, 644));
    DrawCharacterCreationScene(target);
    const sf::Image image = ReadPixels(target);
    image.saveToFile((ShotFolder() / ("creation-" + name + ".png")).string());
    return image;
}

// The login form under the box of a text the connection side handed over.
sf::Image LoginMessage(const std::string& name, const std::string& text) {
    ShowLoginMessage(text);
    return RenderLoginScene(name);
}
}  // namespace

TEST_F(ServerTextsInBoxes, ALongTextWrapsIntoTheLinesItsBoxHoldsAndStaysInside) {
    ASSERT_EQ(kTakenName.size(), 138u);
    struct Case {
        const char* name;
        sf::Image (*draw)(const std::string& name, const std::string& text);
        std::string text;
        AreaRect box;
    };
    const Case cases[] = {
        {"refused-138-bytes", CreationRefused, kTakenName, kCreationMessage},
        {"refused-3000-bytes", CreationRefused, ThreeThousandBytes(), kCreationMessage},
        {"server-message-138-bytes", LoginMessage, kTakenName, kLoginDialogMessage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const sf::Image without = c.draw(std::string(c.name) + "-empty", "");
        const sf::Image image = c.draw(c.name, c.text);
        EXPECT_TRUE(SameOutside(image, without, c.box));
        wrapped_text::ExpectWrappedIntoBox(image, c.text, c.box, IsLabel);
    }
}
