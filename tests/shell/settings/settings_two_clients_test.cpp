// Two clients on one settings folder: each save writes only what that client
// changed since it read config.cfg, over what the file holds at that moment,
// and a client that changed nothing leaves the file alone (its bytes, its
// modification time and the file itself). The two clients are this process's
// settings module, each client's part of it kept aside while the other runs.
#include <sys/stat.h>

#include <string>

#include "shell/logout.h"
#include "state/game_options.h"
#include "state/settings_keys.h"
#include "state/ui_scale.h"
#include "support/settings_test_env.h"
#include "ui/windows/inventory_window.h"
#include "ui/windows/map_window.h"
#include "ui/windows/skills_window.h"
#include "world/font_settings.h"

namespace {
// What one client holds of the settings: the record in force, the values as
// it last read or wrote the file, its live state and its screen.
struct ClientSettings {
    SettingsRecord inForce;
    SettingsRecord stored;
    SettingsRecord live;
    uint8_t screen = 0;
};

ClientSettings SetAside() { return {GetSettings(), GetSettingsAsStored(), CaptureSettings(), GetScreenMode()}; }

void TakeBack(const ClientSettings& client) {
    SetScreenMode(client.screen);
    ApplySettings(client.live);
    SetSettingsInForce(client.inForce);
    SetSettingsAsStored(client.stored);
}

// The file as the player left it: nothing at its default.
SettingsRecord FileBefore() {
    SettingsRecord s = DefaultSettings();
    s.options[kOptionKeypadControl] = 1;
    s.soundLevel = 3;
    s.uiScale = 1.2f;
    s.windowOpen[kInventorySettingsWindow] = 1;
    s.windowPosition[kInventorySettingsWindow] = {300, 200};
    s.windowPosition[kMapSettingsWindow] = {500, 100};
    s.windowPosition[kSkillsSettingsWindow] = {40, 60};
    s.fonts[kChatFontSetting] = 2;
    s.fontSizeSteps[1] = 1;
    return s;
}

struct FileIdentity {
    ino_t inode = 0;
    timespec modified{};
};
FileIdentity Identity(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return {};
    return {info.st_ino, info.st_mtim};
}
bool SameFile(const FileIdentity& a, const FileIdentity& b) {
    return a.inode == b.inode && a.modified.tv_sec == b.modified.tv_sec && a.modified.tv_nsec == b.modified.tv_nsec;
}

class SettingsTwoClients : public SettingsAndConnectionTestEnv {
protected:
    // A client started on the folder: the file read, and on the game screen
    // the windows laid out from it.
    static void StartClient(uint8_t screen) {
        ResetSettingsState();
        SetScreenMode(screen);
        ASSERT_TRUE(LoadSettings());
        if (screen == kScreenGame) ApplySettingsToGameWindows();
    }

    // Every way a client saves without a change of its own writes nothing.
    void ExpectSavesWriteNothing(const std::string& text, bool logOut) {
        const FileIdentity before = Identity(MainConfig());
        SaveSettings();
        MarkSettingsChanged();  // a window opened and closed again, say
        AdvanceSeconds(10);
        AutosaveSettingsTick();
        EXPECT_FALSE(AreSettingsDirty());
        if (logOut) nw_Logout();
        EXPECT_EQ(ReadWholeFile(MainConfig()), text);
        EXPECT_TRUE(SameFile(Identity(MainConfig()), before)) << "the file was written again";
    }
};

struct Case {
    const char* name;
    uint8_t screen;
    void (*changeA)();
    void (*inRecordA)(SettingsRecord&);
    void (*changeB)();
    void (*inRecordB)(SettingsRecord&);
};

const Case kCases[] = {
    {"keypad control, then the UI scale", kScreenLogin,
     [] { GetGameOptions().keypadControl = 0; }, [](SettingsRecord& s) { s.options[kOptionKeypadControl] = 0; },
     [] { SetUiScale(1.5f); }, [](SettingsRecord& s) { s.uiScale = 1.5f; }},
    {"window places and flags on the game screen", kScreenGame,
     [] {
         SetInventoryWindowPosition(320.7f, 240.f);
         SetSkillsWindowOpen(true);
     },
     [](SettingsRecord& s) {
         s.windowPosition[kInventorySettingsWindow] = {320, 240};
         s.windowOpen[kSkillsSettingsWindow] = 1;
     },
     [] {
         SetMapWindowPosition(510.f, 90.f);
         SetInventoryWindowOpen(false);
     },
     [](SettingsRecord& s) {
         s.windowPosition[kMapSettingsWindow] = {510, 90};
         s.windowOpen[kInventorySettingsWindow] = 0;
     }},
    {"fonts and sound", kScreenLogin,
     [] {
         SetBubbleFont(7);
         SetMessageFontSizeStep(3);
     },
     [](SettingsRecord& s) {
         s.fonts[kChatFontSetting] = 7;
         s.fontSizeSteps[1] = 3;
     },
     [] {
         SetWindowFont(5);
         GetGameOptions().soundLevel = 8;
     },
     [](SettingsRecord& s) {
         s.fonts[kUiFontSetting] = 5;
         s.soundLevel = 8;
     }},
};
}  // namespace

TEST_F(SettingsTwoClients, EachSaveWritesOnlyItsOwnChangesOverTheFileAndNoChangeWritesNothing) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        std::filesystem::create_directories(DefaultFolder());
        ASSERT_TRUE(WriteConfigFile(MainConfig(), FileBefore()));
        const SettingsRecord fileBefore = ReadConfigFile(MainConfig());

        StartClient(c.screen);
        const ClientSettings b = SetAside();
        StartClient(c.screen);

        // A changes its values and saves.
        c.changeA();
        MarkSettingsChanged();
        SaveSettings();
        SettingsRecord expected = fileBefore;
        c.inRecordA(expected);
        EXPECT_EQ(ReadConfigFile(MainConfig()), expected);
        const std::string afterA = ReadWholeFile(MainConfig());
        const ClientSettings a = SetAside();

        // B, untouched since before A's change, saves in every way: the file
        // stays byte for byte A's.
        TakeBack(b);
        ExpectSavesWriteNothing(afterA, false);

        // B's own change goes in beside A's, and nothing else of B's.
        c.changeB();
        MarkSettingsChanged();
        SaveSettings();
        c.inRecordB(expected);
        EXPECT_EQ(ReadConfigFile(MainConfig()), expected);
        const std::string afterB = ReadWholeFile(MainConfig());
        EXPECT_NE(afterB.find("\r\n"), std::string::npos) << "the lines keep their CR LF ends";
        ExpectSavesWriteNothing(afterB, true);

        // A, saving again with nothing new, leaves B's change there too.
        TakeBack(a);
        ExpectSavesWriteNothing(afterB, false);
    }
}

TEST_F(SettingsTwoClients, AValueTheClientCannotShowAsWrittenIsNoChangeOfItsOwn) {
    std::filesystem::create_directories(DefaultFolder());
    // The UI font's size runs 0 to 2 in the client; the bank account window
    // never opens from the file.
    WriteWholeFile(MainConfig(),
                   "UI_FONT_SIZE=4\r\nBANK_ACCOUNT_WINDOW=OPEN\r\nPLAY_WINDOW=CLOSED\r\nBANK_ACCOUNT_WINDOW_POSITION=5,6\r\n");
    const std::string text = ReadWholeFile(MainConfig());
    StartClient(kScreenGame);
    ExpectSavesWriteNothing(text, false);

    // A change of its own writes the file whole, with the values it could
    // not show kept as the file has them.
    GetGameOptions().namesOn = 0;
    SaveSettings();
    const SettingsRecord saved = ReadConfigFile(MainConfig());
    EXPECT_EQ(saved.options[kOptionNamesOn], 0);
    EXPECT_EQ(saved.fontSizeSteps[0], 4);
    EXPECT_EQ(saved.windowOpen[kBankAccountSettingsWindow], 1);
    EXPECT_EQ(saved.windowOpen[kPlaySettingsWindow], 0);
}
