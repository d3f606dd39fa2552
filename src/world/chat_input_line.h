#pragma once
// The world view's chat input line: its text of code points (at most 254
// bytes in UTF-8), caret, horizontal scroll and caret blink, and the flag
// that lets the line take typing in hotkey mode (state/chat_line_active.h).
// Main thread only.
#include <cstdint>
#include <string>

#include <SFML/System/Clock.hpp>
#include <SFML/System/String.hpp>

inline constexpr std::size_t kChatLineMaxBytes = 254;
// Width of the text clip box; the caret is kept inside it.
inline constexpr float kChatTextBoxWidth = 508;
inline constexpr unsigned kChatTextSize = 12;

struct ChatInputLine {
    sf::String text;
    int32_t caret = 0;     // insertion point, a code-point index 0 to length
    float scroll = 0;      // pixels of text scrolled out on the left, 0 or more
    bool caretVisible = true;
    sf::Clock blinkClock;  // the caret flips every third of a second
};
ChatInputLine& GetChatInputLine();


// The line takes typing and editing keys: hotkey mode is off, the line is
// active, or a prompt waits for its answer.
bool ChatLineTakesInput();

// Where the chat text is measured; tests put a fixed-width measure in place.
struct ChatInputSeams {
    // x of character index (1 to length) of the text in the window font at
    // size 12, from the text's origin.
    float (*characterX)(const sf::String& text, int32_t index);
};
ChatInputSeams& GetChatInputSeams();

// 0 for an index below 1; the index is first limited to 0 to length.
float ChatCaretX(int32_t index);
// Keeps the caret inside 0 to length and inside the visible box, and the
// scroll inside the text's width.
void ScrollChatInput();
void RestartChatCaretBlink();
// Flips the caret when a third of a second has passed since the last flip
// (or restart); true when it flipped.
bool AdvanceChatCaretBlink();

// Replaces the text with the decoded UTF-8 text, cut at its end until it
// is below 255 bytes; the caret goes to the end.
void SetChatInputText(const std::string& utf8);
// Text cleared, caret and scroll 0, caret shown, blink restarted.
void ResetChatInputLine();

// Inserts one typed code point at the caret unless the text would then be
// longer than 254 bytes; control characters (below 32, and 127) are dropped.
// True when it was inserted.
bool InsertChatCodePoint(uint32_t codePoint);
// The editing keys Left, Right, Home, End, Backspace and Delete; any other
// key changes nothing.
void ApplyChatEditingKey(int32_t key);
// A press on the line at localX pixels from the left of its text box: the
// caret goes to the nearest character boundary, the earlier one on a tie.
void PlaceChatCaretAt(float localX);
