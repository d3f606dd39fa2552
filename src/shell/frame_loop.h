#pragma once
// The main window's frame loop: the one driver of the client once start-up
// is done. Main thread only.
#include <array>
#include <cstdint>
#include <span>

#include "shell/step_list.h"

struct WindowEvent;
namespace sf {
class RenderWindow;
}

// The functions of one screen. Entering mode 2 also applies the settings
// record to the freshly laid-out windows.
struct ScreenFunctions {
    void (*enter)(sf::RenderWindow& window);
    void (*events)(sf::RenderWindow& window, const WindowEvent& event);
    void (*draw)(sf::RenderWindow& window);  // clears, draws and displays
    // The screen's work of every frame besides drawing (its timers, the
    // caret's blink); true when its picture has changed since the last
    // frame. Null for a screen that animates, which is drawn every frame.
    bool (*update)(sf::RenderWindow& window) = nullptr;
};

struct FrameState;

// One step of a frame; false ends the frame there (the window was closed).
struct FrameStep {
    const char* name;
    bool (*run)(FrameState& state);
};

// What the loop calls outward: the three screens, the frame steps, the
// shutdown list, the session reset, the focus flag and the window opener,
// the real ones by default; tests swap entries through SeamGuard.
struct FrameLoopSeams {
    std::array<ScreenFunctions, 4> screens;  // by screen mode 1 to 3; entry 0 unused
    std::span<const FrameStep> (*frameSteps)();
    std::span<const NamedStep> (*shutdownSteps)();
    void (*resetSession)();
    void (*setWindowFocused)(bool focused);
    // Opens the main window at a size; false when it did not open.
    bool (*openWindow)(uint32_t width, uint32_t height);
    // The clock and the wait that keep a frame that is not drawn to its
    // sixtieth of a second (a drawn one waits in the window's display).
    uint64_t (*nowMicroseconds)();
    void (*sleepMicroseconds)(uint64_t microseconds);
};
FrameLoopSeams& GetFrameLoopSeams();

// The steps of one frame in their order.
std::span<const FrameStep> FrameSteps();

// The loop's own run state (locals of RunMainWindow).
struct FrameState {
    sf::RenderWindow* window = nullptr;
    int32_t loginWidth = 0;   // the login background size, read once
    int32_t loginHeight = 0;
    uint8_t lastSetupMode = 0;
    bool lastFocus = false;
    bool cursorShown = true;
    bool shutdownDone = false;
    // Something the screen shows has changed outside its own update (an
    // event, the focus, a screen set-up, a server message): the next frame
    // draws.
    bool pictureStale = true;
    uint64_t lastDrawUs = 0;  // when the screen was last drawn
    uint64_t frameEndUs = 0;  // when the last frame ended
};

// A screen whose picture has not changed is drawn again after this long all
// the same, so that a window uncovered by another is soon repaired.
inline constexpr uint64_t kRepaintIntervalUs = 500'000;
inline constexpr uint64_t kFrameIntervalUs = 1'000'000 / 60;

// The size the window opens at: the login background's, or 512 x 512 when
// the background did not load (a window of size 0 cannot be created).
void LoginWindowSize(uint32_t textureWidth, uint32_t textureHeight, int32_t& width, int32_t& height);

// Creates the main window, runs the frame loop until the window is closed
// and runs the shutdown list once. False when the window did not open (the
// shutdown list has run then too).
bool RunMainWindow();
bool RunMainWindowWith(FrameState& state);

// One frame: the frame steps in order until one ends the frame.
void RunFrame(FrameState& state);
// The drawing half of the step FocusAndDraw: the screen's update, then its
// drawing when its picture has changed, something marked it stale or the
// repaint interval has passed; else the wait until the frame's time is up.
void DrawIfChanged(FrameState& state);

// The step SetUpScreen: sets the window up for a changed screen mode.
void SetUpScreenIfChanged(FrameState& state);
// One window event (of the step HandleEvents); false when the frame must end.
bool HandleWindowEvent(FrameState& state, const WindowEvent& event);
// Reads the window's focus; passes a change on and applies the cursor rule.
void RefreshFocus(FrameState& state);
void RunShutdownList(FrameState& state);
