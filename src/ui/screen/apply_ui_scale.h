#pragma once
// Bringing the game screen in line with a changed UI scale: every window
// keeps its place on the screen in pixels, the view and the background take
// the new size, and the menu bar and the open windows see the size as a
// resize. A window the resize clamped and that has not moved since keeps
// the pixel place it had before the clamp, so a scale and its reverse put
// it back. Main thread only.
namespace sf {
class RenderWindow;
}

// Nothing when the scale equals the one last applied (exactly). Marks no
// settings change; the caller does.
void mw_ApplyUiScale(sf::RenderWindow& window);
// The scale the game screen was last laid out or rescaled for.
float GetAppliedUiScale();
// Entering the game screen lays it out at this scale; the windows' places
// start afresh.
void SetAppliedUiScale(float scale);
