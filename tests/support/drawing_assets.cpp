/*
 * Fills the process's shared textures, fonts and, on request, emblems from a temporary folder,
 * empties them again, and compares a drawn button picture with its source. Load notes the emblem
 * flag and each sheet as it goes, and Release works from those notes, so it also fits a Load that
 * failed partway. The picture checks read the icons sheet, so SHEET_ICONS must be loaded before
 * they are called.
 */
#include "support/drawing_assets.h"

#include <SFML/Graphics/Texture.hpp>

#include "data/layout_rects.h"
#include "support/pixel_region.h"
#include "support/stand_in_assets.h"
#include "support/x_display_hold.h"
#include "world/fonts.h"
#include "world/guild_emblems.h"

namespace {
// The cast lets Load and Release write to the very texture that drawing code gets from
// GetSheetTexture.
sf::Texture& Sheet(TextureSheetId sheet) { return const_cast<sf::Texture&>(GetSheetTexture(sheet)); }
}  // namespace

bool StandInDrawingAssets::Load(std::initializer_list<TextureSheetId> sheets, bool emblems) {
    if (!HoldXDisplay() || !IsStandInAssetsToolBuilt()) return false;
    folder_ = std::make_unique<TempWorkingFolder>();
    if (!WriteStandInAssets(folder_->Path())) return false;
    bool loaded = LoadFonts();
    emblems_ = emblems;
    if (emblems) loaded = loaded && LoadGuildEmblems();
    for (TextureSheetId sheet : sheets) {
        sheets_.push_back(sheet);
        // After one failure the && skips the remaining loads, but every sheet is still noted;
        // Release then merely assigns an empty texture to those.
        loaded = loaded && LoadTextureFromFile(Sheet(sheet), TextureSheetPath(sheet).c_str());
    }
    return loaded;
}

void StandInDrawingAssets::Release() {
    for (TextureSheetId sheet : sheets_) Sheet(sheet) = sf::Texture();
    sheets_.clear();
    if (emblems_) ReleaseGuildEmblems();
    emblems_ = false;
    folder_.reset();
}

sf::Color ButtonPictureCentre(int entry) {
    const PictureRect r = ButtonStripRect(entry);
    return GetSheetTexture(SHEET_ICONS)
        .copyToImage()
        .getPixel(unsigned(r.left + r.width / 2), unsigned(r.top + r.height / 2));
}

::testing::AssertionResult ShowsButtonPicture(const sf::Image& image, float x, float y, int entry) {
    const PictureRect r = ButtonStripRect(entry);
    const sf::Color expected = ButtonPictureCentre(entry);
    // Samples the same point as ButtonPictureCentre, moved to the drawn place: a 32 by 32 picture
    // at (100, 50) is read at (116, 66). The point must lie inside the image, as getPixel does not
    // check it.
    const sf::Color drawn = image.getPixel(unsigned(x + r.width / 2), unsigned(y + r.height / 2));
    if (Near(drawn, expected, 8)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "picture " << entry << " (" << int(expected.r) << "," << int(expected.g)
                                         << "," << int(expected.b) << ") not drawn at " << x << "," << y << ": ("
                                         << int(drawn.r) << "," << int(drawn.g) << "," << int(drawn.b) << ")";
}
