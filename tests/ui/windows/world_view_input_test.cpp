// The chat input line of the world view: when it takes typing, its byte
// limit, its editing keys, Enter and Escape, and where a finished line goes.
#include "ui/windows/world_view_input.h"

#include <gtest/gtest.h>

#include "net/connection_state.h"
#include "platform/key_codes.h"
#include "state/chat_line_active.h"
#include "state/walk_timers.h"
#include "walk_recorder.h"

namespace {

using ChatInput = WorldViewTest;

TEST_F(ChatInput, HotkeyModeTypesOnlyIntoAnOpenedLine) {
    GetGameOptions().hotkeys = 1;
    Type("ab");
    EXPECT_EQ(ChatText(), "");
    WorldViewKeyPressed(kKeyEnter);  // opens the line, sends nothing
    EXPECT_TRUE(IsChatLineActive());
    EXPECT_TRUE(g_sent.empty());
    Type("hi");
    WorldViewKeyPressed(kKeyEnter);
    EXPECT_EQ(g_sent, std::vector<std::string>{"chat hi"});
    EXPECT_FALSE(IsChatLineActive());
    EXPECT_EQ(ChatText(), "");

    // A pending question opens the line without Enter.
    GetPendingPrompt().kind = kPromptDrop;
    Type("7");
    EXPECT_EQ(ChatText(), "7");
}

TEST_F(ChatInput, WhereAFinishedLineGoes) {
    struct Case {
        const char* typed;
        int32_t promptKind;
        std::vector<std::string> sent;
    };
    const Case cases[] = {
        {"hello", kPromptNone, {"chat hello"}},
        {"", kPromptNone, {}},
        {"/who", kPromptNone, {"process /who"}},
        {"", kPromptDrop, {"process "}},  // an empty answer still reaches the processor
        {"12", kPromptTrade, {"process 12"}},
    };
    GetGameOptions().hotkeys = 0;
    for (const Case& c : cases) {
        g_sent.clear();
        GetPendingPrompt().kind = c.promptKind;
        Type(c.typed);
        WorldViewKeyPressed(kKeyEnter);
        EXPECT_EQ(g_sent, c.sent) << c.typed;
        EXPECT_EQ(ChatText(), "") << c.typed;
    }
}

// While the connection is lost, or the client logs in again, Enter keeps
// the line, open for typing, with one notice, and runs none of it: a spoken
// line, a command, and an answer to a waiting question alike. Once the
// client is back in play, one Enter more hands it on.
TEST_F(ChatInput, ALineThatCannotGoOutStaysUntilTheClientIsBack) {
    struct Offline {
        const char* what;
        void (*lose)(const RequestRecorder&);
        void (*regain)(const RequestRecorder&);
    };
    const Offline ways[] = {
        {"no session", [](const RequestRecorder& r) { r.SetSessionUp(false); },
         [](const RequestRecorder& r) { r.SetSessionUp(true); }},
        {"logging in again", [](const RequestRecorder&) { nw_GetConnectionState().reconnecting = true; },
         [](const RequestRecorder&) { nw_GetConnectionState().reconnecting = false; }},
    };
    struct Line {
        const char* typed;
        int32_t promptKind;
        const char* handedOn;
    };
    const Line lines[] = {
        {"said while offline", kPromptNone, "chat said while offline"},
        {"/add mira", kPromptNone, "process /add mira"},
        {"10", kPromptDrop, "process 10"},
    };
    GetGameOptions().hotkeys = 1;
    for (const Offline& way : ways) {
        for (const Line& line : lines) {
            SCOPED_TRACE(std::string(way.what) + ": " + line.typed);
            g_sent.clear();
            feedback_.Clear();
            ResetChatInputLine();
            SetChatLineActive(false);
            GetPendingPrompt() = PendingPrompt{};
            GetPendingPrompt().kind = line.promptKind;
            GetPendingPrompt().row = 4;
            way.lose(requests_);
            if (line.promptKind == kPromptNone) WorldViewKeyPressed(kKeyEnter);  // opens the line
            Type(line.typed);
            WorldViewKeyPressed(kKeyEnter);
            EXPECT_TRUE(g_sent.empty());
            EXPECT_EQ(ChatText(), line.typed);
            EXPECT_EQ(GetChatInputLine().caret, static_cast<int32_t>(std::string(line.typed).size()));
            EXPECT_TRUE(ChatLineTakesInput());
            EXPECT_EQ(feedback_.LogTexts(), std::vector<std::string>{kChatLineNotSentText});
            // The question keeps waiting, about the row it asked about.
            EXPECT_EQ(GetPendingPrompt().kind, line.promptKind);
            EXPECT_EQ(GetPendingPrompt().row, 4);

            way.regain(requests_);
            WorldViewKeyPressed(kKeyEnter);
            EXPECT_EQ(g_sent, std::vector<std::string>{line.handedOn});
            EXPECT_EQ(ChatText(), "");
            EXPECT_FALSE(IsChatLineActive());
            EXPECT_EQ(feedback_.LogTexts(), std::vector<std::string>{kChatLineNotSentText});
        }
    }
    // An empty line while offline only closes the line, as ever.
    requests_.SetSessionUp(false);
    SetChatLineActive(true);
    WorldViewKeyPressed(kKeyEnter);
    EXPECT_FALSE(IsChatLineActive());
    EXPECT_EQ(feedback_.LogTexts().size(), 1u);
}

TEST_F(ChatInput, TheLineHoldsAtMost254BytesOfUtf8) {
    GetGameOptions().hotkeys = 0;
    Type(std::string(253, 'a'));
    WorldViewTextEntered(0xE9);  // two bytes: 255 in all
    EXPECT_EQ(ChatText().size(), 253u);
    WorldViewTextEntered('b');
    EXPECT_EQ(GetChatInputLine().text.getSize(), 254u);
    WorldViewTextEntered('c');
    EXPECT_EQ(GetChatInputLine().text.getSize(), 254u);

    // Replacing the text cuts it below 255 bytes at its end.
    SetChatInputText(std::string(252, 'x') + "\xE2\x82\xAC");
    EXPECT_EQ(GetChatInputLine().text.getSize(), 252u);
    EXPECT_EQ(GetChatInputLine().caret, 252);
}

TEST_F(ChatInput, DroppedCharacters) {
    GetGameOptions().hotkeys = 0;
    GetGameOptions().keypadControl = 1;
    for (uint32_t c : {0x08u, 0x1Fu, 0x7Fu}) WorldViewTextEntered(c);
    Hold(kKeyNumpad0 + 8);
    Type("8154");  // keypad walking types no direction digit
    EXPECT_EQ(ChatText(), "5");
    ClearKeyStates();
    Type("8");
    EXPECT_EQ(ChatText(), "58");
}

TEST_F(ChatInput, EditingKeysAndEscape) {
    GetGameOptions().hotkeys = 0;
    Type("abcd");
    struct Step {
        int32_t key;
        const char* text;
        int32_t caret;
    };
    const Step steps[] = {
        {kKeyLeft, "abcd", 3},  {kKeyBackspace, "abd", 2}, {kKeyHome, "abd", 0}, {kKeyBackspace, "abd", 0},
        {kKeyDelete, "bd", 0},  {kKeyEnd, "bd", 2},        {kKeyRight, "bd", 2}, {kKeyDelete, "bd", 2},
    };
    for (const Step& s : steps) {
        WorldViewKeyPressed(s.key);
        EXPECT_EQ(ChatText(), s.text) << s.key;
        EXPECT_EQ(GetChatInputLine().caret, s.caret) << s.key;
    }
    GetPendingPrompt().kind = kPromptDrop;
    SetTargetMode(251);
    SetChatLineActive(true);
    WorldViewKeyPressed(kKeyEscape);
    EXPECT_EQ(ChatText(), "");
    EXPECT_FALSE(IsPromptPending());
    EXPECT_EQ(GetTargetMode(), kNoTargetMode);
    EXPECT_FALSE(IsChatLineActive());
    EXPECT_EQ(feedback_.ScreenTexts(), std::vector<std::string>{"Drop cancelled."});
}

TEST_F(ChatInput, APressOnTheLinePutsTheCaretAtTheNearestBoundary) {
    GetGameOptions().hotkeys = 0;
    Type("abcdef");
    // The text starts 3 units into the window; characters are 10 units wide.
    struct Case {
        float x;
        int32_t caret;
    };
    for (const Case& c : {Case{3, 0}, Case{3 + 14, 1}, Case{3 + 15, 1}, Case{3 + 16, 2}, Case{500, 6}}) {
        EXPECT_TRUE(WorldViewLeftPressed(ViewPoint{kWindowX + c.x, kWindowY + 526}));
        EXPECT_EQ(GetChatInputLine().caret, c.caret) << c.x;
    }
    EXPECT_TRUE(g_sent.empty());  // the chat line's top edge does not walk
    EXPECT_FALSE(GetMouseWalkHold().held);
}

TEST_F(ChatInput, ALongLineScrollsWithTheCaret) {
    GetGameOptions().hotkeys = 0;
    Type(std::string(60, 'w'));  // 600 units in a box of 508
    ScrollChatInput();
    EXPECT_FLOAT_EQ(GetChatInputLine().scroll, 92);
    WorldViewKeyPressed(kKeyHome);
    ScrollChatInput();
    EXPECT_FLOAT_EQ(GetChatInputLine().scroll, 0);
}

}  // namespace
