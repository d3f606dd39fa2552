#include "ui/screen/apply_ui_scale.h"

#include <array>
#include <cstddef>

#include "platform/window_event.h"
#include "state/ui_scale.h"
#include "state/window_families.h"
#include "ui/game_view.h"
#include "ui/screen/game_screen.h"

namespace {
float g_applied = 1.0f;

// What the last rescale did to each window: the place on the screen it
// kept, in pixels, and where the window ended in UI units, after the clamp
// below the menu bar and inside the screen's edges. A window that has not
// moved since goes from that pixel place at the next rescale, not from
// where the clamp put it, so that a scale and its reverse put every window
// back where it was.
struct RescaledPlace {
    bool valid = false;
    float pixelX = 0;
    float pixelY = 0;
    float x = 0;
    float y = 0;
};
std::array<RescaledPlace, kWindowCount> g_places;
}  // namespace

float GetAppliedUiScale() { return g_applied; }
void SetAppliedUiScale(float scale) {
    g_applied = scale;
    g_places = {};
}

void mw_ApplyUiScale(sf::RenderWindow& window) {
    const float scale = GetUiScale();
    if (scale == g_applied) return;
    for (int id = 0; id < kWindowCount; ++id) {
        const WindowFamily& family = GetWindowFamily(static_cast<WindowId>(id));
        const WindowRect rect = family.getRect();
        RescaledPlace& place = g_places[static_cast<std::size_t>(id)];
        if (!place.valid || rect.x != place.x || rect.y != place.y) {
            place.pixelX = rect.x * g_applied;
            place.pixelY = rect.y * g_applied;
        }
        family.setPosition(place.pixelX / scale, place.pixelY / scale);
    }
    // The unchanged pixel size, seen as a resize at the new scale.
    WindowEvent resized;
    resized.kind = WindowEventKind::Resized;
    resized.width = GetGameViewPixelWidth();
    resized.height = GetGameViewPixelHeight();
    ResizeGameScreen(window, resized);
    for (int id = 0; id < kWindowCount; ++id) {
        const WindowRect rect = GetWindowFamily(static_cast<WindowId>(id)).getRect();
        RescaledPlace& place = g_places[static_cast<std::size_t>(id)];
        place.valid = true;
        place.x = rect.x;
        place.y = rect.y;
    }
    g_applied = scale;
}
