// Leaving the game for the login screen without the player's logout (a
// log-off by the server, the reconnect loop giving up): an option changed
// since the last save is saved first, so that the next login does not put
// the old record back.
#include <gtest/gtest.h>

#include <functional>

#include "net/handlers/connection_events.h"
#include "net/handlers/dispatcher.h"
#include "net/message_type.h"
#include "shell/base/screen_mode.h"
#include "state/game_options.h"
#include "state/settings_in_force.h"
#include "support/connection_test_state.h"
#include "support/settings_test_env.h"
#include "support/temp_folder.h"

namespace {
class SettingsBeforeTheReset : public SettingsAndConnectionTestEnv {
protected:
    std::string ConfigText() const { return ReadWholeFile(DefaultFolder() + "/config.cfg"); }
};

TEST_F(SettingsBeforeTheReset, ALogOffAndAGivingUpSaveTheOptionChangedJustBefore) {
    struct Case {
        const char* what;
        std::function<void()> leave;
    } cases[] = {
        {"log-off",
         [] {
             NetworkMessage loggedOff = ByteMessage(MsgLoggedOff, 1);
             nw_DispatchMessage(loggedOff);
         }},
        {"giving up", [] { nw_GiveUpReconnecting(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetScreenMode(kScreenGame);
        GetGameOptions().namesOn = 0;
        MarkSettingsChanged();  // 10 s before the autosave would write it
        c.leave();
        EXPECT_EQ(GetScreenMode(), kScreenLogin);
        EXPECT_FALSE(AreSettingsDirty());
        EXPECT_EQ(GetSettings().options[kOptionNamesOn], 0);
        EXPECT_NE(ConfigText().find("OPTION_NAMES_ON=0"), std::string::npos);
        GetGameOptions().namesOn = 1;
        SaveSettings();
    }
}

}  // namespace
