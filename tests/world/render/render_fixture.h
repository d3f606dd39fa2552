// A world for the renderer's headless tests: the picture and item tables
// filled, an empty map, no creatures, the player's view origin at (500, 600),
// and the renderer's sounds recorded instead of played.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "data/graphics_tables.h"
#include "data/item_type.h"
#include "data/screen_geometry.h"
#include "data/tile_defs.h"
#include "shell/base/clock.h"
#include "state/game_state.h"
#include "state/lighting_schedule.h"
#include "state/window_families.h"
#include "support/seam_guard.h"
#include "support/temp_folder.h"
#include "support/window_open_recorder.h"
#include "support/world_state_fixture.h"
#include "world/render/frame_plan.h"
#include "world/render/lighting.h"
#include "world/render/map_layers.h"
#include "world/render/render_results.h"
#include "world/render/render_seams.h"
#include "world/render/render_world.h"
#include "world/shaders.h"
#include "world/world_grid.h"

namespace render_test {

inline std::vector<int32_t> g_soundsById;
inline std::vector<uint16_t> g_soundGroups;
inline int32_t g_randomAnswer = 2;

// A line spoken now shows in its bubble for 8 s.
inline int64_t SpokenNowExpiry() { return static_cast<int64_t>(NowMs()) + 8000; }

// Turns every shader off: LoadShaders in a folder that has none.
inline void ShadersOff() {
    TempWorkingFolder none;
    LoadShaders();
}

class RenderWorldTest : public WorldStateTest {
protected:
    void SetUp() override {
        WorldStateTest::SetUp();
        InitPictureTables(0, 512, 640);  // also the animation counters back to 0
        InitScreenCellGeometry();
        GetPlayerState().row = 500;
        GetPlayerState().col = 600;
        GetVisibleCells().stepDirection.fill(kStandingStill);
        ResetRenderResults();
        ResetLightFlicker();
        for (int w = 1; w < kWindowCount; ++w) SetWindowOpen(w, false);
        g_soundsById.clear();
        g_soundGroups.clear();
        g_randomAnswer = 2;
        GetRenderSeams().playSoundById = [](int32_t id) { g_soundsById.push_back(id); };
        GetRenderSeams().playSoundFromGroup = [](uint16_t group) { g_soundGroups.push_back(group); };
        GetRenderSeams().randomInRange = [](int32_t, int32_t) { return g_randomAnswer; };
    }

    static void SetWindowOpen(int id, bool open) { GetWindowFamily(WindowId(id)).setOpen(open); }
    static bool IsWindowOpen(int id) { return GetWindowFamily(WindowId(id)).isOpen(); }

    // The windows the renderer closes live above it: open flags stand in.
    WindowOpenRecorder windows_;
    // The world cell that screen cell `cell` shows.
    static void SetCellTile(int cell, uint16_t tile) {
        SetWorldTile(GetPlayerState().row + ScreenCellRowOffset(cell), GetPlayerState().col + ScreenCellColOffset(cell),
                     tile);
    }
    static void PutCreature(int cell, uint16_t drawType, uint16_t facing = 0, uint8_t step = kStandingStill,
                            uint8_t hp = 100) {
        VisibleCellTable& cells = GetVisibleCells();
        cells.drawType[static_cast<size_t>(cell)] = drawType;
        cells.kind[static_cast<size_t>(cell)] = drawType;
        cells.facing[static_cast<size_t>(cell)] = facing;
        cells.stepDirection[static_cast<size_t>(cell)] = step;
        cells.hpPercent[static_cast<size_t>(cell)] = hp;
    }
    const FramePlan& Build(int32_t offsetX = 0, int32_t offsetY = 0, uint64_t nowMs = 1000) {
        BuildWorldFrame(plan_, frame_, offsetX, offsetY, nowMs);
        return plan_;
    }
    // The commands of one cell in plan order.
    std::vector<SpriteCommand> CellCommands(int cell, SpritePart only = SpritePart::kTargetMarker,
                                            bool filter = false) const {
        std::vector<SpriteCommand> out;
        for (const SpriteCommand& c : plan_.world)
            if (c.cell == cell && (!filter || c.part == only)) out.push_back(c);
        return out;
    }

    FramePlan plan_;
    FrameRenderState frame_;
    SeamGuard<RenderSeams> seams_{GetRenderSeams()};
};

// The first id in [first, last] for which the test holds; -1 when none.
inline int FindId(int first, int last, const std::function<bool(int)>& test) {
    for (int id = first; id <= last; ++id)
        if (test(id)) return id;
    return -1;
}
inline int FindItem(const std::function<bool(const ItemType&)>& test) {
    return FindId(1, kItemTypeCount - 1, [&](int id) { return GetItemType(id).defined != 0 && test(GetItemType(id)); });
}
// A ground tile with a picture, an object standing on a floor.
inline int GroundTile() {
    return FindId(1, kTileDefCount - 1, [](int id) {
        const TileDef& d = GetTileDef(id);
        return d.isObject == 0 && d.width > 0 && d.water == 0;
    });
}
inline int ObjectTileOnFloor() {
    return FindId(1, kTileDefCount - 1, [](int id) {
        const TileDef& d = GetTileDef(id);
        return d.isObject != 0 && d.width > 0 && d.baseTile != 0 && !IsTreeTile(id) && !IsRockTile(id) &&
               OpenDoorTile(static_cast<uint16_t>(id)) == id;
    });
}

}  // namespace render_test
