/*
 * Turns a typed bind line into a key binding and fires bindings on key presses. Parsing reads an
 * optional modifier, a key name and a command, which becomes an item id when the action table
 * knows it and stays text otherwise. The server is sent the binding before the list stores it. A
 * press finds its binding by key and modifiers, then uses the item or runs the text.
 */
#include "actions/hotkey_bindings.h"

#include "state/hotkey_binding_list.h"

#include "actions/chat_line.h"
#include "actions/chat_parsers.h"
#include "actions/item_use.h"
#include "actions/skill_actions.h"
#include "data/hotkey_tables.h"
#include "data/item_enums.h"
#include "data/item_names.h"
#include "data/item_type.h"
#include "net/requests.h"
#include "net/requests_actions.h"
#include "net/requests_commands.h"
#include "net/requests_speech.h"
#include "platform/key_codes.h"
#include "shell/base/feedback.h"
#include "shell/base/key_state.h"
#include "shell/base/text_case.h"
#include "state/game_state.h"
#include "state/item_list_rules.h"
#include "state/pending_prompt.h"

namespace {
HotkeyBindingSeams g_seams{UseConsumable, BeginSkillAction};

constexpr uint16_t kSwiftStridesItem = 2300;
constexpr std::string_view kBindWord = "/bind ";

// One modifier a bind line may start with, and the binding flag it sets. The blank in the word
// keeps a longer word such as shifty from matching.
struct ModifierWord {
    std::string_view word;  // with its blank
    const char* label;
    uint8_t HotkeyBinding::*flag;
};
constexpr ModifierWord kModifierWords[] = {
    {"shift ", "SHIFT", &HotkeyBinding::shift},
    {"ctrl ", "CTRL", &HotkeyBinding::control},
    {"option ", "OPTION", &HotkeyBinding::alt},
};

bool EndsKeyName(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The first pack row holding the potion with a count above 0, or -1.
int PotionRow(uint16_t itemId) {
    const ItemSlotList& pack = PlayerInventory();
    for (int row = kFirstItemRow; row <= kLastItemRow; ++row) {
        const ItemSlot& slot = pack[static_cast<std::size_t>(row)];
        if (slot.itemId == itemId && slot.count > 0) return row;
    }
    return -1;
}

// Swift Strides is caught by its id before the category is looked at. Items of categories not
// listed do nothing.
void FireItem(uint16_t itemId) {
    if (itemId == kSwiftStridesItem) {
        nw_SendAction(kActionSwiftStrides, false);
        return;
    }
    switch (GetItemType(itemId).category) {
        case kCategoryPotion: {
            if (GetPlayerState().isGhost) return;
            // Looked up at each press, since the binding holds only the item id and the potion's
            // row may have changed or run out.
            const int row = PotionRow(itemId);
            if (row >= 0) g_seams.useConsumable(row);
            return;
        }
        case kCategorySpell:
        case kCategorySpecialAbility:
            g_seams.beginSkillAction(itemId, true);
            return;
        default:
            return;
    }
}

void Fire(const HotkeyBinding& binding) {
    if (binding.itemId != 0) {
        FireItem(binding.itemId);
        return;
    }
    const std::string& command = binding.command;
    const char first = command.empty() ? '\0' : command[0];
    // Plain text is spoken as chat unless a prompt is waiting; then it goes the same way as a
    // slash command. An empty command gets a null first character, so the string is not indexed.
    if (first == '/' || first == '+' || first == '.' || GetPendingPrompt().kind != kPromptNone) {
        ProcessChatLine(command);
    } else {
        nw_SendChat(command);
    }
}
}  // namespace

HotkeyBindingSeams& GetHotkeyBindingSeams() { return g_seams; }

// Writes the two outputs only when the name is accepted.
bool ParseKeyName(std::string_view name, int32_t& keyCode, std::string& displayName) {
    const std::string lowered = ToLower(std::string(name));
    if (const HotkeyKeyName* row = FindHotkeyKeyName(lowered)) {
        keyCode = row->keyCode;
        displayName = row->display;
        return true;
    }
    if (lowered.size() == 1 && lowered[0] >= '0' && lowered[0] <= '9') {
        // Digit codes run on from kKeyNum0, so 7 gives kKeyNum0 + 7.
        keyCode = kKeyNum0 + (lowered[0] - '0');
        displayName = lowered;
        return true;
    }
    return false;
}

int32_t ParseBindCommand(const std::string& line) {
    std::string_view rest = SkipLeadingSpaces(line);
    if (!ViewStartsWith(rest, kBindWord)) return 0;
    rest = SkipLeadingSpaces(rest.substr(kBindWord.size()));
    if (rest.empty()) return 0;

    HotkeyBinding binding;
    std::string label;
    const std::string loweredRest = ToLower(std::string(rest));
    // At most one modifier is taken: in "shift ctrl 3 x" the rest then begins with ctrl, which is
    // no key name, so the line is refused.
    for (const ModifierWord& modifier : kModifierWords) {
        if (!ViewStartsWith(loweredRest, modifier.word)) continue;
        binding.*modifier.flag = 1;
        label = modifier.label;
        rest = SkipLeadingSpaces(rest.substr(modifier.word.size()));
        break;
    }

    std::size_t nameEnd = 0;
    while (nameEnd < rest.size() && !EndsKeyName(rest[nameEnd])) ++nameEnd;
    std::string keyName;
    if (!ParseKeyName(rest.substr(0, nameEnd), binding.keyCode, keyName)) return 0;

    const std::string command = TrimSpaces(rest.substr(nameEnd));
    if (command.empty()) return 0;
    // The lookup uses the lowered command, but a text command keeps the case typed.
    if (const HotkeyAction* action = FindHotkeyAction(ToLower(command))) {
        binding.itemId = action->itemId;
    } else {
        binding.command = command;
    }
    if (!NamesKnownItem(binding)) return 0;

    // The server keeps the bindings: one it never had would be gone at the
    // next login, so a binding is reported and kept only once its request
    // went out to the session in play.
    if (!nw_CanSendPlayerRequests() || !nw_SendHotkeyBinding(CopyHotkeyBinding(binding))) {
        ShowFeedback(kBindingNotSavedText, false, true);
        return 2;
    }
    // "/bind ctrl 3 hello" reports: Bound "hello" to CTRL + 3. This holds as long as hello names
    // no hotkey action.
    const std::string what = binding.itemId != 0 ? ItemName(binding.itemId, 1) : "\"" + command + "\"";
    const std::string modifier = label.empty() ? "" : label + " + ";
    ShowFeedback("Bound " + what + " to " + modifier + keyName + ".", false, true);
    SetHotkeyBinding(binding);
    return 1;
}

bool DispatchHotkey(int32_t keyCode, bool hotkeysOn, bool chatLineActive, bool promptPending) {
    const bool isFunctionKey = keyCode >= kKeyF1 && keyCode <= kKeyF15;
    if (!isFunctionKey && !(hotkeysOn && !chatLineActive && !promptPending)) return false;
    const bool control = IsControlDown();
    const bool shift = IsShiftDown();
    const bool alt = IsAltDown();
    // With Ctrl and Shift held the sum is 2: nothing fires, and only a function key is consumed.
    if (static_cast<int>(control) + static_cast<int>(shift) + static_cast<int>(alt) >= 2) return isFunctionKey;
    const HotkeyBinding* binding = FindHotkeyBinding(keyCode, control, shift, alt);
    if (binding == nullptr) return isFunctionKey;
    // Fire a copy: a command may rebind or clear the list.
    const HotkeyBinding fired = CopyHotkeyBinding(*binding);
    Fire(fired);
    return true;
}
