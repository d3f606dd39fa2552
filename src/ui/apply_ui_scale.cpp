/*
 * Brings the windows to a newly set UI scale: it compares the live scale with the one last
 * applied, moves the windows, runs the game screen's resize and then records the scale as applied.
 */
#include "ui/apply_ui_scale.h"

#include "platform/window_event.h"
#include "shell/settings/ui_scale.h"
#include "ui/game_screen.h"
#include "ui/game_view.h"
#include "ui/window_families.h"

namespace {
float g_applied = 1.0f;
}  // namespace

float GetAppliedUiScale() { return g_applied; }
void SetAppliedUiScale(float scale) { g_applied = scale; }

void mw_ApplyUiScale(sf::RenderWindow& window) {
    const float scale = GetUiScale();
    if (scale == g_applied) return;
    // Position times scale is the pixel place, which this factor keeps: from scale 1.0 to 2.0 it
    // is 0.5, so x 200 becomes 100, still pixel 200.
    const float factor = g_applied / scale;
    for (int id = 0; id < kWindowCount; ++id) {
        const WindowFamily& family = GetWindowFamily(static_cast<WindowId>(id));
        const WindowRect rect = family.getRect();
        family.setPosition(rect.x * factor, rect.y * factor);
    }
    // The unchanged pixel size, seen as a resize at the new scale.
    WindowEvent resized;
    resized.kind = WindowEventKind::Resized;
    resized.width = GetGameViewPixelWidth();
    resized.height = GetGameViewPixelHeight();
    ResizeGameScreen(window, resized);
    // Set only after the resize, so until then GetAppliedUiScale gives the old scale.
    g_applied = scale;
}
