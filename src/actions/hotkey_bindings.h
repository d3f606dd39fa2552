#pragma once
// The key bindings made with "/bind" and sent by the server, in list order,
// and the key press that fires them.
//
// Not read yet: "/bind" lines themselves (ParseBindCommand accepts none), and
// the item bindings (potions, spells, special attacks) do nothing when their
// key is pressed; command bindings and Swift Strides fire.
#include <cstdint>
#include <string>
#include <vector>

struct HotkeyBinding {
    std::string command;  // empty when an item is bound
    uint16_t itemId = 0;  // 0 when a command is bound
    int32_t keyCode = 0;
    uint8_t control = 0;
    uint8_t shift = 0;
    uint8_t alt = 0;
};

// The bindings in list order.
const std::vector<HotkeyBinding>& GetHotkeyBindings();
// Replaces the binding of the same key and modifiers, or adds it.
void SetHotkeyBinding(const HotkeyBinding& binding);
void ClearHotkeys();

// 1 when the "/bind " line was bound, 0 when it was not accepted.
int32_t ParseBindCommand(const std::string& line);

// A key press on the game screen that no window hotkey took. A function key
// (F1 to F15) is always consumed, bound or not; any other key only takes
// part in hotkey mode with the chat line inactive and no prompt pending, and
// is consumed only when a binding fires. With two or more modifiers held no
// binding fires.
bool DispatchHotkey(int32_t keyCode, bool hotkeysOn, bool chatLineActive, bool promptPending);
