/*
 * Answers two questions about a game-event code, its text and its importance, from one row found
 * by FindRow.
 */
#include "data/game_texts.h"

#include <array>
#include <cstddef>
#include <string>

namespace {
struct GameMessageRow {
    const char* text;  // nullptr: the code shows no text of its own
    bool important;
};

// The extra entry lets the code serve as the index; FindRow never returns entry 0.
constexpr std::array<GameMessageRow, kLastGameMessageCode + 1> kGameMessages = {{
#include "data/game_texts_content.inc"
}};

const GameMessageRow* FindRow(int code) {
    if (code < 1 || code > kLastGameMessageCode) return nullptr;
    return &kGameMessages[static_cast<size_t>(code)];
}
}  // namespace

std::string_view GameMessageText(int code) {
    const GameMessageRow* row = FindRow(code);
    // A string_view must not be built from a null pointer, so both tests come first.
    return row != nullptr && row->text != nullptr ? std::string_view(row->text) : std::string_view();
}

bool IsImportantGameMessage(int code) {
    const GameMessageRow* row = FindRow(code);
    return row != nullptr && row->important;
}
