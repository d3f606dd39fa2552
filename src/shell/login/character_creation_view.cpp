/*
 * Keeps one view and its viewport, set together by the letterboxing and then read for drawing,
 * clipping and mouse mapping. All of them use the same fractions, so a click lands on what is
 * drawn there.
 */
#include "shell/login/character_creation_view.h"

#include <SFML/Graphics/View.hpp>

#include "platform/kept_for_life.h"
#include "shell/base/letterbox.h"
#include "shell/login/character_creation_form.h"

namespace {
AreaRect g_viewport{0, 0, 1, 1};

sf::View& View() {
    static sf::View& view = KeptForLife<sf::View>(sf::FloatRect(0, 0, kCreationViewWidth, kCreationViewHeight));
    return view;
}
}  // namespace

void SetLetterboxViewport(unsigned width, unsigned height) {
    AreaRect viewport;
    // A rejected size returns before either copy is touched, so g_viewport and the view still
    // agree.
    if (!LetterboxViewport(static_cast<float>(width), static_cast<float>(height), kCreationViewWidth,
                           kCreationViewHeight, viewport))
        return;
    g_viewport = viewport;
    View().setViewport(sf::FloatRect(viewport.left, viewport.top, viewport.width, viewport.height));
}

AreaRect CreationViewport() { return g_viewport; }
const sf::View& CreationView() { return View(); }

ViewPoint MapWindowToCreationView(int x, int y, unsigned windowWidth, unsigned windowHeight) {
    // In a 1920 x 644 window the picture spans pixels 480 to 1440 across, so pixel (960, 322) maps
    // to (480, 322).
    return MapPixelThroughViewport(x, y, ViewportInPixels(g_viewport, windowWidth, windowHeight),
                                   AreaRect{0, 0, kCreationViewWidth, kCreationViewHeight});
}

sf::View CreationClipView(const AreaRect& rect) { return ClipViewWithin(View(), rect); }
