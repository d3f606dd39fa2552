#pragma once
// The question waiting for an answer in the chat line (PendingPrompt and its
// PromptKind), target mode and the selected special attack: what the chat
// line, the world view's clicks, the windows and the player actions all read.
// Main thread only.
#include <cstdint>
#include <string>

inline constexpr int32_t kNoTargetMode = 1000;
// Target modes that wait for the player's click on the recipient.
inline constexpr int32_t kGiveTargetMode = 1003;
inline constexpr int32_t kBankTransferTargetMode = 1004;
// The repair mode waits for a click on an inventory row, not on the world.
inline constexpr int32_t kRepairTargetMode = 1002;

enum PromptKind : int32_t {
    kPromptNone = 0,
    kPromptDrop = 1,
    kPromptGive = 2,
    kPromptTake = 3,
    kPromptBuy = 4,
    kPromptSell = 5,
    kPromptDeposit = 6,
    kPromptWithdraw = 7,
    kPromptLocate = 8,
    kPromptTrade = 9,  // nothing in the client asks it; never answered
    kPromptBankTransfer = 10,
    kPromptConfirmTransfer = 11,  // the server's question about the player's own transfer
    kPromptAcceptTransfer = 12,   // the server's offer of a transfer to the player
};

struct PendingPrompt {
    int32_t kind = kPromptNone;
    int32_t row = 0;     // the list slot asked about (0 the gold); the item id for a purchase
    int32_t amount = 0;  // carried into the give and bank-transfer target modes
    std::string text;    // a whisper waiting for its target
};

PendingPrompt& GetPendingPrompt();
int32_t GetTargetMode();
void SetTargetMode(int32_t mode);
int32_t GetSelectedSpecialAttack();
void SetSelectedSpecialAttack(int32_t id);

// A question waits for its answer in the chat line: the kinds 1 to 12.
bool IsPromptPending();
// Ends a prompt that was answered: no notice, no refusal sent.
void ClearPromptSilently();
// The target mode is over, whether its click sent something or not: no
// mode and no whisper text. A question waiting for its answer is left whole
// (kind, row and amount are the question's, and its answer acts on the slot
// it asked about); with none, the row and amount a give or a bank transfer
// carried into the mode go too.
void EndTargetMode();
