/*
 * Adds pictures from the icons sheet's button strip to a window's content, and adds nothing when
 * the strip lookup gives an empty rectangle.
 */
#include "ui/list_buttons.h"

#include "data/layout_rects.h"
#include "ui/window_content.h"

namespace {
constexpr int kDropButton = 4;
}

void AddStripButton(WindowContent& content, int32_t index, float x, float y, sf::Color tint) {
    const PictureRect source = ButtonStripRect(index);
    if (IsEmptyRect(source)) return;
    content.TintedPicture(SHEET_ICONS, source, x, y, tint);
}

void AddUseIconButton(WindowContent& content, int32_t index, float x, float y) {
    PictureRect source = ButtonStripRect(index);
    const PictureRect size = ButtonStripRect(kDropButton);
    if (IsEmptyRect(source) || IsEmptyRect(size)) return;
    // Only the size is borrowed; left and top still select the item's own icon.
    source.width = size.width;
    source.height = size.height;
    content.Picture(SHEET_ICONS, source, x, y);
}
