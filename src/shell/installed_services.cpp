/*
 * Connects functions from the upper parts of the client to the tables that lower parts call
 * through, then proves the connection by reading those tables back. ThisClientsServices builds the
 * record, InstallClientServices spreads it over the tables, InstalledClientServices gathers it
 * again, and MissingClientServices lists what is absent. The tables are shared global state, so
 * the check in ClientServicesInstalledWhole can pass only once the install has run.
 */
#include "shell/installed_services.h"

#include <cstddef>
#include <iostream>
#include <string_view>
#include <utility>

#include "actions/commands/chat_commands.h"
#include "actions/game_screen_calls.h"
#include "audio/sound_effects.h"
#include "data/client_notices.h"
#include "net/handlers/handler_seams.h"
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
// Installing and reading back both find the session step by this text, so the two sides share one
// constant; differing spellings would make the step look missing.
constexpr std::string_view kSoundsStep = "sounds";
constexpr std::string_view kChatLogStep = "chat-log queue";

void QueuedChatLinesText(std::ostream& out) { out << "queued chat lines:" << QueuedChatLineCount() << '\n'; }

// A field left out of this initializer still compiles and becomes null, which
// MissingClientServices then reports by name. The designators must stay in the order in which the
// struct declares its fields.
ClientServices ThisClientsServices() {
    return {
        .feedback =
            {
                .showFeedback = DeliverFeedback,
                .addChatLine = DeliverChatLine,
                .showGameMessage = DeliverGameMessage,
                .showClientNotice = DeliverClientNotice,
            },
        .windows = BuildWindowFamilies(),
        .logout = nw_Logout,
        .saveSettings = SaveSettings,
        .dataFolder = GetDataFolder,
        .writeHotkeysReport = WriteHotkeysReport,
        .onCreateCharacterResult = OnCreateCharacterResult,
        .stopSounds = StopAllSounds,
        .dropChatLogQueue = DiscardChatLog,
        .chatLogQueueText = QueuedChatLinesText,
    };
}

// The step of that name as the session list holds it; without reset or text
// when the list has no such step.
SessionRecord SessionStep(std::string_view name) {
    for (const SessionRecord& record : GetSessionRecords())
        if (name == record.name) return record;
    // The empty record carries a null reset and digest, so an unknown step ends up reported as
    // missing instead of needing an error path here.
    return {};
}

// An entry is in place when it is neither empty nor the one its table starts with.
template <typename Entry>
bool InPlace(Entry entry, Entry start) {
    // Null alone is not enough to test for: a table may start with a callable placeholder, which
    // would pass as installed. Comparing with the starting entry catches that case too.
    return entry != nullptr && entry != start;
}

void AddMissing(std::vector<std::string>& missing, bool inPlace, std::string name) {
    if (!inPlace) missing.push_back(std::move(name));
}

void AddMissingWindows(std::vector<std::string>& missing, const WindowFamilyTable& table) {
    // The family that stands for no window supplies the starting value of each entry, so every
    // pointer below is compared with its counterpart here.
    const WindowFamily& none = NoWindowFamily();
    for (int id = 0; id < kWindowCount; ++id) {
        const WindowFamily& window = table.windows[static_cast<size_t>(id)];
        // The prefix is completed per entry: id 0 with "layout" gives "windows[0].layout".
        const std::string name = "windows[" + std::to_string(id) + "].";
        AddMissing(missing, InPlace(window.layout, none.layout), name + "layout");
        AddMissing(missing, InPlace(window.handleEvent, none.handleEvent), name + "handleEvent");
        AddMissing(missing, InPlace(window.draw, none.draw), name + "draw");
        AddMissing(missing, InPlace(window.drawSnapPreview, none.drawSnapPreview), name + "drawSnapPreview");
        AddMissing(missing, InPlace(window.isOpen, none.isOpen), name + "isOpen");
        // The world view is never closed: it has no setOpen.
        const bool openInPlace =
            id == kWorldViewWindow ? window.setOpen != none.setOpen : InPlace(window.setOpen, none.setOpen);
        // For the world view a null setOpen therefore counts as in place, and only the untouched
        // starting entry is reported; for other windows both are.
        AddMissing(missing, openInPlace, name + "setOpen");
        AddMissing(missing, InPlace(window.setPosition, none.setPosition), name + "setPosition");
        AddMissing(missing, InPlace(window.getRect, none.getRect), name + "getRect");
        AddMissing(missing, InPlace(window.contains, none.contains), name + "contains");
        AddMissing(missing, InPlace(window.clamp, none.clamp), name + "clamp");
        // These two entries are required of this window alone; other windows may leave them at
        // their starting values without being reported.
        if (id == kSpecificSkillWindow) {
            AddMissing(missing, InPlace(window.showPage, none.showPage), name + "showPage");
            AddMissing(missing, InPlace(window.takeReopened, none.takeReopened), name + "takeReopened");
        }
    }
}
}  // namespace

void InstallClientServices() {
    // One record feeds all the assignments below. A service added to ClientServices needs a line
    // here, one in InstalledClientServices and one in MissingClientServices, or the check cannot
    // see it.
    const ClientServices services = ThisClientsServices();
    GetFeedbackOutput() = services.feedback;
    GetWindowFamilies() = services.windows;
    GameScreenCalls& calls = GetGameScreenCalls();
    calls.logout = services.logout;
    calls.saveSettings = services.saveSettings;
    calls.dataFolder = services.dataFolder;
    GetChatCommandSeams().writeHotkeysReport = services.writeHotkeysReport;
    GetMessageHandlerSeams().onCreateCharacterResult = services.onCreateCharacterResult;
    // The sounds step has no text to report, so its digest is null, and MissingClientServices does
    // not ask for one.
    InstallSessionRecord(kSoundsStep, services.stopSounds, nullptr);
    InstallSessionRecord(kChatLogStep, services.dropChatLogQueue, services.chatLogQueueText);
}

// Reads the tables themselves and not ThisClientsServices, so an entry that was never installed,
// or was overwritten since, shows as it really is.
ClientServices InstalledClientServices() {
    const GameScreenCalls& calls = GetGameScreenCalls();
    const SessionRecord sounds = SessionStep(kSoundsStep);
    const SessionRecord chatLog = SessionStep(kChatLogStep);
    return {
        .feedback = GetFeedbackOutput(),
        .windows = GetWindowFamilies(),
        .logout = calls.logout,
        .saveSettings = calls.saveSettings,
        .dataFolder = calls.dataFolder,
        .writeHotkeysReport = GetChatCommandSeams().writeHotkeysReport,
        .onCreateCharacterResult = GetMessageHandlerSeams().onCreateCharacterResult,
        .stopSounds = sounds.reset,
        .dropChatLogQueue = chatLog.reset,
        .chatLogQueueText = chatLog.digest,
    };
}

std::vector<std::string> MissingClientServices(const ClientServices& services) {
    std::vector<std::string> missing;
    const FeedbackOutput& feedback = services.feedback;
    AddMissing(missing, feedback.showFeedback != nullptr, "feedback.showFeedback");
    AddMissing(missing, feedback.addChatLine != nullptr, "feedback.addChatLine");
    AddMissing(missing, feedback.showGameMessage != nullptr, "feedback.showGameMessage");
    AddMissing(missing, feedback.showClientNotice != nullptr, "feedback.showClientNotice");
    AddMissingWindows(missing, services.windows);
    AddMissing(missing, services.logout != nullptr, "logout");
    AddMissing(missing, services.saveSettings != nullptr, "saveSettings");
    AddMissing(missing, services.dataFolder != nullptr, "dataFolder");
    AddMissing(missing, services.writeHotkeysReport != nullptr, "writeHotkeysReport");
    AddMissing(missing, services.onCreateCharacterResult != nullptr, "onCreateCharacterResult");
    // The two resets are compared with the session list's placeholder as well as with null, since
    // a plain null test would accept the placeholder.
    AddMissing(missing, InPlace(services.stopSounds, SessionStepNotInstalled), "stopSounds");
    AddMissing(missing, InPlace(services.dropChatLogQueue, SessionStepNotInstalled), "dropChatLogQueue");
    AddMissing(missing, services.chatLogQueueText != nullptr, "chatLogQueueText");
    return missing;
}

bool ClientServicesInstalledWhole() {
    const std::vector<std::string> missing = MissingClientServices(InstalledClientServices());
    if (missing.empty()) return true;
    // The early return guarantees at least one name, so front() is valid. The first name goes out
    // without a comma: logout and dataFolder missing ends the line with "logout, dataFolder".
    std::cerr << "Cannot start: services not installed: " << missing.front();
    for (size_t i = 1; i < missing.size(); ++i) std::cerr << ", " << missing[i];
    std::cerr << std::endl;
    return false;
}
