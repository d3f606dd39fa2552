#pragma once
// The specific skill (crafting) window (window 2): the page of one skill:
// the item types the player can make with a crafting skill, the spells of a
// Magery skill, the special attacks of a Special skill, and the Swift Strides
// action on the "Miscellaneous" page (999). Blacksmithing, Enchanting and
// Tailoring first list their categories. A press and release on an item's
// row starts it. The window opens only through OpenSpecificSkillWindow and
// closes through CloseSpecificSkillWindow, also from its close button and
// when the player no longer faces the station the skill needs; its title is
// the skill's name.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/view_mapping.h"
#include "state/window_id.h"
#include "ui/framed_window_family.h"
#include "ui/held_row.h"
#include "ui/window_content.h"

// Shows the page of a skill (999 "Miscellaneous") and a category (0 or 99 for
// all items), raises the window, clamps it to the saved screen size when
// known and marks the settings changed; (-1, -1) closes the window instead.
void OpenSpecificSkillWindow(int skillId, int category);
// Closed, no drag, no hover, no skill; the position stays. Marks no change.
void CloseSpecificSkillWindow();
// True once after every OpenSpecificSkillWindow: the game screen raises the
// window again when a click opened it anew while it was open.
bool TakeSpecificSkillWindowReopened();
// The skill shown (999 "Miscellaneous"), -1 none, and the chosen category.
int GetSpecificSkillWindowSkill();
int GetSpecificSkillWindowCategory();
bool IsSpecificSkillWindowShowingCategories();
// The title for a skill: its name, "Miscellaneous" for 999, "Unknown Skill"
// for any other id outside 0 to 32.
std::string SpecificSkillWindowTitle(int skillId);

// The family from the window's frame (ui/framed_window_family.h), but for
// its own event handling (the category list is dropped first for a skill
// without categories), drawing (nothing without a page, and the page closes
// away from its station) and opening (hiding closes the window as
// CloseSpecificSkillWindow does), and the page calls; it has no reset.
WindowFamily SpecificSkillWindowFamily();
template <>
FramedWindow& FramedWindowRecord<kSpecificSkillWindow>();
void DrawSpecificSkillWindow(sf::RenderTarget& target);
inline constexpr auto& IsSpecificSkillWindowOpen = FramedIsOpen<kSpecificSkillWindow>;
inline constexpr auto& SetSpecificSkillWindowPosition = FramedSetPosition<kSpecificSkillWindow>;
inline constexpr auto& GetSpecificSkillWindowRect = FramedGetRect<kSpecificSkillWindow>;

struct SkillItemRow {
    int32_t itemType = 0;
    bool available = false;  // the ingredients are in the pack, or a worn ring grants it
    RowShown shown;          // what it showed when built: the page's skill and the item type
};
// The item types of the skill (and chosen category) that the player's
// class, level and rings allow, in id order; none for a skill outside 0 to 32.
void BuildSkillItemList();
const std::vector<SkillItemRow>& GetSkillItemRows();
// Hit areas: category i + 1's row (empty without a caption, and for Master
// Forging away from the master forging spot or without the master hammer),
// and item row i's (empty past the 40th).
WindowRect SkillCategoryRect(int32_t index);
WindowRect SkillItemRowRect(int32_t index);
// The release actions: a category chosen by its button square, an item row
// started (999: the Swift Strides action while the charm is worn).
void ClickSkillCategory(ViewPoint point);
void ClickSkillItem(ViewPoint point);
// What the window draws inside its frame: the body, the skill's header, the
// category or item list (from the rows as last built) and the title. A
// press holds what its row was drawn with: the item row's as last built, or
// the category row's as this last drew the category list.
WindowContent BuildSpecificSkillContent();

// What a click on an item row starts; tests put a recorder in place.
struct SpecificSkillWindowSeams {
    void (*beginSkillAction)(int32_t itemType, bool checkReagents);
};
SpecificSkillWindowSeams& GetSpecificSkillWindowSeams();
