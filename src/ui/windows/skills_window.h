#pragma once
// The skills window (window 1): the skills the player may use, each with the
// player's level in it, and a last row "Miscellaneous". A press and release
// on a usable row (its button, name or level) uses that skill; passive skills
// are listed without a button. Its height follows the rows: the rows and the
// height are rebuilt at every drawing. A press acts on the rows as last drawn
// and holds the skill its row was drawn with, and its release acts only while
// that row still shows it.
#include <cstdint>
#include <vector>

#include "platform/view_mapping.h"
#include "state/window_id.h"
#include "ui/framed_window_family.h"
#include "ui/held_row.h"
#include "ui/window_content.h"

struct SkillRow {
    int32_t skill = 0;  // a skill id, or 999 for "Miscellaneous"
    bool usable = false;
    RowShown shown;  // what it showed when built: its skill
};

// The family from the window's frame (ui/framed_window_family.h), by the
// names other modules call.
template <>
FramedWindow& FramedWindowRecord<kSkillsWindow>();
inline constexpr auto& DrawSkillsWindow = FramedDraw<kSkillsWindow>;
inline constexpr auto& IsSkillsWindowOpen = FramedIsOpen<kSkillsWindow>;
// Also lets go of a held row.
inline constexpr auto& SetSkillsWindowOpen = FramedSetOpen<kSkillsWindow>;
inline constexpr auto& SetSkillsWindowPosition = FramedSetPosition<kSkillsWindow>;
inline constexpr auto& GetSkillsWindowRect = FramedGetRect<kSkillsWindow>;
inline constexpr auto& ResetSkillsWindow = FramedReset<kSkillsWindow>;

// The rows and the body height: nothing before the first world update, then
// every skill the player may use and "Miscellaneous"; the body is
// min(485, rows x 13.2 + 42) high.
void BuildSkillRows();
const std::vector<SkillRow>& GetSkillRows();
float GetSkillsBodyHeight();
// Row i's hit area; empty for a row that does not exist or is not usable.
WindowRect SkillRowRect(int32_t row);
WindowContent BuildSkillsContent();
int32_t GetSkillsPressedRow();
