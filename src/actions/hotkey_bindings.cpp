#include "actions/hotkey_bindings.h"

namespace {
std::vector<HotkeyBinding> g_bindings;
}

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
