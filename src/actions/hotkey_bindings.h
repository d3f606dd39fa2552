#pragma once
// The key bindings made with "/bind" in the chat line, and their firing by a
// key press on the game screen: a binding runs a chat line, or uses an item
// by its id (Swift Strides, a potion, a spell or a special attack). The list
// itself is in state/hotkey_binding_list.h. Main thread only.
#include <cstdint>
#include <string>
#include <string_view>

// "f1" to "f15" (any case) or one digit: the key code and the name shown.
bool ParseKeyName(std::string_view name, int32_t& keyCode, std::string& displayName);

// "/bind [shift |ctrl |option ]<key> <command>", typed in lower case: 1 when
// bound (sent to the server, then confirmed on screen and stored), 0 when
// the line is not accepted (nothing stored or sent), 2 when its request
// could not go out (no session in play, the request throttle): nothing is
// stored, and kBindingNotSavedText says so.
int32_t ParseBindCommand(const std::string& line);
inline constexpr const char* kBindingNotSavedText = "The key binding was not saved.";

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
