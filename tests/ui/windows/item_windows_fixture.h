#pragma once
// The game screen of the window tests with the requests recorded: a window
// is opened at a known place, its rows are built as its drawing would build
// them, and presses, moves and releases go through the game screen's routing
// as the player's mouse would send them. Modifier keys are held through the
// key-down table.
#include <string>
#include <vector>

#include "data/graphics_tables.h"
#include "data/layout_rects.h"
#include "platform/key_codes.h"
#include "support/request_recorder.h"
#include "support/window_content_reading.h"
#include "ui/screen/game_screen_fixture.h"

// One row of a table of clicks on a list window's rows: the left button
// pressed on one row and released on another (or the same), at x positions
// of their own, with a key held (-1 none); and what that started.
struct ClickCase {
    const char* what;
    int pressX, pressRow, releaseX, releaseRow;
    int32_t heldKey;
    std::vector<std::string> sent;
    int32_t promptKind;
    int32_t targetMode = kNoTargetMode;
};

// One row of a table of presses on a row whose list changes before the
// release, as a server message changes it: the press and the release on the
// same spot, with the records changed and the rows rebuilt (as the next
// drawing rebuilds them) in between; what the release started.
struct ChangedRowCase {
    const char* what;
    int x, row;
    void (*change)();
    std::vector<std::string> sent;
    int32_t targetMode = kNoTargetMode;
};

// Whether the row whose top lies at y is drawn held: a button of one of the
// held pictures of the button strip on it (left of beforeX), or a button
// tinted as held.
inline bool IsRowDrawnHeld(const WindowContent& content, float top, std::initializer_list<int32_t> heldCells,
                           float beforeX = 1e9f) {
    for (const ContentPicture& picture : PicturesOf(content)) {
        if (picture.y != top || picture.x >= beforeX) continue;
        if (picture.tint != sf::Color::White) return true;
        for (int32_t cell : heldCells)
            if (picture.source == ButtonStripRect(cell)) return true;
    }
    return false;
}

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
    // The next case of a table starts afresh: nothing recorded, the action
    // cooldown over, no key held, no question asked, no target mode; then
    // holds the case's key (-1 none).
    void NextCase(int32_t heldKey = -1) {
        recorder_.Clear();
        recorder_.AdvanceClock(1000);
        ClearKeyStates();
        GetPendingPrompt() = PendingPrompt{};
        SetTargetMode(kNoTargetMode);
        if (heldKey >= 0) Hold(heldKey);
    }

    // The case from a fresh start (NextCase), the rows' places given by
    // rowY: the requests, the question and the target mode it left.
    void RunClickCase(const ClickCase& c, int (*rowY)(int)) {
        NextCase(c.heldKey);
        Press(c.pressX, rowY(c.pressRow));
        Release(c.releaseX, rowY(c.releaseRow));
        EXPECT_EQ(Sent(), c.sent);
        EXPECT_EQ(GetPendingPrompt().kind, c.promptKind);
        EXPECT_EQ(GetTargetMode(), c.targetMode);
    }

    // The case from a fresh start (NextCase) with the rows built from the
    // records as they are: the requests and the target mode its release left.
    // With drawnHeld, the pressed row is drawn held before the release
    // exactly when its release acts.
    void RunChangedRowCase(const ChangedRowCase& c, int (*rowY)(int), void (*buildRows)(),
                           bool (*drawnHeld)(int row) = nullptr) {
        NextCase();
        buildRows();
        Press(c.x, rowY(c.row));
        c.change();
        buildRows();
        if (drawnHeld != nullptr) {
            EXPECT_EQ(drawnHeld(c.row), !c.sent.empty() || c.targetMode != kNoTargetMode)
                << "a row is drawn held exactly while its release would act";
        }
        Release(c.x, rowY(c.row));
        EXPECT_EQ(Sent(), c.sent);
        EXPECT_EQ(GetPendingPrompt().kind, kPromptNone);
        EXPECT_EQ(GetTargetMode(), c.targetMode);
    }

    RequestRecorder recorder_;
};
