#include "ui/windows/custom_trade_window.h"

#include "actions/trader_requests.h"
#include "data/class_skills.h"
#include "data/item_names.h"
#include "data/layout_rects.h"
#include "data/skills.h"
#include "platform/window_event.h"
#include "state/game_state.h"
#include "state/item_list_rules.h"
#include "state/settings_in_force.h"
#include "state/trader_service.h"
#include "ui/game_view.h"
#include "ui/list_buttons.h"
#include "ui/shop_page.h"
#include "ui/window_chrome.h"
#include "ui/window_frame.h"

namespace {
constexpr int kRowButton = 3;
constexpr int kRowButtonHeld = 21;
constexpr float kLeft = 6;
constexpr float kNameLeft = 20;
constexpr float kFirstRowOffset = 51;  // from the list top y + 14: rows from y + 65
constexpr float kRowPitch = 13;
constexpr float kButtonSize = 12;
constexpr float kHeadingTop = 22;
constexpr unsigned kHeadingSize = 20;
constexpr float kGoldLineTop = 47;
constexpr float kRightMargin = 6;
// The broken rings the trader takes.
constexpr uint16_t kBrokenRings[] = {591, 596, 597};

struct CustomTradeView {
    CustomTradePress press;
    std::vector<SkillServiceRow> services;
    std::vector<RingTradeRow> rings;
};
CustomTradeView g_view;

void ResetView();
void LetGoOfTheRow();
void EndTheOfferOnHiding(bool show);
void PressContent(sf::RenderWindow& window, ViewPoint point);
void ReleaseContent(sf::RenderWindow& window, ViewPoint point);
void DrawContent(sf::RenderTarget& target, float x, float y);

FramedWindow g_window{
    .id = kCustomTradeWindow,
    .settingsWindow = kCustomTradeSettingsWindow,
    .title = {.text = "Custom Trader"},
    .place = {.rightMargin = 20, .centredHeight = 300, .yOffset = 75},
    .width = 238,
    .height = 577,
    .hooks = {
        .resetContent = ResetView,
        .letGo = LetGoOfTheRow,
        .setOpen = EndTheOfferOnHiding,
        .titlePress = LetGoOfTheRow,
        .press = PressContent,
        .release = ReleaseContent,
        .draw = DrawContent,
    },
};

WindowRect RowButton(float listTop, std::size_t k) {
    return {g_window.state.x + kLeft, listTop + kFirstRowOffset + kRowPitch * static_cast<float>(k), kButtonSize,
            kButtonSize};
}

float ListTop() { return g_window.state.y + kTitleBarHeight; }

// The page of the other service keeps no rows: a press in the frame that
// changes the service finds no row drawn.
void RebuildCurrentList() {
    const int32_t mode = GetTraderService().mode;
    if (mode == kTraderForeteller)
        BuildSkillServiceRows(ListTop());
    else
        g_view.services.clear();
    if (mode == kTraderOldRings)
        BuildRingTradeRows(ListTop());
    else
        g_view.rings.clear();
}

template <typename Row>
int32_t RowWithButtonAt(const std::vector<Row>& rows, ViewPoint point) {
    for (std::size_t k = 0; k < rows.size(); ++k)
        if (RectContains(rows[k].button, point)) return static_cast<int32_t>(k);
    return -1;
}

// What a row shows: the foreteller's skill, or the old rings trader's pack
// slot and the ring in it. A class changed by a world update, or a ring lost
// or moved by a pack refresh, puts another skill or ring on the same row.
RowShown Shown(const SkillServiceRow& row) { return {row.skill, 0}; }
RowShown Shown(const RingTradeRow& row) { return {row.slot, row.itemType}; }

template <typename Row>
const Row* HeldRowUnder(const std::vector<Row>& rows, int32_t index, const RowShown& shown, ViewPoint point) {
    const Row* row = StillHeldRow(rows, index, shown, [](const Row& r) { return Shown(r); });
    return row != nullptr && RectContains(row->button, point) ? row : nullptr;
}

template <typename Row>
bool IsDrawnHeldRow(const std::vector<Row>& rows, int32_t viewRow, int32_t pressedRow) {
    return IsDrawnHeld(rows, viewRow, pressedRow, g_view.press.shown, [](const Row& r) { return Shown(r); });
}

// The held row of a press: its index on the current page as last drawn and
// what it showed then.
template <typename Row>
CustomTradePress PressOn(const std::vector<Row>& rows, int32_t CustomTradePress::*pressedRow, ViewPoint point) {
    const int32_t k = RowWithButtonAt(rows, point);
    CustomTradePress press;
    press.*pressedRow = k;
    if (k >= 0) press.shown = rows[static_cast<std::size_t>(k)].shown;
    return press;
}

void ResetView() { g_view = CustomTradeView{}; }

// Also on a press of the title bar, whose drag the row's release ends.
void LetGoOfTheRow() { g_view.press = CustomTradePress{}; }

// Closing the counter from outside ends the trader's offer; its close button
// keeps it.
void EndTheOfferOnHiding(bool show) {
    if (!show) ResetNpcService();
}

void PressContent(sf::RenderWindow&, ViewPoint point) {
    const int32_t mode = GetTraderService().mode;
    if (mode == kTraderForeteller) g_view.press = PressOn(g_view.services, &CustomTradePress::serviceRow, point);
    if (mode == kTraderOldRings) g_view.press = PressOn(g_view.rings, &CustomTradePress::ringRow, point);
}

void ReleaseContent(sf::RenderWindow&, ViewPoint point) {
    const CustomTradePress press = g_view.press;
    g_view.press = CustomTradePress{};
    // The rows as they are now, not as the last frame drew them.
    RebuildCurrentList();
    if (const SkillServiceRow* row = HeldRowUnder(g_view.services, press.serviceRow, press.shown, point))
        RequestForetelling(row->skill);
    if (const RingTradeRow* row = HeldRowUnder(g_view.rings, press.ringRow, press.shown, point))
        RequestRingTrade(row->slot, row->itemType);
    MarkSettingsChanged();
}

void DrawContent(sf::RenderTarget& target, float, float) { DrawWindowContent(target, BuildCustomTradeContent()); }

bool IsBrokenRing(uint16_t itemId) {
    for (uint16_t ring : kBrokenRings)
        if (itemId == ring) return true;
    return false;
}

// The heading, the gold line and the rows of one page.
template <typename Row>
void AddPage(WindowContent& content, const std::vector<Row>& rows, int32_t pressedRow, sf::Color colour) {
    const float x = g_window.state.x;
    const float y = g_window.state.y;
    const float right = x + g_window.width - kRightMargin;
    content.SizedText(GetTraderService().text, x + g_window.width / 2, y + kHeadingTop, colour, kHeadingSize,
                      TextAnchor::Centre);
    AddGoldLine(content, x, y + kGoldLineTop);
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const Row& row = rows[k];
        const float top = row.button.y;
        const bool held = IsDrawnHeldRow(rows, static_cast<int32_t>(k), pressedRow);
        AddStripButton(content, held ? kRowButtonHeld : kRowButton, row.button.x, top);
        content.Text(row.name, x + kNameLeft, top, colour);
        // Only the foreteller's rows carry a price.
        if constexpr (requires { row.price; }) content.Text(row.price, right, top, colour, false, TextAnchor::Right);
    }
}

// The pages of the two services.
void DrawSkillServiceList(WindowContent& content, sf::Color colour) {
    AddPage(content, g_view.services, g_view.press.serviceRow, colour);
}
void DrawRingTradeList(WindowContent& content, sf::Color colour) {
    AddPage(content, g_view.rings, g_view.press.ringRow, colour);
}
}  // namespace

void BuildSkillServiceRows(float listTop) {
    g_view.services.clear();
    if (!IsWorldStateReceived()) return;
    const int classId = GetPlayerState().classId;
    // Only the classes of the table have skills to foretell.
    if (classId < 0 || classId > kHighestPlayerClass) return;
    const std::string price = PriceText(GetTraderService().price);
    for (int skill = 0; skill < kSkillIdCount; ++skill) {
        if (GetClassSkillValue(classId, skill) <= 0) continue;
        g_view.services.push_back({skill, SkillName(skill), price, RowButton(listTop, g_view.services.size()), {}});
        g_view.services.back().shown = Shown(g_view.services.back());
    }
}

void BuildRingTradeRows(float listTop) {
    g_view.rings.clear();
    if (!IsWorldStateReceived()) return;
    const ItemSlotList& pack = PlayerInventory();
    for (int32_t slot = kFirstItemRow; slot <= kLastItemRow; ++slot) {
        const ItemSlot& item = pack[static_cast<std::size_t>(slot)];
        if (!IsBrokenRing(item.itemId) || IsRowEquipped(slot)) continue;
        g_view.rings.push_back(
            {slot, item.itemId, ItemName(item.itemId, item.count), RowButton(listTop, g_view.rings.size()), {}});
        g_view.rings.back().shown = Shown(g_view.rings.back());
    }
}

const std::vector<SkillServiceRow>& GetSkillServiceRows() { return g_view.services; }
const std::vector<RingTradeRow>& GetRingTradeRows() { return g_view.rings; }
const CustomTradePress& GetCustomTradePress() { return g_view.press; }

WindowContent BuildCustomTradeContent() {
    WindowContent content;
    const float x = g_window.state.x;
    const float y = g_window.state.y;
    content.Picture(SHEET_MAIN_WINDOWS, WindowPartRect(kStandardBodyPart), x, y + kTitleBarHeight);
    content.CutTextsAt(x + g_window.width);  // the heading is the server's offer
    const sf::Color colour = ContentInk(GetPlayerState().isGhost);
    const int32_t mode = GetTraderService().mode;
    RebuildCurrentList();
    if (mode == kTraderForeteller) DrawSkillServiceList(content, colour);
    if (mode == kTraderOldRings) DrawRingTradeList(content, colour);
    return content;
}

template <>
FramedWindow& FramedWindowRecord<kCustomTradeWindow>() {
    return g_window;
}
