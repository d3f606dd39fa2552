/*
 * Keeps the results of a frame and the blink counters in file-level variables, which the functions
 * below hand out by reference or through getters and setters. There is one set for the whole
 * program, so ClearDrawnSprites has to run before a new frame's sprites are added, or they would
 * follow those of the frame before.
 */
#include "world/render/render_results.h"

#include "data/sprite_frames.h"

namespace {
std::array<uint16_t, kScreenCellCount> g_cellTiles{};
std::array<CellRect, kScreenCellCount> g_cellRects{};
std::array<CellRect, kScreenCellCount> g_statusBars{};
std::vector<DrawnSprite> g_drawnSprites;
int32_t g_nextOrder = 0;
bool g_itemUnderPlayer = false;
int32_t g_blinkCounter = 0;
int32_t g_blinkPhase = 0;
// -1 stands apart from a real count of 0, so that "no doors open" and "no frame yet" can be told
// apart.
int32_t g_lastOpenDoorCount = -1;
constexpr int32_t kBlinkFrames = 10;
}  // namespace

std::array<uint16_t, kScreenCellCount>& CellTileIds() { return g_cellTiles; }
std::array<CellRect, kScreenCellCount>& CellDrawRect() { return g_cellRects; }
std::array<CellRect, kScreenCellCount>& StatusBarRect() { return g_statusBars; }
std::vector<DrawnSprite>& DrawnSpriteList() { return g_drawnSprites; }

void AddDrawnSprite(DrawnSprite sprite) {
    // While the list grows through this function alone, order equals the sprite's index: the third
    // sprite after a clear gets 2.
    sprite.order = g_nextOrder++;
    g_drawnSprites.push_back(sprite);
}

void ClearDrawnSprites() {
    g_drawnSprites.clear();
    g_nextOrder = 0;
}

bool IsItemUnderPlayer() { return g_itemUnderPlayer; }
void SetItemUnderPlayer(bool under) { g_itemUnderPlayer = under; }

// The two faster counters are the picture tables' own sparkle and fallback
// indexes, which the tables read for the same pictures.
int32_t AnimationFrame() { return GetSparkleFrameIndex(); }
int32_t FastFrame() { return GetFallbackFrameIndex(); }
int32_t BlinkPhase() { return g_blinkPhase; }

void AdvanceAnimationCounters(uint64_t nowMs) {
    AdvanceSparkleFrame(nowMs);
    AdvanceFallbackFrame();
    // Nine calls only count and the tenth flips the phase, so a full blink takes 20 calls.
    if (++g_blinkCounter >= kBlinkFrames) {
        g_blinkCounter = 0;
        g_blinkPhase ^= 1;
    }
}

int32_t LastOpenDoorCount() { return g_lastOpenDoorCount; }
void SetLastOpenDoorCount(int32_t count) { g_lastOpenDoorCount = count; }

void ResetRenderResults() {
    g_cellTiles.fill(0);
    g_cellRects.fill(CellRect{});
    g_statusBars.fill(CellRect{});
    ClearDrawnSprites();
    g_itemUnderPlayer = false;
    g_blinkCounter = 0;
    g_blinkPhase = 0;
    g_lastOpenDoorCount = -1;
}
