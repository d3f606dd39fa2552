#pragma once
// The custom trader window (window 9): the counter of the foreteller, which
// lists the skills of the player's class each with the foreteller's price,
// and of the old rings trader, which lists the broken rings in the pack that
// are not worn. A press and release on a row's button asks for that service:
// the press holds what its row was drawn with, the release asks only while
// the row, built again from the lists, still shows it.
// Which service applies, its heading and its price come from the server.
// Closing the window through SetCustomTradeWindowOpen ends the service;
// closing it by its close button keeps it. Every left release that reaches
// the open window marks the settings changed.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/view_mapping.h"
#include "state/window_id.h"
#include "ui/framed_window_family.h"
#include "ui/held_row.h"
#include "ui/window_content.h"

struct SkillServiceRow {
    int32_t skill = 0;
    std::string name;
    std::string price;  // "<price> gp"
    WindowRect button;
    RowShown shown;  // what it showed when built: the skill
};

struct RingTradeRow {
    int32_t slot = 0;  // pack row 1 to 38
    int32_t itemType = 0;
    std::string name;
    WindowRect button;
    RowShown shown;  // what it showed when built: the pack slot and its ring
};

// The family from the window's frame (ui/framed_window_family.h), by the
// names other modules call.
template <>
FramedWindow& FramedWindowRecord<kCustomTradeWindow>();
inline constexpr auto& DrawCustomTradeWindow = FramedDraw<kCustomTradeWindow>;
inline constexpr auto& IsCustomTradeWindowOpen = FramedIsOpen<kCustomTradeWindow>;
inline constexpr auto& SetCustomTradeWindowOpen = FramedSetOpen<kCustomTradeWindow>;
inline constexpr auto& SetCustomTradeWindowPosition = FramedSetPosition<kCustomTradeWindow>;
inline constexpr auto& GetCustomTradeWindowRect = FramedGetRect<kCustomTradeWindow>;

// Nothing before the first world update. The foreteller's page lists the
// skills the class has in the class-by-skill table; a class without a row
// there (the staff classes, unknown ids) is listed nothing. listTop is the
// window's y + 14.
void BuildSkillServiceRows(float listTop);
void BuildRingTradeRows(float listTop);
const std::vector<SkillServiceRow>& GetSkillServiceRows();
const std::vector<RingTradeRow>& GetRingTradeRows();
// The rows of the current service are rebuilt first.
WindowContent BuildCustomTradeContent();

// The held row of either page (-1 none) and what it showed at the press:
// the skill, or the pack slot and its ring.
struct CustomTradePress {
    int32_t serviceRow = -1;
    int32_t ringRow = -1;
    RowShown shown;
};
const CustomTradePress& GetCustomTradePress();
