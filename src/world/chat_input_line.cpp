/*
 * Edits, measures and scrolls one line of chat text held in a single shared state. Typing and
 * editing keys change the text and caret but leave the scroll alone; ScrollChatInput catches up
 * when the line is drawn or a press places the caret. Caret positions count code points, while the
 * length limit counts UTF-8 bytes. Widths come through a replaceable measuring function, so the
 * caret rules do not depend on a real font.
 */
#include "world/chat_input_line.h"

#include <algorithm>
#include <cmath>

#include <SFML/Graphics/Text.hpp>

#include "platform/key_codes.h"
#include "state/chat_line_active.h"
#include "state/game_options.h"
#include "state/pending_prompt.h"
#include "world/fonts.h"
#include "world/utf8_text.h"

namespace {
ChatInputLine g_line;

// The measured text stays at the origin, so the position found is an offset within the line,
// whatever place the line is drawn at.
float MeasureCharacterX(const sf::String& text, int32_t index) {
    sf::Text measured(text, GetWindowFont(), kChatTextSize);
    return measured.findCharacterPos(static_cast<std::size_t>(index)).x;
}

ChatInputSeams g_seams{MeasureCharacterX};

// Code points, not bytes: an accented letter of two UTF-8 bytes counts as 1 here but as 2 against
// kChatLineMaxBytes.
int32_t Length() { return static_cast<int32_t>(g_line.text.getSize()); }
}  // namespace

ChatInputLine& GetChatInputLine() { return g_line; }
ChatInputSeams& GetChatInputSeams() { return g_seams; }

bool ChatLineTakesInput() { return GetGameOptions().hotkeys == 0 || IsChatLineActive() || IsPromptPending(); }

float ChatCaretX(int32_t index) {
    index = std::clamp(index, 0, Length());
    if (index < 1) return 0;
    return g_seams.characterX(g_line.text, index);
}

void ScrollChatInput() {
    g_line.caret = std::clamp(g_line.caret, 0, Length());
    const float caretX = ChatCaretX(g_line.caret);
    // Scrolls just far enough to show the caret: at caret x 600 and scroll 0, the scroll becomes
    // 600 - 508 = 92.
    if (caretX - g_line.scroll > kChatTextBoxWidth) {
        g_line.scroll = caretX - kChatTextBoxWidth;
    } else if (caretX < g_line.scroll) {
        g_line.scroll = caretX;
    }
    // Shortened text may need less scroll than before: at a width of 550 a scroll of 92 drops to
    // 42, and text narrower than the box returns to 0.
    g_line.scroll = std::clamp(g_line.scroll, 0.f, std::max(ChatCaretX(Length()) - kChatTextBoxWidth, 0.f));
}

void RestartChatCaretBlink() {
    g_line.blinkClock.restart();
    g_line.caretVisible = true;
}

bool AdvanceChatCaretBlink() {
    constexpr float kCaretBlinkSeconds = 1.f / 3.f;
    if (g_line.blinkClock.getElapsedTime().asSeconds() < kCaretBlinkSeconds) return false;
    g_line.caretVisible = !g_line.caretVisible;
    // Restarting here makes a second call in the same frame do nothing, and a long pause gives one
    // flip, not several.
    g_line.blinkClock.restart();
    return true;
}

void SetChatInputText(const std::string& utf8) {
    g_line.text = ToSfString(utf8);
    while (!g_line.text.isEmpty() && Utf8Size(g_line.text) > kChatLineMaxBytes) g_line.text.erase(g_line.text.getSize() - 1);
    // The caret moves before the scroll is worked out, so the end of the text comes into view.
    g_line.caret = Length();
    ScrollChatInput();
}

void ResetChatInputLine() {
    g_line.text.clear();
    g_line.caret = 0;
    g_line.scroll = 0;
    RestartChatCaretBlink();
}

bool InsertChatCodePoint(uint32_t codePoint) {
    if (codePoint < 32 || codePoint == 127) return false;
    // Checked before anything changes: at 253 bytes a one-byte letter still fits, a two-byte one
    // is refused.
    if (Utf8Size(g_line.text) + Utf8Size(codePoint) > kChatLineMaxBytes) return false;
    // GetChatInputLine hands out a writable line, so the caret may lie outside the text, and an
    // insert past the end would throw.
    g_line.caret = std::clamp(g_line.caret, 0, Length());
    g_line.text.insert(static_cast<std::size_t>(g_line.caret), sf::String(static_cast<sf::Uint32>(codePoint)));
    ++g_line.caret;
    RestartChatCaretBlink();
    return true;
}

void ApplyChatEditingKey(int32_t key) {
    g_line.caret = std::clamp(g_line.caret, 0, Length());
    switch (key) {
        case kKeyLeft:
            if (g_line.caret > 0) --g_line.caret;
            RestartChatCaretBlink();
            break;
        case kKeyRight:
            if (g_line.caret < Length()) ++g_line.caret;
            RestartChatCaretBlink();
            break;
        case kKeyHome:
            g_line.caret = 0;
            RestartChatCaretBlink();
            break;
        case kKeyEnd:
            g_line.caret = Length();
            RestartChatCaretBlink();
            break;
        case kKeyBackspace:
            if (g_line.caret > 0) {
                g_line.text.erase(static_cast<std::size_t>(g_line.caret - 1));
                --g_line.caret;
                RestartChatCaretBlink();
            }
            break;
        case kKeyDelete:
            if (g_line.caret < Length()) {
                // The caret index stays, as the following text moves up to it.
                g_line.text.erase(static_cast<std::size_t>(g_line.caret));
                RestartChatCaretBlink();
            }
            break;
        default:
            break;
    }
}

void PlaceChatCaretAt(float localX) {
    ScrollChatInput();
    // From box to text coordinates: a press at 8 with a scroll of 92 is at 100 in the text.
    const float x = localX + g_line.scroll;
    int32_t best = 0;
    float bestDistance = std::fabs(x);
    for (int32_t i = 1; i <= Length(); ++i) {
        const float distance = std::fabs(x - ChatCaretX(i));
        if (distance < bestDistance) {  // on a tie the lower index stays
            best = i;
            bestDistance = distance;
        }
    }
    g_line.caret = best;
    RestartChatCaretBlink();
}
