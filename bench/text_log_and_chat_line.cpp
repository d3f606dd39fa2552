// The text log and the chat line under load, in microseconds, each beside a
// plain reference of the same run:
// - adding 1000 lines to a full log (500 lines held): the log wraps only the
//   new lines and drops the rows of the evicted ones; beside it the full
//   rewrap after every line (over 20 lines), and the bare copy of the 1000
//   texts into a queue;
// - one keypress through the chat line (a typed character, then Backspace,
//   with the caret kept in view as the frame's drawing does); beside it the
//   bare insert and erase on a string of code points.
// Text is measured with the window font (DejaVu Serif at the window size), so
// run it under a display (xvfb-run).
#include <benchmark/benchmark.h>

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Text.hpp>
#include <deque>
#include <string>

#include "platform/key_codes.h"
#include "state/game_options.h"
#include "ui/text_log.h"
#include "ui/windows/world_view_input.h"
#include "world/chat_input_line.h"
#include "world/glyph_table.h"

namespace {
const sf::Font& BenchFont() {
    static sf::Font* font = [] {
        auto* f = new sf::Font();
        f->loadFromFile("/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf");
        return f;
    }();
    return *font;
}

GlyphTable& BenchFontGlyphs() { return FontGlyphTable(BenchFont(), 10, false); }

float CaretWithFont(const sf::String& text, int32_t index) {
    return sf::Text(text, BenchFont(), kChatTextSize).findCharacterPos(static_cast<std::size_t>(index)).x;
}

// Lines as the log gets them: speech with a name, system lines, a long word.
std::string SampleLine(int i) {
    switch (i % 4) {
        case 0:
            return "(Wanderer " + std::to_string(i) + "): shall we meet at the bank by the old bridge at dusk?";
        case 1:
            return "You successfully made the item.";
        case 2:
            return "(Gaper): grrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr " + std::to_string(i);
        default:
            return "How many do you want to drop?";
    }
}

void FillLog() {
    GetTextLogSeams().glyphs = BenchFontGlyphs;
    ClearTextLog();
    for (int i = 0; i < 500; ++i) AddTextLogLine(SampleLine(i), i % 3);
}

void BM_AddThousandLinesToAFullLog(benchmark::State& state) {
    FillLog();
    int next = 500;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i, ++next) AddTextLogLine(SampleLine(next), next % 3);
        benchmark::DoNotOptimize(TextLogRowCount());
    }
}
BENCHMARK(BM_AddThousandLinesToAFullLog)->Unit(benchmark::kMicrosecond);

// What adding cost when every line rewrapped the whole log: 20 lines here
// (times 50 for a thousand), since a thousand take about a minute.
void BM_AddTwentyLinesWithAFullRewrapEach(benchmark::State& state) {
    FillLog();
    int next = 500;
    for (auto _ : state) {
        for (int i = 0; i < 20; ++i, ++next) {
            AddTextLogLine(SampleLine(next), next % 3);
            RewrapTextLog();
        }
        benchmark::DoNotOptimize(TextLogRowCount());
    }
}
BENCHMARK(BM_AddTwentyLinesWithAFullRewrapEach)->Unit(benchmark::kMicrosecond)->Iterations(1);

void BM_ReferenceCopyThousandLinesIntoAQueue(benchmark::State& state) {
    std::deque<std::string> lines(500);
    int next = 500;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i, ++next) {
            lines.push_back(SampleLine(next));
            lines.pop_front();
        }
        benchmark::DoNotOptimize(lines.size());
    }
}
BENCHMARK(BM_ReferenceCopyThousandLinesIntoAQueue)->Unit(benchmark::kMicrosecond);

void BM_OneKeypressThroughTheChatLine(benchmark::State& state) {
    GetChatInputSeams().characterX = CaretWithFont;
    GetGameOptions().hotkeys = 0;
    SetChatInputText(std::string(120, 'w'));
    for (auto _ : state) {
        WorldViewTextEntered('x');
        ScrollChatInput();
        WorldViewKeyPressed(kKeyBackspace);
        ScrollChatInput();
        benchmark::DoNotOptimize(GetChatInputLine().caret);
    }
    state.SetLabel("a character and Backspace, each with the caret kept in view");
}
BENCHMARK(BM_OneKeypressThroughTheChatLine)->Unit(benchmark::kMicrosecond);

void BM_ReferenceInsertAndEraseACodePoint(benchmark::State& state) {
    std::u32string text(120, U'w');
    for (auto _ : state) {
        text.insert(text.size(), 1, U'x');
        text.erase(text.size() - 1);
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_ReferenceInsertAndEraseACodePoint)->Unit(benchmark::kMicrosecond);
}  // namespace
