/*
 * Lists the skills the player may use, with their levels, and uses the one that is clicked. Each
 * drawing rebuilds the rows, fits the window's height to their number, and then builds the
 * picture. Drawing and hit testing place row i by the same constants, so the two must change
 * together. A press stores the row's index and skill, and the release uses the skill only if that
 * row still shows it and the pointer is still on it.
 */
#include "ui/windows/skills_window.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "actions/skill_checks.h"
#include "actions/use_skill.h"
#include "data/layout_rects.h"
#include "data/skills.h"
#include "state/game_state.h"
#include "ui/held_row.h"
#include "ui/list_buttons.h"
#include "ui/window_chrome.h"
#include "ui/window_frame.h"

namespace {
constexpr float kWidth = 152;
constexpr float kInitialBody = 200;
constexpr float kTallestBody = 485;
// The body is 13.2 per row plus 42, up to 485. Ten rows give 174; 33 rows give 477.6, and from 34
// rows on the cap holds.
constexpr float kBodyPerRow = 13.2f;
constexpr float kBodyBase = 42;
// Measured from the window's top edge, title bar included, whereas the body height starts below
// the title bar.
constexpr float kFirstRowTop = 56;
constexpr float kRowPitch = 13;
constexpr float kRowLeft = 6;
constexpr float kRowWidth = 140;
constexpr float kNameLeft = 20;
constexpr float kLevelRight = 146;
constexpr int kRowButton = 9;
constexpr int kGhostRowButton = 2;

struct SkillsView {
    float bodyHeight = kInitialBody;
    std::vector<SkillRow> rows;
    int32_t pressedRow = -1;
    RowShown pressedShown;  // the held row's skill at the press
};
SkillsView g_view;

void PressContent(sf::RenderWindow& window, ViewPoint point);
void ReleaseContent(sf::RenderWindow& window, ViewPoint point);
void DrawContent(sf::RenderTarget& target, float x, float y);
void ResetView();
void LetGoOfTheRow();

FramedWindow g_window{
    .id = kSkillsWindow,
    .settingsWindow = kSkillsSettingsWindow,
    .title = {.text = "Skills"},
    .place = {.rightMargin = 20, .centredHeight = 300, .yOffset = 0},
    .width = kWidth,
    .height = kInitialBody + kTitleBarHeight,
    .hooks = {
        .resetContent = ResetView,
        .letGo = LetGoOfTheRow,
        .press = PressContent,
        .release = ReleaseContent,
        .draw = DrawContent,
    },
};

// The skill alone identifies a row, so the second value is a constant 0 and a change of level does
// not make a held row count as another.
RowShown ShownSkill(const SkillRow& row) { return {row.skill, 0}; }

// The height is kept twice: for the body in g_view and for the whole window in g_window. Setting
// both here keeps the background and the window's frame in step.
void SetBodyHeight(float body) {
    g_view.bodyHeight = body;
    g_window.height = body + kTitleBarHeight;
}

void LetGoOfTheRow() { g_view.pressedRow = -1; }

void PressContent(sf::RenderWindow&, ViewPoint point) {
    if (GetPlayerState().isGhost) return;
    for (int32_t i = 0; i < static_cast<int32_t>(g_view.rows.size()); ++i) {
        // SkillRowRect is empty for a passive skill, so such a row is passed over and never
        // becomes held.
        if (RectContains(SkillRowRect(i), point)) {
            g_view.pressedRow = i;
            g_view.pressedShown = g_view.rows[static_cast<std::size_t>(i)].shown;
            return;
        }
    }
}

void ReleaseContent(sf::RenderWindow&, ViewPoint point) {
    const int32_t pressed = g_view.pressedRow;
    g_view.pressedRow = -1;
    const SkillRow* row = StillHeldRow(g_view.rows, pressed, g_view.pressedShown, ShownSkill);
    // The rectangle is worked out anew, so it follows the window's present position. The null test
    // has to come first, as row is read afterwards.
    if (row != nullptr && RectContains(SkillRowRect(pressed), point)) UseSkill(row->skill);
}

void DrawContent(sf::RenderTarget& target, float, float) {
    // Must come before the content is built, because it sets the body height that the background
    // is cut to.
    BuildSkillRows();
    DrawWindowContent(target, BuildSkillsContent());
}

void ResetView() {
    g_view = SkillsView{};
    // Resetting g_view does not touch the height stored in g_window, so that is put back here.
    SetBodyHeight(kInitialBody);
}
}  // namespace

void BuildSkillRows() {
    g_view.rows.clear();
    if (IsWorldStateReceived()) {
        for (int skill = 0; skill < kSkillIdCount; ++skill)
            if (CanUseSkill(skill)) g_view.rows.push_back({skill, IsActiveSkill(skill), {}});
        // Added after the loop, so it is the last row, and it is marked usable without asking
        // IsActiveSkill.
        g_view.rows.push_back({kMiscellaneousSkillId, true, {}});
    }
    for (SkillRow& row : g_view.rows) row.shown = ShownSkill(row);
    // With no rows, before the first world update, this gives a body of 42.
    SetBodyHeight(std::min(kTallestBody, static_cast<float>(g_view.rows.size()) * kBodyPerRow + kBodyBase));
}

const std::vector<SkillRow>& GetSkillRows() { return g_view.rows; }
float GetSkillsBodyHeight() { return g_view.bodyHeight; }
int32_t GetSkillsPressedRow() { return g_view.pressedRow; }

WindowRect SkillRowRect(int32_t row) {
    // Callers may pass an index from an earlier drawing, or -1, so the bounds are tested before
    // the row is read.
    if (row < 0 || row >= static_cast<int32_t>(g_view.rows.size()) || !g_view.rows[static_cast<std::size_t>(row)].usable)
        return {};
    // Row 3 starts at 56 + 13 x 3 = 95 below the window's top and ends at 108, where row 4 begins.
    return {g_window.state.x + kRowLeft, g_window.state.y + kFirstRowTop + kRowPitch * static_cast<float>(row), kRowWidth,
            kRowPitch};
}

WindowContent BuildSkillsContent() {
    const float x = g_window.state.x;
    const float y = g_window.state.y;
    WindowContent content;
    PictureRect body = WindowPartRect(kSkillsBodyPart);
    // Picture rectangles use whole numbers, so the fraction is cut off: one row gives 55.2 and a
    // picture 55 high.
    body.height = std::min(static_cast<int32_t>(kTallestBody), static_cast<int32_t>(g_view.bodyHeight));
    content.Picture(SHEET_MAIN_WINDOWS, body, x, y + kTitleBarHeight);
    // Before the first world update only the background is shown.
    if (!IsWorldStateReceived()) return content;
    const bool ghost = GetPlayerState().isGhost;
    const sf::Color colour = ContentInk(ghost);
    for (int32_t i = 0; i < static_cast<int32_t>(g_view.rows.size()); ++i) {
        const SkillRow& row = g_view.rows[static_cast<std::size_t>(i)];
        const float top = y + kFirstRowTop + kRowPitch * static_cast<float>(i);
        // Ghosts see a different button picture, matching PressContent, which ignores their
        // presses. A held row keeps its picture and is only tinted.
        if (row.usable)
            AddStripButton(content, ghost ? kGhostRowButton : kRowButton, x + kRowLeft, top,
                           IsDrawnHeld(g_view.rows, i, g_view.pressedRow, g_view.pressedShown, ShownSkill)
                               ? kHeldButtonTint
                               : sf::Color::White);
        // This row's id is not a real skill, so it must not be used to look up a name or to index
        // SkillLevels.
        const bool misc = row.skill == kMiscellaneousSkillId;
        content.Text(misc ? "Miscellaneous" : SkillName(row.skill), x + kNameLeft, top, colour);
        if (!misc)
            content.Text(std::to_string(SkillLevels()[static_cast<std::size_t>(row.skill)]), x + kLevelRight, top, colour,
                         false, TextAnchor::End);
    }
    return content;
}

template <>
FramedWindow& FramedWindowRecord<kSkillsWindow>() {
    return g_window;
}
