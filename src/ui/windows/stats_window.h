#pragma once
// The statistics window (window 13): the player's own status from the last
// world update: class and level, the three attributes with their trends, two
// status values, the magic or special points, the carried weight and a
// hunger word. The labels are part of the body picture; the window draws the
// values right-aligned in two columns. The fighting classes (Fighter, Ranger,
// Rogue) have a body picture of their own, one unit higher, and the window's
// height follows the picture shown. It has no reset and sends nothing.
#include <cstdint>

#include "platform/view_mapping.h"
#include "state/game_state.h"
#include "state/window_id.h"
#include "ui/window_content.h"

struct WindowEvent;
namespace sf {
class RenderTarget;
class RenderWindow;
}  // namespace sf

// The body picture (window part) for a class id: the fighting classes' for
// 3, 4 and 5 (also 13, 14 and 15), the other one for every other id.
int StatsBodyPart(uint8_t classId);
// 0 "Starving", 1 to 1749 "Very Hungry", to 3499 "A bit Hungry", to 5249
// "Full", from 5250 "Very Full".
const char* StatsHungerWord(uint16_t food);

// The content of the window whose top-left corner is (x, y): the body, and
// once a world update has arrived the header and the values (black, grey
// "-" marks while the player is a ghost).
WindowContent BuildStatsWindowContent(float x, float y, const PlayerState& player, int32_t carriedWeight,
                                      bool worldReceived);

void LayoutStatsWindow(float screenW, float screenH);
void HandleStatsWindowEvent(sf::RenderWindow& window, const WindowEvent& event);
// Also sets the window's height from the body picture it draws.
void DrawStatsWindow(sf::RenderTarget& target);
void DrawStatsWindowSnapPreview(sf::RenderTarget& target);
bool IsStatsWindowOpen();
void SetStatsWindowOpen(bool show);
void SetStatsWindowPosition(float x, float y);
WindowRect GetStatsWindowRect();
bool StatsWindowContains(ViewPoint point);
void ClampStatsWindow(float screenW, float screenH);
