#pragma once
// The key bindings, made with "/bind" in the chat line or sent by the server,
// kept in the order they were made (one per key and modifier set, a new one
// replacing the old in place), so at most one for each known key with each
// of the eight modifier sets. The list lives in memory only and is emptied
// by the session reset. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

struct HotkeyBinding {
    std::string command;  // empty when an item is bound
    uint16_t itemId = 0;  // 0 when a command is bound
    int32_t keyCode = 0;  // 26 to 35 the digits, 85 to 99 F1 to F15
    uint8_t control = 0;  // the one modifier that must be held, 0 or 1 each
    uint8_t shift = 0;
    uint8_t alt = 0;
};

// The bindings in list order.
const std::vector<HotkeyBinding>& GetHotkeyBindings();
// Replaces the binding of the same key and modifiers, or adds it. A binding
// of an item id that names no item record, or of a key code outside the
// keys of the window library (platform/key_codes.h), is ignored: no key
// press could fire it.
void SetHotkeyBinding(const HotkeyBinding& binding);
void ClearHotkeys();
HotkeyBinding CopyHotkeyBinding(const HotkeyBinding& binding);
// The binding of the key with exactly these modifiers, or nullptr.
const HotkeyBinding* FindHotkeyBinding(int32_t keyCode, bool control, bool shift, bool alt);
// An item binding must name an item the table holds; a command binding
// carries item 0.
bool NamesKnownItem(const HotkeyBinding& binding);
