#pragma once
// A fresh per-user folder (a temporary LOCALAPPDATA) and hand-driven clocks
// for the tests of the settings, the data folder, the chat log and the
// feedback; the settings, the data folder and the chat log start and end in
// their start state, and the clock seams are put back.
#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

#include "net/connection_state.h"
#include "shell/base/feedback.h"
#include "shell/base/file_clocks.h"
#include "shell/base/screen_mode.h"
#include "shell/logs/chat_log.h"
#include "shell/settings/settings.h"
#include "shell/settings/settings_file.h"
#include "shell/settings/user_folder.h"
#include "state/game_options.h"
#include "state/hotkey_binding_list.h"
#include "state/settings_in_force.h"
#include "support/connection_test_state.h"
#include "support/scoped_env.h"
#include "support/seam_guard.h"
#include "support/temp_folder.h"

class SettingsTestEnv : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = folder_.Text();
        localAppData_.emplace("LOCALAPPDATA", root_.c_str());

        steadyNs_ = 1'000'000'000'000;
        local_ = {};
        local_.tm_year = 2024 - 1900;
        local_.tm_mon = 2;
        local_.tm_mday = 9;
        local_.tm_hour = 14;
        local_.tm_min = 5;
        local_.tm_sec = 7;
        GetFileClockSeams() = {[] { return steadyNs_; }, [] { return local_; }};

        ForgetDataFolder();
        ResetSettingsState();
        ResetChatLogState();
        SetScreenMode(0);
        nw_GetSavedCredentials() = {};
        ClearHotkeys();
        ApplySettings(DefaultSettings());
    }

    void TearDown() override {
        ForgetDataFolder();
        ResetChatLogState();
        localAppData_.reset();
    }

    void AdvanceSeconds(double seconds) { steadyNs_ += static_cast<int64_t>(seconds * 1e9); }

    std::string DefaultFolder() const { return root_ + "/Drevin_KV"; }
    std::string MainConfig() const { return DefaultFolder() + "/config.cfg"; }

    TempFolder folder_;
    std::string root_;  // the folder's path
    // The hand-driven clocks, read through the file-clock seams.
    static inline int64_t steadyNs_ = 0;
    static inline std::tm local_{};
    SeamGuard<FileClockSeams> clocks_{GetFileClockSeams()};

private:
    std::optional<ScopedEnv> localAppData_;
};

// The same with the connection put back to its start around each test, for
// the saves that come with leaving the game (a log-off, a logout, the
// reconnect loop giving up).
class SettingsAndConnectionTestEnv : public SettingsTestEnv {
protected:
    void SetUp() override {
        SettingsTestEnv::SetUp();
        ResetConnectionForTest();
    }
    void TearDown() override {
        ResetConnectionForTest();
        SettingsTestEnv::TearDown();
    }
};
