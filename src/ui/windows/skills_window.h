#pragma once
// The skills window (window 1): the skills the player may use, each with the
// player's level in it, and a last row "Miscellaneous". A press and release
// on a usable row (its button, name or level) uses that skill; passive skills
// are listed without a button. Its height follows the rows: the rows and the
// height are rebuilt at every drawing. A press acts on the rows as last drawn
// and holds its row's skill, and its release acts only while that row still
// shows it.
#include <cstdint>
#include <vector>

#include "platform/view_mapping.h"
#include "state/window_id.h"
#include "ui/window_content.h"

struct WindowEvent;
namespace sf {
class RenderTarget;
class RenderWindow;
}  // namespace sf

struct SkillRow {
    int32_t skill = 0;  // a skill id, or 999 for "Miscellaneous"
    bool usable = false;
};

void LayoutSkillsWindow(float screenW, float screenH);
void HandleSkillsWindowEvent(sf::RenderWindow& window, const WindowEvent& event);
void DrawSkillsWindow(sf::RenderTarget& target);
void DrawSkillsWindowSnapPreview(sf::RenderTarget& target);
bool IsSkillsWindowOpen();
// Also lets go of a held row.
void SetSkillsWindowOpen(bool show);
void SetSkillsWindowPosition(float x, float y);
WindowRect GetSkillsWindowRect();
bool SkillsWindowContains(ViewPoint point);
void ClampSkillsWindow(float screenW, float screenH);
void ResetSkillsWindow();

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
