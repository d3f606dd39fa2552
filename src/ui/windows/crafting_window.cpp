#include "ui/windows/crafting_window.h"

#include <algorithm>

#include "actions/prompts.h"
#include "actions/skill_actions.h"
#include "actions/skill_checks.h"
#include "actions/stations.h"
#include "data/item_names.h"
#include "data/item_predicates.h"
#include "data/item_type.h"
#include "data/layout_rects.h"
#include "data/skill_categories.h"
#include "data/skills.h"
#include "net/requests_actions.h"
#include "state/game_state.h"
#include "state/item_list_rules.h"
#include "state/pending_prompt.h"
#include "state/settings_in_force.h"
#include "state/swift_strides_counter.h"
#include "ui/held_row.h"
#include "ui/list_buttons.h"
#include "ui/window_chrome.h"
#include "ui/window_frame.h"

namespace {
constexpr float kWidth = 238;
constexpr float kHeight = 577;
constexpr float kRowLeft = 6;
constexpr float kNameLeft = 20;
constexpr float kFirstRowTop = 56;
constexpr float kRowPitch = 13;
constexpr float kRowWidth = 226;
constexpr float kButtonSize = 12;
constexpr float kLastRowTop = 565;  // rows whose top lies below are neither drawn nor clickable
constexpr int kRowButton = 9;
constexpr int kGhostRowButton = 2;
constexpr int kMasterForging = 6;
constexpr int32_t kAnyLevel = 500000;  // a ring's spell is never limited by the level
constexpr int kSwiftStridesCharm = 985;
const sf::Color kTitleColour(38, 38, 38, 255);
const sf::Color kSelectedAttack(0, 0, 255, 255);

// The category or item row under a press that is still held (-1 none), and
// what it showed: the skill with the category or the item type.
struct SpecificSkillPress {
    int32_t category = -1;
    int32_t row = -1;
    RowShown shown;
};

struct SkillPage {
    int skill = -1;
    int category = -1;
    bool showingCategories = true;
    SpecificSkillPress press;
    bool reopened = false;
    std::vector<SkillItemRow> rows;
    // What each category row showed when the list was last drawn.
    std::vector<RowShown> categories;
};

SkillPage g_page;
SpecificSkillWindowSeams g_seams{BeginSkillAction};

void ForgetPage() { g_page = SkillPage{}; }
void CloseByButton() { CloseSpecificSkillWindow(); }
void LetGoOfThePress() { g_page.press = SpecificSkillPress{}; }
void PressContent(sf::RenderWindow& window, ViewPoint point);
void ReleaseContent(sf::RenderWindow& window, ViewPoint point);
void DrawContent(sf::RenderTarget& target, float x, float y);

FramedWindow g_window{
    .id = kSpecificSkillWindow,
    .settingsWindow = kSpecificSkillSettingsWindow,
    .resetWithSession = false,
    .title = {},
    .place = {.rightMargin = 20, .centredHeight = 300, .yOffset = 50},
    .width = kWidth,
    .height = kHeight,
    .hooks = {
        .resetContent = ForgetPage,
        .endPress = LetGoOfThePress,
        .close = CloseByButton,
        .press = PressContent,
        .release = ReleaseContent,
        .draw = DrawContent,
    },
};

bool HasCategories(int skill) {
    return skill == kBlacksmithingSkill || skill == kEnchantingSkill || skill == kTailoringSkill;
}
bool IsSpecialSkill(int skill) { return skill >= 23 && skill <= 25; }
// Alchemy, Alchemy/Druid and Poisoning never show the "GM " names.
bool ShowsMasterworkNames(int skill) { return !IsAlchemyOrPoisoning(skill); }

// Only the skills with categories keep showing their list.
void DropCategoryListOfOtherSkills() {
    if (!HasCategories(g_page.skill)) g_page.showingCategories = false;
}

float RowTop(int32_t i) { return g_window.state.y + kFirstRowTop + kRowPitch * static_cast<float>(i); }

bool FacesTheStation() {
    switch (g_page.skill) {
        case 5: return IsFacingFire();
        case 4: return IsFacingForge();
        case 0: case 1: return IsFacingAlchemyStation();
        default: return true;
    }
}

bool IsListedType(int itemId) {
    if (g_page.category == 0 || g_page.category == 99 || g_page.skill == 5) return true;
    if (HasCategories(g_page.skill)) return IsInSkillCategory(g_page.skill, g_page.category, itemId);
    return GetItemType(itemId).category == g_page.category;
}

bool IsGrantedByWornRing(int itemId) {
    const auto id = static_cast<uint32_t>(itemId);
    return EquippedItemField(kFirstRingSlot) == id || EquippedItemField(kSecondRingSlot) == id;
}

// What an item row shows: the page's skill and the row's item type. A level
// or a ring gained or lost, or ingredients in the pack, list other types
// above it and move it down.
RowShown ShownInSkillList(const SkillItemRow& row) { return {g_page.skill, row.itemType}; }

// What category row i shows: the page's skill and the category, none (0) when
// the row is not shown (Master Forging away from its spot).
RowShown ShownCategory(int32_t index) {
    return {g_page.skill, SkillCategoryRect(index).width > 0 ? index + 1 : 0};
}

// The item row still held: the pressed row when it still shows the item type
// it showed at the press, else nullptr.
const SkillItemRow* HeldItemRow() {
    return StillHeldRow(g_page.rows, g_page.press.row, g_page.press.shown, ShownInSkillList);
}

bool IsCategoryStillHeld(int32_t index) {
    return index == g_page.press.category && ShownCategory(index) == g_page.press.shown;
}

void ChooseCategory(int32_t index) {
    g_page.category = index + 1;
    g_page.showingCategories = false;
    MarkSettingsChanged();
    CancelPrompt();
}

// Where category row i lies, whether it is shown or not.
WindowRect CategoryRowArea(int32_t index) {
    return {g_window.state.x + kRowLeft, RowTop(index), kRowWidth, kRowPitch};
}

void PressContent(sf::RenderWindow&, ViewPoint point) {
    if (g_page.showingCategories) {
        // A category row the list was drawn without (Master Forging away
        // from its spot) is not pressed, though the player may have reached
        // the spot since.
        g_page.press.category = -1;
        for (int32_t i = 0; i < static_cast<int32_t>(g_page.categories.size()); ++i) {
            const RowShown& shown = g_page.categories[static_cast<std::size_t>(i)];
            if (shown.itemId != 0 && RectContains(CategoryRowArea(i), point)) {
                g_page.press.category = i;
                g_page.press.shown = shown;
                break;
            }
        }
        return;
    }
    g_page.press.row = -1;
    for (int32_t i = 0; i < static_cast<int32_t>(g_page.rows.size()); ++i) {
        const SkillItemRow& row = g_page.rows[static_cast<std::size_t>(i)];
        if (row.available && RectContains(SkillItemRowRect(i), point)) {
            g_page.press.row = i;
            g_page.press.shown = row.shown;
            return;
        }
    }
}

void ReleaseContent(sf::RenderWindow&, ViewPoint point) {
    // A release that ends a drag of the title bar is the drag's alone.
    const SpecificSkillPress press = g_page.press;
    if (g_window.state.dragging) {
        g_page.press = SpecificSkillPress{};
        return;
    }
    if (press.category >= 0 && g_page.showingCategories) {
        if (IsCategoryStillHeld(press.category) && RectContains(SkillCategoryRect(press.category), point))
            ChooseCategory(press.category);
    } else if (press.row >= 0 && !g_page.showingCategories) {
        // The rows as they are now, not as the last frame drew them.
        BuildSkillItemList();
        ClickSkillItem(point);
    } else if (FramedWindowContains(g_window, point)) {
        if (g_page.showingCategories)
            ClickSkillCategory(point);
        else
            ClickSkillItem(point);
    }
    g_page.press = SpecificSkillPress{};
}

void DrawContent(sf::RenderTarget& target, float, float) {
    if (!g_page.showingCategories) BuildSkillItemList();
    DrawWindowContent(target, BuildSpecificSkillContent());
}

void AddHeader(WindowContent& content, float x, float y) {
    const int part = SpecificSkillBannerPart(g_page.skill);
    if (part < 0) return;
    PictureRect banner = WindowPartRect(part);
    banner.width = std::min(banner.width, kBannerMaxWidth);
    banner.height = std::min(banner.height, kBannerMaxHeight);
    if (IsEmptyRect(banner)) return;
    content.Picture(part < kFirstMainWindowsPart ? SHEET_HEADERS : SHEET_MAIN_WINDOWS, banner, x, y + kTitleBarHeight);
}

// The category list and the item list, as the window draws them. The
// category list keeps what each row showed, for the press.
void DrawSkillCategoryList(WindowContent& content, float x, bool ghost) {
    g_page.categories.clear();
    for (int32_t i = 0; i < SkillCategoryCount(g_page.skill); ++i) {
        g_page.categories.push_back(ShownCategory(i));
        if (SkillCategoryRect(i).width <= 0) continue;
        const float top = RowTop(i);
        AddStripButton(content, ghost ? kGhostRowButton : kRowButton, x + kRowLeft, top,
                       IsCategoryStillHeld(i) ? kHeldButtonTint : sf::Color::White);
        content.Text(SkillCategoryName(g_page.skill, i + 1), x + kNameLeft, top, sf::Color::Black);
    }
}

void AddSwiftStridesRow(WindowContent& content, float x, bool ghost) {
    const uint8_t counter = GetSwiftStridesCounter();
    const bool charmWorn = IsItemEquipped(kSwiftStridesCharm);
    const float top = RowTop(0);
    if (counter == 0 && charmWorn) AddStripButton(content, ghost ? kGhostRowButton : kRowButton, x + kRowLeft, top);
    std::string text = "Swift Strides";
    if (counter != 0) text += " (" + std::to_string(counter) + ")";
    content.Text(text, x + kNameLeft, top, charmWorn || counter != 0 ? sf::Color::Black : GhostInk());
}

std::string RowName(int itemType) {
    if (IsStackable(itemType)) return ItemName(itemType, 0);
    const bool master =
        ShowsMasterworkNames(g_page.skill) && SkillLevel(g_page.skill) >= 2 * GetItemType(itemType).minLevel;
    return ItemName(itemType, master ? kNameMasterwork : kNameWithoutCount);
}

void DrawSkillItemList(WindowContent& content, float x, bool ghost) {
    if (g_page.skill == kMiscellaneousSkillId) {
        AddSwiftStridesRow(content, x, ghost);
        return;
    }
    for (int32_t i = 0; i < static_cast<int32_t>(g_page.rows.size()); ++i) {
        const float top = RowTop(i);
        if (top > g_window.state.y + kLastRowTop) break;
        const SkillItemRow& row = g_page.rows[static_cast<std::size_t>(i)];
        if (row.available)
            AddStripButton(content, ghost ? kGhostRowButton : kRowButton, x + kRowLeft, top,
                           IsDrawnHeld(g_page.rows, i, g_page.press.row, g_page.press.shown, ShownInSkillList)
                               ? kHeldButtonTint
                               : sf::Color::White);
        sf::Color colour = row.available ? sf::Color::Black : GhostInk();
        if (IsSpecialSkill(g_page.skill) && row.itemType == GetSelectedSpecialAttack()) colour = kSelectedAttack;
        content.Text(RowName(row.itemType), x + kNameLeft, top, colour);
    }
}
}  // namespace

SpecificSkillWindowSeams& GetSpecificSkillWindowSeams() { return g_seams; }

std::string SpecificSkillWindowTitle(int skillId) {
    if (skillId == kMiscellaneousSkillId) return "Miscellaneous";
    if (skillId < 0 || skillId >= kSkillIdCount) return "Unknown Skill";
    return SkillName(skillId);
}

void OpenSpecificSkillWindow(int skillId, int category) {
    if (skillId == -1 && category == -1) {
        CloseSpecificSkillWindow();
        return;
    }
    g_page.skill = skillId;
    g_page.category = category;
    g_page.showingCategories = HasCategories(skillId) && (category == 99 || category == 0);
    g_page.press = SpecificSkillPress{};
    g_page.rows.clear();
    g_page.categories.clear();
    g_page.reopened = true;
    SetFramedWindowOpen(g_window, true);
    MarkSettingsChanged();
}

void CloseSpecificSkillWindow() {
    g_window.state.open = false;
    g_window.state.closeHover = false;
    EndDragWithoutMove(g_window.state, kSpecificSkillWindow);
    const bool reopened = g_page.reopened;
    g_page = SkillPage{};
    g_page.reopened = reopened;
}

bool TakeSpecificSkillWindowReopened() {
    const bool reopened = g_page.reopened;
    g_page.reopened = false;
    return reopened;
}

int GetSpecificSkillWindowSkill() { return g_page.skill; }
int GetSpecificSkillWindowCategory() { return g_page.category; }
bool IsSpecificSkillWindowShowingCategories() { return g_page.showingCategories; }
const std::vector<SkillItemRow>& GetSkillItemRows() { return g_page.rows; }

void BuildSkillItemList() {
    g_page.rows.clear();
    const int skill = g_page.skill;
    if (skill < 0 || skill >= kSkillIdCount) return;
    const int32_t level = SkillLevel(skill);
    for (int id = 1; id < kItemTypeCount; ++id) {
        if (GetItemType(id).skill != skill || !IsListedType(id)) continue;
        if (id >= 802 && id <= 805) continue;
        const bool granted = IsGrantedByWornRing(id);
        if (!CanMakeItem(id, skill, granted ? kAnyLevel : level)) continue;
        g_page.rows.push_back({id, granted || HasIngredients(id), {}});
        g_page.rows.back().shown = ShownInSkillList(g_page.rows.back());
    }
}

WindowRect SkillCategoryRect(int32_t index) {
    if (SkillCategoryName(g_page.skill, index + 1).empty()) return {};
    if (g_page.skill == 4 && index + 1 == kMasterForging && !(IsAtMasterForgingSpot() && IsWieldingMasterHammer()))
        return {};
    return CategoryRowArea(index);
}

WindowRect SkillItemRowRect(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(g_page.rows.size())) return {};
    if (RowTop(index) > g_window.state.y + kLastRowTop) return {};
    return {g_window.state.x + kRowLeft, RowTop(index), kRowWidth, kRowPitch};
}

void ClickSkillCategory(ViewPoint point) {
    for (int32_t i = 0; i < SkillCategoryCount(g_page.skill); ++i) {
        if (SkillCategoryRect(i).width <= 0) continue;
        const AreaRect square{g_window.state.x + kRowLeft, RowTop(i), kButtonSize, kButtonSize};
        if (!ContainsClosed(square, point.x, point.y)) continue;
        ChooseCategory(i);
        return;
    }
}

void ClickSkillItem(ViewPoint point) {
    if (g_page.skill == kMiscellaneousSkillId) {
        const WindowRect row{g_window.state.x + kRowLeft, RowTop(0), kRowWidth, kRowPitch};
        if (RectContains(row, point) && IsItemEquipped(kSwiftStridesCharm)) nw_SendAction(kActionSwiftStrides, false);
        return;
    }
    // Only the pressed row that still shows the item type pressed starts it.
    const SkillItemRow* row = HeldItemRow();
    if (row != nullptr && row->available && RectContains(SkillItemRowRect(g_page.press.row), point))
        g_seams.beginSkillAction(row->itemType, false);
}

WindowContent BuildSpecificSkillContent() {
    const float x = g_window.state.x;
    const float y = g_window.state.y;
    WindowContent content;
    content.Picture(SHEET_MAIN_WINDOWS, WindowPartRect(kStandardBodyPart), x, y + kTitleBarHeight);
    AddHeader(content, x, y);
    const bool ghost = GetPlayerState().isGhost;
    if (g_page.showingCategories)
        DrawSkillCategoryList(content, x, ghost);
    else
        DrawSkillItemList(content, x, ghost);
    content.Text(SpecificSkillWindowTitle(g_page.skill), x + 16, y + 1, kTitleColour);
    return content;
}

template <>
FramedWindow& FramedWindowRecord<kSpecificSkillWindow>() {
    return g_window;
}

namespace {
void HandleEvent(sf::RenderWindow& window, const WindowEvent& event) {
    if (g_window.state.open) DropCategoryListOfOtherSkills();
    HandleFramedWindowEvent(g_window, window, event);
}

// Showing opens the frame for the skill already chosen; hiding closes the
// window as CloseSpecificSkillWindow does.
void ShowOrClose(bool show) {
    if (show)
        SetFramedWindowOpen(g_window, true);
    else
        CloseSpecificSkillWindow();
}
}  // namespace

void DrawSpecificSkillWindow(sf::RenderTarget& target) {
    if (!g_window.state.open || (g_page.skill == -1 && g_page.category == -1)) return;
    // The page closes as soon as the player has left the station it needs.
    if (IsWorldStateReceived() && !FacesTheStation()) {
        CloseSpecificSkillWindow();
        return;
    }
    DropCategoryListOfOtherSkills();
    DrawFramedWindow(g_window, target);
}

WindowFamily SpecificSkillWindowFamily() {
    WindowFamily family = FramedWindowFamily<kSpecificSkillWindow>();
    family.handleEvent = HandleEvent;
    family.draw = DrawSpecificSkillWindow;
    family.setOpen = ShowOrClose;
    family.showPage = OpenSpecificSkillWindow;
    family.takeReopened = TakeSpecificSkillWindowReopened;
    return family;
}
