#pragma once
// What the game screen's hotkeys and menu bar start outside the windows: the
// requests, the player actions, the settings save and the folder opener.
// Defaults to the real calls; tests swap entries through SeamGuard.
#include <cstdint>
#include <string>

struct GameScreenCalls {
    bool (*sendAction)(uint8_t code, bool forced);
    void (*pickUpItems)(bool getAll);
    void (*logout)();
    void (*saveSettings)();
    // Shows a folder in the desktop's file manager; the path never reaches a shell.
    void (*openFolder)(const std::string& folder);
};

GameScreenCalls& GetGameScreenCalls();
