#include "state/hotkey_binding_list.h"

#include "data/item_type.h"

namespace {
std::vector<HotkeyBinding> g_bindings;

bool SameKey(const HotkeyBinding& binding, int32_t keyCode, uint8_t control, uint8_t shift, uint8_t alt) {
    return binding.keyCode == keyCode && binding.control == control && binding.shift == shift && binding.alt == alt;
}
}  // namespace

bool NamesKnownItem(const HotkeyBinding& binding) { return binding.itemId == 0 || HasItemRecord(binding.itemId); }

const HotkeyBinding* FindHotkeyBinding(int32_t keyCode, bool control, bool shift, bool alt) {
    for (const HotkeyBinding& binding : g_bindings) {
        if (SameKey(binding, keyCode, control ? 1 : 0, shift ? 1 : 0, alt ? 1 : 0)) return &binding;
    }
    return nullptr;
}

const std::vector<HotkeyBinding>& GetHotkeyBindings() { return g_bindings; }

HotkeyBinding CopyHotkeyBinding(const HotkeyBinding& binding) { return binding; }

void SetHotkeyBinding(const HotkeyBinding& binding) {
    if (!NamesKnownItem(binding)) return;
    for (HotkeyBinding& existing : g_bindings) {
        if (SameKey(existing, binding.keyCode, binding.control, binding.shift, binding.alt)) {
            existing = CopyHotkeyBinding(binding);
            return;
        }
    }
    g_bindings.push_back(CopyHotkeyBinding(binding));
}

void ClearHotkeys() { g_bindings.clear(); }
