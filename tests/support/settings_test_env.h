#pragma once
// A fresh per-user folder (a temporary LOCALAPPDATA) and hand-driven clocks
// for the tests of the settings, the data folder, the chat log and the feedback.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "actions/hotkey_bindings.h"
#include "net/connection_state.h"
#include "shell/base/screen_mode.h"
#include "shell/feedback.h"
#include "shell/logs/chat_log.h"
#include "shell/logs/file_clocks.h"
#include "shell/settings/game_options.h"
#include "shell/settings/settings.h"
#include "shell/settings/settings_file.h"
#include "shell/settings/user_folder.h"

inline std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void WriteWholeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

class SettingsTestEnv : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "drevin-settings-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        const char* old = std::getenv("LOCALAPPDATA");
        hadLocalAppData_ = old != nullptr;
        if (old) oldLocalAppData_ = old;
        setenv("LOCALAPPDATA", root_.c_str(), 1);

        steadyNs_ = 1'000'000'000'000;
        local_ = {};
        local_.tm_year = 2024 - 1900;
        local_.tm_mon = 2;
        local_.tm_mday = 9;
        local_.tm_hour = 14;
        local_.tm_min = 5;
        local_.tm_sec = 7;
        SetSteadyClockForTesting([this] { return steadyNs_; });
        SetLocalTimeForTesting([this] { return local_; });

        ResetDataFolderForTesting();
        ResetSettingsForTesting();
        ResetChatLogForTesting();
        SetFeedbackSinksForTesting({});
        SetScreenMode(0);
        nw_GetSavedCredentials() = {};
        ClearHotkeys();
        ApplySettings(DefaultSettings());
    }

    void TearDown() override {
        SetSteadyClockForTesting({});
        SetLocalTimeForTesting({});
        SetFeedbackSinksForTesting({});
        ResetDataFolderForTesting();
        ResetChatLogForTesting();
        if (hadLocalAppData_) {
            setenv("LOCALAPPDATA", oldLocalAppData_.c_str(), 1);
        } else {
            unsetenv("LOCALAPPDATA");
        }
        std::error_code ec;
        std::filesystem::permissions(root_, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(root_, ec);
    }

    void AdvanceSeconds(double seconds) { steadyNs_ += static_cast<int64_t>(seconds * 1e9); }

    std::string DefaultFolder() const { return root_ + "/Drevin_KV"; }
    std::string MainConfig() const { return DefaultFolder() + "/config.cfg"; }

    std::string root_;
    int64_t steadyNs_ = 0;
    std::tm local_{};

private:
    bool hadLocalAppData_ = false;
    std::string oldLocalAppData_;
};
