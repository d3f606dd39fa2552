#pragma once
// The game screen of the window tests with the requests recorded: a window
// is opened at a known place, its rows are built as its drawing would build
// them, and presses, moves and releases go through the game screen's routing
// as the player's mouse would send them. Modifier keys are held through the
// key-down table.
#include <string>
#include <vector>

#include "../game_screen_fixture.h"
#include "data/graphics_tables.h"
#include "platform/key_codes.h"
#include "support/request_recorder.h"
#include "support/window_content_reading.h"

class ItemWindowTest : public GameScreenTest {
protected:
    void SetUp() override {
        GameScreenTest::SetUp();
        if (IsSkipped()) return;
        InitPictureTables(0, 0, 0);
        SetWorldStateReceived(true);
    }
    void TearDown() override {
        ClearKeyStates();
        GameScreenTest::TearDown();
    }

    void Hold(int32_t key) { TrackKeyEvent(KeyPressEvent(key)); }
    void Click(int x, int y) {
        Press(x, y);
        Release(x, y);
    }
    std::vector<std::string> Sent() const { return recorder_.Calls(); }

    RequestRecorder recorder_;
};
