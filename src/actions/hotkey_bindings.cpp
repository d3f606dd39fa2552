#include "actions/hotkey_bindings.h"

#include "actions/chat_line.h"
#include "actions/prompts.h"
#include "net/requests_actions.h"
#include "net/requests_speech.h"
#include "platform/key_codes.h"
#include "shell/base/key_state.h"

namespace {
std::vector<HotkeyBinding> g_bindings;

constexpr uint16_t kSwiftStridesItem = 2300;
constexpr uint8_t kSwiftStridesAction = 183;

const HotkeyBinding* FindBinding(int32_t keyCode, bool control, bool shift, bool alt) {
    for (const HotkeyBinding& binding : g_bindings) {
        if (binding.keyCode == keyCode && (binding.control != 0) == control && (binding.shift != 0) == shift &&
            (binding.alt != 0) == alt)
            return &binding;
    }
    return nullptr;
}

void Fire(const HotkeyBinding& binding) {
    if (binding.itemId == 0) {
        const std::string& command = binding.command;
        const char first = command.empty() ? '\0' : command[0];
        if (first == '/' || first == '+' || first == '.' || GetPendingPrompt().kind != kPromptNone) {
            ProcessChatLine(command);
        } else {
            nw_SendChat(command);
        }
        return;
    }
    if (binding.itemId == kSwiftStridesItem) nw_SendAction(kSwiftStridesAction, false);
}
}  // namespace

const std::vector<HotkeyBinding>& GetHotkeyBindings() { return g_bindings; }

void SetHotkeyBinding(const HotkeyBinding& binding) {
    for (HotkeyBinding& existing : g_bindings) {
        if (existing.keyCode == binding.keyCode && existing.control == binding.control &&
            existing.shift == binding.shift && existing.alt == binding.alt) {
            existing = binding;
            return;
        }
    }
    g_bindings.push_back(binding);
}

void ClearHotkeys() { g_bindings.clear(); }

int32_t ParseBindCommand(const std::string&) { return 0; }

bool DispatchHotkey(int32_t keyCode, bool hotkeysOn, bool chatLineActive, bool promptPending) {
    const bool isFunctionKey = keyCode >= kKeyF1 && keyCode <= kKeyF15;
    if (!isFunctionKey && !(hotkeysOn && !chatLineActive && !promptPending)) return false;
    const bool control = IsControlDown();
    const bool shift = IsShiftDown();
    const bool alt = IsAltDown();
    if (static_cast<int>(control) + static_cast<int>(shift) + static_cast<int>(alt) >= 2) return isFunctionKey;
    const HotkeyBinding* binding = FindBinding(keyCode, control, shift, alt);
    if (binding == nullptr) return isFunctionKey;
    // Fire a copy: a command may rebind or clear the list.
    const HotkeyBinding fired = *binding;
    Fire(fired);
    return true;
}
