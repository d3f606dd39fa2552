// One full frame of the game area (every cell with ground, an object and a
// creature, torches lit at night) into an off-screen target, against two
// plain references drawing the same pictures: one sprite after another, and
// all the quads in one vertex array. Also the time to build the frame's plan
// alone, and the frame with every overlay against the same frame without.
// BM_FrameRatios gives the ratios of the lights-off, the lit and the overlay
// frame to one vertex array of the same pictures, measured round by round.
// Needs an X display (xvfb-run) and the stand-in assets of
// drevin-assets, which it writes beside itself into a temporary folder.
// The machine's other work moves single runs a lot: compare the minimum of
// repeated runs (--benchmark_repetitions=8).
#include <benchmark/benchmark.h>

#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Graphics/VertexArray.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "actions/speech_display.h"
#include "data/graphics_tables.h"
#include "data/item_type.h"
#include "data/screen_geometry.h"
#include "data/tile_defs.h"
#include "finished_drawing.h"
#include "frame_budget.h"
#include "state/game_options.h"
#include "state/game_state.h"
#include "state/object_names.h"
#include "state/speech_bubbles.h"
#include "world/effects.h"
#include "world/fonts.h"
#include "world/message_lines.h"
#include "world/render/render_world.h"
#include "world/shaders.h"
#include "world/texture_sheets.h"
#include "world/world_grid.h"

namespace {

class AssetFolder {
public:
    AssetFolder() {
        std::random_device seed;
        path_ = std::filesystem::temp_directory_path() / ("drevin-bench-frame-" + std::to_string(seed()));
        std::filesystem::create_directories(path_);
        const std::filesystem::path tool = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "drevin-assets";
        const std::string command = "'" + tool.string() + "' '" + path_.string() + "' > /dev/null";
        ready_ = std::system(command.c_str()) == 0;
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(path_);
    }
    ~AssetFolder() {
        std::filesystem::current_path(previous_);
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    bool Ready() const { return ready_; }

private:
    std::filesystem::path path_, previous_;
    bool ready_ = false;
};

int FirstTile(bool object) {
    for (int id = 1; id < kTileDefCount; ++id) {
        const TileDef& d = GetTileDef(id);
        if (d.width > 0 && d.water == 0 && (d.isObject != 0) == object && (!object || d.baseTile != 0)) return id;
    }
    return 0;
}

// The world of the benchmark, set up once.
struct Scene {
    bool ready = false;
    sf::RenderTexture target;
    Scene() {
        static AssetFolder folder;
        if (!folder.Ready() || !LoadTextureSheets()) return;
        LoadShaders();
        InitPictureTables(0, GetSheetTexture(SHEET_MOONS).getSize().x, GetSheetTexture(SHEET_MOONS).getSize().y);
        InitScreenCellGeometry();
        BuildItemTypeTable();
        if (!target.create(512, 512)) return;

        PlayerState& player = GetPlayerState();
        player.row = 1000;
        player.col = 1000;
        player.lightingMode = 4;  // night: every pixel goes through the lighting
        const int ground = FirstTile(false), object = FirstTile(true);
        VisibleCellTable& cells = GetVisibleCells();
        const uint16_t kinds[] = {1, 3, 6, 10, 13, 20, 28, 33, 50, 63, 84, 2};
        for (int i = 0; i < kScreenCellCount; ++i) {
            const int r = player.row + ScreenCellRowOffset(i), c = player.col + ScreenCellColOffset(i);
            // Every seventh object a torch, so that the lights are many.
            SetWorldTile(r, c, uint16_t(i % 7 == 0 ? 618 : (i % 2 == 0 ? object : ground)));
            const auto cell = size_t(i);
            cells.drawType[cell] = cells.kind[cell] = kinds[size_t(i) % 12];
            cells.facing[cell] = uint16_t(i % 8);
            cells.stepDirection[cell] = uint8_t(i % 9);
            cells.hpPercent[cell] = 100;
            CellAppearance& look = cells.appearance[cell];
            look[15] = 1;
            look[16] = uint16_t(1 + i % 30);
            look[0] = 28;
            cells.groundItem[cell] = uint16_t(i % 5 == 0 ? 3 : 0);
        }
        (void)ground;
        ready = true;
    }
};

Scene& TheScene() {
    static Scene* scene = new Scene();  // never destroyed: it holds graphics objects
    return *scene;
}

// The scene, or nullptr (and the benchmark marked skipped) when it could not be made.
Scene* ReadyScene(benchmark::State& state) {
    Scene& scene = TheScene();
    if (scene.ready) return &scene;
    state.SkipWithError("needs an X display and drevin-assets");
    return nullptr;
}

// Each picture the last client frame drew (effects aside), in order.
template <typename Visit>
void ForEachPicture(Visit visit) {
    for (const std::vector<SpriteCommand>* list : {&LastFramePlan().world, &LastFramePlan().markers})
        for (const SpriteCommand& c : *list)
            if (c.part != SpritePart::kEffect) visit(c);
}

// A picture's quad at its place, with its own source rectangle.
void AppendPicture(sf::VertexArray& quads, const SpriteCommand& c) {
    const float x0 = float(c.x), y0 = float(c.y), x1 = x0 + float(c.source.width), y1 = y0 + float(c.source.height);
    const float u0 = float(c.source.left), v0 = float(c.source.top);
    const float u1 = u0 + float(c.source.width), v1 = v0 + float(c.source.height);
    quads.append(sf::Vertex({x0, y0}, {u0, v0}));
    quads.append(sf::Vertex({x1, y0}, {u1, v0}));
    quads.append(sf::Vertex({x1, y1}, {u1, v1}));
    quads.append(sf::Vertex({x0, y1}, {u0, v1}));
}

void BeginFrame(sf::RenderTexture& target) {
    target.clear(sf::Color(40, 50, 65));
    target.setView(sf::View(sf::FloatRect(24, 24, 512, 512)));
}

// Argument 1: the night with its torches lit; 0: lighting mode 7, no lighting.
// The world frame alone, as the bare loop draws it: the name labels are off
// (BM_FrameOverlays measures the overlays).
void BM_ClientFrame(benchmark::State& state) {
    Scene* ready = ReadyScene(state);
    if (ready == nullptr) return;
    Scene& scene = *ready;
    GetPlayerState().lightingMode = state.range(0) != 0 ? 4 : 7;
    GetGameOptions().namesOn = 0;
    for (auto _ : state) {
        BeginFrame(scene.target);
        RenderWorld(scene.target, 0, 0);
        Finish(scene.target);
    }
    state.counters["pictures"] = double(LastFramePlan().world.size() + LastFramePlan().markers.size());
    state.counters["lights"] = double(LastFramePlan().lights.size());
    state.counters["overlays"] = double(LastFramePlan().overlays.size());
    GetPlayerState().lightingMode = 4;
    GetGameOptions() = GameOptions{};
}

// The same pictures as the last client frame drew, each its own sprite.
void BM_BareSpriteLoop(benchmark::State& state) {
    Scene* ready = ReadyScene(state);
    if (ready == nullptr) return;
    Scene& scene = *ready;
    BeginFrame(scene.target);
    RenderWorld(scene.target, 0, 0);
    std::vector<sf::Sprite> sprites;
    ForEachPicture([&](const SpriteCommand& c) {
        sf::Sprite sprite(GetSheetTexture(c.sheet), sf::IntRect(c.source.left, c.source.top, c.source.width, c.source.height));
        sprite.setPosition(float(c.x), float(c.y));
        sprites.push_back(sprite);
    });
    for (auto _ : state) {
        BeginFrame(scene.target);
        for (const sf::Sprite& sprite : sprites) scene.target.draw(sprite);
        Finish(scene.target);
    }
    state.counters["pictures"] = double(sprites.size());
}

// The same quads in one vertex array, all from one sheet: the least the
// graphics library can be asked to do for this many pictures.
void BM_OneVertexArray(benchmark::State& state) {
    Scene* ready = ReadyScene(state);
    if (ready == nullptr) return;
    Scene& scene = *ready;
    BeginFrame(scene.target);
    RenderWorld(scene.target, 0, 0);
    sf::VertexArray quads(sf::Quads);
    ForEachPicture([&](const SpriteCommand& c) { AppendPicture(quads, c); });
    const sf::Texture& sheet = GetSheetTexture(SHEET_5150);
    for (auto _ : state) {
        BeginFrame(scene.target);
        scene.target.draw(quads, sf::RenderStates(&sheet));
        Finish(scene.target);
    }
    state.counters["pictures"] = double(quads.getVertexCount() / 4);
}

void BM_BuildFramePlan(benchmark::State& state) {
    if (ReadyScene(state) == nullptr) return;
    FramePlan plan;
    FrameRenderState frame;
    uint64_t now = 1000;
    for (auto _ : state) {
        BuildWorldFrame(plan, frame, 0, 0, now += 16);
        benchmark::DoNotOptimize(plan.world.data());
    }
    state.counters["pictures"] = double(plan.world.size());
}

// The overlays of a busy frame: all 25 effect slots running (every kind of
// effect drawing), every creature labelled and carrying a health bar, a
// speech bubble over every tenth, and eight message lines; or none of it.
void SetOverlays(bool on) {
    static const uint8_t kTypes[] = {92, 174, 91, 94, 95, 98, 149, 187, 99, 142, 143, 144, 100,
                                     145, 90, 96, 97, 146, 101, 124, 128, 133, 139, 140, 113};
    InitEffects();
    ActiveEffectTable& slots = GetActiveEffects();
    for (int k = 0; k < kEffectSlotCount; ++k) {
        const uint8_t cell = uint8_t(20 + 9 * k);
        slots[size_t(k)] = on ? ActiveEffect{uint16_t(100 + k), kTypes[k], uint8_t(cell + 3), cell, true} : ActiveEffect{};
    }
    GameOptions& options = GetGameOptions();
    options.namesOn = on ? 1 : 0;
    VisibleCellTable& cells = GetVisibleCells();
    ClearSpeechBubbles();
    for (int i = 0; i < kScreenCellCount; ++i) {
        const auto cell = size_t(i);
        cells.creatureId[cell] = uint16_t(i + 1);
        cells.creatureKey[cell] = uint64_t(i + 1);
        cells.hp[cell] = on ? 40 : 0;
        SetObjectName(ObjectKey{uint16_t(i + 1), uint64_t(i + 1)}, "Walker " + std::to_string(i), false);
        if (on && i % 10 == 0) ShowSpeech(uint16_t(i + 1), 3, "A few words over the head");
    }
    GetMessageLines() = MessageLines{};
    for (int i = 0; on && i < kMessageLineCount; ++i) PushMessageLine("A message line at the foot of the game area", i == 7, true, 0);
}

// A one-shot that played to its end starts again in the next frame, so that
// every slot stays busy (the bubbles last the run's 8 s).
void KeepEffectsBusy() {
    for (int k = 0; k < kEffectAnimationSlots; ++k)
        if (GetEffectSlot(k).finished) SetEffectSlot(k, 0, 0);
}

// The scene with the fonts loaded, or nullptr (and the benchmark marked skipped).
Scene* ReadySceneWithFonts(benchmark::State& state) {
    Scene* ready = ReadyScene(state);
    if (ready == nullptr) return nullptr;
    static const bool fonts = LoadFonts();
    if (fonts) return ready;
    state.SkipWithError("the fonts of drevin-assets did not load");
    return nullptr;
}

// Argument 1: the frame with its overlays; 0: the same frame without them.
// The ratio of the two is the overlays' cost.
void BM_FrameOverlays(benchmark::State& state) {
    Scene* ready = ReadySceneWithFonts(state);
    if (ready == nullptr) return;
    Scene& scene = *ready;
    const bool on = state.range(0) != 0;
    SetOverlays(on);
    for (auto _ : state) {
        KeepEffectsBusy();
        BeginFrame(scene.target);
        RenderWorld(scene.target, 0, 0);
        Finish(scene.target);
    }
    state.counters["overlays"] = double(LastFramePlan().overlays.size());
    state.counters["effect shapes"] = double(LastFramePlan().effectShapes.shapes.size());
    SetOverlays(false);
    GetGameOptions() = GameOptions{};
}

// The ratios of the client's frames to one vertex array of the same
// pictures, each measured in the same round as its reference, so that the
// machine's other work moves both alike: per round, the median time of a
// few frames of each kind, one kind after the other; per repetition, the
// median ratio over the rounds. The frames: lights off (lighting mode 7),
// lit (the night with its torches) and the night frame with every effect
// and overlay, each a world that moves from frame to frame; and the night
// standing still, whose torches flicker over the world layers kept.
template <typename Draw>
double MedianFrameMs(sf::RenderTexture& target, Draw draw, int frames) {
    std::vector<double> times;
    for (int i = 0; i < frames + 2; ++i) {
        const auto start = std::chrono::steady_clock::now();
        BeginFrame(target);
        draw();
        Finish(target);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (i >= 2) times.push_back(ms);  // the first two warm the caches
    }
    return MedianOf(times);
}

// A step offset of 0 or 1 unit, the other of the last call: each frame's
// world differs from the one before, as when the player walks, so that no
// frame is lit from the world layers of the frame before.
int32_t Sway() {
    static int32_t offset = 0;
    offset = 1 - offset;
    return offset;
}

void BM_FrameRatios(benchmark::State& state) {
    Scene* ready = ReadySceneWithFonts(state);
    if (ready == nullptr) return;
    Scene& scene = *ready;
    sf::RenderTexture& target = scene.target;
    constexpr int kRounds = 7;
    constexpr int kFrames = 9;
    std::vector<double> off, lit, relit, overlays, vertexMs;
    for (auto _ : state) {
        off.clear();
        lit.clear();
        relit.clear();
        overlays.clear();
        vertexMs.clear();
        for (int round = 0; round < kRounds; ++round) {
            SetOverlays(false);
            GetGameOptions().namesOn = 0;
            GetPlayerState().lightingMode = 7;
            const double offMs = MedianFrameMs(target, [&] { RenderWorld(target, Sway(), 0); }, kFrames);
            // The pictures of the frame without lighting, as one vertex array.
            sf::VertexArray quads(sf::Quads);
            ForEachPicture([&](const SpriteCommand& c) { AppendPicture(quads, c); });
            const sf::Texture& sheet = GetSheetTexture(SHEET_5150);
            const double arrayMs =
                MedianFrameMs(target, [&] { target.draw(quads, sf::RenderStates(&sheet)); }, kFrames);
            GetPlayerState().lightingMode = 4;
            const double litMs = MedianFrameMs(target, [&] { RenderWorld(target, Sway(), 0); }, kFrames);
            // The same night standing still: the torches flicker over the
            // world layers of the frame before.
            const double relitMs = MedianFrameMs(target, [&] { RenderWorld(target, 0, 0); }, kFrames);
            SetOverlays(true);
            const double overlayMs = MedianFrameMs(
                target,
                [&] {
                    KeepEffectsBusy();
                    RenderWorld(target, Sway(), 0);
                },
                kFrames);
            off.push_back(offMs / arrayMs);
            lit.push_back(litMs / arrayMs);
            relit.push_back(relitMs / arrayMs);
            overlays.push_back(overlayMs / arrayMs);
            vertexMs.push_back(arrayMs);
        }
        state.SetIterationTime(MedianOf(vertexMs) / 1000.0);
    }
    SetOverlays(false);
    GetGameOptions() = GameOptions{};
    GetPlayerState().lightingMode = 4;
    state.counters["vertex_array_ms"] = MedianOf(vertexMs);
    state.counters["lights_off_ratio"] = MedianOf(off);
    state.counters["lit_ratio"] = MedianOf(lit);
    state.counters["relit_ratio"] = MedianOf(relit);
    state.counters["overlays_ratio"] = MedianOf(overlays);
}

}  // namespace

BENCHMARK(BM_FrameRatios)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameOverlays)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_ClientFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_BareSpriteLoop)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_OneVertexArray)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_BuildFramePlan)->Unit(benchmark::kMicrosecond);
