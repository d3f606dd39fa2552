#pragma once
// The fixture of the information windows' content tests: the game state
// empty, the session tables and every picture table built as at start-up
// (for a moons sheet of 512 x 640 pixels), so that the builders' pictures
// have their rectangles. No display is needed.
#include <gtest/gtest.h>

#include "data/graphics_tables.h"
#include "support/window_content_reading.h"
#include "support/world_state_fixture.h"

inline constexpr uint32_t kTestMoonsWidth = 512;
inline constexpr uint32_t kTestMoonsHeight = 640;

class InfoWindowTest : public WorldStateTest {
protected:
    void SetUp() override {
        WorldStateTest::SetUp();
        InitPictureTables(0, kTestMoonsWidth, kTestMoonsHeight);
    }
};
