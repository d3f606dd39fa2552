#pragma once
// The world view window (window 0): the 512 x 512 game area that the world
// renderer draws each frame, with the chat input line under it. Always open,
// no close button and no title, centred on the screen at layout; dragged by
// its title bar with snapping and kept below the menu bar like every window.
// Its handler also sees resizes, presses of every button, and the key presses
// and typed text that no window hotkey took (world_view_input.h).
#include <cstdint>

#include "platform/rect.h"
#include "platform/view_mapping.h"
#include "state/window_families.h"
#include "state/window_id.h"

struct WindowEvent;
namespace sf {
class RenderTarget;
class RenderWindow;
}  // namespace sf

inline constexpr float kWorldViewWindowWidth = 514;
inline constexpr float kWorldViewWindowHeight = 549;
// The window's regions in UI units from its top-left corner; the game area
// and the chat input line share the row y + 526.
inline constexpr AreaRect kWorldViewFrame{0, 14, 514, 535};  // under the title bar
inline constexpr AreaRect kWorldViewGameArea{1, 14, 512, 512};
inline constexpr AreaRect kWorldViewChatLine{1, 526, 512, 22};
inline constexpr AreaRect kWorldViewChatTextBox{3, 527, 508, 21};  // the chat text is clipped to it

// Resets the window as ResetWorldViewWindow does, then centres it and
// registers it in the window rectangle list.
void LayoutWorldViewWindow(float screenW, float screenH);
// Any button's release ends a drag and a held walk.
void HandleWorldViewWindowEvent(sf::RenderWindow& window, const WindowEvent& event);
// Once a frame, whether the frame draws or not: this frame's world frame is
// built and its bookkeeping done (after the first world update), and the
// chat line's caret blinks; true when the window's picture has changed since
// it was drawn. A drawing without this frame's update builds the world frame
// itself.
bool UpdateWorldViewWindow();
// The game area is drawn again only when its picture has changed.
void DrawWorldViewWindow(sf::RenderTarget& target);
void DrawWorldViewWindowSnapPreview(sf::RenderTarget& target);
// The place is set as given, without clamping (settings, UI scale).
void SetWorldViewWindowPosition(float x, float y);
WindowRect GetWorldViewWindowRect();
// All four edges inclusive; the window counts as always open.
bool WorldViewWindowContains(ViewPoint point);
void ClampWorldViewWindow(float screenW, float screenH);
// The 512 x 512 game area (edges inclusive), its top-left corner, and a
// point of the view relative to that corner.
bool IsInGameArea(ViewPoint point);
ViewPoint GameAreaOrigin();
ViewPoint InGameArea(ViewPoint point);
// The chat input line, edges inclusive.
bool IsOnChatInputLine(ViewPoint point);
// The window is being dragged by its title bar.
bool IsWorldViewWindowDragging();

// The session reset's: position (0, 0), no drag, no held walk, the chat text
// emptied, both walk deadlines 0 and the game area's picture released (it is
// made again at the next drawing). The chat line's active flag and the
// message lines keep their values.
void ResetWorldViewWindow();

// The window's family entry: always open and never closed.
WindowFamily WorldViewWindowFamily();
