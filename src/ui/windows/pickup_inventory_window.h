#pragma once
// The pickup window (window 6): what lies in the container, corpse or ground
// pile at the player's cell. A click anywhere on a row takes it into the
// pack; while the list is a container that can be arranged, a Shift-press on
// an item row drags it to another place, which the server is asked to make.
// The rows are rebuilt at every drawing; a press acts on the rows as last
// drawn and holds its row's slot and item, and its release acts only while
// that row still shows them.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/view_mapping.h"
#include "state/window_id.h"
#include "ui/item_list_view.h"
#include "ui/window_content.h"

struct WindowEvent;
namespace sf {
class RenderTarget;
class RenderWindow;
}  // namespace sf

struct PickupViewRow {
    std::string text;
    bool takeable = false;
    bool isTitle = false;
    int32_t slot = -1;  // 0 the gold, 1 to 38 an item, -1 a row of text only
    WindowRect takeRect;  // the whole row; empty for a row of text
};

void LayoutPickupInventoryWindow(float screenW, float screenH);
void HandlePickupInventoryWindowEvent(sf::RenderWindow& window, const WindowEvent& event);
void DrawPickupInventoryWindow(sf::RenderTarget& target);
void DrawPickupInventoryWindowSnapPreview(sf::RenderTarget& target);
bool IsPickupInventoryWindowOpen();
// Also lets go of a held row and of a reorder drag.
void SetPickupInventoryWindowOpen(bool show);
void SetPickupInventoryWindowPosition(float x, float y);
WindowRect GetPickupInventoryWindowRect();
bool PickupInventoryWindowContains(ViewPoint point);
void ClampPickupInventoryWindow(float screenW, float screenH);
void ResetPickupInventoryWindow();

// Nothing before the first world update, nor while the list cannot be
// looked into (slot 0 holds 60001); else the corpse's title, the gold, the
// items and the locked or untakeable notes.
void BuildPickupRows();
const std::vector<PickupViewRow>& GetPickupRows();
WindowContent BuildPickupContent();

std::vector<DropSlot> BuildPickupDropSlots();
int32_t PickupDropIndexAt(float y);
float PickupDropMarkerAt(float y, int32_t index);

int32_t GetPickupPressedRow();
const ReorderDrag& GetPickupReorderDrag();
