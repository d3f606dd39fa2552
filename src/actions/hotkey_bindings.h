#pragma once
// The key bindings made with "/bind" and sent by the server, in list order.
// They are kept and reported, but no key press fires them yet.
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
