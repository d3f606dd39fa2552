// Leaving the game for the login screen without the player's logout (a
// log-off by the server, the reconnect loop giving up): a setting changed
// since the last save is saved through the game screen's calls while the
// session is still there to be captured, and nothing is saved when nothing
// changed.
#include "net/handlers/connection_events.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "actions/game_screen_calls.h"
#include "net/connection_state.h"
#include "net/handlers/dispatcher.h"
#include "net/message_type.h"
#include "shell/base/screen_mode.h"
#include "state/game_state.h"
#include "state/settings_in_force.h"
#include "support/connection_test_state.h"
#include "support/game_state_fixture.h"
#include "support/seam_guard.h"

namespace {
// One entry per save: whether the session had not been reset yet.
std::vector<bool> g_savesBeforeTheReset;
void RecordSave() {
    g_savesBeforeTheReset.push_back(IsWorldStateReceived());
    ClearSettingsChanged();
}

class LeavingTheGame : public GameStateTest {
protected:
    SeamGuard<ConnectionSeams> connectionSeams_{nw_GetConnectionSeams()};
    SeamGuard<GameScreenCalls> calls_{GetGameScreenCalls()};
    void SetUp() override {
        GameStateTest::SetUp();
        ResetConnectionForTest();
        GetGameScreenCalls().saveSettings = RecordSave;
    }
    void TearDown() override {
        ClearSettingsChanged();
        ResetConnectionForTest();
        GameStateTest::TearDown();
    }
};

void LogOff() {
    NetworkMessage loggedOff = ByteMessage(MsgLoggedOff, 1);
    nw_DispatchMessage(loggedOff);
}
}  // namespace

TEST_F(LeavingTheGame, AChangedSettingIsSavedBeforeTheResetAndAnUnchangedOneNot) {
    struct Case {
        const char* what;
        bool changed;
        std::function<void()> leave;
        std::vector<bool> saves;
    } cases[] = {
        {"log-off after a change", true, LogOff, {true}},
        {"giving up after a change", true, nw_GiveUpReconnecting, {true}},
        {"log-off without a change", false, LogOff, {}},
        {"giving up without a change", false, nw_GiveUpReconnecting, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_savesBeforeTheReset.clear();
        SetScreenMode(kScreenGame);
        SetWorldStateReceived(true);
        if (c.changed) MarkSettingsChanged();
        c.leave();
        EXPECT_EQ(GetScreenMode(), kScreenLogin);
        EXPECT_FALSE(IsWorldStateReceived());  // the session was reset
        EXPECT_EQ(g_savesBeforeTheReset, c.saves);
        EXPECT_FALSE(AreSettingsDirty());
    }
}
