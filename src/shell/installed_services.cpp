#include "shell/installed_services.h"

#include <ostream>

#include "actions/commands/chat_commands.h"
#include "actions/game_screen_calls.h"
#include "audio/sound_effects.h"
#include "data/client_notices.h"
#include "net/handlers/handler_seams.h"
#include "shell/base/feedback.h"
#include "shell/feedback.h"
#include "shell/game_messages.h"
#include "shell/login/character_creation_screen.h"
#include "shell/logout.h"
#include "shell/logs/chat_log.h"
#include "shell/logs/hotkey_report.h"
#include "shell/settings/settings.h"
#include "shell/settings/user_folder.h"
#include "state/session_records.h"
#include "ui/windows/window_family_table.h"

namespace {
void QueuedChatLinesText(std::ostream& out) { out << "queued chat lines:" << QueuedChatLineCount() << '\n'; }
}  // namespace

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
    GetMessageHandlerSeams().onCreateCharacterResult = OnCreateCharacterResult;
    InstallSessionRecord("sounds", StopAllSounds, nullptr);
    InstallSessionRecord("chat-log queue", DiscardChatLog, QueuedChatLinesText);
}
