/*
 * Hands out places in a texture by adding to shelves that run its full width; places are not given
 * back singly, only all at once.
 */
#include "world/render/shelf_packing.h"

namespace {
constexpr int32_t kGap = 1;

// A shelf wastes at most a quarter of its height (and 4 rows) on a shorter rectangle.
bool ShelfTakes(const ShelfPacker::Shelf& shelf, int32_t width, int32_t w, int32_t h) {
    // A shelf 20 high takes heights 13 to 20: 13 + 3 + 4 reaches 20, but 12 + 3 + 4 is only 19.
    return h <= shelf.height && shelf.height <= h + h / 4 + 4 && shelf.used + w + kGap <= width;
}
}  // namespace

bool TakeShelfPlace(ShelfPacker& packer, int32_t w, int32_t h, int32_t& left, int32_t& top) {
    if (w <= 0 || h <= 0) return false;
    for (ShelfPacker::Shelf& shelf : packer.shelves) {
        if (!ShelfTakes(shelf, packer.width, w, h)) continue;
        left = shelf.used;
        top = shelf.top;
        shelf.used += w + kGap;
        return true;
    }
    // Tested before anything changes, so a failure leaves packer, left and top as they were.
    if (packer.bottom + h + kGap > packer.height || w + kGap > packer.width) return false;
    packer.shelves.push_back({packer.bottom, h, w + kGap});
    left = 0;
    top = packer.bottom;
    packer.bottom += h + kGap;
    return true;
}

void EmptyShelves(ShelfPacker& packer) {
    packer.shelves.clear();
    packer.bottom = 0;
}
