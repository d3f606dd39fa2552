#pragma once
// Cancelling the pending question, and the requests the prompts send. The
// record itself is in state/pending_prompt.h, the click operations that ask
// are in prompt_clicks.h, the answers in prompt_answers.h. Main thread only.
#include <cstdint>
#include <string>

// Shows the cancel notice of the pending kind (the two transfer questions
// first send the server their refusal), or of a give or bank transfer
// waiting for its recipient, then resets target mode and the prompt; with
// nothing pending it only resets. A server question whose refusal could not
// go out (no session, the request throttle) keeps waiting for its answer.
void CancelPrompt();

// Makes room for a new question or a new give: ends the question waiting
// for its answer with its cancel notice (the server's two questions with
// their refusal first), or the give or bank transfer waiting for its
// recipient with its own. A target mode of any other kind stays. False,
// and nothing changed, when a server question's refusal could not go out:
// that question keeps its place.
bool EndWaitingPrompt();

// Whether what a question of this kind needs is still there: the banker for
// a deposit, a withdrawal or a bank transfer, the buy page for a purchase
// and the sell page for a sale; and for a drop, that no banker is beside the
// player, since there its target 255 would make it a deposit. Every other
// kind needs nothing here.
bool QuestionServiceHolds(int32_t kind);
// The question waiting for its answer, or the bank transfer waiting for its
// recipient, ends with its cancel notice once what it needs has gone (a
// world update moved the player to or from a banker), before any answer or
// click can act on it. A give waiting for its recipient needs no banker and
// stays.
void EndQuestionWithoutService();
// A shop page that closes ends the question asked on it (kPromptBuy for the
// buy page, kPromptSell for the sell page) with its cancel notice; the page
// still reads as open while it closes.
void EndQuestionOfClosingPage(int32_t kind);

// The connection the server's questions came over is lost: they, and the
// give and bank transfer waiting for a recipient, end with their cancel
// notices, and nothing is sent (no session could take it; the session of
// the next login never asked).
void DropSessionPrompts();

// The requests the prompts send; tests put recorders in place. The item
// requests report whether they went out.
struct PromptSeams {
    bool (*throttleAction)();
    bool (*sendGiveItem)(int32_t target, int32_t row, int32_t count);
    bool (*sendGiveGold)(int32_t target, int32_t amount);
    bool (*sendTakeItem)(int32_t row, int32_t amount);
    bool (*sendWithdraw)(int32_t row, int32_t amount);
    bool (*sendBuy)(int32_t itemId, int32_t count);
    bool (*sendLocate)(std::string name);
    bool (*sendConfirmTransfer)(int32_t answer);
    bool (*sendAcceptTransfer)(int32_t answer);
};
PromptSeams& GetPromptSeams();
