#pragma once
// What the game screen's hotkeys and menu bar start outside the windows: the
// requests, the player actions, the logout, the settings save and the
// folders. The logout, the save and the data folder live above the game
// screen: they are empty until start-up installs them
// (shell/installed_services.h), and an empty one is not called. The table
// sits below the message handlers, since leaving the game for the login
// screen saves the settings through it too. Tests swap entries through
// SeamGuard.
#include <cstdint>
#include <string>

struct GameScreenCalls {
    bool (*sendAction)(uint8_t code, bool forced);
    void (*pickUpItems)(bool getAll);
    void (*logout)();
    void (*saveSettings)();
    // The per-user data folder that holds config.cfg.
    std::string (*dataFolder)();
    // Shows a folder in the desktop's file manager; the path never reaches a shell.
    void (*openFolder)(const std::string& folder);
};

GameScreenCalls& GetGameScreenCalls();
