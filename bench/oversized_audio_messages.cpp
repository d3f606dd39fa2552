// The largest audio messages a server can send (a body of up to 16 MiB),
// each dispatched and followed by the frame's audio step that reads it,
// against one frame's budget of 16.7 ms (the counter "frames" is the time
// over that budget) and beside the same message of ordinary size in the
// same run:
// - a sound catalogue with one zone of 16 MiB of condition bytes, one zone
//   of 8.4 M sounds, or 65,535 zones of 14 rectangles: the dispatch with the
//   next frame's sound-effect step (which runs the ambient zones), and each
//   later frame's step;
// - a music region of 1,000,000 track ids whose files are missing: the
//   dispatch with the next music update, and each later frame's update on a
//   clock that moves one frame's length a frame (600 frames, 10 s);
// - a world update naming sound group 8 (sound 134) 100,000 times, with the
//   sounds folder missing and with it present: the dispatch with the next
//   sound-effect step;
// - the standing-still frame (the frame's audio steps, UpdateSoundEffects
//   and UpdateMusic, as the frame loop runs them) with a sound catalogue of
//   65,535 definitions whose ids in play come last and eight buffers cached,
//   and with 15 music regions of 65,535 rectangles each, the player in one
//   of them: each as a ratio against the same frames with an ordinary
//   catalogue (300 definitions; 15 regions of 4 rectangles), measured round
//   by round.
// OpenAL Soft writes what it plays into /dev/null (unless ALSOFT_CONF names
// a configuration of the caller's), so that sounds and music really start.
// Run it from a folder with the stand-in assets (build/drevin-assets DIR):
// the music folder and the sounds come from there. What the audio library
// writes about files it cannot open goes to the error stream (2>FILE counts
// the lines).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "audio/audio_seams.h"
#include "audio/music.h"
#include "audio/playback_device.h"
#include "audio/sound_effects.h"
#include "frame_budget.h"
#include "loopback/sample_messages.h"
#include "loopback/world_update_writer.h"
#include "net/frame_reader.h"
#include "net/message_type.h"
#include "platform/audio_library_logs.h"
#include "platform/sound_objects.h"
#include "shell/base/screen_mode.h"
#include "shell/installed_services.h"
#include "state/audio_lists.h"
#include "state/game_state.h"

namespace {
constexpr std::size_t kLongestBody = kMaxReceivedBodyLength;
// The player's view origin; the player stands on (1013, 1013).
constexpr uint16_t kOrigin = 1000;
constexpr int32_t kPlayerCell = kOrigin + 13;

bool Ready(benchmark::State& state) {
    static const bool ready = [] {
        setenv("ALSOFT_CONF", DREVIN_BENCH_SOURCE_DIR "/bench/alsoft-null.conf", 0);
        QuietAudioLibraryLogs();
        InstallClientServices();
        SetScreenMode(kScreenGame);
        InitPlaybackDevice();
        ResetSoundEffects();
        InitMusic();
        return IsPlaybackDeviceOpen();
    }();
    if (ready) {
        GetPlayerState().row = kOrigin;
        GetPlayerState().col = kOrigin;
        GetPlayerState().zoneCondition = 0;
        return true;
    }
    state.SkipWithError("no playback device opened (OpenAL Soft writing into /dev/null)");
    return false;
}

using Clock = std::chrono::steady_clock;

void PushRects(NetworkMessage& message, const std::vector<ZoneRect>& rects) {
    for (const ZoneRect& rect : rects) {
        message.PushU32(static_cast<uint32_t>(rect.colA));
        message.PushU32(static_cast<uint32_t>(rect.rowA));
        message.PushU32(static_cast<uint32_t>(rect.colB));
        message.PushU32(static_cast<uint32_t>(rect.rowB));
    }
    message.PushU16(static_cast<uint16_t>(rects.size()));
}

void PushZone(NetworkMessage& message, const std::vector<ZoneRect>& rects, const std::vector<uint16_t>& sounds,
              const std::vector<uint8_t>& conditions) {
    for (uint32_t delay : {2000u, 500u, 0u, 0u}) message.PushU32(delay);
    for (uint16_t sound : sounds) message.PushU16(sound);
    message.PushU32(static_cast<uint32_t>(sounds.size()));
    message.PushByteArray(conditions);
    PushRects(message, rects);
}

// No sound definitions after the zones: the zones' sounds play nothing, so
// what is measured is the zones' own work.
void EndCatalogue(NetworkMessage& message, uint16_t zoneCount) {
    message.PushU16(zoneCount);
    message.PushU16(0);
}

const ZoneRect kAroundPlayer{kPlayerCell - 5, kPlayerCell - 5, kPlayerCell + 5, kPlayerCell + 5};

// Bytes of a catalogue of one zone with one rectangle and one sound, less
// its conditions: the delays, the sound and its count, the conditions'
// count, the rectangle and its count, the zone and definition counts.
constexpr std::size_t kOneZoneFrame = 16 + 2 + 4 + 4 + 16 + 2 + 2 + 2;

// Kind 0: one zone whose condition bytes (1 to 255 over and over; the
// player's condition is 0) fill the body; kind 1: one zone of as many
// sounds as the body holds, none defined; kind 2: 65,535 zones of 14
// rectangles, none around the player. Ordinary: two conditions, three
// sounds, four zones of two rectangles.
NetworkMessage Catalogue(int kind, bool longest) {
    NetworkMessage message(MsgSoundCatalogue);
    if (kind == 0) {
        std::vector<uint8_t> conditions{2, 5};
        if (longest) {
            conditions.resize(kLongestBody - kOneZoneFrame);
            for (std::size_t i = 0; i < conditions.size(); ++i) conditions[i] = static_cast<uint8_t>(1 + i % 255);
        }
        PushZone(message, {kAroundPlayer}, {1000}, conditions);
        EndCatalogue(message, 1);
    } else if (kind == 1) {
        std::vector<uint16_t> sounds{1000, 1001, 1002};
        if (longest) {
            sounds.resize((kLongestBody - kOneZoneFrame) / 2);
            for (std::size_t i = 0; i < sounds.size(); ++i) sounds[i] = static_cast<uint16_t>(1000 + i % 1000);
        }
        PushZone(message, {kAroundPlayer}, sounds, {});
        EndCatalogue(message, 1);
    } else {
        const int zones = longest ? 65535 : 4;
        const int rects = longest ? 14 : 2;
        for (int zone = 0; zone < zones; ++zone) {
            std::vector<ZoneRect> list;
            for (int r = 0; r < rects; ++r) {
                const int32_t col = 100 + (zone % 256) * 8;
                const int32_t row = 100 + r * 8;  // all below the player's row
                list.push_back(ZoneRect{col, row, col + 4, row + 4});
            }
            PushZone(message, list, {0}, {});
        }
        EndCatalogue(message, static_cast<uint16_t>(zones));
    }
    return message;
}

void ForgetZones() {
    AmbientZoneList().clear();
    StopAllSounds();
}

// Arguments: the kind of catalogue (above), 1 for the longest.
void BM_SoundCatalogueDispatched(benchmark::State& state) {
    if (!Ready(state)) return;
    const NetworkMessage message = Catalogue(static_cast<int>(state.range(0)), state.range(1) != 0);
    state.counters["bytes"] = static_cast<double>(message.body.size());
    TimeRounds(state, message, ForgetZones, UpdateSoundEffects);
    ForgetZones();
}

void BM_SoundCatalogueLaterFrames(benchmark::State& state) {
    if (!Ready(state)) return;
    ForgetZones();
    NetworkMessage message = Catalogue(static_cast<int>(state.range(0)), state.range(1) != 0);
    nw_DispatchMessage(message);
    UpdateSoundEffects();
    TimeFrames(state, UpdateSoundEffects);
    ForgetZones();
}

// One fallback region (it applies wherever the player stands) of `tracks`
// ids from 9 up, none of them a file of the music folder.
NetworkMessage MusicRegions(uint32_t tracks) {
    NetworkMessage message(MsgMusicRegions);
    message.PushU8(0);  // a fallback region
    message.PushU16(0);
    message.PushU16(250);
    message.PushU8(3);
    for (uint16_t field : {2000, 2000, 3, 1000, 1000, 250, 3, 1000, 1000, 250}) message.PushU16(field);
    for (uint32_t i = 0; i < tracks; ++i) message.PushU16(static_cast<uint16_t>(9 + i % 65000));
    message.PushU32(tracks);
    message.PushU16(0);  // no rectangles
    message.PushU16(1);
    return message;
}

// The music player's clock for the later frames: one frame's length a call.
Clock::time_point g_musicNow{};
Clock::time_point MusicNow() { return g_musicNow; }

void ForgetMusic() {
    MusicRegionList().clear();
    InitMusic();
}

// Argument: the number of track ids.
void BM_MusicRegionsDispatched(benchmark::State& state) {
    if (!Ready(state)) return;
    const NetworkMessage message = MusicRegions(static_cast<uint32_t>(state.range(0)));
    TimeRounds(state, message, ForgetMusic, UpdateMusic);
    ForgetMusic();
}

void BM_MusicRegionsLaterFrames(benchmark::State& state) {
    if (!Ready(state)) return;
    const AudioSeams seams = GetAudioSeams();
    g_musicNow = Clock::now();
    GetAudioSeams().steadyNow = MusicNow;
    ForgetMusic();
    NetworkMessage message = MusicRegions(static_cast<uint32_t>(state.range(0)));
    nw_DispatchMessage(message);
    UpdateMusic();
    TimeFrames(state, [] {
        g_musicNow += std::chrono::microseconds(16667);
        UpdateMusic();
    });
    GetAudioSeams() = seams;
    ForgetMusic();
}

NetworkMessage SoundPlays(uint32_t plays) {
    WorldUpdateRecord update = SampleWorldRecord(kOrigin, kOrigin);
    update.soundGroups.assign(plays, 8);  // group 8 is sound 134 alone
    return WriteWorldUpdate(update);
}

void ForgetSounds() {
    ResetSoundEffects();
    SetSoundDefinitions({{134, kSoundWavBuffered}});
}

// Arguments: the number of plays; 1 with the sounds folder of the stand-in
// assets, 0 in an empty folder.
void BM_WorldUpdateSoundPlays(benchmark::State& state) {
    if (!Ready(state)) return;
    const bool present = state.range(1) != 0;
    const std::filesystem::path home = std::filesystem::current_path();
    const std::filesystem::path empty =
        std::filesystem::temp_directory_path() / ("drevin-bench-no-sounds-" + std::to_string(getpid()));
    if (present && !std::filesystem::exists(SoundFilePath(134, kSoundWavBuffered))) {
        state.SkipWithError("no stand-in sounds here: run it from a folder of build/drevin-assets");
        return;
    }
    if (!present) {
        std::filesystem::create_directories(empty);
        std::filesystem::current_path(empty);
    }
    const NetworkMessage message = SoundPlays(static_cast<uint32_t>(state.range(0)));
    TimeRounds(state, message, ForgetSounds, UpdateSoundEffects);
    ForgetSounds();
    SetSoundDefinitions({});
    std::filesystem::current_path(home);
    std::error_code ignored;
    std::filesystem::remove_all(empty, ignored);
}

// The frame's audio steps as the frame loop runs them, the player standing
// on the same cell.
void AudioFrame() {
    UpdateSoundEffects();
    UpdateMusic();
}

// The median time of a standing-still frame in microseconds, over `samples`
// runs of 20 frames (a frame alone is too short for the clock) after two
// that warm the caches.
double MedianAudioFrameUs(int samples) {
    constexpr int kFramesPerSample = 20;
    std::vector<double> times;
    for (int i = 0; i < samples + 2; ++i) {
        const double seconds = SecondsOf([] {
            for (int frame = 0; frame < kFramesPerSample; ++frame) AudioFrame();
        });
        if (i >= 2) times.push_back(seconds * 1e6 / kFramesPerSample);
    }
    return MedianOf(times);
}

// Buffered sounds of the stand-in assets, each played once so that its
// buffer stays cached (for 300 s after the play).
constexpr uint16_t kSoundsInPlay[] = {120, 121, 122, 123, 125, 126, 127, 128};
constexpr uint32_t kOrdinaryDefinitions = 300;
constexpr uint32_t kMostDefinitions = 65535;

bool InPlay(uint32_t id) {
    return std::find(std::begin(kSoundsInPlay), std::end(kSoundsInPlay), id) != std::end(kSoundsInPlay);
}

// A catalogue of `count` buffered ".wav" definitions of distinct ids and no
// zones: the ids in play listed last (written first), the others from 1 up.
NetworkMessage SoundDefinitions(uint32_t count) {
    NetworkMessage message(MsgSoundCatalogue);
    message.PushU16(0);
    const size_t inPlay = std::min<size_t>(count, std::size(kSoundsInPlay));
    std::vector<uint16_t> ids(std::begin(kSoundsInPlay), std::begin(kSoundsInPlay) + inPlay);
    for (uint32_t id = 1; ids.size() < count && id <= 65535; ++id)
        if (!InPlay(id)) ids.push_back(static_cast<uint16_t>(id));
    for (uint16_t id : ids) {
        message.PushU16(id);
        message.PushU8(kSoundWavBuffered);
    }
    message.PushU16(static_cast<uint16_t>(ids.size()));
    return message;
}

void Dispatch(const NetworkMessage& message) {
    NetworkMessage copy = message;
    nw_DispatchMessage(copy);
}

// Each sound in play played once and, after the frames that see it end and
// reap it, its buffer cached without a sound on it (a buffer in use is
// kept without a look at the catalogue); no music regions (the default
// region plays). False when a sound did not play or did not end within 5 s.
bool PlaySoundsInPlay() {
    ForgetMusic();
    ResetSoundEffects();
    Dispatch(SoundDefinitions(kOrdinaryDefinitions));
    for (uint16_t id : kSoundsInPlay) PlaySoundById(id);
    if (SoundBufferCacheSize() != std::size(kSoundsInPlay)) return false;
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(5);
    while (!ActiveSoundList().empty() && Clock::now() < deadline) {
        AudioFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return ActiveSoundList().empty();
}

// The catalogue in place: the ids in play are defined in both, so their
// buffers stay cached.
bool SetUpSounds(const NetworkMessage& catalogue) {
    Dispatch(catalogue);
    return SoundBufferCacheSize() == std::size(kSoundsInPlay);
}

constexpr int kRegionCount = 15;
constexpr int kOrdinaryRegionRects = 4;
constexpr int kMostRegionRects = 65535;
// Tracks of the stand-in assets that the default region does not play.
const std::vector<uint16_t> kRegionTracks = {6, 7};

// A positional region of `rects` rectangles, all north of the player's
// cell but, when it holds the player, the last one (written first); it
// starts at full volume and changes by waiting for the track's end.
void PushPositionalRegion(NetworkMessage& message, int rects, bool holdsPlayer) {
    message.PushU8(1);
    message.PushU16(0);  // priority
    message.PushU16(250);  // gap
    message.PushU8(0);  // next track: at the end, after the gap
    for (uint16_t field : {0, 0, 0, 0, 0, 250, 0, 0, 0, 250}) message.PushU16(field);
    for (uint16_t track : kRegionTracks) message.PushU16(track);
    message.PushU32(static_cast<uint32_t>(kRegionTracks.size()));
    std::vector<ZoneRect> list;
    list.reserve(static_cast<size_t>(rects));
    if (holdsPlayer) list.push_back(kAroundPlayer);
    for (int r = static_cast<int>(list.size()); r < rects; ++r) {
        const int32_t col = 100 + (r % 256) * 8;
        const int32_t row = 100 + (r / 256) % 100 * 8;  // all north of the player's row
        list.push_back(ZoneRect{col, row, col + 4, row + 4});
    }
    PushRects(message, list);
}

// 15 regions of `rects` rectangles each; the player stands in the last one
// listed (written first).
NetworkMessage PositionalRegions(int rects) {
    NetworkMessage message(MsgMusicRegions);
    for (int region = 0; region < kRegionCount; ++region) PushPositionalRegion(message, rects, region == 0);
    message.PushU16(kRegionCount);
    return message;
}

// The regions in place with the region around the player started, and no
// sound definitions.
bool SetUpRegions(const NetworkMessage& regions) {
    ResetSoundEffects();
    Dispatch(SoundDefinitions(0));
    ForgetMusic();
    Dispatch(regions);
    UpdateMusic();
    return GetMusicPlayer().trackOpened && GetMusicPlayer().current.tracks == kRegionTracks;
}

// Per round, the median standing-still frame with the ordinary catalogue and
// with the largest, each after its set-up, the one first in one round and
// the other in the next; the counters are medians over the rounds, the
// ratio that of the rounds' ratios.
template <typename SetUp>
void MeasureStandingStill(benchmark::State& state, SetUp setUp, const NetworkMessage& ordinary,
                          const NetworkMessage& largest) {
    constexpr int kRounds = 10;
    constexpr int kSamples = 15;
    state.counters["bytes"] = static_cast<double>(largest.body.size());
    std::vector<double> ordinaryUs, largestUs, ratios;
    for (auto _ : state) {
        for (int round = 0; round < kRounds; ++round) {
            double frameUs[2] = {};  // ordinary, largest
            for (int turn = 0; turn < 2; ++turn) {
                const int which = (round + turn) % 2;
                if (!setUp(which == 0 ? ordinary : largest)) {
                    state.SkipWithError("the sounds in play or the region's music did not start: "
                                        "run it from a folder of build/drevin-assets");
                    return;
                }
                frameUs[which] = MedianAudioFrameUs(kSamples);
            }
            ordinaryUs.push_back(frameUs[0]);
            largestUs.push_back(frameUs[1]);
            ratios.push_back(frameUs[1] / frameUs[0]);
        }
        state.SetIterationTime(MedianOf(largestUs) / 1e6);
    }
    state.counters["ordinary_us"] = MedianOf(ordinaryUs);
    state.counters["largest_us"] = MedianOf(largestUs);
    state.counters["ratio"] = MedianOf(ratios);
}

void BM_StandingStillWithSoundDefinitions(benchmark::State& state) {
    if (!Ready(state)) return;
    if (!PlaySoundsInPlay()) {
        state.SkipWithError("the sounds in play did not play and end: run it from a folder of build/drevin-assets");
        return;
    }
    MeasureStandingStill(state, SetUpSounds, SoundDefinitions(kOrdinaryDefinitions),
                         SoundDefinitions(kMostDefinitions));
    ResetSoundEffects();
    Dispatch(SoundDefinitions(0));
    ForgetMusic();
}

void BM_StandingStillWithMusicRegions(benchmark::State& state) {
    if (!Ready(state)) return;
    MeasureStandingStill(state, SetUpRegions, PositionalRegions(kOrdinaryRegionRects),
                         PositionalRegions(kMostRegionRects));
    ForgetMusic();
}
}  // namespace

BENCHMARK(BM_SoundCatalogueDispatched)
    ->ArgNames({"kind", "longest"})
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SoundCatalogueLaterFrames)
    ->ArgNames({"kind", "longest"})
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MusicRegionsDispatched)->ArgName("tracks")->Arg(6)->UseManualTime()->Unit(benchmark::kMillisecond);
// Three iterations: where every track is tried, one takes seconds.
BENCHMARK(BM_MusicRegionsDispatched)
    ->ArgName("tracks")
    ->Arg(1000000)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MusicRegionsLaterFrames)
    ->ArgName("tracks")
    ->Arg(6)
    ->Arg(1000000)
    ->Iterations(600)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorldUpdateSoundPlays)
    ->ArgNames({"plays", "present"})
    ->ArgsProduct({{2, 100000}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StandingStillWithSoundDefinitions)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StandingStillWithMusicRegions)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);
