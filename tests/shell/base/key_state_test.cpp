/*
 * Feeds made-up press, release and focus events to the key tracker and checks what the key and
 * modifier queries answer afterwards. The key states outlive a single test, so the fixture clears
 * them before and after each one.
 */
#include <gtest/gtest.h>

#include "platform/key_codes.h"
#include "platform/window_event.h"
#include "shell/base/key_state.h"

namespace {
WindowEvent Key(WindowEventKind kind, int32_t code) {
    WindowEvent event;
    event.kind = kind;
    event.key = code;
    return event;
}
WindowEvent Press(int32_t code) { return Key(WindowEventKind::KeyPressed, code); }
WindowEvent Release(int32_t code) { return Key(WindowEventKind::KeyReleased, code); }

class KeyStateTest : public ::testing::Test {
   protected:
    void SetUp() override { ClearKeyStates(); }
    void TearDown() override { ClearKeyStates(); }
};
}  // namespace

TEST_F(KeyStateTest, PressAndReleaseOverTheWholeTable) {
    for (int32_t code : {0, 25, 57, 100, 101, 145}) {
        TrackKeyEvent(Press(code));
        EXPECT_TRUE(IsKeyDown(code)) << code;
        TrackKeyEvent(Release(code));
        EXPECT_FALSE(IsKeyDown(code)) << code;
    }
}

TEST_F(KeyStateTest, CodesOutsideTheTableAreIgnored) {
    for (int32_t code : {-1, 146, 1000, -1000}) {
        TrackKeyEvent(Press(code));
        EXPECT_FALSE(IsKeyDown(code)) << code;
    }
    // An ignored code must not land on some other entry either, so the whole table is scanned for
    // a key left down.
    for (int32_t code = 0; code < kKeyDownTableSize; ++code) EXPECT_FALSE(IsKeyDown(code)) << code;
}

TEST_F(KeyStateTest, ModifiersAskEitherSide) {
    TrackKeyEvent(Press(kKeyLControl));
    // The right Control was not pressed; its release must leave the left one held, which one flag
    // shared by both sides would get wrong.
    TrackKeyEvent(Release(kKeyRControl));
    EXPECT_TRUE(IsControlDown());
    TrackKeyEvent(Press(kKeyRShift));
    EXPECT_TRUE(IsShiftDown());
    EXPECT_FALSE(IsAltDown());
    TrackKeyEvent(Press(kKeyRAlt));
    EXPECT_TRUE(IsAltDown());
    TrackKeyEvent(Release(kKeyLControl));
    EXPECT_FALSE(IsControlDown());
}

TEST_F(KeyStateTest, FocusLossAndClearReleaseEverything) {
    TrackKeyEvent(Press(kKeyLShift));
    TrackKeyEvent(Press(kKeyA));
    // Gaining the focus keeps held keys, while losing it drops them, since later releases go to
    // another window.
    WindowEvent gained;
    gained.kind = WindowEventKind::FocusGained;
    TrackKeyEvent(gained);
    EXPECT_TRUE(IsShiftDown());
    WindowEvent lost;
    lost.kind = WindowEventKind::FocusLost;
    TrackKeyEvent(lost);
    EXPECT_FALSE(IsShiftDown());
    EXPECT_FALSE(IsKeyDown(kKeyA));

    TrackKeyEvent(Press(kKeyNumpad9));
    ClearKeyStates();
    EXPECT_FALSE(IsKeyDown(kKeyNumpad9));
}
