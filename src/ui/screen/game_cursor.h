#pragma once
// The game's own mouse cursor: a 16 x 16 picture of the cursors sheet that
// tells what a click will do, drawn at the pointer while the main window has
// the focus. Main thread only.
#include "platform/rect.h"
#include "platform/view_mapping.h"

namespace sf {
class RenderTarget;
class RenderWindow;
}

// The cells of the cursors sheet the cursor uses, by their cell number.
enum class CursorCell : int {
    WalkNorth = 2,
    WalkSouth = 3,
    WalkWest = 4,
    WalkEast = 5,
    WalkSouthWest = 6,
    WalkSouthEast = 7,
    WalkNorthWest = 8,
    WalkNorthEast = 9,
    Target = 10,
    Pick = 11,
    Default = 12,
};

// Cell k of the sheet: (1 + 17k, 1, 16, 16).
PixelRect CursorCellRect(CursorCell cell);
// The point of the picture that lies on the pointer.
ViewPoint CursorHotspot(CursorCell cell);

// What is under the pointer and held, for the choice below.
struct CursorSituation {
    bool targetModeWaiting = false;  // an action waits for its click
    bool altHeld = false;
    bool controlHeld = false;
    bool pathMovement = true;  // the option
    bool inGameArea = false;
    bool inWorldView = false;
    float walkAngle = 0;  // degrees from the player's figure to the pointer, 0 east, 90 south
};

// First match wins: the target cursor while an action waits; the pick cursor
// with Alt over the game area; a walk arrow over the world view with Control
// held or path movement off; else the default.
CursorCell ChooseCursor(const CursorSituation& situation);
// The arrow of a 45-degree sector centred on the axes.
CursorCell WalkArrowForAngle(float degrees);
// The angle from the player's figure (the centre of screen cell 90, moved by
// the step scroll) to the point, 0 to 360.
float WalkArrowAngle(ViewPoint point);

// Draws the chosen cell at the pointer of the window.
void DrawCursor(sf::RenderWindow& window);
// The same at a point of the view, into any target.
void DrawCursorAt(sf::RenderTarget& target, ViewPoint point);
