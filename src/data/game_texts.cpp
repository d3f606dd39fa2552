#include "data/game_texts.h"

#include <array>
#include <cstddef>
#include <string>

#include "actions/craft_texts.h"
#include "actions/prompts.h"
#include "data/game_texts_sinks.h"
#include "net/requests.h"
#include "ui/window_family.h"

namespace {
struct GameMessageRow {
    const char* text;  // nullptr: the code shows no text of its own
    bool important;
};

constexpr std::array<GameMessageRow, kLastGameMessageCode + 1> kGameMessages = {{
#include "data/game_texts_content.inc"
}};

constexpr uint8_t kQuestCompleted = 91;
constexpr int32_t kQuestCompletedSound = 201;
constexpr uint8_t kCraftFailed = 43;
constexpr uint8_t kCraftSucceeded = 44;
constexpr uint8_t kLockPicked = 69;
constexpr uint8_t kTrapDisarmed = 74;
constexpr uint8_t kCancelPendingPrompt = 168;

const GameMessageRow* FindRow(int code) {
    if (code < 1 || code > kLastGameMessageCode) return nullptr;
    return &kGameMessages[static_cast<size_t>(code)];
}

// The container the player just opened up has new contents: drop the old list
// and ask the server for the fresh one.
void RefreshContainer() {
    GetGameTextSinks().clearPickupContents(false);
    // Sent at once, outside the action cooldown.
    GetGameTextSinks().sendAction(kActionContainerRefresh, true);
}
}  // namespace

std::string_view GameMessageText(int code) {
    const GameMessageRow* row = FindRow(code);
    return row != nullptr && row->text != nullptr ? std::string_view(row->text) : std::string_view();
}

bool IsImportantGameMessage(int code) {
    const GameMessageRow* row = FindRow(code);
    return row != nullptr && row->important;
}

void ShowGameMessage(uint8_t code) {
    const GameMessageRow* row = FindRow(code);
    if (row == nullptr) return;
    if (code == kCancelPendingPrompt) {
        // CancelPrompt shows the cancelled prompt's own notice, if any.
        CancelPrompt();
        return;
    }
    if (row->text == nullptr) return;

    std::string text = row->text;
    const CraftResultTexts& craft = GetCraftResultTexts();
    if (code == kCraftFailed && !craft.failureText.empty()) text = craft.failureText;
    if (code == kCraftSucceeded && !craft.successText.empty()) text = craft.successText;
    if (code == kQuestCompleted) GetGameTextSinks().playSound(kQuestCompletedSound);

    GetGameTextSinks().showFeedback(text, row->important, true);

    // A picked lock only matters for a container that is being looked at; a
    // disarmed trap always changes what the container holds.
    if (code == kLockPicked && IsPickupInventoryWindowOpen()) RefreshContainer();
    if (code == kTrapDisarmed) RefreshContainer();
}
