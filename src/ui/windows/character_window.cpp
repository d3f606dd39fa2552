/*
 * Draws the worn equipment over a figure by following each equipment slot to a pack row, then to
 * the item there and its icon. The frame calls in through two hooks: one fits the window to its
 * body picture, the other passes the current equipment and pack to the content builder. The
 * builder keeps no state between calls, and a slot that fails one of its checks is skipped without
 * affecting the others.
 */
#include "ui/windows/character_window.h"

#include <cmath>

#include "data/item_names.h"
#include "data/item_predicates.h"
#include "data/item_type.h"
#include "data/layout_rects.h"
#include "state/item_list_rules.h"
#include "ui/window_frame.h"
#include "world/texture_sheets.h"

namespace {
void FitToBody();
void DrawContent(sf::RenderTarget& target, float x, float y);

// The size follows the body picture at layout: 238 x 308 under the title bar.
FramedWindow g_window{
    .id = kCharacterWindow,
    .settingsWindow = kCharacterSettingsWindow,
    .resetWithSession = false,
    .title = {.text = "Character", .size = 0, .colour = sf::Color(0, 0, 0, 255)},
    .place = {.rightMargin = 20, .centredHeight = 300, .yOffset = 0},
    .width = 238,
    .height = 308 + kTitleBarHeight,
    .hooks = {.resetContent = FitToBody, .draw = DrawContent},
};

// Where each equipment slot's icon sits on the figure, from the body's
// top-left corner; slots 0, 13 and 14 are not shown.
struct IconPlace {
    // False by default, so an empty entry in the table below hides its slot.
    bool shown = false;
    float dx = 0;
    float dy = 0;
};
// The position in this table is the slot number, so the empty entries must stay to keep later
// slots aligned.
constexpr std::array<IconPlace, kEquipmentSlotCount> kIconPlaces = {{
    {},
    {true, 155, 159},  // 1 weapon hand
    {true, 96, 5},     // 2 head
    {true, 99, 72},    // 3 torso
    {true, 99, 192},   // 4 legs
    {true, 33, 122},   // 5 shield hand
    {true, 93, 260},   // 6 feet
    {true, 171, 85},   // 7 arms
    {true, 167, 209},  // 8 first ring
    {true, 11, 174},   // 9 second ring
    {true, 161, 14},   // 10 neck
    {true, 32, 64},    // 11 hands
    {true, 96, 126},   // 12 waist
    {},
    {},
}};
constexpr float kConditionRise = 10;  // the condition text's top above the icon's bottom edge
const sf::Color kConditionColour(0, 255, 0, 255);

void FitToBody() { FitFramedWindowToBody(g_window, WindowPartRect(kCharacterBodyPart)); }

void DrawContent(sf::RenderTarget& target, float x, float y) {
    DrawWindowContent(target, BuildCharacterWindowContent(x, y, EquipmentSlots(), PlayerInventory()));
}
}  // namespace

WindowContent BuildCharacterWindowContent(float x, float y,
                                          const std::array<uint16_t, kEquipmentSlotCount>& equipment,
                                          const ItemSlotList& pack) {
    WindowContent content;
    const float bodyY = y + kTitleBarHeight;
    content.Picture(SHEET_MAIN_WINDOWS, WindowPartRect(kCharacterBodyPart), x, bodyY);
    constexpr TextureSheetId icons = SHEET_EQUIPMENT;
    for (std::size_t slot = 0; slot < equipment.size(); ++slot) {
        const IconPlace& place = kIconPlaces[slot];
        // The equipment array holds pack row numbers, not item ids.
        const int row = equipment[slot];
        // The range test must come before the row is used as an index into the pack.
        if (!place.shown || row < kFirstItemRow || row > kLastItemRow) continue;
        const ItemSlot& item = pack[static_cast<std::size_t>(row)];
        // An id without a record is dropped before its type is looked up for the icon.
        if (!HasItemRecord(item.itemId)) continue;
        const PictureRect cell = IconGridCell(GetItemType(item.itemId).icon);
        if (IsEmptyRect(cell)) continue;
        const float iconX = x + place.dx;
        const float iconY = bodyY + place.dy;
        content.Picture(icons, cell, iconX, iconY);
        // The icon is already added at this point, so stackable items still appear, just without
        // condition text.
        if (IsStackable(item.itemId)) continue;
        std::string condition = ItemConditionText(item.itemId, item.count);
        if (condition.empty()) continue;
        // Text coordinates drop their fraction while the icon keeps its own. With x at 100.5, the
        // head icon (dx 96) is drawn at 196.5 and its text at 196. For a cell 32 high, the text
        // starts 22 below the icon's top, before truncation.
        content.Text(std::move(condition), std::trunc(iconX),
                     std::trunc(iconY + static_cast<float>(cell.height) - kConditionRise), kConditionColour);
    }
    return content;
}

template <>
FramedWindow& FramedWindowRecord<kCharacterWindow>() {
    return g_window;
}
