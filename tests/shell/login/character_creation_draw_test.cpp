// The character creation screen drawn by its own draw code into an offscreen
// target under Xvfb and read back by pixels: the Create button follows the
// form's checks, the chosen rows and the points line, the fields' counters,
// the fitting of long texts, the result box with its button, and, in the
// stand-in screen font, no text of the form over another or over a control.
// Each picture is also saved as a PNG in "drevin-login-screens".
#include <gtest/gtest.h>

#include <SFML/Graphics/RenderTexture.hpp>
#include <algorithm>
#include <string>
#include <vector>

#include "creation_form_fixture.h"
#include "data/class_skills.h"
#include "login_screen_render.h"
#include "support/x_display_hold.h"
#include "shell/login/character_creation_draw.h"
#include "shell/login/character_creation_form.h"
#include "shell/login/character_creation_input.h"
#include "shell/login/character_creation_view.h"
#include "shell/login/creation_text_fit.h"
#include "support/pixel_region.h"
#include "support/temp_folder.h"

namespace {
using namespace login_pictures;

const sf::Color kBackgroundColour(31, 25, 21);
const sf::Color kFieldColour(64, 54, 44);
const sf::Color kButtonColour(75, 62, 48);
const sf::Color kDisabledColour(58, 52, 47);
const sf::Color kLabelColour(215, 195, 165);

bool IsDim(sf::Color c) { return Near(c, 110, 100, 92, 30) && c.r > 80; }

CharacterCreationForm& F() { return GetCharacterCreationForm(); }

class CharacterCreationDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!HoldXDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
        LoadLoginPictureAssets(folder_.Path());
        InitClassSkillTable();
        SetLetterboxViewport(960, 644);
        LayoutCharacterCreation();
        ClearCharacterCreationForm();
    }

    sf::Image Render(const std::string& name, unsigned width = 960, unsigned height = 644) {
        sf::RenderTexture target;
        EXPECT_TRUE(target.create(width, height));
        SetLetterboxViewport(width, height);
        // The caret as the test set it: only the screen's update moves its
        // blink on, drawing only reads it.
        DrawCharacterCreationScene(target);
        const sf::Image image = ReadPixels(target);
        image.saveToFile((ShotFolder() / ("creation-" + name + ".png")).string());
        return image;
    }

    TempWorkingFolder folder_;
};

sf::Color At(const sf::Image& image, float x, float y) { return image.getPixel(unsigned(x), unsigned(y)); }
}  // namespace

TEST_F(CharacterCreationDrawTest, TheCreateButtonFollowsTheChecks) {
    const AreaRect create = F().layout.create;
    sf::Image image = Render("empty");
    EXPECT_TRUE(Near(At(image, create.left + 3, create.top + 3), kDisabledColour));
    EXPECT_TRUE(Near(At(image, 5, 5), kBackgroundColour));
    EXPECT_FALSE(FindPixels(image, create, IsDim).Empty());  // the text in the dim colour
    EXPECT_TRUE(FindPixels(image, create, IsLabel).Empty());

    FillValidCreationForm();
    image = Render("valid");
    EXPECT_TRUE(Near(At(image, create.left + 3, create.top + 3), kButtonColour));
    const PixelBox text = FindPixels(image, create, IsLabel);
    ASSERT_FALSE(text.Empty());
    EXPECT_NEAR(text.CentreX(), create.left + create.width / 2, 2.5);
}

TEST_F(CharacterCreationDrawTest, ChosenRowsThePointsLineAndTheSkillButtons) {
    sf::Image image = Render("no-class");
    // Male is chosen on entry: its dot shows; Female's ring is empty.
    const AreaRect male = kGenderChoices[0].rect;
    const AreaRect female = kGenderChoices[1].rect;
    EXPECT_TRUE(Near(At(image, male.left + 17, male.top + male.height / 2), kLabelColour, 12));
    EXPECT_TRUE(Near(At(image, female.left + 17, female.top + female.height / 2), kFieldColour));
    // While points remain the points line is white; "Select a class" stands at the class line.
    EXPECT_FALSE(FindPixels(image, {600, 336, 280, 20}, IsWhite).Empty());
    EXPECT_FALSE(FindPixels(image, {38, 336, 200, 20}, IsLabel).Empty());
    // Without a class every plus button is off.
    for (int skill : {0, 17, 32}) {
        const AreaRect plus = F().layout.plus[skill];
        EXPECT_TRUE(Near(At(image, plus.left + 2, plus.top + 2), kDisabledColour)) << skill;
    }

    FillValidCreationForm();
    image = Render("fighter-spent");
    // All ten points spent: the points line in the label colour, nothing white there.
    EXPECT_TRUE(FindPixels(image, {600, 336, 280, 20}, IsWhite).Empty());
    EXPECT_FALSE(FindPixels(image, {600, 336, 280, 20}, IsLabel).Empty());
    const AreaRect fighter = kClassChoices[3].rect;
    EXPECT_TRUE(Near(At(image, fighter.left + 17, fighter.top + fighter.height / 2), kLabelColour, 12));
    // Melee at 4: its minus on, its plus off (the cap and no points left).
    EXPECT_TRUE(Near(At(image, F().layout.minus[17].left + 2, F().layout.minus[17].top + 2), kButtonColour));
    EXPECT_TRUE(Near(At(image, F().layout.plus[17].left + 2, F().layout.plus[17].top + 2), kDisabledColour));
    // The terms box is ticked: an X inside it.
    EXPECT_FALSE(FindPixels(image, Inset(F().layout.terms, 2), IsLabel).Empty());
}

TEST_F(CharacterCreationDrawTest, LongTextsShowTheirEnd) {
    const float inner = F().layout.fields[kCreationEmail].width - 14;
    const std::string email = "a.very.long.address.that.does.not.fit@example.org";
    const std::string fitted = FitTextWithEllipsis(email, inner, 15, true);
    ASSERT_EQ(fitted.substr(0, 3), "...");
    EXPECT_TRUE(email.ends_with(fitted.substr(3)));
    EXPECT_LE(TextWidth(fitted, 15), inner);
    EXPECT_GT(TextWidth("..." + email.substr(email.size() - fitted.size() + 2), 15), inner);  // as long as fits
    const std::string name = "Wwwwwwwwwwwwwz";
    const std::string fittedName = FitTextWithEllipsis(name, 100, 15, false);
    EXPECT_TRUE(name.ends_with(fittedName));
    EXPECT_LT(fittedName.size(), name.size());
    EXPECT_EQ(FitTextWithEllipsis("short", inner, 15, true), "short");
    EXPECT_EQ(FitTextWithEllipsis("x", 0, 15, true), "...");
    // The caret's place counts code points, not bytes: after the two bytes of
    // e acute it stands where the whole one-letter text ends.
    EXPECT_FLOAT_EQ(TextPrefixWidth("\xC3\xA9" "a", 2, 15), TextPrefixWidth("\xC3\xA9", 2, 15));
    EXPECT_GT(TextPrefixWidth("\xC3\xA9" "a", 2, 15), 0.0f);
    EXPECT_LT(TextPrefixWidth("\xC3\xA9" "a", 2, 15), TextPrefixWidth("\xC3\xA9" "a", 3, 15));

    // A focused field scrolls so the caret stays inside; its text is clipped to the field.
    F().email = email;
    F().focus = kCreationEmail;
    F().caret[kCreationEmail] = email.size();
    const sf::Image image = Render("long-email-focused");
    EXPECT_GT(F().scroll[kCreationEmail], 0.0f);
    const AreaRect field = F().layout.fields[kCreationEmail];
    const PixelBox drawn = FindPixels(image, {0, field.top, 960, field.height}, IsWhite);
    ASSERT_FALSE(drawn.Empty());
    EXPECT_GE(drawn.left, int(field.left + 7));
    EXPECT_LE(drawn.right, int(field.left + field.width - 7));
}

TEST_F(CharacterCreationDrawTest, TheCounterCountsCodePoints) {
    F().user_name = "\xC3\xA9\xC3\xA9";
    F().focus = kCreationPassword;
    F().password = "abcd";
    F().caret_visible = false;  // no caret in the way of the asterisks
    const sf::Image image = Render("counters");
    const AreaRect name = F().layout.fields[kCreationUserName];
    const PixelBox counter = FindPixels(image, {name.left + name.width - 50, name.top - 18, 60, 15}, IsDim);
    ASSERT_FALSE(counter.Empty());
    EXPECT_NEAR(counter.Width(), TextWidth("2/14", 10), 3);
    // The password shows as asterisks only.
    const AreaRect password = F().layout.fields[kCreationPassword];
    const PixelBox stars = FindPixels(image, Inset(password, 2), IsWhite);
    ASSERT_FALSE(stars.Empty());
    EXPECT_LE(stars.Height(), 9);  // asterisks sit high and short, letters would not
}

TEST_F(CharacterCreationDrawTest, TheResultBoxAndItsButton) {
    FillValidCreationForm();
    F().status = kCreationSent;
    F().message = kCreationSendingText;
    F().result_button = kCreationResultButton;
    sf::Image image = Render("sending");
    EXPECT_EQ(F().result_button.width, 0.0f);  // no button while waiting
    EXPECT_TRUE(Near(At(image, 285, 260), 50, 42, 35));
    const PixelBox text = FindPixels(image, {282, 256, 396, 132}, IsLabel);
    ASSERT_FALSE(text.Empty());
    EXPECT_NEAR(text.CentreY(), 254 + 136 / 2.0f, 2.5);
    // The shade darkens the form around the box.
    EXPECT_TRUE(Near(At(image, 5, 5), 31 * 95 / 255, 25 * 95 / 255, 21 * 95 / 255, 4));

    F().status = kCreationRefused;
    F().message = "That name is taken.";
    image = Render("refused");
    EXPECT_EQ(F().result_button.left, kCreationResultButton.left);
    EXPECT_EQ(F().result_button.width, kCreationResultButton.width);
    EXPECT_TRUE(Near(At(image, kCreationResultButton.left + 2, kCreationResultButton.top + 2), kButtonColour));
    const PixelBox message = FindPixels(image, {282, 272, 396, 54}, IsLabel);
    ASSERT_FALSE(message.Empty());
    EXPECT_NEAR(message.CentreX(), 480, 2.5);
    EXPECT_NEAR(message.Width(), TextWidth("That name is taken.", 15), 3);
}

namespace {
// The two rectangles share some area (touching edges do not count).
bool Overlap(const AreaRect& a, const AreaRect& b) {
    return std::min(a.left + a.width, b.left + b.width) > std::max(a.left, b.left) &&
           std::min(a.top + a.height, b.top + b.height) > std::max(a.top, b.top);
}
bool Inside(const AreaRect& inner, const AreaRect& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.left + inner.width <= outer.left + outer.width &&
           inner.top + inner.height <= outer.top + outer.height;
}
std::string Where(const DrawnCreationText& t) {
    return "'" + t.text + "' at " + std::to_string(t.bounds.left) + "," + std::to_string(t.bounds.top) + " " +
           std::to_string(t.bounds.width) + "x" + std::to_string(t.bounds.height);
}

// Every button, field and choice row of the form.
std::vector<AreaRect> Controls() {
    const CreationLayout& layout = F().layout;
    std::vector<AreaRect> controls(layout.fields.begin(), layout.fields.end());
    for (const CreationChoice& choice : kGenderChoices) controls.push_back(choice.rect);
    for (const CreationChoice& choice : kClassChoices) controls.push_back(choice.rect);
    controls.insert(controls.end(), layout.minus.begin(), layout.minus.end());
    controls.insert(controls.end(), layout.plus.begin(), layout.plus.end());
    for (const AreaRect& r : {layout.terms, layout.back, layout.create}) controls.push_back(r);
    return controls;
}
}  // namespace

TEST_F(CharacterCreationDrawTest, NoTextOverlapsAnotherOrAControlThatIsNotItsOwn) {
    // Every class (its skill marks differ), and no class; the fields full
    // of wide letters, the focused one scrolled to its end.
    for (int classId = 0; classId <= 6; ++classId) {
        SCOPED_TRACE("class " + std::to_string(classId));
        ClearCharacterCreationForm();
        F().class_id = classId;
        F().user_name = std::string(14, 'W');
        F().password = F().confirm_password = std::string(32, 'W');
        F().email = std::string(72, 'W');
        F().focus = kCreationUserName;
        F().caret[kCreationUserName] = F().user_name.size();
        F().terms_agreed = true;
        Render("labels-class-" + std::to_string(classId));

        const std::vector<DrawnCreationText>& texts = DrawnCreationTexts();
        ASSERT_GT(texts.size(), 33u * 4);  // every skill's name, level and buttons at least
        for (size_t i = 0; i < texts.size(); ++i) {
            for (size_t j = i + 1; j < texts.size(); ++j)
                EXPECT_FALSE(Overlap(texts[i].bounds, texts[j].bounds)) << Where(texts[i]) << " over " << Where(texts[j]);
            // A text over a control is that control's own: wholly inside it.
            for (const AreaRect& control : Controls()) {
                if (!Overlap(texts[i].bounds, control)) continue;
                EXPECT_TRUE(Inside(texts[i].bounds, control))
                    << Where(texts[i]) << " runs over the control at " << control.left << "," << control.top;
            }
        }
    }
}
