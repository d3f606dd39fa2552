/*
 * Turns the party list into drawable rows: DrawContent fetches the list and the ghost flag on
 * every frame, and BuildPartyWindowContent lays out the named members, taking the text of present
 * ones from PartyMemberLine. No row is kept between frames, so a changed list shows at the next
 * drawing.
 */
#include "ui/windows/party_window.h"

#include "data/layout_rects.h"
#include "data/trend_marks.h"
#include "state/game_state.h"
#include "ui/window_frame.h"
#include "world/texture_sheets.h"

namespace {
void DrawContent(sf::RenderTarget& target, float x, float y);

constexpr float kWidth = 238;

FramedWindow g_window{
    .id = kPartyWindow,
    .settingsWindow = kPartySettingsWindow,
    .title = {.text = "Party"},
    .place = {.rightMargin = 20, .centredHeight = 300, .yOffset = 100},
    .width = kWidth,
    .height = 563 + kTitleBarHeight,
    .hooks = {.draw = DrawContent},
};

constexpr int kPresentIcon = 35;  // on the icons sheet
constexpr int kAbsentIcon = 36;
constexpr float kFirstRowTop = 56;
constexpr float kRowHeight = 13;
constexpr float kIconX = 6;
constexpr float kIconDrop = 2;
constexpr float kNameX = 18;
constexpr float kMiddleX = 119;

const sf::Color kAbsentColour(143, 129, 61, 255);

// Without a mark the whole suffix goes, brackets included, so an attribute with nothing to show
// takes no room in the line.
std::string TrendSuffix(const char* attribute, uint8_t code) {
    const std::string mark = TrendMark(code);
    return mark.empty() ? std::string() : std::string(" (") + attribute + mark + ")";
}

void DrawContent(sf::RenderTarget& target, float x, float y) {
    DrawWindowContent(target, BuildPartyWindowContent(x, y, GetPartyList(), GetPlayerState().isGhost));
}
}  // namespace

std::string PartyMemberLine(const PartyMember& member) {
    std::string line = member.name;
    if (member.mrFlag) line += " (MR)";
    if (member.raFlag) line += " (RA)";
    line += TrendSuffix("STR", member.strTrend);
    line += TrendSuffix("INT", member.intTrend);
    line += TrendSuffix("DEX", member.dexTrend);
    return line;
}

WindowContent BuildPartyWindowContent(float x, float y, const PartyList& party, bool playerIsGhost) {
    WindowContent content;
    content.Picture(SHEET_MAIN_WINDOWS, WindowPartRect(kPartyBodyPart), x, y + kTitleBarHeight);
    // Set before any text is added, at the window's right edge, since a name with all its suffixes
    // can be wider than the row.
    content.CutTextsAt(x + kWidth);
    const sf::Color colour = ContentInk(playerIsGhost);
    constexpr TextureSheetId icons = SHEET_ICONS;
    // Counts drawn rows, not slots: with names only in the first and third slots, the rows stand
    // at y + 56 and y + 69.
    int shown = 0;
    for (const PartyMember& member : party) {
        if (member.name.empty()) continue;
        const float rowY = y + kFirstRowTop + kRowHeight * static_cast<float>(shown);
        content.Picture(icons, ButtonStripRect(member.present ? kPresentIcon : kAbsentIcon), x + kIconX, rowY + kIconDrop);
        // An absent member gets the bare name, without flags or trends, and keeps its own colour
        // even while the player is a ghost.
        if (member.present)
            content.Text(PartyMemberLine(member), x + kNameX, rowY, colour);
        else
            content.Text(member.name, x + kNameX, rowY, kAbsentColour);
        ++shown;
    }
    // Tested after the loop, so a list whose members all lack a name is treated like an empty one.
    if (shown == 0) content.Text("- No Members -", x + kMiddleX, y + kFirstRowTop, colour, false, TextAnchor::Centre);
    return content;
}

template <>
FramedWindow& FramedWindowRecord<kPartyWindow>() {
    return g_window;
}
