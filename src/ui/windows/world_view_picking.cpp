/*
 * Finds what a pointer position on the game area refers to: a direction, a screen cell or a drawn
 * sprite. PickCreatureAt moves the point into view space, chooses the kind of pick from the target
 * mode and the forced flag, and passes the resulting cell to the seam. Sprite picks search the
 * last frame's draw list from its end and test pixels against alpha masks, which are cached per
 * sheet rectangle. Results therefore depend on the draw list and the step scroll at the time of
 * the call.
 */
#include "ui/windows/world_view_picking.h"

#include <cmath>
#include <map>
#include <tuple>

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Texture.hpp>

#include "actions/target_mode.h"
#include "data/screen_geometry.h"
#include "platform/kept_for_life.h"
#include "state/game_state.h"
#include "state/pending_prompt.h"
#include "world/render/render_results.h"
#include "world/texture_sheets.h"

namespace {
PickingSeams g_seams{CompleteTargetMode};

// The game area's picture is drawn 24 units into the view space of the cells.
constexpr float kViewMargin = 24;
constexpr int32_t kNoDistance = 1000;
constexpr int32_t kChopTargetMode = 12;
constexpr int32_t kMineTargetMode = 18;

// Single-precision eighths of the circle.
constexpr float kPi8 = 0.3926991f;
constexpr float k3Pi8 = 1.1780972f;
constexpr float k5Pi8 = 1.9634954f;
constexpr float k7Pi8 = 2.7488935f;

// With a scroll of (3, 0), the point (100, 50) becomes (127, 74). Apply it once only; a second
// pass would add margin and scroll again.
ViewPoint ToViewSpace(ViewPoint p) {
    const StepScroll& scroll = GetStepScroll();
    return ViewPoint{p.x + kViewMargin + static_cast<float>(scroll.offsetX),
                     p.y + kViewMargin + static_cast<float>(scroll.offsetY)};
}

using MaskKey = std::tuple<TextureSheetId, int32_t, int32_t, int32_t, int32_t>;
// A map keeps its elements in place when others are added, so the mask references handed out stay
// valid while the cache grows.
std::map<MaskKey, std::vector<uint8_t>>& MaskCache() {
    static auto& cache = KeptForLife<std::map<MaskKey, std::vector<uint8_t>>>();
    return cache;
}

struct PickRadii {
    int32_t narrow;
    int32_t wide;
};
// By the draw type the figure was drawn with, not what its cell holds now.
PickRadii CreatureRadii(const DrawnSprite& sprite) {
    switch (sprite.drawType) {
        case 74:
        case 96:
            return {6, 9};
        case 81:
            return {8, 11};
        default:
            return {2, 5};
    }
}

// The top-most sprite of the kind hit within its radius, over two sweeps
// (narrow, then wide); nullptr when none is.
const DrawnSprite* PickSprite(ViewPoint q, DrawnSpriteKind kind) {
    // Later sprites are drawn over earlier ones, hence the reverse walk. The narrow sweep covers
    // the whole list before the wide one starts, so a close hit on a covered figure beats a near
    // miss on the one above: at radii 2 and 5, a figure 1 pixel away wins over a higher one 4
    // pixels away.
    const std::vector<DrawnSprite>& sprites = DrawnSpriteList();
    for (int sweep = 0; sweep < 2; ++sweep) {
        for (auto it = sprites.rbegin(); it != sprites.rend(); ++it) {
            if (it->kind != kind) continue;
            int32_t radius = sweep == 0 ? 4 : 7;  // trees and rocks
            if (kind == DrawnSpriteKind::kCreature) {
                const PickRadii radii = CreatureRadii(*it);
                radius = sweep == 0 ? radii.narrow : radii.wide;
            }
            if (SpriteHitAt(q, *it, radius)) return &*it;
        }
    }
    return nullptr;
}

// The sprites are those of the last frame, and the world update handled
// since may have moved their figures: a figure is picked where it stands
// now, or not at all once it has left the view. Trees and rocks stay put.
int32_t PickedCell(ViewPoint q, DrawnSpriteKind kind) {
    const DrawnSprite* sprite = PickSprite(q, kind);
    if (sprite == nullptr) return -1;
    return kind == DrawnSpriteKind::kCreature ? VisibleCreatureCell(sprite->creatureId) : sprite->cell;
}
}  // namespace

PickingSeams& GetPickingSeams() { return g_seams; }

int32_t MouseDirection(ViewPoint p) {
    const PictureRect c = ScreenCellRect(kPlayerScreenCell);
    const StepScroll& scroll = GetStepScroll();
    // Subtracting the margin and the scroll brings the cell's centre into game-area units, the
    // reverse of ToViewSpace, so p is used unshifted.
    const float dx = p.x - static_cast<float>(c.left + c.width / 2 - 24 - scroll.offsetX);
    const float dy = p.y - static_cast<float>(c.top + c.height / 2 - 24 - scroll.offsetY);
    // Without this test the centre itself would give an angle of 0 and count as direction 6.
    if (std::fabs(dx) < 0.01f && std::fabs(dy) < 0.01f) return 0;
    const float a = std::atan2(dy, dx);  // y grows downward
    // Each code covers 45 degrees centred on its direction: 6 is right, 8 down, 7 left and 5 up.
    // An offset of (10, 10) has the angle 0.785 and gives 2.
    if (a >= -kPi8 && a < kPi8) return 6;
    if (a >= kPi8 && a < k3Pi8) return 2;
    if (a >= k3Pi8 && a < k5Pi8) return 8;
    if (a >= k5Pi8 && a < k7Pi8) return 3;
    // Left lies where the angle jumps from pi to -pi, so it needs both ends. After this line only
    // negative angles remain, and the tests below rely on that order: (-10, -10) gives -2.356 and
    // so 1.
    if (a >= k7Pi8 || a < -k7Pi8) return 7;
    if (a < -k5Pi8) return 1;
    if (a < -k3Pi8) return 5;
    return 4;
}

int32_t NearestCellAt(ViewPoint p) {
    const ViewPoint q = ToViewSpace(p);
    int32_t best = -1;
    int32_t bestDistance = kNoDistance;
    for (int32_t cell = 0; cell < kScreenCellCount; ++cell) {
        const PictureRect r = ScreenCellRect(cell);
        if (r.width == 0 || r.height == 0) continue;
        const AreaRect area{static_cast<float>(r.left), static_cast<float>(r.top), static_cast<float>(r.width),
                            static_cast<float>(r.height)};
        if (!ContainsHalfOpen(area, q.x, q.y)) continue;
        const float sum = std::fabs(static_cast<float>(r.left + r.width / 2) - q.x) +
                          std::fabs(static_cast<float>(r.top + r.height / 2) - q.y);
        // The distance is the sum of the horizontal and vertical parts, cut to a whole number.
        // Sums of 12.3 and 12.9 therefore tie, and the strict comparison keeps the earlier cell.
        const auto distance = static_cast<int32_t>(sum);
        if (distance < bestDistance) {
            best = cell;
            bestDistance = distance;
        }
    }
    return best;
}

void PickCreatureAt(ViewPoint p, bool forced) {
    const ViewPoint q = ToViewSpace(p);
    const int32_t mode = GetTargetMode();
    int32_t cell = -1;
    // Forced comes first, so such a click looks for a creature whatever the target mode is.
    if (forced || IsClickTargetMode(mode)) {
        cell = PickedCell(q, DrawnSpriteKind::kCreature);
    } else if (mode == kChopTargetMode || mode == kMineTargetMode) {
        cell = PickedCell(q, DrawnSpriteKind::kTreeOrRock);
    } else {
        // Takes p, not q, because NearestCellAt does the shift itself.
        cell = NearestCellAt(p);
    }
    g_seams.completeTargetMode(cell, forced);
}

bool SpriteHitAt(ViewPoint q, const DrawnSprite& sprite, int32_t radius) {
    // Turned away before the mask lookup, so neither an invalid sheet nor an empty rectangle gets
    // a cache entry.
    if (sprite.sheet >= SHEET_COUNT || IsEmptyRect(sprite.source)) return false;
    const std::vector<uint8_t>& mask = SpriteAlphaMask(sprite.sheet, sprite.source);
    const auto px = static_cast<int32_t>(q.x);
    const auto py = static_cast<int32_t>(q.y);
    // Radius 2 tests 5 by 5 pixels, radius 11 tests 23 by 23; the first pixel with any opacity
    // ends the search.
    for (int32_t dy = -radius; dy <= radius; ++dy) {
        for (int32_t dx = -radius; dx <= radius; ++dx) {
            const int32_t col = px + dx - sprite.x;
            const int32_t row = py + dy - sprite.y;
            if (col < 0 || row < 0 || col >= sprite.width || row >= sprite.height) continue;
            // The mask has the source rectangle's size, which may be smaller than the drawn size.
            // Without this check a column past the source width would read from the next row, and
            // a row past its height would read beyond the mask.
            if (col >= sprite.source.width || row >= sprite.source.height) continue;
            if (mask[static_cast<std::size_t>(row) * static_cast<std::size_t>(sprite.source.width) +
                     static_cast<std::size_t>(col)] > 0)
                return true;
        }
    }
    return false;
}

const std::vector<uint8_t>& SpriteAlphaMask(TextureSheetId sheet, const PixelRect& rect) {
    const MaskKey key{sheet, rect.left, rect.top, rect.width, rect.height};
    auto& cache = MaskCache();
    const auto found = cache.find(key);
    if (found != cache.end()) return found->second;
    // A negative size counts as 0 and gives an empty mask; converted to an unsigned size directly,
    // it would become huge.
    const int32_t width = rect.width > 0 ? rect.width : 0;
    const int32_t height = rect.height > 0 ? rect.height : 0;
    std::vector<uint8_t> mask(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    const sf::Image& image = GetSheetPixels(sheet);
    const sf::Vector2u size = image.getSize();
    for (int32_t row = 0; row < height; ++row) {
        for (int32_t col = 0; col < width; ++col) {
            // Added in 64 bits so that the sum cannot overflow. Positions outside the sheet are
            // skipped and keep the 0 the mask was filled with.
            const int64_t x = static_cast<int64_t>(rect.left) + col;
            const int64_t y = static_cast<int64_t>(rect.top) + row;
            if (x < 0 || y < 0 || x >= size.x || y >= size.y) continue;
            mask[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(col)] =
                image.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y)).a;
        }
    }
    return cache.emplace(key, std::move(mask)).first->second;
}
