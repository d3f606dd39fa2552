#pragma once
// The game-state fixture for tests that also read or stamp the world map:
// the world tiles start and end empty too.
#include "support/game_state_fixture.h"
#include "world/world_grid.h"

class WorldStateTest : public GameStateTest {
protected:
    void SetUp() override {
        GameStateTest::SetUp();
        ClearWorldTiles();
    }
    void TearDown() override {
        ClearWorldTiles();
        GameStateTest::TearDown();
    }
};
