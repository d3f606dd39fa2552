#include "shell/frame_loop.h"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <chrono>
#include <thread>

#include "audio/music.h"
#include "audio/playback_device.h"
#include "audio/sound_effects.h"
#include "net/handlers/dispatcher.h"
#include "platform/main_window.h"
#include "platform/sfml_events.h"
#include "platform/window_event.h"
#include "shell/base/clock.h"
#include "shell/base/key_state.h"
#include "shell/base/screen_mode.h"
#include "shell/login/character_creation_screen.h"
#include "shell/login/login_screen.h"
#include "shell/login/login_screen_picture.h"
#include "shell/logs/chat_log.h"
#include "shell/quit_signals.h"
#include "shell/screen_setup.h"
#include "shell/settings/settings.h"
#include "shell/shutdown.h"
#include "state/session_reset.h"
#include "state/settings_in_force.h"
#include "ui/screen/game_screen.h"
#include "ui/screen/quit_dialog.h"
#include "world/step_scroll.h"
#include "world/texture_sheets.h"

namespace {
constexpr unsigned kFrameRateLimit = 60;
constexpr int32_t kFallbackLoginSize = 512;

bool IsKnownMode(uint8_t mode) { return mode >= kScreenLogin && mode <= kScreenCharacterCreation; }

void ApplyCursor(FrameState& state, bool shown) {
    state.cursorShown = shown;
    state.window->setMouseCursorVisible(shown);
}

void ApplyCursorRule(FrameState& state) {
    const bool shown = CursorShown(GetScreenMode(), state.lastFocus);
    // Only a change goes to the window system, not one call per frame.
    if (shown != state.cursorShown) ApplyCursor(state, shown);
}

void EnterGameScreenWithSettings(sf::RenderWindow& window) {
    EnterGameScreen(window);
    // The saved window positions and open flags go onto the fresh layout.
    ApplySettingsToGameWindows();
}

bool HandlePendingEvents(FrameState& state) {
    WindowEvent event;
    while (PollWindowEvent(*state.window, event))
        if (!HandleWindowEvent(state, event)) return false;
    return true;
}

bool FocusAndDraw(FrameState& state) {
    RefreshFocus(state);
    DrawIfChanged(state);
    return true;
}

uint64_t SteadyMicroseconds() {
    static const auto origin = std::chrono::steady_clock::now();
    return static_cast<uint64_t>(
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - origin).count());
}

void SleepMicroseconds(uint64_t microseconds) { std::this_thread::sleep_for(std::chrono::microseconds(microseconds)); }

// A signal asked for the end: the shutdown that Quit leads to, before
// anything else of the frame.
bool QuitOnSignal(FrameState& state) {
    if (!IsQuitSignalled()) return true;
    RunShutdownList(state);
    state.window->close();
    return false;
}

const std::array<FrameStep, 12> kFrameSteps = {{
    {"QuitOnSignal", QuitOnSignal},
    {"UpdateSoundEffects", [](FrameState&) { UpdateSoundEffects(); return true; }},
    {"UpdateMusic", [](FrameState&) { UpdateMusic(); return true; }},
    {"FollowPlaybackDevice", [](FrameState&) { FollowPlaybackDevice(); return true; }},
    // What a message writes may show on the screen.
    {"nw_ProcessIncomingMessages", [](FrameState& state) {
         if (nw_ProcessIncomingMessages()) state.pictureStale = true;
         return true;
     }},
    {"EndStepScroll", [](FrameState&) { EndStepScrollIfDue(NowMs()); return true; }},
    // After the messages, so that a mode a message set is set up this frame.
    {"SetUpScreen", [](FrameState& state) { SetUpScreenIfChanged(state); return true; }},
    {"AutosaveSettingsTick", [](FrameState&) { AutosaveSettingsTick(); return true; }},
    {"ChatLogFlushTick", [](FrameState&) { ChatLogFlushTick(); return true; }},
    // One sheet's texture a frame until every loaded sheet is one.
    {"UploadTextureSheet", [](FrameState&) { UploadNextTextureSheet(); return true; }},
    {"HandleEvents", HandlePendingEvents},
    {"FocusAndDraw", FocusAndDraw},
}};

FrameLoopSeams g_seams = {
    {{
        {nullptr, nullptr, nullptr, nullptr},
        {EnterLoginScreen, LoginScreenEvents, DrawLoginScreen, [](sf::RenderWindow&) { return UpdateLoginScreen(); }},
        {EnterGameScreenWithSettings, GameScreenEvents, DrawGameScreen, UpdateGameScreen},
        {EnterCharacterCreationScreen, HandleCharacterCreationEvent, DrawCharacterCreationScreen,
         [](sf::RenderWindow&) { return UpdateCharacterCreationScreen(); }},
    }},
    FrameSteps,
    ShutdownSteps,
    ResetSession,
    SetWindowFocused,
    mw_OpenMainWindow,
    SteadyMicroseconds,
    SleepMicroseconds,
};
}  // namespace

std::span<const FrameStep> FrameSteps() { return kFrameSteps; }
FrameLoopSeams& GetFrameLoopSeams() { return g_seams; }

void LoginWindowSize(uint32_t textureWidth, uint32_t textureHeight, int32_t& width, int32_t& height) {
    if (textureWidth == 0 || textureHeight == 0) {
        width = kFallbackLoginSize;
        height = kFallbackLoginSize;
        return;
    }
    width = static_cast<int32_t>(textureWidth);
    height = static_cast<int32_t>(textureHeight);
}

void RunShutdownList(FrameState& state) { RunShutdownOnce(state.shutdownDone, g_seams.shutdownSteps()); }

void RefreshFocus(FrameState& state) {
    const bool focused = state.window->hasFocus();
    if (focused != state.lastFocus) {
        g_seams.setWindowFocused(focused);
        state.lastFocus = focused;
        state.pictureStale = true;
    }
    ApplyCursorRule(state);
}

void DrawIfChanged(FrameState& state) {
    const uint8_t mode = GetScreenMode();
    const ScreenFunctions* screen = IsKnownMode(mode) ? &g_seams.screens[mode] : nullptr;
    // Every frame, whether it draws or not: the update runs the screen's timers.
    const bool changed = screen != nullptr && (screen->update == nullptr || screen->update(*state.window));
    const uint64_t now = g_seams.nowMicroseconds();
    if (screen != nullptr && (changed || state.pictureStale || now - state.lastDrawUs >= kRepaintIntervalUs)) {
        screen->draw(*state.window);
        state.pictureStale = false;
        state.lastDrawUs = now;
    } else {
        // Without a display the window's frame-rate limit does not wait: the
        // rest of the frame's time is waited here.
        const uint64_t due = state.frameEndUs + kFrameIntervalUs;
        if (now < due) g_seams.sleepMicroseconds(due - now);
    }
    state.frameEndUs = g_seams.nowMicroseconds();
}

void SetUpScreenIfChanged(FrameState& state) {
    const uint8_t mode = GetScreenMode();
    if (mode == state.lastSetupMode) return;
    ClearKeyStates();
    const DesktopSize desktop = mw_GetDesktopSize();
    const ScreenSetup setup = ComputeScreenSetup(mode, desktop.width, desktop.height, state.loginWidth,
                                                 state.loginHeight, state.lastFocus);
    state.pictureStale = true;
    if (setup.known) {
        if (setup.resetSessionFirst) g_seams.resetSession();
        ApplyCursor(state, setup.cursorShown);
        state.window->setSize(sf::Vector2u(static_cast<unsigned>(setup.width), static_cast<unsigned>(setup.height)));
        state.window->setPosition(sf::Vector2i(setup.x, setup.y));
        g_seams.screens[mode].enter(*state.window);
    }
    // A mode set during the set-up itself starts no second set-up.
    state.lastSetupMode = GetScreenMode();
}

bool HandleWindowEvent(FrameState& state, const WindowEvent& event) {
    sf::RenderWindow& window = *state.window;
    // What the screen shows may follow any event (a key, the pointer, a
    // resize, the focus).
    state.pictureStale = true;
    if (event.kind == WindowEventKind::Closed) {
        const uint8_t mode = GetScreenMode();
        if (IsQuitConfirmed() || mode == kScreenLogin || mode == kScreenCharacterCreation) {
            RunShutdownList(state);
            window.close();
            return false;
        }
        // The game screen asks first; the window stays open.
        OpenQuitDialogOverGameScreen();
        return true;
    }
    // The key-down table is current before any handler sees the event.
    TrackKeyEvent(event);
    if (event.kind == WindowEventKind::FocusLost || event.kind == WindowEventKind::FocusGained) RefreshFocus(state);
    const uint8_t mode = GetScreenMode();
    if (IsKnownMode(mode)) g_seams.screens[mode].events(window, event);
    return window.isOpen();
}

void RunFrame(FrameState& state) {
    for (const FrameStep& step : g_seams.frameSteps())
        if (!step.run(state)) return;
}

bool RunMainWindowWith(FrameState& state) {
    if (state.window == nullptr) state.window = &mw_GetWindow();
    sf::RenderWindow& window = *state.window;

    ResetQuitDialog();
    const sf::Vector2u background = GetLoginBackgroundTexture().getSize();
    LoginWindowSize(background.x, background.y, state.loginWidth, state.loginHeight);
    SetScreenMode(kScreenLogin);
    state.shutdownDone = false;
    if (!g_seams.openWindow(static_cast<uint32_t>(state.loginWidth), static_cast<uint32_t>(state.loginHeight))) {
        RunShutdownList(state);
        return false;
    }
    g_seams.screens[kScreenLogin].enter(window);
    window.requestFocus();
    window.setVerticalSyncEnabled(false);
    window.setFramerateLimit(kFrameRateLimit);

    // Start-up counted as focused; the window's own answer replaces that,
    // read twice because a focus request may land in between.
    bool focused = window.hasFocus();
    g_seams.setWindowFocused(focused);
    const bool again = window.hasFocus();
    if (again != focused) {
        g_seams.setWindowFocused(again);
        focused = again;
    }
    state.lastFocus = focused;
    ApplyCursor(state, CursorShown(GetScreenMode(), state.lastFocus));
    state.lastSetupMode = kScreenLogin;
    state.pictureStale = true;
    state.frameEndUs = g_seams.nowMicroseconds();

    while (window.isOpen()) RunFrame(state);
    RunShutdownList(state);
    return true;
}

bool RunMainWindow() {
    FrameState state;
    return RunMainWindowWith(state);
}
