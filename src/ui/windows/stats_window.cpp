/*
 * Builds a small status window afresh on every draw from the player state, so no shown value is
 * kept between frames. The frame calls the hooks stored in g_window. DrawContent first fits the
 * frame to the body picture, then has BuildStatsWindowContent assemble picture and texts, and
 * hands the result to DrawWindowContent. The only state kept here is g_window, which the frame's
 * templates reach through the record function at the end.
 */
#include "ui/windows/stats_window.h"

#include <string>

#include "data/class_names.h"
#include "data/layout_rects.h"
#include "data/trend_marks.h"
#include "state/item_list_rules.h"
#include "ui/window_frame.h"
#include "world/texture_sheets.h"

namespace {
void TakeTheLayoutSize();
void DrawContent(sf::RenderTarget& target, float x, float y);

// 118 high after layout, the other classes' picture; each drawn frame sets
// the height from the picture it shows.
FramedWindow g_window{
    .id = kStatsWindow,
    .settingsWindow = kStatsSettingsWindow,
    .resetWithSession = false,
    .title = {.text = "Statistics"},
    .place = {.rightMargin = 20, .centredHeight = 300, .yOffset = 0},
    .width = 238,
    .height = 104 + kTitleBarHeight,
    .hooks = {.resetContent = TakeTheLayoutSize, .draw = DrawContent},
};

// X offsets count from the window's left edge. The values end at the right edges 115 and 232,
// while the ghost marks start 7 units before them, at 108 and 225.
constexpr float kHeaderX = 44;
constexpr float kHeaderDrop = 3;
constexpr float kLeftRightEdge = 115;
constexpr float kRightRightEdge = 232;
constexpr float kLeftGhostX = 108;
constexpr float kRightGhostX = 225;
// Offsets from the top of the body, below the title bar, 22 units apart.
constexpr float kRows[4] = {24, 46, 68, 90};
constexpr float kSplitOffset = 5;  // magic above and special points below the second row

// This set and the caster set do not overlap, and an id can be in neither, such as 0 or 7. Such a
// class shows both magic and special points.
bool IsFightingClass(uint8_t reduced) { return reduced >= 3 && reduced <= 5; }
bool IsCasterClass(uint8_t reduced) { return reduced == 1 || reduced == 2 || reduced == 6; }

std::string WithTrend(uint8_t value, uint8_t trend) { return std::to_string(value) + TrendMark(trend); }

// Puts back the fixed size; the next draw replaces the height again through FitFramedWindowToBody.
void TakeTheLayoutSize() {
    g_window.width = 238;
    g_window.height = 104 + kTitleBarHeight;
}

void DrawContent(sf::RenderTarget& target, float x, float y) {
    const PlayerState& player = GetPlayerState();
    // Fitted from the same StatsBodyPart result that the content uses for its picture, so frame
    // and body agree even after the class id changes.
    FitFramedWindowToBody(g_window, WindowPartRect(StatsBodyPart(player.classId)));
    DrawWindowContent(target, BuildStatsWindowContent(x, y, player, CarriedWeight(), IsWorldStateReceived()));
}
}  // namespace

int StatsBodyPart(uint8_t classId) {
    return IsFightingClass(ReducedClassId(classId)) ? kFighterStatsBodyPart : kStatsBodyPart;
}

// The order of the tests matters, since each gives only an upper bound: 3500 fails the first three
// and becomes "Full".
const char* StatsHungerWord(uint16_t food) {
    if (food == 0) return "Starving";
    if (food < 1750) return "Very Hungry";
    if (food < 3500) return "A bit Hungry";
    if (food < 5250) return "Full";
    return "Very Full";
}

WindowContent BuildStatsWindowContent(float x, float y, const PlayerState& player, int32_t carriedWeight,
                                      bool worldReceived) {
    WindowContent content;
    const float bodyY = y + kTitleBarHeight;
    content.Picture(SHEET_MAIN_WINDOWS, WindowPartRect(StatsBodyPart(player.classId)), x, bodyY);
    if (!worldReceived) return content;
    const sf::Color colour = ContentInk(player.isGhost);
    content.Text(std::string(ClassName(player.classId)) + " level " + std::to_string(player.level), x + kHeaderX,
                 bodyY + kHeaderDrop, colour);
    // A ghost gets eight marks, one per row and column, and the early return keeps the real values
    // from being added over them.
    if (player.isGhost) {
        for (float row : kRows) {
            content.Text("-", x + kLeftGhostX, bodyY + row, colour);
            content.Text("-", x + kRightGhostX, bodyY + row, colour);
        }
        return content;
    }
    auto left = [&](std::string text, float row) {
        content.Text(std::move(text), x + kLeftRightEdge, bodyY + row, colour, false, TextAnchor::Right);
    };
    auto right = [&](std::string text, float row) {
        content.Text(std::move(text), x + kRightRightEdge, bodyY + row, colour, false, TextAnchor::Right);
    };
    left(WithTrend(player.strength, player.strengthTrend), kRows[0]);
    right(std::to_string(player.statValueA), kRows[0]);
    left(WithTrend(player.intelligence, player.intelligenceTrend), kRows[1]);
    // A class in neither set shares the second row between two values: magic at 46 - 5 = 41 and
    // special points at 46 + 5 = 51 below the body's top.
    const uint8_t reduced = ReducedClassId(player.classId);
    if (IsCasterClass(reduced)) {
        right(std::to_string(player.magic), kRows[1]);
    } else if (IsFightingClass(reduced)) {
        right(std::to_string(player.specialPoints), kRows[1]);
    } else {
        right(std::to_string(player.magic), kRows[1] - kSplitOffset);
        right(std::to_string(player.specialPoints), kRows[1] + kSplitOffset);
    }
    left(WithTrend(player.dexterity, player.dexterityTrend), kRows[2]);
    right(std::to_string(carriedWeight), kRows[2]);
    left(std::to_string(player.statValueB), kRows[3]);
    right(StatsHungerWord(player.food), kRows[3]);
    return content;
}

// Returns the one g_window by reference, so what the frame changes through it is what DrawContent
// sees.
template <>
FramedWindow& FramedWindowRecord<kStatsWindow>() {
    return g_window;
}
