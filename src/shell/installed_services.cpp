#include "shell/installed_services.h"

#include "actions/commands/chat_commands.h"
#include "data/client_notices.h"
#include "net/handlers/connection_events.h"
#include "shell/base/feedback.h"
#include "shell/feedback.h"
#include "shell/game_messages.h"
#include "shell/logs/hotkey_report.h"
#include "shell/settings/settings.h"
#include "shell/settings/user_folder.h"
#include "ui/screen/game_screen_calls.h"
#include "ui/windows/window_family_table.h"

void InstallClientServices() {
    GetFeedbackOutput() = {
        .showFeedback = DeliverFeedback,
        .addChatLine = DeliverChatLine,
        .showGameMessage = DeliverGameMessage,
        .showClientNotice = DeliverClientNotice,
    };
    InstallWindowFamilies();
    GameScreenCalls& calls = GetGameScreenCalls();
    calls.logout = nw_Logout;
    calls.saveSettings = SaveSettings;
    calls.dataFolder = GetDataFolder;
    GetChatCommandSeams().writeHotkeysReport = WriteHotkeysReport;
}
