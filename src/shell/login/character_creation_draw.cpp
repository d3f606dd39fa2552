/*
 * Paints the creation form in one pass from the shared form record, back to front, with the result
 * box last so that it covers the rest. The rectangles come from the record's layout, which
 * LayoutCharacterCreation must have filled before the first drawing. Drawing also writes to the
 * record: the focused field's scroll and the place of the result button, which the input code
 * later tests presses against. The form's texts pass through a shared list that is emptied at the
 * start of each drawing and refilled in drawing order.
 */
#include "shell/login/character_creation_draw.h"

#include <SFML/Graphics/CircleShape.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/View.hpp>
#include <algorithm>
#include <string>
#include <vector>

#include "data/class_skills.h"
#include "data/skills.h"
#include "platform/kept_for_life.h"
#include "shell/base/utf8_text.h"
#include "shell/login/character_creation_form.h"
#include "shell/login/character_creation_view.h"
#include "shell/login/creation_text_fit.h"
#include "ui/dialog_drawing.h"

namespace {
const sf::Color kBackground(31, 25, 21);
const sf::Color kField(64, 54, 44);
const sf::Color kDisabledButton(58, 52, 47);
const sf::Color kDim(110, 100, 92);
const sf::Color kWhite = sf::Color::White;
const sf::Color& kShade = kDialogShadeColour;
const sf::Color& kPanel = kDialogPanelColour;
const sf::Color& kFrame = kDialogFrameColour;
const sf::Color& kLabel = kDialogLabelColour;
const sf::Color& kButton = kDialogButtonColour;

constexpr unsigned kFieldTextSize = 15;
constexpr AreaRect kPanelRect = {24, 48, 912, 580};
constexpr AreaRect kResultBox = {280, 254, 400, 136};
constexpr AreaRect kResultMessage = {280, 272, 400, 54};

std::vector<DrawnCreationText>& Drawn() {
    static auto& drawn = KeptForLife<std::vector<DrawnCreationText>>();
    return drawn;
}

void Rect(sf::RenderTarget& target, const AreaRect& r, const sf::Color& fill, float outline = 1) {
    DrawFilledRect(target, r.left, r.top, r.width, r.height, fill, kFrame, outline);
}
// The form's texts, each kept with where it was drawn.
void TextAt(sf::RenderTarget& target, const std::string& text, float x, float y, const sf::Color& colour,
            unsigned size) {
    // The draw call returns the bounds that are stored beside the text, so nothing is measured
    // twice and the list keeps the order of drawing.
    Drawn().push_back({text, DrawTextAt(target, text, x, y, colour, size)});
}
void TextIn(sf::RenderTarget& target, const std::string& text, const AreaRect& r, const sf::Color& colour,
            unsigned size) {
    Drawn().push_back({text, DrawTextInBox(target, text, r.left, r.top, r.width, r.height, colour, size)});
}

// What of the bounds lies within the rectangle (no size when nothing does).
AreaRect Within(const AreaRect& bounds, const AreaRect& r) {
    // Text from 1 to 301 in a clip from 45 to 301 gives left 45 and width 256. When the two do not
    // meet, right falls below left and the width is held at 0 instead of turning negative.
    const float left = std::max(bounds.left, r.left), top = std::max(bounds.top, r.top);
    const float right = std::min(bounds.left + bounds.width, r.left + r.width);
    const float bottom = std::min(bounds.top + bounds.height, r.top + r.height);
    return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

void DrawCreationField(sf::RenderTarget& target, CharacterCreationForm& f, int index, const char* label, bool masked) {
    const AreaRect& r = f.layout.fields[index];
    const std::string& text = CreationFieldText(f, index);
    TextAt(target, label, r.left, r.top - 17, kLabel, 12);
    Rect(target, r, kField);
    // Counted in the unit of the field's limit, so the figure reads 14/14 just when TypeCharacter
    // stops taking characters for the name.
    const size_t length = index == kCreationUserName ? Utf8Length(text) : text.size();
    TextAt(target, std::to_string(length) + "/" + std::to_string(kCreationFieldLimits[index]), r.left + r.width - 48,
           r.top - 17, kDim, 10);

    // One star for each byte, so the caret's byte offset is a valid position in the masked text
    // too.
    const std::string shown = masked ? std::string(text.size(), '*') : text;
    const float inner = r.width - 14;
    // A field without the focus is shortened to fit, so it needs no clip, and its scroll stays as
    // it was.
    if (f.focus != index) {
        TextAt(target, FitTextWithEllipsis(shown, inner, kFieldTextSize, index == kCreationEmail), r.left + 7,
               r.top + 5, kWhite, kFieldTextSize);
        return;
    }
    // The caret may lie past the end of a text that was emptied elsewhere, hence the min.
    const float caretX = TextPrefixWidth(shown, std::min(f.caret[index], shown.size()), kFieldTextSize);
    const float full = TextWidth(shown, kFieldTextSize);
    float& scroll = f.scroll[index];
    // Scrolls just far enough to bring the caret back into sight. With 256 units inside and the
    // caret at 300, scroll becomes 44 and the caret stands at the right edge; Home then gives 0 -
    // 44 < 0 and scroll returns to 0.
    if (caretX - scroll > inner + 1) scroll = caretX - inner;
    else if (caretX - scroll < 0) scroll = caretX;
    // After a deletion the old scroll may be too large: text 280 wide in 256 allows at most 24, so
    // no gap opens on the right. Text that fits has scroll 0.
    scroll = std::clamp(scroll, 0.0f, std::max(0.0f, full - inner));

    const AreaRect clip{r.left + 7, r.top + 1, inner, r.height - 2};
    // The clip view may hold for this one text only. The full view is set again before the caret,
    // and all later drawing counts on it.
    target.setView(CreationClipView(clip));
    const AreaRect bounds = DrawTextAt(target, shown, r.left + 7 - scroll, r.top + 5, kWhite, kFieldTextSize);
    // Recorded here and not through TextAt, which would store the bounds of the scrolled-out part
    // as well.
    Drawn().push_back({shown, Within(bounds, clip)});
    target.setView(CreationView());
    // The caret is drawn outside the clip, so its place is held within 0 to inner by hand.
    if (f.caret_visible)
        DrawFilledRect(target, r.left + 7 + std::min(std::max(caretX - scroll, 0.0f), inner), r.top + 6, 1, 15, kWhite,
                       kWhite, 0);
}

// Ring and dot share one centre, 17 units from the left edge: 10 + radius 7 and 13 + radius 4.
// Change an offset and its radius together.
void DrawChoice(sf::RenderTarget& target, const CreationChoice& choice, bool chosen) {
    const AreaRect& r = choice.rect;
    Rect(target, r, kField);
    sf::CircleShape ring(7);
    ring.setPosition(r.left + 10, r.top + r.height / 2 - 7);
    ring.setFillColor(sf::Color::Transparent);
    ring.setOutlineColor(kLabel);
    ring.setOutlineThickness(1);
    target.draw(ring);
    if (chosen) {
        sf::CircleShape dot(4);
        dot.setPosition(r.left + 13, r.top + r.height / 2 - 4);
        dot.setFillColor(kLabel);
        target.draw(dot);
    }
    TextAt(target, choice.name, r.left + 31, r.top + 6, kLabel, 12);
}

void DrawSmallButton(sf::RenderTarget& target, const AreaRect& r, const char* sign, bool enabled) {
    Rect(target, r, enabled ? kButton : kDisabledButton);
    TextIn(target, sign, r, enabled ? kLabel : kDim, 10);
}

// Skills run down columns of 11. Skill 24 is column 2, row 2, so its name starts at 638, 396.
// LayoutCharacterCreation places the buttons with the same steps of 300 and 17, and the level
// stands in the gap between them; a change to one grid must be made in both.
void DrawCreationSkills(sf::RenderTarget& target, const CharacterCreationForm& f) {
    for (int i = 0; i < kSkillIdCount; ++i) {
        const float x0 = 38.0f + 300.0f * static_cast<float>(i / 11);
        const float y0 = 362.0f + 17.0f * static_cast<float>(i % 11);
        const bool classSkill = IsCreationClassSkill(f.class_id, i);
        // The cap is tested first: a skill that cannot rise above 1 is dim even when it is a class
        // skill, and with no class chosen all names are dim.
        const sf::Color& nameColour =
            CreationSkillCap(f.class_id, i) <= 1 ? kDim : (classSkill ? kWhite : kLabel);
        TextAt(target, FitTextWithEllipsis(SkillName(i), 168, 12, false), x0, y0 + 1, nameColour, 12);
        // This is the table's own value, not the form's cap: 60 shows as "x/60" although the form
        // stops at level 4.
        const int32_t value = GetClassSkillValue(f.class_id, i);
        if (value >= 1 && value <= 199) TextAt(target, "x/" + std::to_string(value), x0 + 112, y0 + 1, kDim, 10);
        DrawSmallButton(target, f.layout.minus[i], "-", f.start_levels[i] > 1);
        TextIn(target, std::to_string(f.start_levels[i]), {x0 + 198, y0, 22, 16}, classSkill ? kWhite : kLabel, 12);
        DrawSmallButton(target, f.layout.plus[i], "+", CanRaiseStartLevel(i));
    }
}

// Takes the form as non-const because it records where the button is. ResultEvent accepts no press
// until this has run for the new status.
void DrawCreationResultBox(sf::RenderTarget& target, CharacterCreationForm& f) {
    DrawFilledRect(target, 0, 0, kCreationViewWidth, kCreationViewHeight, kShade, kShade, 0);
    Rect(target, kResultBox, kPanel, 2);
    // The message may be the server's: of any length, cut at its box.
    const AreaRect& place = f.status == kCreationSent ? kResultBox : kResultMessage;
    DrawTextWrappedInBox(target, f.message, place.left, place.top, place.width, place.height, kLabel, 15);
    if (f.status == kCreationSent) {
        // Width 0 is the mark for "no button" while the answer is awaited; the message then has
        // the whole box to itself.
        f.result_button = AreaRect{};
        return;
    }
    f.result_button = kCreationResultButton;
    Rect(target, f.result_button, kButton);
    const AreaRect& b = f.result_button;
    DrawTextInBox(target, f.status == kCreationCreated ? "Login" : "Back", b.left, b.top, b.width, b.height, kLabel, 12);
}
}  // namespace

// Reads the live form, so a change made by an event shows at the next call. The list is cleared
// before any text is drawn, or it would grow with each drawing.
void DrawCharacterCreationScene(sf::RenderTarget& target) {
    CharacterCreationForm& f = GetCharacterCreationForm();
    Drawn().clear();
    target.clear(kBackground);
    target.setView(CreationView());
    DrawFilledRect(target, 0, 0, kCreationViewWidth, kCreationViewHeight, kBackground, kBackground, 0);
    Rect(target, kPanelRect, kPanel, 2);
    TextAt(target, "Character Creation", 42, 16, kLabel, 22);
    TextAt(target, "Character", 38, 64, kLabel, 15);
    DrawCreationField(target, f, kCreationUserName, "Username", false);
    DrawCreationField(target, f, kCreationPassword, "Password", true);
    DrawCreationField(target, f, kCreationConfirmPassword, "Confirm password", true);
    DrawCreationField(target, f, kCreationEmail, "Email", false);
    TextAt(target, "Gender", 488, 82, kLabel, 15);
    for (const CreationChoice& choice : kGenderChoices) DrawChoice(target, choice, f.gender == choice.id);
    TextAt(target, "Class", 488, 178, kLabel, 15);
    for (const CreationChoice& choice : kClassChoices) DrawChoice(target, choice, f.class_id == choice.id);
    TextAt(target, CreationClassLine(), 38, 338, kLabel, 15);

    const int unspent = UnspentSkillPoints();
    const std::string points = "Unspent skill points: " + std::to_string(unspent);
    // Right-aligned at 878, the right edge of the third column's plus buttons: a text 160 wide
    // starts at 718. It is white while points remain, since the form cannot be sent until none are
    // left.
    TextAt(target, points, 878 - TextWidth(points, 15), 338, unspent > 0 ? kWhite : kLabel, 15);
    DrawCreationSkills(target, f);

    const AreaRect& terms = f.layout.terms;
    Rect(target, terms, kField);
    if (f.terms_agreed) TextIn(target, "X", terms, kLabel, 12);
    TextAt(target, "I agree to the Terms of Services", terms.left + 26, terms.top + 1, kLabel, 12);

    Rect(target, f.layout.back, kButton);
    TextIn(target, "Back", f.layout.back, kLabel, 15);
    // Checked once, so the button and its text cannot disagree within a drawing.
    const bool valid = IsCreateFormValid();
    Rect(target, f.layout.create, valid ? kButton : kDisabledButton);
    TextIn(target, "Create Character", f.layout.create, valid ? kLabel : kDim, 15);

    if (f.status != kCreationEditing) DrawCreationResultBox(target, f);
}

// Refers to the live list: the next drawing empties and refills it, so copy what must outlast
// that.
const std::vector<DrawnCreationText>& DrawnCreationTexts() { return Drawn(); }
