#include "state/hotkey_binding_list.h"

#include <array>

#include "data/item_type.h"
#include "platform/key_codes.h"

namespace {
// Control, shift and alt, each held or not.
constexpr int kModifierSets = 8;
constexpr int16_t kNoBinding = -1;

using BindingPlaces = std::array<std::array<int16_t, kModifierSets>, kKeyCount>;

BindingPlaces NoPlaces() {
    BindingPlaces places;
    for (auto& key : places) key.fill(kNoBinding);
    return places;
}

std::vector<HotkeyBinding> g_bindings;
// Where the binding of each key and modifier set stands in the list, so that
// a binding is found, replaced or added without a walk over the list. The
// keys the window library knows bound the list: every binding has a place.
BindingPlaces g_places = NoPlaces();

// The place of a key and modifier set; nullptr for a key code the window
// library does not know, which no key press can give.
int16_t* PlaceOf(int32_t keyCode, bool control, bool shift, bool alt) {
    if (keyCode < 0 || keyCode >= kKeyCount) return nullptr;
    const int modifiers = (control ? 1 : 0) | (shift ? 2 : 0) | (alt ? 4 : 0);
    return &g_places[static_cast<std::size_t>(keyCode)][static_cast<std::size_t>(modifiers)];
}
}  // namespace

bool NamesKnownItem(const HotkeyBinding& binding) { return binding.itemId == 0 || HasItemRecord(binding.itemId); }

const HotkeyBinding* FindHotkeyBinding(int32_t keyCode, bool control, bool shift, bool alt) {
    const int16_t* place = PlaceOf(keyCode, control, shift, alt);
    if (place == nullptr || *place == kNoBinding) return nullptr;
    return &g_bindings[static_cast<std::size_t>(*place)];
}

const std::vector<HotkeyBinding>& GetHotkeyBindings() { return g_bindings; }

HotkeyBinding CopyHotkeyBinding(const HotkeyBinding& binding) { return binding; }

void SetHotkeyBinding(const HotkeyBinding& binding) {
    if (!NamesKnownItem(binding)) return;
    int16_t* place = PlaceOf(binding.keyCode, binding.control != 0, binding.shift != 0, binding.alt != 0);
    if (place == nullptr) return;
    if (*place != kNoBinding) {
        g_bindings[static_cast<std::size_t>(*place)] = CopyHotkeyBinding(binding);
        return;
    }
    *place = static_cast<int16_t>(g_bindings.size());
    g_bindings.push_back(CopyHotkeyBinding(binding));
}

void ClearHotkeys() {
    g_bindings.clear();
    g_places = NoPlaces();
}
