/*
 * Paints the menu bar for one frame from the shared state behind GetMenuBarState. DrawMenuBar is
 * the entry point: it refreshes which rows are enabled and advances the blink, then paints back to
 * front, from the strip and titles through the open menu and its sub-menu to the scale dialog. The
 * boxes come from the model's rectangle functions, so what is painted agrees with what the model
 * reports. Row painters ask the two highlight tests for a row's state and turn the answer into a
 * blue bar and a text colour.
 */
#include "ui/screen/menu_bar_draw.h"

#include <SFML/Graphics/CircleShape.hpp>
#include <SFML/Graphics/ConvexShape.hpp>
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Graphics/VertexArray.hpp>
#include <algorithm>
#include <cmath>
#include <string>

#include "state/game_options.h"
#include "state/ui_scale.h"
#include "ui/dialog_drawing.h"
#include "ui/screen/menu_bar_model.h"
#include "world/font_settings.h"
#include "world/fonts.h"

namespace {
const sf::Color kText(28, 28, 28, 255);
const sf::Color kDisabled(150, 150, 150, 255);
const sf::Color kWhite(255, 255, 255, 255);
const sf::Color kHighlight(73, 135, 224, 255);
// Fills the two Apply buttons while their hover flag is set; otherwise they use kHighlight.
const sf::Color kPressedBlue(53, 115, 204, 255);
const sf::Color kPanel(246, 246, 246, 255);
const sf::Color kPanelOutline(152, 152, 152, 255);
const sf::Color kShadow(0, 0, 0, 40);

void Box(sf::RenderTarget& target, float x, float y, float w, float h, const sf::Color& fill,
         const sf::Color& outline = sf::Color::Transparent, float thickness = 0) {
    DrawFilledRect(target, x, y, w, h, fill, outline, thickness);
}

// The string is decoded as UTF-8. The returned text holds a pointer to the font, not a copy, so
// the font must outlive it.
sf::Text MenuText(const std::string& text, unsigned size, const sf::Color& colour, const sf::Font& font) {
    sf::Text shape(sf::String::fromUtf8(text.begin(), text.end()), font, size);
    shape.setFillColor(colour);
    return shape;
}

// The default size of 12 is also the size MenuTextWidth measures with. Changing one without the
// other makes the menu widths and the hotkey column miss the drawn text.
void Label(sf::RenderTarget& target, const std::string& text, float x, float y, const sf::Color& colour,
           unsigned size = 12) {
    sf::Text shape = MenuText(text, size, colour, GetMenuFont());
    shape.setPosition(x, y);
    target.draw(shape);
}

// x = box x + (box width - the text's local bounds width) / 2.
void CentredLabel(sf::RenderTarget& target, const std::string& text, float boxX, float boxWidth, float y,
                  const sf::Color& colour, unsigned size) {
    sf::Text shape = MenuText(text, size, colour, GetMenuFont());
    shape.setPosition(boxX + (boxWidth - shape.getLocalBounds().width) / 2, y);
    target.draw(shape);
}

// The bar is inset by one unit at the left, right and top, which keeps it off the panel's edges.
void RowHighlight(sf::RenderTarget& target, const AreaRect& box, float rowY) {
    Box(target, box.left + 1, rowY + 1, box.width - 2, 20, kHighlight);
}

// The shadow goes first so that the panel covers all of it but the part that sticks out. The
// caller gives the shadow's position; its size is the panel's own.
void Panel(sf::RenderTarget& target, const AreaRect& r, float shadowX, float shadowY) {
    Box(target, shadowX, shadowY, r.width, r.height, kShadow);
    Box(target, r.left, r.top, r.width, r.height, kPanel, kPanelOutline, 1);
}

// Rounds instead of truncating, because the 0.1 steps of the scale are not exact in binary and
// could lose a percent. A scale of 1.25 gives "125%".
std::string Percent(float scale) { return std::to_string(static_cast<int>(std::lround(scale * 100))) + "%"; }

// The flash blinks its row in the odd phases.
bool FlashShows(bool onThisRow) {
    const MenuFlash& flash = GetMenuBarState().flash;
    return onThisRow && flash.phase % 2 == 1;
}

uint8_t CurrentFontChoice(FontRole role) {
    switch (role) {
        case FontRole::Screen: return GetScreenFontChoice();
        case FontRole::Menu: return GetMenuFontChoice();
        case FontRole::Window: return GetWindowFontChoice();
        case FontRole::Message: return GetMessageFontChoice();
        case FontRole::Name: return GetNameFontChoice();
        case FontRole::Bubble: return GetBubbleFontChoice();
    }
    // No font row has the value 0 (they run from 1 to 9), so this fallback ticks nothing.
    return 0;
}

// The result is compared with the values of the size rows, where 0 stands for "Base - 2" and 2 for
// "Base". The Screen and Menu roles have no size row in the Fonts menu and give 0.
uint8_t CurrentSizeStep(FontRole role) {
    switch (role) {
        case FontRole::Window: return GetWindowFontSizeStep();
        case FontRole::Message: return GetMessageFontSizeStep();
        case FontRole::Name: return GetNameFontSizeStep();
        case FontRole::Bubble: return GetBubbleFontSizeStep();
        case FontRole::Screen:
        case FontRole::Menu: break;
    }
    return 0;
}

// The row of the open sub-menu that holds the current choice.
bool IsCurrentChoice(const MenuToggleEntry& entry, const SubmenuRow& row) {
    const GameOptions& options = GetGameOptions();
    switch (entry.submenu) {
        case SubmenuKind::SoundLevel: return options.soundLevel == row.value;
        case SubmenuKind::MusicLevel: return options.musicLevel == row.value;
        case SubmenuKind::Font: return CurrentFontChoice(entry.role) == row.value;
        case SubmenuKind::Size: return CurrentSizeStep(entry.role) == row.value;
        // Here each row has its own option, so several rows can be ticked at once, while a level,
        // font or size ticks at most one. The row's option pointer must not be null.
        case SubmenuKind::Toggles: return options.*row.option != 0;
        case SubmenuKind::UiScale:
        case SubmenuKind::None: break;
    }
    return false;
}

// The panel counts as a single sub-menu row with index 0, so hovering lights just its top band,
// behind the caption and slider. The Apply button further down has its own hover flag.
void DrawUiScalePanel(sf::RenderTarget& target, const AreaRect& s) {
    const MenuBarState& bar = GetMenuBarState();
    const bool hovered = bar.hoveredSubRow == 0;
    const sf::Color c = hovered ? kWhite : kText;
    if (hovered) RowHighlight(target, s, s.top);
    Label(target, "UI Scale", s.left + 10, s.top + 4, c);

    const SliderTrack track = UiScaleSliderTrack();
    const float t = track.right - track.left;
    Box(target, track.left, s.top + 8, t, 6, sf::Color(145, 145, 145, 255));
    Box(target, track.left + 1, s.top + 9, t - 2, 4, sf::Color(183, 183, 183, 255));
    Box(target, track.left + 1, s.top + 9, t - 2, 1, sf::Color(255, 255, 255, 80));

    // Maps scales from 0.5 to 2.0 onto the track, the inverse of SliderValueAt. A scale of 1.0
    // gives 0.5 / 1.5, a third of the way along; the clamp keeps the knob on the track for a scale
    // outside the range.
    const float knobX = track.left + t * std::clamp((bar.pendingUiScale - 0.5f) / 1.5f, 0.0f, 1.0f);
    sf::CircleShape knob(7, 32);
    knob.setOrigin(7, 7);
    knob.setPosition(knobX, s.top + 11);
    knob.setFillColor(sf::Color(220, 220, 220, 255));
    knob.setOutlineColor(sf::Color(142, 142, 142, 255));
    knob.setOutlineThickness(1);
    target.draw(knob);
    Box(target, knobX - 4.2f, s.top + 11 - 3.85f, 8.4f, 2, sf::Color(255, 255, 255, 110));

    sf::Text percent = MenuText(Percent(bar.pendingUiScale), 10, c, GetWindowFont());
    // Right-aligned, ending 10 units inside the panel. The track stops 60 units before the same
    // edge, which leaves 50 for this text.
    percent.setPosition(s.left + s.width - 10 - percent.getLocalBounds().width, s.top + 5);
    target.draw(percent);

    const AreaRect apply = UiScalePanelApplyButton();
    Box(target, apply.left, apply.top, apply.width, apply.height, bar.panelApplyHover ? kPressedBlue : kHighlight);
    CentredLabel(target, "Apply", apply.left, apply.width, s.top + 29, kWhite, 10);
}

// The literal 280 and 110 repeat the size in UiScaleDialogRect and must change together with it.
// The two buttons are placed by the model.
void DrawUiScaleDialog(sf::RenderTarget& target) {
    const MenuBarState& bar = GetMenuBarState();
    const AreaRect d = UiScaleDialogRect();
    // A translucent veil over the whole view dims everything painted before it, the menu bar
    // included.
    Box(target, 0, 0, bar.viewW, bar.viewH, sf::Color(0, 0, 0, 80));
    Box(target, d.left + 3, d.top + 3, 280, 110, sf::Color(0, 0, 0, 60));
    Box(target, d.left, d.top, 280, 110, sf::Color(242, 242, 242, 255), sf::Color(160, 160, 160, 255), 1);
    CentredLabel(target, "UI Scale", d.left, 280, d.top + 10, kText, 12);
    Box(target, d.left + 1, d.top + 30, 278, 1, sf::Color(180, 180, 180, 255));
    CentredLabel(target, "Apply zoom factor: " + Percent(bar.pendingUiScale) + "?", d.left, 280, d.top + 40, kText,
                 11);
    const AreaRect cancel = UiScaleDialogCancelButton();
    Box(target, cancel.left, cancel.top, cancel.width, cancel.height,
        bar.dialogCancelHover ? sf::Color(230, 230, 230, 255) : kWhite, sf::Color(160, 160, 160, 255), 1);
    CentredLabel(target, "Cancel", cancel.left, cancel.width, cancel.top + 4, kText, 11);
    const AreaRect apply = UiScaleDialogApplyButton();
    Box(target, apply.left, apply.top, apply.width, apply.height, bar.dialogApplyHover ? kPressedBlue : kHighlight);
    CentredLabel(target, "Apply", apply.left, apply.width, apply.top + 4, kWhite, 11);
}

// The rows of the Options menu (a check mark before a set option, the label
// at 30) and of the Fonts menu (the label at 10); both with the sub-menu arrow.
void DrawToggleMenuEntries(sf::RenderTarget& target, const AreaRect& r, int menu) {
    const float labelX = menu == kOptionsMenu ? 30 : 10;
    for (int i = 0; i < MenuRowCount(menu); ++i) {
        // The dereference relies on the loop bound: MenuRowCount counts the same table that
        // ToggleEntry indexes, so the pointer is not null for the Options and Fonts menus.
        const MenuToggleEntry& entry = *ToggleEntry(menu, i);
        const float rowY = r.top + kMenuRowHeight * static_cast<float>(i);
        const bool highlighted = IsMenuRowHighlighted(menu, i);
        if (highlighted) RowHighlight(target, r, rowY);
        const sf::Color colour = highlighted ? kWhite : kText;
        const bool hasSubmenu = entry.submenu != SubmenuKind::None;
        // A row with a sub-menu gets no tick here; its state is shown by the ticks inside the
        // sub-menu.
        if (!hasSubmenu && entry.option != nullptr && GetGameOptions().*entry.option != 0)
            DrawCheckMark(target, ViewPoint{r.left + 10, rowY + 4}, colour);
        Label(target, entry.label, r.left + labelX, rowY + 4, colour);
        if (hasSubmenu) DrawSubmenuArrow(target, ViewPoint{r.left + r.width - 18, rowY + 6}, colour);
    }
}
}  // namespace

bool IsMenuRowHighlighted(int menu, int row) {
    const MenuBarState& bar = GetMenuBarState();
    const MenuFlash& flash = bar.flash;
    // The blink is tested before hover, so a chosen row goes dark in the even phases even with the
    // pointer still on it. A subMenuRow of -1 marks a blink that belongs to the menu row itself.
    if (flash.active && flash.menu == menu && flash.row == row && flash.subMenuRow == -1) return FlashShows(true);
    // The hovered row is stored without its menu, so the answer makes sense for the open menu
    // only.
    if (bar.hoveredRow != row) return false;
    if (menu < kOptionsMenu) return bar.entries[static_cast<size_t>(menu)][static_cast<size_t>(row)].enabled;
    return true;
}

bool IsSubmenuRowHighlighted(int row) {
    const MenuBarState& bar = GetMenuBarState();
    const MenuFlash& flash = bar.flash;
    // Hover is tested first here, unlike in the menu rows: a sub-menu row under the pointer stays
    // lit through its blink.
    if (bar.hoveredSubRow == row) return true;
    return flash.active && flash.subMenuRow >= 0 && flash.subMenuRow == bar.openSubmenu && flash.subRow == row &&
           FlashShows(true);
}

// Builds the tick from nine strips one unit high: the short stroke falls from row 6 to row 8, the
// long one climbs back to row 2. It is 10 units wide. The origin is rounded so that the strips
// start on whole units.
void DrawCheckMark(sf::RenderTarget& target, ViewPoint at, const sf::Color& colour) {
    const float x = std::round(at.x);
    const float y = std::round(at.y);
    const struct {
        float dx, dy, w;
    } marks[] = {{0, 6, 1}, {1, 7, 1}, {2, 8, 2}, {3, 7, 2}, {4, 6, 2}, {5, 5, 2}, {6, 4, 2}, {8, 3, 1}, {9, 2, 1}};
    for (const auto& m : marks) Box(target, x + m.dx, y + m.dy, m.w, 1, colour);
}

// A triangle pointing right, 6 units wide and 10 high, with its top left corner at the given
// point.
void DrawSubmenuArrow(sf::RenderTarget& target, ViewPoint at, const sf::Color& colour) {
    sf::ConvexShape arrow(3);
    arrow.setPoint(0, sf::Vector2f(at.x, at.y));
    arrow.setPoint(1, sf::Vector2f(at.x, at.y + 10));
    arrow.setPoint(2, sf::Vector2f(at.x + 6, at.y + 5));
    arrow.setFillColor(colour);
    target.draw(arrow);
}

void DrawMenuEntries(sf::RenderTarget& target, const AreaRect& r, int menuIndex) {
    const MenuBarState& bar = GetMenuBarState();
    const auto& entries = bar.entries[static_cast<size_t>(menuIndex)];
    for (size_t i = 0; i < entries.size(); ++i) {
        const float rowY = r.top + kMenuRowHeight * static_cast<float>(i);
        const bool highlighted = IsMenuRowHighlighted(menuIndex, static_cast<int>(i));
        if (highlighted) RowHighlight(target, r, rowY);
        // Disabled is decided first, so a disabled row keeps its grey text whatever the highlight
        // says.
        const sf::Color colour = !entries[i].enabled ? kDisabled : highlighted ? kWhite : kText;
        Label(target, entries[i].label, r.left + 10, rowY + 4, colour);
        if (!entries[i].hotkeyLabel.empty())
            Label(target, entries[i].hotkeyLabel, r.left + bar.hotkeyColumn, rowY + 4, colour);
    }
}

void DrawOptionsMenuEntries(sf::RenderTarget& target, const AreaRect& r) { DrawToggleMenuEntries(target, r, kOptionsMenu); }

void DrawFontsMenuEntries(sf::RenderTarget& target, const AreaRect& r) { DrawToggleMenuEntries(target, r, kFontsMenu); }

// Call it only while OpenSubmenuKind is not None: the entry is dereferenced below without a test.
// DrawMenuBar checks this first.
void DrawOpenSubmenu(sf::RenderTarget& target) {
    const MenuBarState& bar = GetMenuBarState();
    const AreaRect s = SubmenuRect();
    Panel(target, s, s.left + 2, s.top + 2);
    if (OpenSubmenuKind() == SubmenuKind::UiScale) {
        DrawUiScalePanel(target, s);
        return;
    }
    const MenuToggleEntry& entry = *ToggleEntry(bar.openMenu, bar.openSubmenu);
    const auto rows = OpenSubmenuRows();
    for (size_t i = 0; i < rows.size(); ++i) {
        const float rowY = s.top + kMenuRowHeight * static_cast<float>(i);
        const bool highlighted = IsSubmenuRowHighlighted(static_cast<int>(i));
        if (highlighted) RowHighlight(target, s, rowY);
        const sf::Color colour = highlighted ? kWhite : kText;
        if (IsCurrentChoice(entry, rows[i])) DrawCheckMark(target, ViewPoint{s.left + 10, rowY + 4}, colour);
        Label(target, rows[i].label, s.left + 30, rowY + 4, colour);
    }
}

void DrawMenuBar(sf::RenderTarget& target) {
    // Both calls come before any painting. The first lets rows follow the player's present state;
    // the second may close the menu when its blink has run out, and the code below must already
    // see it closed.
    RefreshMenuEnabled();
    AdvanceMenuFlash();
    const MenuBarState& bar = GetMenuBarState();

    // The corners go in zigzag order, as a triangle strip needs. Blending between the two vertex
    // colours gives the vertical gradient.
    sf::VertexArray strip(sf::TriangleStrip, 4);
    const sf::Color top(248, 248, 248, 255);
    const sf::Color bottom(214, 214, 214, 255);
    strip[0] = sf::Vertex(sf::Vector2f(0, 0), top);
    strip[1] = sf::Vertex(sf::Vector2f(bar.viewW, 0), top);
    strip[2] = sf::Vertex(sf::Vector2f(0, kMenuBarHeight), bottom);
    strip[3] = sf::Vertex(sf::Vector2f(bar.viewW, kMenuBarHeight), bottom);
    // Opaque: drawn without blending, the same pixels for less work.
    target.draw(strip, sf::RenderStates(sf::BlendNone));
    Box(target, 0, 0, bar.viewW, 1, sf::Color(255, 255, 255, 180));
    Box(target, 0, 21, bar.viewW, 1, sf::Color(150, 150, 150, 255));

    for (int i = 0; i < kMenuCount; ++i) {
        const MenuTitle& title = bar.titles[static_cast<size_t>(i)];
        if (i == bar.openMenu || i == bar.hoveredTitle)
            Box(target, title.x + 1, 2, title.width - 2, 18, sf::Color(196, 214, 236, 255),
                sf::Color(126, 154, 191, 255), 1);
        Label(target, title.text, title.x + 12, 4, kText);
    }

    if (bar.openMenu >= 0) {
        const AreaRect r = MenuRect(bar.openMenu);
        // The shadow's top of 24 is the 22-unit bar plus 2, matching the 2-unit shift to the
        // right.
        Panel(target, r, r.left + 2, 24);
        if (bar.openMenu < kOptionsMenu)
            DrawMenuEntries(target, r, bar.openMenu);
        else if (bar.openMenu == kOptionsMenu)
            DrawOptionsMenuEntries(target, r);
        else
            DrawFontsMenuEntries(target, r);
        if (OpenSubmenuKind() != SubmenuKind::None) DrawOpenSubmenu(target);
    }
    // Painted last and independently of the open menu, so the dialog lies over everything else
    // here.
    if (bar.confirmDialogOpen) DrawUiScaleDialog(target);
}
