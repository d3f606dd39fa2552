#include "ui/game_view.h"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/View.hpp>

#include "state/ui_scale.h"

namespace {
unsigned g_pixelWidth = 0;
unsigned g_pixelHeight = 0;
float g_scale = 1.0f;
}  // namespace

void SetGameView(sf::RenderWindow& window, unsigned pixelWidth, unsigned pixelHeight, float scale) {
    g_pixelWidth = pixelWidth;
    g_pixelHeight = pixelHeight;
    g_scale = scale;
    const GameViewSize size = GetGameViewSize();
    window.setView(sf::View(sf::FloatRect(0, 0, size.width, size.height)));
}

GameViewSize GetGameViewSize() {
    return GameViewSize{static_cast<float>(g_pixelWidth) / g_scale, static_cast<float>(g_pixelHeight) / g_scale};
}

unsigned GetGameViewPixelWidth() { return g_pixelWidth; }
unsigned GetGameViewPixelHeight() { return g_pixelHeight; }

// The view always fills the whole window, so the mapping is a plain scale
// (exact for whole pixels, unlike the library's inverted matrix).
ViewPoint MapToGameView(int pixelX, int pixelY) {
    return ViewPoint{static_cast<float>(pixelX) / g_scale, static_cast<float>(pixelY) / g_scale};
}

GameViewSize ResizedViewSize(unsigned pixelWidth, unsigned pixelHeight) {
    const float scale = GetUiScale();
    return GameViewSize{static_cast<float>(pixelWidth) / scale, static_cast<float>(pixelHeight) / scale};
}
