#pragma once
// The login view: the login background's own size, letterboxed into the
// window, and the background drawn in it. The login screen draws and
// hit-tests in it.
#include "platform/rect.h"
#include "platform/view_mapping.h"

namespace sf {
class RenderTarget;
class RenderWindow;
}  // namespace sf

// Takes the login background texture's size as the view's size (centre at
// half the size) and letterboxes it for the window's current size. A
// background that did not load leaves the layout's own 512 x 512, the size the
// window then opens at, so the boxes still show and their buttons still answer.
void EnterLoginBackdrop(sf::RenderWindow& window);
// The same for a target of windowWidth x windowHeight pixels.
void PrepareLoginBackdrop(unsigned windowWidth, unsigned windowHeight);

// Sizes the view to a background of width x height pixels, centre at half
// the size (part of EnterLoginBackdrop; also for tests without a window).
void SetLoginViewSize(float width, float height);

// Sets the view's viewport for a window of width x height pixels so that the
// background keeps its proportions with equal bars on both sides. Nothing
// changes when a window dimension is 0 or the background has no size.
void LetterboxView(unsigned width, unsigned height);

// Clears the target to opaque black, sets the view and draws the background
// (nothing when the texture did not load: an empty texture would show white).
void DrawLoginBackdrop(sf::RenderTarget& target);

// The view's size: the background's size in pixels (512 x 512 when the
// texture did not load); 0 x 0 before the first EnterLoginBackdrop.
float LoginViewWidth();
float LoginViewHeight();

// The viewport in fractions of the window, as LetterboxView last set it.
AreaRect LoginViewport();

// Maps a pixel of a window of windowWidth x windowHeight into view units
// through the current viewport.
ViewPoint MapWindowToLoginView(int x, int y, unsigned windowWidth, unsigned windowHeight);
