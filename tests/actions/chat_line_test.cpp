// The chat line processor: its argument readers, the order in which a line is
// matched, and the answer each prompt kind takes.
#include "actions/chat_line.h"

#include <gtest/gtest.h>

#include "actions/chat_parsers.h"
#include "prompt_recorder.h"
#include "state/game_state.h"

namespace {

// ParseInt takes the longest number at the start of the text and reports how many bytes it used:
// "007x" gives 7 with 3 bytes used, and the x is left to the caller. A plus sign or a leading
// blank is refused, as is 2147483648, one past the largest 32-bit value. A failure leaves both
// value and used at 0.
TEST(ChatParsers, ReadNumbersByteForByte) {
    struct Case {
        const char* text;
        bool ok;
        int32_t value;
        std::size_t used;
    };
    const Case cases[] = {
        {"5", true, 5, 1},           {"007x", true, 7, 3},        {"-12 ", true, -12, 3},
        {"-2147483648", true, INT32_MIN, 11},                     {"2147483648", false, 0, 0},
        {"+5", false, 0, 0},         {" 5", false, 0, 0},         {"-", false, 0, 0},
        {"", false, 0, 0},           {"x5", false, 0, 0},
    };
    for (const Case& c : cases) {
        const ParsedInt parsed = ParseInt(c.text);
        EXPECT_EQ(parsed.ok, c.ok) << c.text;
        EXPECT_EQ(parsed.value, c.value) << c.text;
        EXPECT_EQ(parsed.used, c.used) << c.text;
    }
}

// Unlike ParseInt, the pair readers must reach the end of the text, with only white space allowed
// after the last number. In "1-2" the first number stops at the minus sign, which then starts the
// second, giving 1 and -2.
TEST(ChatParsers, TwoNumbersAndDefaults) {
    struct Case {
        const char* text;
        bool ok;
        int32_t first;
        int32_t second;
    };
    // The second number defaults to 9; white space between the two is optional.
    const Case optional[] = {{" 3", true, 3, 9},     {"3 4 ", true, 3, 4}, {"1-2", true, 1, -2},
                             {"3 4 5", false, 0, 0}, {"3x", false, 0, 0},  {"", false, 0, 0}};
    for (const Case& c : optional) {
        const ParsedPair parsed = ParseIntWithOptional(c.text, 9);
        EXPECT_EQ(parsed.ok, c.ok) << c.text;
        // After a failed read only ok is checked, so the zeros in the failing rows are
        // placeholders.
        if (c.ok) {
            EXPECT_EQ(parsed.first, c.first) << c.text;
            EXPECT_EQ(parsed.second, c.second) << c.text;
        }
    }
    // Tab, vertical tab and carriage return all count as white space here. Without a default, a
    // lone "1" fails.
    const Case two[] = {{"\t1\v2\r", true, 1, 2}, {"1", false, 0, 0}, {"1 2 x", false, 0, 0}};
    for (const Case& c : two) {
        const ParsedPair parsed = ParseTwoInts(c.text);
        EXPECT_EQ(parsed.ok, c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(parsed.second, c.second) << c.text;
        }
    }
    // Text of nothing but white space gives the default, while a second number makes the read
    // fail.
    EXPECT_EQ(ParseIntOrDefault(" \f ", 4).value, 4);
    EXPECT_TRUE(ParseIntOrDefault(" 8 ", 4).ok);
    EXPECT_FALSE(ParseIntOrDefault("8 8", 4).ok);
    EXPECT_EQ(TrimSpaces("\n a b \r"), "a b");

    // ParseLeadingInt moves the view it is given: it skips the two blanks, reads 12 and leaves "
    // rest" with its own blank still in front.
    std::string_view view = "  12 rest";
    EXPECT_EQ(ParseLeadingInt(view).value, 12);
    EXPECT_EQ(view, " rest");
    std::string_view bad = "  x";
    EXPECT_FALSE(ParseLeadingInt(bad).ok);
    EXPECT_EQ(bad, "  x");  // a failed read moves nothing
}

using ChatLine = PromptTest;

TEST_F(ChatLine, WhatALineMeansWithoutAPrompt) {
    struct Case {
        const char* line;
        std::vector<std::string> requests;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {"", {}, {}},
        {"hello there", {"chat(hello there)"}, {}},
        // A slash and a word that names no command is spoken as typed.
        {"/Wave", {"chat(/Wave)"}, {}},
        {"+lol", {"chat(+lol)"}, {}},
        {"/BIND f1 /help", {}, {"Failed to bind hotkey: \"/BIND f1 /help\"", "Syntax: /bind <hotkey> <command>"}},
        {"/bindf1", {"chat(/bindf1)"}, {}},
    };
    for (const Case& c : cases) {
        // Both recorders keep adding, so they are emptied before each line to compare that line's
        // output alone.
        g_requests.clear();
        feedback_.Clear();
        ProcessChatLine(c.line);
        EXPECT_EQ(g_requests, c.requests) << c.line;
        EXPECT_EQ(feedback_.ScreenTexts(), c.shown) << c.line;
    }
}

// An empty line is neither an answer nor a cancellation: the drop question stays open and nothing
// is sent.
TEST_F(ChatLine, AnEmptyLineLeavesAPromptPending) {
    GetPendingPrompt() = PendingPrompt{kPromptDrop, 4, 0, ""};
    ProcessChatLine("");
    EXPECT_EQ(GetPendingPrompt().kind, kPromptDrop);
    EXPECT_TRUE(g_requests.empty());
}

// The number must start at the first byte, and only white space may follow it. Zero, a negative
// number or one too large for 32 bits cancels the drop instead of being corrected, whereas an
// amount above the stack is lowered to it: 25 becomes 10.
TEST_F(ChatLine, AmountAnswersReadOneWholeNumberFromTheFirstByte) {
    struct Case {
        const char* answer;
        std::vector<std::string> requests;
        std::vector<std::string> shown;
    };
    // A stack of 10 stones in pack row 4, a drop question pending.
    const Case cases[] = {
        {"5", {"giveItem(-1,4,5)"}, {}},
        {"5  \t", {"giveItem(-1,4,5)"}, {}},
        {"25 ", {"giveItem(-1,4,10)"}, {}},  // capped at the stack
        {" 5", {}, {"Drop cancelled."}},
        {"5x", {}, {"Drop cancelled."}},
        {"0", {}, {"Drop cancelled."}},
        {"-3", {}, {"Drop cancelled."}},
        {"99999999999", {}, {"Drop cancelled."}},
    };
    for (const Case& c : cases) {
        g_requests.clear();
        feedback_.Clear();
        // The stack and the question are set up again for each answer, because every answer here,
        // even a refused one, closes the question.
        PlayerInventory()[4] = ItemSlot{kStone, 10, 1};
        GetPendingPrompt() = PendingPrompt{kPromptDrop, 4, 0, "", kStone};
        ProcessChatLine(c.answer);
        EXPECT_EQ(g_requests, c.requests) << c.answer;
        EXPECT_EQ(feedback_.ScreenTexts(), c.shown) << c.answer;
        EXPECT_FALSE(IsPromptPending()) << c.answer;
    }
}

// A locate name is trimmed and lower-cased and may have 14 bytes; the fifteenth cancels it.
// Transfer answers are not trimmed, so " yes" counts as a no. A refused transfer still sends a
// request, with 0, besides showing its text.
TEST_F(ChatLine, TextAnswersOfLocateAndTheTransferQuestions) {
    struct Case {
        int32_t kind;
        const char* answer;
        std::vector<std::string> requests;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {kPromptLocate, "  Bob \t", {"locate(bob)"}, {}},
        {kPromptLocate, "Abcdefghijklmn", {"locate(abcdefghijklmn)"}, {}},  // 14 bytes
        {kPromptLocate, "Abcdefghijklmno", {}, {"Locate cancelled."}},
        {kPromptLocate, "   ", {}, {"Locate cancelled."}},
        {kPromptConfirmTransfer, "Y", {"confirm(1)"}, {}},
        {kPromptConfirmTransfer, "'YES'", {"confirm(1)"}, {}},
        {kPromptConfirmTransfer, " yes", {"confirm(0)"}, {"Bank transfer cancelled."}},
        {kPromptAcceptTransfer, "Yes", {"accept(1)"}, {}},
        {kPromptAcceptTransfer, "no", {"accept(0)"}, {"Bank transfer cancelled."}},
    };
    for (const Case& c : cases) {
        g_requests.clear();
        feedback_.Clear();
        GetPendingPrompt() = PendingPrompt{c.kind, 0, 0, ""};
        ProcessChatLine(c.answer);
        EXPECT_EQ(g_requests, c.requests) << c.answer;
        EXPECT_EQ(feedback_.ScreenTexts(), c.shown) << c.answer;
        EXPECT_FALSE(IsPromptPending()) << c.answer;
    }
}

// With a trade question open, even a number goes out as ordinary chat and the question stays
// pending.
TEST_F(ChatLine, TheTradeQuestionIsNeverAnswered) {
    GetPendingPrompt() = PendingPrompt{kPromptTrade, 0, 0, ""};
    ProcessChatLine("5");
    EXPECT_EQ(g_requests, std::vector<std::string>{"chat(5)"});
    EXPECT_EQ(GetPendingPrompt().kind, kPromptTrade);
    EXPECT_TRUE(IsPromptPending());
}

TEST(PromptPending, KindsOneToTwelve) {
    // The loop runs one past both ends of the range, so 0 and 13 show where pending stops.
    for (int32_t kind = -1; kind <= 13; ++kind) {
        GetPendingPrompt().kind = kind;
        EXPECT_EQ(IsPromptPending(), kind >= 1 && kind <= 12) << kind;
    }
    // This test has no fixture to clean up after it, so it clears the shared prompt itself.
    GetPendingPrompt() = PendingPrompt{};
}

}  // namespace
