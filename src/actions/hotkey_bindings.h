#pragma once
// The key bindings: made with "/bind" in the chat line or sent by the server,
// kept in the order they were made (one per key and modifier set, a new one
// replacing the old in place), and fired by a key press on the game screen.
// A binding runs a chat line, or uses an item by its id: Swift Strides, a
// potion, a spell or a special attack. The list lives in memory only and is
// emptied by the session reset. Main thread only.
#include <cstdint>
#include <string>
#include <string_view>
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
// of an item id that names no item record is ignored.
void SetHotkeyBinding(const HotkeyBinding& binding);
void ClearHotkeys();
HotkeyBinding CopyHotkeyBinding(const HotkeyBinding& binding);

// "f1" to "f15" (any case) or one digit: the key code and the name shown.
bool ParseKeyName(std::string_view name, int32_t& keyCode, std::string& displayName);

// "/bind [shift |ctrl |option ]<key> <command>", typed in lower case: 1 when
// bound (confirmed on screen, stored and sent to the server), 0 when the
// line is not accepted (nothing stored or sent).
int32_t ParseBindCommand(const std::string& line);

// A key press on the game screen that no window hotkey took. A function key
// (F1 to F15) is always consumed, bound or not; any other key only takes
// part in hotkey mode with the chat line inactive and no prompt pending, and
// is consumed only when a binding fires. With two or more modifiers held no
// binding fires.
bool DispatchHotkey(int32_t keyCode, bool hotkeysOn, bool chatLineActive, bool promptPending);

// Where item bindings go: the potions to UseConsumable and the spells and
// special attacks to BeginSkillAction by default; tests put recorders in place.
struct HotkeyBindingSeams {
    void (*useConsumable)(int packRow);
    void (*beginSkillAction)(int32_t itemType, bool checkReagents);
};
HotkeyBindingSeams& GetHotkeyBindingSeams();
