// The key names and the bindable actions of "/bind": the function keys by
// name, and the spells, special attacks, potions and Swift Strides that a
// key can be bound to by their command name instead of a chat line.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

struct HotkeyKeyName {
    const char* name;  // lower case
    int32_t keyCode;
    const char* display;
};

struct HotkeyAction {
    const char* command;  // lower case, with its slash
    uint16_t itemId;
};

// The 105 rows in order: 54 spells, 20 special attacks, 30 potions (each
// name also with a final "s") and Swift Strides.
std::span<const HotkeyAction> HotkeyActionTable();

// The row whose name equals the lowered text; null for none. The key names
// are "f1" to "f15", key codes 85 to 99; the first matching action row wins.
const HotkeyKeyName* FindHotkeyKeyName(std::string_view lowered);
const HotkeyAction* FindHotkeyAction(std::string_view lowered);
