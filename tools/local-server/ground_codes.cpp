#include "ground_codes.h"

#include <vector>

#include "data/sprite_frames.h"
#include "world/render/picture_sheets.h"

namespace {
constexpr uint16_t kGoldItemId = 0;
constexpr uint16_t kLogsItemId = 258;
// The client does not count code 8 as an item under the player.
constexpr int kNotAnItemCode = 8;
// Smaller pictures are specks, larger ones stand over their neighbours.
constexpr int kLeastPictureSide = 24;
constexpr int kMostPictureSide = 64;

// The codes of the client's ground-item table with an ordinary picture: on
// the items' own sheet, of a pile's size, drawn plainly (no tint, no
// sparkle), and none the stand-in sheet paints as something else.
const std::vector<uint16_t>& OrdinaryGroundCodes() {
    static const std::vector<uint16_t> codes = [] {
        InitGroundItemImages();  // the table's constant rows; filling it again changes nothing
        std::vector<uint16_t> found;
        for (int code = 1; code < kGroundItemCodeCount; ++code) {
            const PictureRect picture = GroundItemImage(code);
            const bool pileSized = picture.width >= kLeastPictureSide && picture.height >= kLeastPictureSide &&
                                   picture.width <= kMostPictureSide && picture.height <= kMostPictureSide;
            if (pileSized && code != kNotAnItemCode && LookOfGroundCode(code) == GroundLook::kGoods &&
                GroundItemSheet(code) == SHEET_5182 && GroundItemTintPreset(code) == 0 && GroundItemSparkle(code) == 0)
                found.push_back(uint16_t(code));
        }
        return found;
    }();
    return codes;
}
}  // namespace

uint16_t GroundCodeOf(uint16_t itemId) {
    if (itemId == kGoldItemId) return kGoldGroundCode;
    if (itemId == kLogsItemId) return kLogsGroundCode;
    const std::vector<uint16_t>& codes = OrdinaryGroundCodes();
    return codes[itemId % codes.size()];
}
