// The longest texts a server message can carry (a 16 MiB body without a
// blank), each dispatched and then drawn as the next frame draws it, against
// one frame's budget of 16.7 ms (the counter "frames" is the time over that
// budget) and beside the same message of ordinary length in the same run:
// - a system message: its line into the text log with the rows built, and
//   the frame's overlays (its on-screen message line) built;
// - a speech from a creature on screen: its line into the text log with the
//   rows built, its bubble among the frame's overlays; and each later frame
//   the bubble lasts, the overlays built again;
// - pet names: 16 MiB of empty names, or seven names sharing the body, and
//   the Pets window's content built.
// Texts are measured with the client's own measures in fonts written into a
// temporary folder (DejaVu Sans), so run it under a display (xvfb-run).
#include <benchmark/benchmark.h>

#include <string>

#include "data/screen_geometry.h"
#include "frame_budget.h"
#include "loopback/player_moves.h"
#include "net/frame_reader.h"
#include "net/message_type.h"
#include "shell/installed_services.h"
#include "state/game_options.h"
#include "state/game_state.h"
#include "state/speech_bubbles.h"
#include "support/dejavu_fonts.h"
#include "ui/text_log.h"
#include "ui/windows/pets_window.h"
#include "world/message_lines.h"
#include "world/render/frame_plan.h"
#include "world/render/overlays.h"

namespace {
// The text of a body the session still accepts: the body less the fields around it.
constexpr std::size_t kLongestBody = kMaxReceivedBodyLength;
constexpr std::size_t kOrdinaryText = 40;
constexpr uint16_t kCreature = 7;
constexpr uint8_t kCreatureKind = 3;

bool Ready(benchmark::State& state) {
    static const bool installed = [] {
        InstallClientServices();
        InitScreenCellGeometry();
        GetGameOptions().logText = 0;  // nothing goes to a chat-log file
        return true;
    }();
    if (installed && LoadDejaVuFonts()) return true;
    state.SkipWithError("the DejaVu fonts did not load (fonts-dejavu-core, and a display)");
    return false;
}

void StartEmpty() {
    ClearTextLog();
    ClearSpeechBubbles();
    GetMessageLines() = MessageLines{};
    GetPetSlots() = PetSlots{};
    VisibleCellTable& cells = GetVisibleCells();
    cells = VisibleCellTable{};
    cells.drawType[kPlayerScreenCell + 1] = kCreatureKind;
    cells.kind[kPlayerScreenCell + 1] = kCreatureKind;
    cells.creatureId[kPlayerScreenCell + 1] = kCreature;
}

// A text of the length without a blank, as one long word.
std::string Word(std::size_t length) { return std::string(length, 'w'); }

NetworkMessage SystemMessage(std::size_t length) {
    NetworkMessage message(MsgSystemMessage);
    message.PushString(Word(length));
    return message;
}

NetworkMessage Speech(std::size_t length) { return SampleSpeech(kCreature, kCreatureKind, Word(length)); }

// count names, together filling `bytes` of text.
NetworkMessage PetNames(uint32_t count, std::size_t bytes) {
    NetworkMessage message(MsgPetNames);
    for (uint32_t i = 0; i < count; ++i) message.PushString(Word(bytes / count));
    message.PushU32(count);
    return message;
}

// What the next frame builds of the game area's overlays.
void BuildOverlays(OverlayList& overlays) {
    ClearOverlays(overlays);
    const FrameRenderState frame;
    DrawSpeechBubbles(overlays, frame);
    DrawMessageLines(overlays, frame, 0);
    benchmark::DoNotOptimize(overlays.data());
}

// Arguments: 0 a system message, 1 a creature's speech; the text's length in bytes.
void BM_TextDispatchedAndDrawn(benchmark::State& state) {
    if (!Ready(state)) return;
    const auto length = static_cast<std::size_t>(state.range(1));
    OverlayList overlays;
    TimeRounds(state, state.range(0) == 0 ? SystemMessage(length) : Speech(length), StartEmpty, [&] {
        benchmark::DoNotOptimize(TextLogRowCount());
        BuildOverlays(overlays);
    });
    state.counters["rows"] = TextLogRowCount();
}

// Each frame after the first while the bubble shows.
void BM_SpeechBubbleLaterFrames(benchmark::State& state) {
    if (!Ready(state)) return;
    StartEmpty();
    NetworkMessage speech = Speech(static_cast<std::size_t>(state.range(0)));
    nw_DispatchMessage(speech);
    OverlayList overlays;
    BuildOverlays(overlays);
    TimeFrames(state, [&] { BuildOverlays(overlays); });
}

// Arguments: the number of names and the bytes of text they share.
void BM_PetNamesDispatchedAndDrawn(benchmark::State& state) {
    if (!Ready(state)) return;
    const NetworkMessage names =
        PetNames(static_cast<uint32_t>(state.range(0)), static_cast<std::size_t>(state.range(1)));
    TimeRounds(state, names, StartEmpty, [] {
        const WindowContent content = BuildPetsWindowContent(0, 0, GetPetSlots(), false, true);
        benchmark::DoNotOptimize(&content);
    });
}

constexpr int64_t kLongestText = kLongestBody - 4;  // the text's count takes 4 bytes
constexpr int64_t kLongestSpeech = kLongestBody - 4 - 3;
// As many empty names as the body holds, each only its 4-byte count.
constexpr int64_t kMostNames = (kLongestBody - 4) / 4;
constexpr int64_t kSevenNamesText = kLongestBody - 4 - 7 * 4;
}  // namespace

BENCHMARK(BM_TextDispatchedAndDrawn)
    ->ArgNames({"speech", "bytes"})
    ->Args({0, kOrdinaryText})
    ->Args({0, kLongestText})
    ->Args({1, kOrdinaryText})
    ->Args({1, kLongestSpeech})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpeechBubbleLaterFrames)->ArgName("bytes")->Arg(kOrdinaryText)->Arg(kLongestSpeech)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PetNamesDispatchedAndDrawn)
    ->ArgNames({"names", "bytes"})
    ->Args({2, kOrdinaryText})
    ->Args({kMostNames, 0})
    ->Args({7, kSevenNamesText})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
