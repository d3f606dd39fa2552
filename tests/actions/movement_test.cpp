// The walking rules on their own: what a press on the game area sends, and
// what the held button's repeat sends and when, by path movement, Control,
// the pointer's direction and cell, and the two walk deadlines.
#include "actions/movement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/screen_geometry.h"
#include "platform/key_codes.h"
#include "shell/base/key_state.h"
#include "state/game_options.h"
#include "state/game_state.h"
#include "state/walk_timers.h"
#include "support/built_events.h"
#include "support/seam_guard.h"
#include "support/world_state_fixture.h"

namespace {
// Each walking case runs through `Walk`, which sets the two deadlines, calls the rule under test
// and compares what was sent and both deadlines afterwards. `SetUp` replaces the two senders with
// lambdas that append a line here, so nothing leaves the test. The list is at namespace scope
// because those lambdas capture nothing. Keys, options and timers are shared global state, so they
// are set anew for each case and put back in `TearDown`.
std::vector<std::string> g_sent;

// The held-button waits count from this moment: 1149 is still one short of the 150 ms a step
// waits, and 1350 is exactly the 350 ms a path walk waits.
constexpr uint64_t kPressedAt = 1000;
constexpr int32_t kRight = 6;  // the direction code of a pointer right of the player

// The pointer of a case: its direction, and the cell one row on, the
// player's own cell or none.
enum class CellOf { kNext, kOwn, kNone };
struct Pointer {
    int32_t direction;
    CellOf cell;
};

// `next` is passed in because the neighbouring cell is only found in `SetUp`, after the geometry
// exists, while the case tables name cells symbolically. -1 stands for a pointer on no cell.
int32_t CellFor(CellOf cell, int32_t next) {
    switch (cell) {
        case CellOf::kNext: return next;
        case CellOf::kOwn: return kPlayerScreenCell;
        case CellOf::kNone: return -1;
    }
    return -1;
}

// One walk: with the options, Control held (a press: turnOnly), the pointer
// and the deadlines before it, what is sent and the deadlines after it.
struct WalkCase {
    const char* name;
    bool pathMovement;
    bool control;
    Pointer pointer;
    uint64_t now;
    WalkRepeatTimers before;
    std::vector<std::string> sent;
    // Both deadlines are compared, not just the one the walk uses, so a case also fails when a
    // step moves the path deadline or the reverse.
    WalkRepeatTimers after;
};

class Movement : public WorldStateTest {
protected:
    void SetUp() override {
        WorldStateTest::SetUp();
        // The geometry has to exist before `FindScreenCell` below can look up a cell.
        InitScreenCellGeometry();
        // Saved before any case changes `pathMovement`, so that `TearDown` can put the options
        // back.
        options_ = GetGameOptions();
        ClearKeyStates();
        g_sent.clear();
        GetWalkRepeatTimers() = WalkRepeatTimers{};
        GetPlayerState().row = 1000;
        GetPlayerState().col = 2000;
        // Returning true tells the walking rule that the action went out. The second argument is
        // ignored, so these tests say nothing about it.
        GetMovementSeams().sendAction = [](uint8_t code, bool) {
            g_sent.push_back("action " + std::to_string(code));
            return true;
        };
        GetMovementSeams().sendWalkTo = [](int32_t row, int32_t col) {
            g_sent.push_back("walkTo " + std::to_string(row) + "," + std::to_string(col));
            return true;
        };
        // One row further on the map than the player's own cell.
        cell_ = FindScreenCell(ScreenCellRowOffset(kPlayerScreenCell) + 1, ScreenCellColOffset(kPlayerScreenCell));
        // A failed lookup stops the test before its body runs. Otherwise -1 would pass for `kNext`
        // and look just like the `kNone` pointer.
        ASSERT_GE(cell_, 0);
    }
    void TearDown() override {
        GetGameOptions() = options_;
        ClearKeyStates();
        GetWalkRepeatTimers() = WalkRepeatTimers{};
        WorldStateTest::TearDown();
    }

    // The options and the keys as a case gives them.
    static void Set(bool pathMovement, bool control) {
        GetGameOptions().pathMovement = pathMovement ? 1 : 0;
        // Cleared first, so that Control held in an earlier case does not turn a later step into a
        // turn.
        ClearKeyStates();
        if (control) TrackKeyEvent(KeyPressEvent(kKeyLControl));
    }

    // The case's walk from its deadlines, against what it sends and leaves.
    void Walk(const WalkCase& c, void (*run)(WalkPointer pointer, const WalkCase& c)) const {
        g_sent.clear();
        GetWalkRepeatTimers() = c.before;
        run(WalkPointer{c.pointer.direction, CellFor(c.pointer.cell, cell_)}, c);
        EXPECT_EQ(g_sent, c.sent);
        EXPECT_EQ(GetWalkRepeatTimers().nextStepMs, c.after.nextStepMs);
        EXPECT_EQ(GetWalkRepeatTimers().nextPathMs, c.after.nextPathMs);
    }

    int32_t cell_ = -1;

private:
    GameOptions options_;
    // Built with the fixture, before `SetUp` replaces the senders, and destroyed only after
    // `TearDown`.
    SeamGuard<MovementSeams> seams_{GetMovementSeams()};
};

// The player stands at row 1000, column 2000, and the own cell adds 13 to each. The cell one row
// on therefore gives 1014 and the same column 2013.
const std::string kWalkToNext = "walkTo 1014,2013";
const std::string kWalkToOwn = "walkTo 1013,2013";

TEST_F(Movement, APressTurnsWalksThePathOrStepsAndStartsItsDeadline) {
    // A press acts at once and sets only its own deadline, 50 ms on: 1000 becomes 1050. When
    // nothing is sent, both deadlines stay 0.
    const WalkCase cases[] = {
        {"a step", false, false, {kRight, CellOf::kNext}, kPressedAt, {}, {"action 6"}, {1050, 0}},
        {"a turn", false, true, {kRight, CellOf::kNext}, kPressedAt, {}, {"action 68"}, {1050, 0}},
        {"a turn with path movement on", true, true, {kRight, CellOf::kNext}, kPressedAt, {}, {"action 68"},
         {1050, 0}},
        {"a path walk", true, false, {kRight, CellOf::kNext}, kPressedAt, {}, {kWalkToNext}, {0, 1050}},
        {"a path walk off every cell", true, false, {kRight, CellOf::kNone}, kPressedAt, {}, {}, {0, 0}},
        {"no direction: not even the path walk", true, false, {0, CellOf::kOwn}, kPressedAt, {}, {}, {0, 0}},
        {"no direction: no step", false, false, {0, CellOf::kOwn}, kPressedAt, {}, {}, {0, 0}},
    };
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Control stays up here even for the turns, so a turn can only come from the `turnOnly`
        // argument that the lambda passes from the case.
        Set(c.pathMovement, false);
        Walk(c, [](WalkPointer pointer, const WalkCase& k) { WalkTowards(pointer, k.control, k.now); });
    }
}

TEST_F(Movement, AHeldButtonRepeatsAfterItsWaitOnItsOwnDeadline) {
    // The wait and the deadline must both have passed, and reaching the exact millisecond is
    // enough. At 1150 a step goes and the next is due at 1200; at 1180 a deadline of 1181 still
    // holds it back.
    const WalkCase cases[] = {
        {"a step waits 150 ms after the press", false, false, {kRight, CellOf::kNext}, 1149, {0, 0}, {}, {0, 0}},
        {"then steps", false, false, {kRight, CellOf::kNext}, 1150, {0, 0}, {"action 6"}, {1200, 0}},
        {"a step waits for the step deadline", false, false, {kRight, CellOf::kNext}, 1180, {1181, 0}, {}, {1181, 0}},
        {"the path deadline holds no step", false, false, {kRight, CellOf::kNext}, 1180, {0, 5000}, {"action 6"},
         {1230, 5000}},
        {"no direction: nothing sent, yet the 50 ms taken", false, false, {0, CellOf::kOwn}, 1150, {0, 0}, {},
         {1200, 0}},
        {"Control turns", false, true, {kRight, CellOf::kNext}, 1150, {0, 0}, {"action 68"}, {1200, 0}},
        {"a path walk waits 350 ms after the press", true, false, {kRight, CellOf::kNext}, 1349, {0, 0}, {}, {0, 0}},
        {"then walks to the cell", true, false, {kRight, CellOf::kNext}, 1350, {0, 0}, {kWalkToNext}, {0, 1400}},
        {"a path walk waits for the path deadline", true, false, {kRight, CellOf::kNext}, 1350, {0, 1351}, {},
         {0, 1351}},
        {"the step deadline holds no path walk", true, false, {kRight, CellOf::kNext}, 1350, {5000, 0},
         {kWalkToNext}, {5000, 1400}},
        {"a path walk needs only the cell", true, false, {0, CellOf::kOwn}, 1350, {0, 0}, {kWalkToOwn}, {0, 1400}},
        {"a path walk off every cell takes no time", true, false, {kRight, CellOf::kNone}, 1350, {0, 0}, {}, {0, 0}},
        {"Control turns after 150 ms on the step deadline", true, true, {kRight, CellOf::kNext}, 1150, {0, 5000},
         {"action 68"}, {1200, 5000}},
        {"a turn with path movement on waits for the step deadline", true, true, {kRight, CellOf::kNext}, 1150,
         {1151, 0}, {}, {1151, 0}},
    };
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Unlike the press, `RepeatHeldWalk` gets no turn argument, so Control has to be down in
        // the key state.
        Set(c.pathMovement, c.control);
        Walk(c, [](WalkPointer pointer, const WalkCase& k) { RepeatHeldWalk(pointer, kPressedAt, k.now); });
    }
}

TEST(KeypadCodes, EachDirectionKeyStepsAndTurnsByItsTable) {
    struct Case {
        int32_t keypad;
        int32_t step;
        int32_t turn;
    };
    // The turn code is not simply the step code plus 61. That fits six directions, but step 6
    // turns with 68 and step 7 with 67, so both columns are spelled out. Keys 5 and 0 have no
    // direction and give 0.
    for (const Case c : {Case{7, 1, 62}, Case{8, 5, 66}, Case{9, 4, 65}, Case{4, 7, 67}, Case{6, 6, 68},
                         Case{1, 3, 64}, Case{2, 8, 69}, Case{3, 2, 63}, Case{5, 0, 0}, Case{0, 0, 0}}) {
        EXPECT_EQ(NumpadStepCode(kKeyNumpad0 + c.keypad), c.step) << c.keypad;
        EXPECT_EQ(NumpadTurnCode(kKeyNumpad0 + c.keypad), c.turn) << c.keypad;
    }
    EXPECT_EQ(NumpadStepCode(kKeyEnter), 0);
    EXPECT_EQ(NumpadTurnCode(kKeyEnter), 0);
}

}  // namespace
