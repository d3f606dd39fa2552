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
// A whisper waits for the click on the player who hears it; its words are
// the prompt's text.
inline constexpr int32_t kWhisperTargetMode = 284;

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
    // The item id the row held when the question or the give began (the
    // gold line holds no item: 0). The answer and the recipient click act
    // only while the row still holds it (RowStillHolds).
    int32_t itemId = 0;
    // The price in gold pieces the shop row showed when a purchase or a sale
    // was asked: the answer acts only while the merchant's list still asks it.
    int32_t price = 0;
};

PendingPrompt& GetPendingPrompt();
int32_t GetTargetMode();
// A give or bank transfer waiting for its recipient that another mode
// replaces (1000 too) ends unsent: its cancel notice says so, and the row,
// amount and item it carried go.
void SetTargetMode(int32_t mode);
int32_t GetSelectedSpecialAttack();
void SetSelectedSpecialAttack(int32_t id);

// A question waits for its answer in the chat line: the kinds 1 to 12.
bool IsPromptPending();
// A give or bank transfer waits for the click on its recipient: target mode
// 1003 or 1004 with no question pending.
bool IsRecipientAwaited();
// The kind of question whose answer a target mode waiting for its recipient
// carries on: kPromptGive for 1003, kPromptBankTransfer for 1004;
// kPromptNone for every other mode.
int32_t RecipientPromptKind(int32_t mode);
// The notice that tells the player a question of this kind was cancelled
// (the kinds 1 to 12); 0 for none.
int32_t PromptCancelNotice(int32_t kind);
// Ends a prompt that was answered, a give on its way, or whatever the
// session or the player's ghost leaves behind: no notice, no refusal sent,
// no target mode.
void ClearPromptSilently();
// The target mode is over, whether its click sent something or not: no
// mode and no whisper text. A question waiting for its answer is left whole
// (kind, row, amount and item are the question's, and its answer acts on
// the slot it asked about). A give or a bank transfer still waiting for its
// recipient ends unsent, with its cancel notice.
void EndTargetMode();
// The row, amount, item and price a question or a give was about are gone.
void ForgetPromptRow();
