// Server texts of the longest length a message keeps (4 KiB), each worst
// case dispatched and then drawn as the frames draw it, against one frame's
// budget of 16.7 ms (the counter "frames" is the time in frame budgets) and
// beside the same messages of ordinary length in the same run:
// - name labels: 252 players on screen, each named by its own name message;
//   the first frame after the names (dispatch, overlays built and drawn) and
//   each later frame;
// - speech bubbles: 252 creatures on screen, each speaking one line; the
//   first frame (dispatch with the text log's lines, overlays built and
//   drawn) and each later frame;
// - speech bubbles held for every speaker id (65,536), the 252 creatures on
//   screen among them and listed last, against the 252 of the screen alone:
//   each later frame (the frame's bubble expiry, overlays built and drawn),
//   as a ratio of medians in one run, ordinary frames timed before and after;
// - the party window: 39 members, each named by its own party message; the
//   window's draw;
// - the text log: one line added (a line of words, or one long word);
// - the text log after a window font change with 500 lines held: the frames
//   the window draws until its rows are those of the new size, the worst of
//   them ("worst", in budgets) and all of them together ("frames").
// Texts are drawn with the client's own drawing into off-screen targets in
// DejaVu Sans, so run it under a display (xvfb-run -a).
#include <benchmark/benchmark.h>

#include <SFML/Graphics/RenderTexture.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "data/screen_geometry.h"
#include "finished_drawing.h"
#include "frame_budget.h"
#include "loopback/player_moves.h"
#include "net/message_type.h"
#include "shell/base/clock.h"
#include "shell/installed_services.h"
#include "state/game_options.h"
#include "state/game_state.h"
#include "state/object_names.h"
#include "state/party_list.h"
#include "state/speech_bubbles.h"
#include "support/dejavu_fonts.h"
#include "ui/text_log.h"
#include "ui/windows/party_window.h"
#include "ui/windows/text_log_window.h"
#include "world/font_settings.h"
#include "world/render/frame_plan.h"
#include "world/render/overlays.h"

namespace {
constexpr int64_t kLongest = 4096;  // what a server text keeps
constexpr int64_t kOrdinaryName = 12;
constexpr int64_t kOrdinaryLine = 40;
constexpr uint8_t kCreatureKind = 3;
constexpr uint16_t kFirstCreature = 100;

// The game area's target, its view on the game area as the world view sets it.
sf::RenderTexture& GameArea() {
    static sf::RenderTexture* target = [] {
        auto* t = new sf::RenderTexture();
        if (t->create(512, 512)) t->setView(sf::View(sf::FloatRect(24, 24, 512, 512)));
        return t;
    }();
    return *target;
}

sf::RenderTexture& Screen() {
    static sf::RenderTexture* target = [] {
        auto* t = new sf::RenderTexture();
        (void)t->create(1280, 800);
        return t;
    }();
    return *target;
}

bool Ready(benchmark::State& state) {
    static const bool ready = [] {
        InstallClientServices();
        InitScreenCellGeometry();
        GetGameOptions().logText = 0;  // nothing goes to a chat-log file
        GetGameOptions().namesOn = 1;
        return LoadDejaVuFonts() && GameArea().getSize().x == 512 && Screen().getSize().x == 1280;
    }();
    if (!ready) state.SkipWithError("no fonts or no target (fonts-dejavu-core, and a display)");
    return ready;
}

// A text of the length: words of seven letters and a blank, or one word.
std::string Text(std::size_t length, bool words, char letter = 'w') {
    std::string text(length, letter);
    if (words)
        for (std::size_t i = 7; i < length; i += 8) text[i] = ' ';
    return text;
}

uint16_t CreatureOf(int cell) { return static_cast<uint16_t>(kFirstCreature + cell); }

// Every screen cell shows a creature of the draw type with its own id and key.
void FillCells(uint16_t drawType) {
    ClearObjectNames();
    ClearSpeechBubbles();
    ClearTextLog();
    VisibleCellTable& cells = GetVisibleCells();
    cells = VisibleCellTable{};
    for (int cell = 0; cell < kScreenCellCount; ++cell) {
        const auto c = static_cast<std::size_t>(cell);
        cells.drawType[c] = drawType;
        cells.kind[c] = drawType == 1 ? 1 : kCreatureKind;
        cells.creatureId[c] = CreatureOf(cell);
        cells.creatureKey[c] = CreatureOf(cell);
        cells.hpPercent[c] = 100;
    }
}

NetworkMessage ObjectName(uint16_t creature, const std::string& name) {
    NetworkMessage message(MsgObjectName);
    message.PushU16(creature);
    message.PushU64(creature);
    message.PushString(name);
    message.PushBool(false);
    return message;
}

NetworkMessage PartyMemberMessage(uint8_t slot, const std::string& name) {
    NetworkMessage message(MsgPartyMember);
    message.PushBool(false);  // the window is not opened by it
    message.PushU8(slot);
    message.PushString(name);
    message.PushBool(true);  // present
    message.PushBool(true);  // the two flags
    message.PushBool(true);
    message.PushU8(3);  // the three trends
    message.PushU8(4);
    message.PushU8(1);
    return message;
}

NetworkMessage SystemMessage(const std::string& text) {
    NetworkMessage message(MsgSystemMessage);
    message.PushString(text);
    return message;
}

void Dispatch(const std::vector<NetworkMessage>& messages) {
    for (NetworkMessage copy : messages) nw_DispatchMessage(copy);
}

// The game area's overlays of one frame, built and drawn.
void OverlayFrame(OverlayList& overlays) {
    ClearOverlays(overlays);
    const FrameRenderState frame;
    if (GetGameOptions().namesOn != 0) DrawNameLabels(overlays, frame);
    DrawSpeechBubbles(overlays, frame);
    sf::RenderTexture& target = GameArea();
    target.clear();
    SubmitOverlays(target, overlays);
    Finish(target);
}

// The first frame after the messages: each round on a fresh scene, the
// messages dispatched and the frame drawn.
void FirstFrames(benchmark::State& state, uint16_t drawType, const std::vector<NetworkMessage>& messages) {
    OverlayList overlays;
    TimeRounds(state, messages, [&] { FillCells(drawType); }, [&] { OverlayFrame(overlays); });
}

// Each later frame of the same scene.
void LaterFrames(benchmark::State& state, uint16_t drawType, const std::vector<NetworkMessage>& messages) {
    FillCells(drawType);
    Dispatch(messages);
    OverlayList overlays;
    OverlayFrame(overlays);
    TimeFrames(state, [&] { OverlayFrame(overlays); });
    state.counters["overlays"] = static_cast<double>(overlays.size());
}

std::vector<NetworkMessage> Names(std::size_t length) {
    std::vector<NetworkMessage> messages;
    for (int cell = 0; cell < kScreenCellCount; ++cell)
        messages.push_back(ObjectName(CreatureOf(cell), Text(length, false, static_cast<char>('a' + cell % 26))));
    return messages;
}

std::vector<NetworkMessage> Speeches(std::size_t length) {
    std::vector<NetworkMessage> messages;
    for (int cell = 0; cell < kScreenCellCount; ++cell)
        messages.push_back(SampleSpeech(CreatureOf(cell), kCreatureKind, Text(length, true, static_cast<char>('a' + cell % 26))));
    return messages;
}

// Argument: the bytes of each name.
void BM_NameLabelsFirstFrame(benchmark::State& state) {
    if (!Ready(state)) return;
    FirstFrames(state, 1, Names(static_cast<std::size_t>(state.range(0))));
}
void BM_NameLabelsLaterFrame(benchmark::State& state) {
    if (!Ready(state)) return;
    LaterFrames(state, 1, Names(static_cast<std::size_t>(state.range(0))));
}

// Argument: the bytes of each spoken line.
void BM_SpeechBubblesFirstFrame(benchmark::State& state) {
    if (!Ready(state)) return;
    GetGameOptions().namesOn = 0;
    FirstFrames(state, kCreatureKind, Speeches(static_cast<std::size_t>(state.range(0))));
    GetGameOptions().namesOn = 1;
}
void BM_SpeechBubblesLaterFrame(benchmark::State& state) {
    if (!Ready(state)) return;
    GetGameOptions().namesOn = 0;
    LaterFrames(state, kCreatureKind, Speeches(static_cast<std::size_t>(state.range(0))));
    GetGameOptions().namesOn = 1;
}

// The bubbles of the 252 creatures on screen, and with `everyone` those of
// every other speaker id first; each shows for an hour.
void HoldBubbles(bool everyone) {
    ClearSpeechBubbles();
    const int64_t expiry = static_cast<int64_t>(NowMs()) + 3'600'000;
    const uint16_t first = CreatureOf(0), last = CreatureOf(kScreenCellCount - 1);
    if (everyone)
        for (uint32_t id = 0; id <= 0xFFFF; ++id)
            if (id < first || id > last) SetSpeechBubble(static_cast<uint16_t>(id), "hi", expiry);
    for (int cell = 0; cell < kScreenCellCount; ++cell)
        SetSpeechBubble(CreatureOf(cell), Text(kOrdinaryLine, true, static_cast<char>('a' + cell % 26)), expiry);
}

// The median of 200 frames' bubble work: the expiry the frame starts with,
// then the overlays built and drawn.
double MedianBubbleFrameSeconds(OverlayList& overlays) {
    OverlayFrame(overlays);  // the texts measured once
    std::vector<double> seconds;
    for (int frame = 0; frame < 200; ++frame)
        seconds.push_back(SecondsOf([&] {
            ExpireSpeechBubbles(static_cast<int64_t>(NowMs()));
            OverlayFrame(overlays);
        }));
    return MedianOf(seconds);
}

void BM_SpeechBubblesOfEverySpeakerLaterFrame(benchmark::State& state) {
    if (!Ready(state)) return;
    GetGameOptions().namesOn = 0;
    FillCells(kCreatureKind);
    OverlayList overlays;
    for (auto _ : state) {
        HoldBubbles(false);
        const double before = MedianBubbleFrameSeconds(overlays);
        const double heldSeconds = SecondsOf([] { HoldBubbles(true); });
        const double largest = MedianBubbleFrameSeconds(overlays);
        state.counters["bubbles"] = static_cast<double>(GetSpeechBubbles().size());
        HoldBubbles(false);
        const double ordinary = (before + MedianBubbleFrameSeconds(overlays)) / 2;
        state.SetIterationTime(largest);
        state.counters["ordinary_us"] = ordinary * 1e6;
        state.counters["largest_us"] = largest * 1e6;
        state.counters["ratio"] = largest / ordinary;
        state.counters["held_ms"] = heldSeconds * 1e3;
    }
    ClearSpeechBubbles();
    GetGameOptions().namesOn = 1;
}

// Argument: the bytes of each member's name. The messages, then each draw of
// the open window.
void BM_PartyWindowDraw(benchmark::State& state) {
    if (!Ready(state)) return;
    GetPartyList() = PartyList{};
    std::vector<NetworkMessage> messages;
    for (int slot = 0; slot < kPartySlotCount; ++slot)
        messages.push_back(PartyMemberMessage(
            static_cast<uint8_t>(slot), Text(static_cast<std::size_t>(state.range(0)), false, static_cast<char>('a' + slot % 26))));
    Dispatch(messages);
    LayoutPartyWindow(1280, 800);
    SetPartyWindowOpen(true);
    sf::RenderTexture& target = Screen();
    TimeFrames(state, [&] {
        target.clear();
        DrawPartyWindow(target);
        Finish(target);
    });
    SetPartyWindowOpen(false);
    GetPartyList() = PartyList{};
}

// Arguments: the line's bytes, and 1 for a line of words or 0 for one long
// word. Each round a system message of the line into a full log.
void BM_TextLogLineAdded(benchmark::State& state) {
    if (!Ready(state)) return;
    ClearTextLog();
    for (int i = 0; i < static_cast<int>(kTextLogMaxLines); ++i) AddTextLogLine(Text(kOrdinaryLine, true), 1);
    const NetworkMessage message =
        SystemMessage(Text(static_cast<std::size_t>(state.range(0)), state.range(1) != 0, 'm'));
    TimeRounds(state, message, [] {}, [] { benchmark::DoNotOptimize(TextLogRowCount()); });
    ClearTextLog();
}

// The window's rows as they stand, for telling when they have changed.
std::vector<std::string> RowTexts() {
    std::vector<std::string> texts;
    for (const TextLogLine& row : GetTextLogRows()) texts.push_back(row.text);
    return texts;
}

// Argument: the bytes of each of the 500 lines (words). Each round the
// window font's size changes (as the menu bar changes it) and the window
// draws frames until its rows are those of the new size.
void BM_TextLogRewrapAfterAFontChange(benchmark::State& state) {
    if (!Ready(state)) return;
    const auto length = static_cast<std::size_t>(state.range(0));
    ClearTextLog();
    for (int i = 0; i < static_cast<int>(kTextLogMaxLines); ++i)
        AddTextLogLine(Text(length, true, static_cast<char>('a' + i % 26)), 1);
    // The rows at each size, wrapped whole once beforehand.
    std::vector<std::string> rowsAt[3];
    for (uint8_t step = 0; step < 3; ++step) {
        SetWindowFontSizeStep(step);
        RewrapTextLog();
        rowsAt[step] = RowTexts();
    }
    LayoutTextLogWindow(1280, 800);
    SetTextLogWindowOpen(true);
    sf::RenderTexture& target = Screen();
    double total = 0, worst = 0;
    int64_t frames = 0;
    uint8_t step = 2;
    for (auto _ : state) {
        step = step == 2 ? 1 : 2;
        SetWindowFontSizeStep(step);
        InvalidateTextLogRows();
        double seconds = 0;
        for (int frame = 0; frame < 10000; ++frame) {
            const double one = SecondsOf([&] {
                target.clear();
                DrawTextLogWindow(target);
                Finish(target);
            });
            seconds += one;
            worst = std::max(worst, one);
            ++frames;
            if (RowTexts() == rowsAt[step]) break;
        }
        state.SetIterationTime(seconds);
        total += seconds;
    }
    CountFrames(state, total);
    state.counters["worst"] = worst * 1000 / kFrameBudgetMs;
    state.counters["drawn"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
    state.counters["rows"] = TextLogRowCount();
    SetTextLogWindowOpen(false);
    SetWindowFontSizeStep(2);
    ClearTextLog();
}
}  // namespace

BENCHMARK(BM_NameLabelsFirstFrame)->ArgName("bytes")->Arg(kOrdinaryName)->Arg(kLongest)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NameLabelsLaterFrame)->ArgName("bytes")->Arg(kOrdinaryName)->Arg(kLongest)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpeechBubblesFirstFrame)->ArgName("bytes")->Arg(kOrdinaryLine)->Arg(kLongest)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpeechBubblesLaterFrame)->ArgName("bytes")->Arg(kOrdinaryLine)->Arg(kLongest)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpeechBubblesOfEverySpeakerLaterFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PartyWindowDraw)->ArgName("bytes")->Arg(kOrdinaryName)->Arg(kLongest)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextLogLineAdded)
    ->ArgNames({"bytes", "words"})
    ->Args({kOrdinaryLine, 1})
    ->Args({kLongest, 1})
    ->Args({kLongest, 0})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextLogRewrapAfterAFontChange)
    ->ArgName("bytes")
    ->Arg(kOrdinaryLine)
    ->Arg(kLongest)
    ->UseManualTime()
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);
