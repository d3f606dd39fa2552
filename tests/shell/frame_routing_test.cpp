// The frame loop's set-up, event routing and shutdown rule over a real
// window, with recording screens and a recording shutdown list.
#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/key_codes.h"
#include "platform/main_window.h"
#include "platform/sfml_events.h"
#include "platform/window_event.h"
#include "net/inbox.h"
#include "net/network_message.h"
#include "shell/base/key_state.h"
#include "shell/base/screen_mode.h"
#include "shell/frame_loop.h"
#include "shell/login/character_creation_screen.h"
#include "shell/quit_signals.h"
#include "support/fixture_assets.h"
#include "support/pixel_region.h"
#include "support/seam_guard.h"
#include "support/temp_folder.h"
#include "support/wait_until.h"
#include "support/x_display_hold.h"
#include "ui/screen/game_screen.h"
#include "ui/screen/quit_dialog.h"
#include "world/texture_sheets.h"

namespace {
std::vector<std::string> g_log;
int g_shutdowns = 0;
// A mode a recording handler switches to while it handles an event.
int g_switchOnEvent[4] = {0, 0, 0, 0};

const char* KindName(const WindowEvent& e) {
    switch (e.kind) {
        case WindowEventKind::KeyPressed: return IsKeyDown(e.key) ? "key(held)" : "key(not held)";
        case WindowEventKind::Closed: return "closed";
        case WindowEventKind::MouseMoved: return "move";
        case WindowEventKind::FocusLost: return "focuslost";
        default: return "other";
    }
}

template <int Mode>
void RecordEnter(sf::RenderWindow&) {
    g_log.push_back("enter" + std::to_string(Mode));
}
template <int Mode>
void RecordEvent(sf::RenderWindow&, const WindowEvent& e) {
    g_log.push_back("event" + std::to_string(Mode) + ":" + KindName(e));
    if (g_switchOnEvent[Mode] != 0) SetScreenMode(static_cast<uint8_t>(g_switchOnEvent[Mode]));
}
template <int Mode>
void RecordDraw(sf::RenderWindow&) {
    g_log.push_back("draw" + std::to_string(Mode));
}
// The game screen's real routing (quit dialog first), recorded.
void GameEvents(sf::RenderWindow& window, const WindowEvent& e) {
    g_log.push_back(std::string("event2:") + KindName(e));
    GameScreenEvents(window, e);
}
// A handler that quits the way the menu bar's Quit does.
void QuitLikeTheMenu(sf::RenderWindow& window, const WindowEvent&) {
    g_log.push_back("menu quit");
    ConfirmQuit();
    window.close();
}

const NamedStep kShutdown[] = {{"count", [] { ++g_shutdowns; }}};
bool FailToOpen(uint32_t, uint32_t) { return false; }

WindowEvent Event(WindowEventKind kind, int32_t key = -1) {
    WindowEvent e;
    e.kind = kind;
    e.key = key;
    return e;
}

class FrameRoutingTest : public ::testing::Test {
   protected:
    void SetUp() override {
        if (!HoldXDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
        g_log.clear();
        g_shutdowns = 0;
        for (int& m : g_switchOnEvent) m = 0;
        calls_.screens = {{{nullptr, nullptr, nullptr},
                           {RecordEnter<1>, RecordEvent<1>, RecordDraw<1>},
                           {RecordEnter<2>, GameEvents, RecordDraw<2>},
                           {RecordEnter<3>, RecordEvent<3>, RecordDraw<3>}}};
        calls_.shutdownSteps = [] { return std::span<const NamedStep>(kShutdown); };
        calls_.resetSession = [] { g_log.push_back("reset"); };
        calls_.setWindowFocused = [](bool focused) { g_log.push_back(focused ? "focus:1" : "focus:0"); };
        ASSERT_TRUE(mw_OpenMainWindow(512, 512));
        state_.window = &mw_GetWindow();
        state_.loginWidth = 512;
        state_.loginHeight = 512;
        state_.lastSetupMode = kScreenLogin;
        state_.shutdownDone = false;
        SetScreenMode(kScreenLogin);
        ResetQuitDialog();
        ClearKeyStates();
    }
    void TearDown() override {
        if (mw_GetWindow().isOpen()) mw_GetWindow().close();
        ResetQuitDialog();
        ReleaseTextureSheets();
    }

    // The loop's seams for the test; the real table comes back when it ends.
    SeamGuard<FrameLoopSeams> seams_{GetFrameLoopSeams()};
    FrameLoopSeams& calls_ = GetFrameLoopSeams();
    FrameState state_;
};
}  // namespace

TEST_F(FrameRoutingTest, CloseOnLoginOrCreationQuitsAtOnceAndShutsDownOnce) {
    for (uint8_t mode : {kScreenLogin, kScreenCharacterCreation}) {
        if (!mw_GetWindow().isOpen()) {
            ASSERT_TRUE(mw_OpenMainWindow(512, 512));
        }
        g_shutdowns = 0;
        state_.shutdownDone = false;
        SetScreenMode(mode);
        EXPECT_FALSE(HandleWindowEvent(state_, Event(WindowEventKind::Closed)));
        EXPECT_FALSE(mw_GetWindow().isOpen());
        // After the loop the list is asked for again and does not run again.
        RunShutdownList(state_);
        EXPECT_EQ(g_shutdowns, 1) << int(mode);
    }
    // The close request itself never reaches a screen.
    EXPECT_TRUE(g_log.empty());
}

TEST_F(FrameRoutingTest, CloseOnTheGameScreenAsksFirst) {
    SetScreenMode(kScreenGame);
    EXPECT_TRUE(HandleWindowEvent(state_, Event(WindowEventKind::Closed)));
    EXPECT_TRUE(IsQuitDialogOpen());
    EXPECT_TRUE(HandleWindowEvent(state_, Event(WindowEventKind::Closed)));
    EXPECT_TRUE(IsQuitDialogOpen());
    EXPECT_TRUE(mw_GetWindow().isOpen());
    EXPECT_EQ(g_shutdowns, 0);

    // Escape hides the dialog; the next close shows it again.
    EXPECT_TRUE(HandleWindowEvent(state_, Event(WindowEventKind::KeyPressed, kKeyEscape)));
    EXPECT_FALSE(IsQuitDialogOpen());
    HandleWindowEvent(state_, Event(WindowEventKind::Closed));
    EXPECT_TRUE(IsQuitDialogOpen());

    // Enter in the dialog confirms and closes the window: the frame ends and
    // the shutdown list runs once after the loop.
    EXPECT_FALSE(HandleWindowEvent(state_, Event(WindowEventKind::KeyPressed, kKeyEnter)));
    EXPECT_TRUE(IsQuitConfirmed());
    EXPECT_FALSE(mw_GetWindow().isOpen());
    EXPECT_EQ(g_shutdowns, 0);
    RunShutdownList(state_);
    RunShutdownList(state_);
    EXPECT_EQ(g_shutdowns, 1);
}

TEST_F(FrameRoutingTest, ConfirmedQuitLetsCloseEndTheGameScreen) {
    SetScreenMode(kScreenGame);
    ConfirmQuit();
    EXPECT_FALSE(HandleWindowEvent(state_, Event(WindowEventKind::Closed)));
    EXPECT_FALSE(IsQuitDialogOpen());
    EXPECT_FALSE(mw_GetWindow().isOpen());
    EXPECT_EQ(g_shutdowns, 1);
}

TEST_F(FrameRoutingTest, MenuQuitClosesTheWindowAndTheLoopShutsDownOnce) {
    calls_.screens[kScreenGame].events = QuitLikeTheMenu;
    SetScreenMode(kScreenGame);
    EXPECT_FALSE(HandleWindowEvent(state_, Event(WindowEventKind::MouseMoved)));
    EXPECT_TRUE(IsQuitConfirmed());
    RunShutdownList(state_);
    EXPECT_EQ(g_shutdowns, 1);
}

TEST_F(FrameRoutingTest, ASignalEndsTheNextFrameWithTheShutdownOnTheLoginAndTheGameScreen) {
    for (uint8_t mode : {kScreenLogin, kScreenGame}) {
        SCOPED_TRACE(int(mode));
        if (!mw_GetWindow().isOpen()) {
            ASSERT_TRUE(mw_OpenMainWindow(512, 512));
        }
        g_shutdowns = 0;
        g_log.clear();
        state_.shutdownDone = false;
        SetScreenMode(mode);
        state_.lastSetupMode = mode;
        ASSERT_TRUE(StartQuitSignals());
        RunFrame(state_);
        ASSERT_TRUE(mw_GetWindow().isOpen());
        ASSERT_EQ(g_shutdowns, 0);

        ASSERT_EQ(kill(getpid(), SIGTERM), 0);
        ASSERT_TRUE(WaitUntil(IsQuitSignalled, 5000));
        g_log.clear();
        RunFrame(state_);
        // No quit dialog on the game screen: the shutdown runs, the window
        // closes and the frame ends before anything else of it.
        EXPECT_EQ(g_shutdowns, 1);
        EXPECT_FALSE(mw_GetWindow().isOpen());
        EXPECT_FALSE(IsQuitDialogOpen());
        EXPECT_TRUE(g_log.empty());
        RunShutdownList(state_);
        EXPECT_EQ(g_shutdowns, 1) << "after the loop it does not run again";
        StopQuitSignals();
    }
}

TEST_F(FrameRoutingTest, AWindowThatFailsToOpenShutsDownOnceAndReportsFailure) {
    mw_GetWindow().close();
    calls_.openWindow = FailToOpen;
    FrameState state;
    EXPECT_FALSE(RunMainWindowWith(state));
    EXPECT_EQ(g_shutdowns, 1);
    // No screen was entered or drawn.
    EXPECT_TRUE(g_log.empty());
}

TEST_F(FrameRoutingTest, EventsFollowTheModeAsItStandsAndKeysAreTrackedFirst) {
    g_switchOnEvent[kScreenLogin] = kScreenCharacterCreation;
    HandleWindowEvent(state_, Event(WindowEventKind::KeyPressed, kKeyA));
    HandleWindowEvent(state_, Event(WindowEventKind::MouseMoved));
    // Unknown modes drop the event.
    SetScreenMode(7);
    HandleWindowEvent(state_, Event(WindowEventKind::MouseMoved));
    EXPECT_EQ(g_log, (std::vector<std::string>{"event1:key(held)", "event3:move"}));
}

TEST_F(FrameRoutingTest, SetUpRunsOnceForAChangedModeInTableOrder) {
    TrackKeyEvent(Event(WindowEventKind::KeyPressed, kKeyLShift));
    SetUpScreenIfChanged(state_);  // unchanged: nothing happens
    EXPECT_TRUE(IsShiftDown());
    EXPECT_TRUE(g_log.empty());

    SetScreenMode(kScreenCharacterCreation);
    SetUpScreenIfChanged(state_);
    EXPECT_FALSE(IsShiftDown());
    EXPECT_EQ(mw_GetWindow().getSize(), sf::Vector2u(960, 644));
    EXPECT_TRUE(state_.cursorShown);

    SetScreenMode(kScreenLogin);
    SetUpScreenIfChanged(state_);
    EXPECT_EQ(mw_GetWindow().getSize(), sf::Vector2u(512, 512));

    SetScreenMode(kScreenGame);
    state_.lastFocus = true;
    SetUpScreenIfChanged(state_);
    const DesktopSize desktop = mw_GetDesktopSize();
    EXPECT_EQ(mw_GetWindow().getSize(),
              sf::Vector2u(static_cast<unsigned>(desktop.width), static_cast<unsigned>(desktop.height)));
    EXPECT_FALSE(state_.cursorShown);  // focused game screen: the game draws its own cursor
    SetUpScreenIfChanged(state_);

    // Only the entry into the login screen resets the session, before its enter.
    EXPECT_EQ(g_log, (std::vector<std::string>{"enter3", "reset", "enter1", "enter2"}));
    EXPECT_EQ(state_.lastSetupMode, kScreenGame);
}

TEST_F(FrameRoutingTest, AModeSetDuringSetUpStartsNoSecondSetUp) {
    calls_.screens[kScreenGame].enter = [](sf::RenderWindow&) {
        g_log.push_back("enter2");
        SetScreenMode(kScreenLogin);
    };
    SetScreenMode(kScreenGame);
    SetUpScreenIfChanged(state_);
    EXPECT_EQ(state_.lastSetupMode, kScreenLogin);
    SetUpScreenIfChanged(state_);
    EXPECT_EQ(g_log, (std::vector<std::string>{"enter2"}));

    // Other values only clear the keys and are remembered.
    TrackKeyEvent(Event(WindowEventKind::KeyPressed, kKeyZ));
    SetScreenMode(9);
    SetUpScreenIfChanged(state_);
    EXPECT_FALSE(IsKeyDown(kKeyZ));
    EXPECT_EQ(state_.lastSetupMode, 9);
    EXPECT_EQ(g_log.size(), 1u);
}

TEST_F(FrameRoutingTest, FrameStepsRunInTheirFixedOrder) {
    std::vector<std::string> names;
    for (const FrameStep& step : FrameSteps()) names.emplace_back(step.name);
    EXPECT_EQ(names, (std::vector<std::string>{"QuitOnSignal", "UpdateSoundEffects", "UpdateMusic", "FollowPlaybackDevice",
                                               "nw_ProcessIncomingMessages", "EndStepScroll", "SetUpScreen",
                                               "AutosaveSettingsTick", "ChatLogFlushTick", "UploadTextureSheet",
                                               "HandleEvents", "FocusAndDraw"}));
    // A real frame on the login screen draws it once.
    RunFrame(state_);
    EXPECT_EQ(g_log.back(), "draw1");
}

TEST_F(FrameRoutingTest, TheCreationScreenIsSetUpAtItsOwnSizeAndDrawsItsForm) {
    calls_.screens[kScreenCharacterCreation] = {EnterCharacterCreationScreen, HandleCharacterCreationEvent,
                                                DrawCharacterCreationScreen,
                                                [](sf::RenderWindow&) { return UpdateCharacterCreationScreen(); }};
    SetScreenMode(kScreenCharacterCreation);
    SetUpScreenIfChanged(state_);
    sf::RenderWindow& window = mw_GetWindow();
    ASSERT_EQ(window.getSize(), sf::Vector2u(960, 644));
    // Frames until the X server's resize notice has come back (bounded), and
    // two more, so that the new size has reached the window's framebuffer.
    bool resized = false;
    EXPECT_TRUE(WaitUntil(
        [&] {
            WindowEvent event;
            while (PollWindowEvent(window, event)) {
                resized = resized || (event.kind == WindowEventKind::Resized && event.width == 960);
                HandleWindowEvent(state_, event);
            }
            DrawCharacterCreationScreen(window);
            return resized;
        },
        5000));
    DrawCharacterCreationScreen(window);
    DrawCharacterCreationScreen(window);
    const sf::Image image = ReadWindowPixels(window);
    ASSERT_EQ(image.getSize(), sf::Vector2u(960, 644));
    // The 960 x 644 view fills the window: the background around the panel,
    // the panel, and the Create button off on the empty form.
    EXPECT_TRUE(RegionIs(image, {0, 0, 960, 20}, sf::Color(31, 25, 21)));
    EXPECT_TRUE(RegionIs(image, {30, 290, 400, 40}, sf::Color(50, 42, 35)));
    EXPECT_TRUE(RegionIs(image, {763, 597, 10, 6}, sf::Color(58, 52, 47)));
}

TEST_F(FrameRoutingTest, AModeSetByAServerMessageIsSetUpInTheSameFrame) {
    // The real frame with the message step replaced by an accepted login.
    static std::vector<FrameStep> steps;
    steps.clear();
    for (const FrameStep& step : FrameSteps()) {
        if (std::string(step.name) == "nw_ProcessIncomingMessages")
            steps.push_back({step.name, [](FrameState&) {
                                 g_log.push_back("login accepted");
                                 SetScreenMode(kScreenGame);
                                 return true;
                             }});
        else
            steps.push_back(step);
    }
    calls_.frameSteps = [] { return std::span<const FrameStep>(steps); };
    RunFrame(state_);
    ASSERT_GE(g_log.size(), 3u);
    EXPECT_EQ(g_log[0], "login accepted");
    EXPECT_EQ(g_log[1], "enter2");
    EXPECT_EQ(g_log.back(), "draw2");
    EXPECT_EQ(state_.lastSetupMode, kScreenGame);
    const DesktopSize desktop = mw_GetDesktopSize();
    EXPECT_EQ(mw_GetWindow().getSize(),
              sf::Vector2u(static_cast<unsigned>(desktop.width), static_cast<unsigned>(desktop.height)));
}

namespace {
uint64_t g_clockUs = 0;
std::vector<uint64_t> g_waits;
bool g_pictureChanged = false;

class IdleFrameTest : public FrameRoutingTest {
protected:
    void SetUp() override {
        FrameRoutingTest::SetUp();
        if (IsSkipped()) return;
        g_clockUs = 1'000'000;
        g_waits.clear();
        g_pictureChanged = false;
        calls_.nowMicroseconds = [] { return g_clockUs; };
        calls_.sleepMicroseconds = [](uint64_t us) {
            g_waits.push_back(us);
            g_clockUs += us;
        };
        calls_.screens[kScreenLogin].update = [](sf::RenderWindow&) { return g_pictureChanged; };
        state_.frameEndUs = g_clockUs;
    }
    // One frame's drawing step after 2 ms of the frame's other work; true
    // when it drew.
    bool Frame() {
        g_clockUs += 2000;
        const size_t drawn = Draws();
        DrawIfChanged(state_);
        return Draws() > drawn;
    }
    static size_t Draws() { return size_t(std::count(g_log.begin(), g_log.end(), "draw1")); }
};
}  // namespace

TEST_F(IdleFrameTest, AnUnchangedScreenIsNotDrawnAgainAndItsFramesKeepTheirPace) {
    EXPECT_TRUE(Frame());  // a new window: its first frame draws
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(Frame()) << i;
    // A frame that is not drawn waits out the rest of its sixtieth of a second.
    ASSERT_EQ(g_waits.size(), 10u);
    for (uint64_t wait : g_waits) EXPECT_EQ(wait, kFrameIntervalUs - 2000);

    struct Case {
        const char* name;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"the screen's own update saw a change", [] { g_pictureChanged = true; }},
        {"an event", [this] { HandleWindowEvent(state_, Event(WindowEventKind::MouseMoved)); }},
        {"a screen set-up", [this] {
             SetScreenMode(kScreenCharacterCreation);
             SetUpScreenIfChanged(state_);
             SetScreenMode(kScreenLogin);
             SetUpScreenIfChanged(state_);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        EXPECT_TRUE(Frame());
        g_pictureChanged = false;
        EXPECT_FALSE(Frame());
    }
}

TEST_F(IdleFrameTest, AServerMessageHandledInTheFrameDrawsIt) {
    ASSERT_TRUE(Frame());
    ASSERT_FALSE(Frame());
    const auto steps = FrameSteps();
    const auto messages = std::find_if(steps.begin(), steps.end(), [](const FrameStep& step) {
        return std::string(step.name) == "nw_ProcessIncomingMessages";
    });
    ASSERT_NE(messages, steps.end());
    messages->run(state_);  // nothing came
    EXPECT_FALSE(Frame());
    nw_PushIncomingMessage(NetworkMessage(0xFFFF));  // any message, even one without a handler
    messages->run(state_);
    EXPECT_TRUE(Frame());
    EXPECT_FALSE(Frame());
}

TEST_F(IdleFrameTest, AnUnchangedScreenIsStillDrawnTwiceASecond) {
    ASSERT_TRUE(Frame());
    const uint64_t drawnAt = g_clockUs;
    int frames = 0;
    while (!Frame()) ASSERT_LT(++frames, 100);
    // The first frame at least half a second after the last drawing draws.
    EXPECT_GE(g_clockUs - drawnAt, kRepaintIntervalUs);
    EXPECT_LT(g_clockUs - drawnAt, kRepaintIntervalUs + kFrameIntervalUs + 2000);
}

TEST_F(IdleFrameTest, AScreenWithoutAnUpdateIsDrawnEveryFrameWithoutWaiting) {
    SetScreenMode(kScreenGame);
    for (int i = 0; i < 5; ++i) {
        g_clockUs += 2000;
        DrawIfChanged(state_);
    }
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "draw2"), 5);
    EXPECT_TRUE(g_waits.empty());
}
