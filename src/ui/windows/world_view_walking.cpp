#include "ui/windows/world_view_walking.h"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Window/Mouse.hpp>

#include "actions/movement.h"
#include "shell/base/clock.h"
#include "state/pending_prompt.h"
#include "ui/windows/world_view_picking.h"
#include "ui/windows/world_view_window.h"

namespace {
MouseWalkHold g_hold;
WalkingSeams g_seams{NowMs};

// What the walking rules need of a game-area point.
WalkPointer WalkPointerAt(ViewPoint p) { return WalkPointer{MouseDirection(p), NearestCellAt(p)}; }
}  // namespace

MouseWalkHold& GetMouseWalkHold() { return g_hold; }
WalkingSeams& GetWalkingSeams() { return g_seams; }

void StartMouseWalkHold() {
    g_hold.held = true;
    g_hold.startMs = g_seams.nowMs();
}

void EndMouseWalkHold() { g_hold = MouseWalkHold{}; }

void MouseWalk(ViewPoint p, bool turnOnly) { WalkTowards(WalkPointerAt(p), turnOnly, g_seams.nowMs()); }

void UpdateHeldWalking(sf::RenderWindow& window) {
    const sf::Vector2i mouse = sf::Mouse::getPosition(window);
    UpdateHeldWalkingAt(MapPixelToView(window, mouse.x, mouse.y));
}

void UpdateHeldWalkingAt(ViewPoint pointer) {
    const uint64_t now = g_seams.nowMs();
    RepeatHeldKeypadStep(now);
    // The held button walks only on the game area, while no drag and no
    // target mode is under way.
    if (!g_hold.held || IsWorldViewWindowDragging() || GetTargetMode() != kNoTargetMode) return;
    if (!IsInGameArea(pointer)) return;
    RepeatHeldWalk(WalkPointerAt(InGameArea(pointer)), g_hold.startMs, now);
}
