#pragma once
// The services that lower floors of the client call but that live above
// them, gathered in one record. Start-up's first act installs it into the
// tables those floors call through; each of those entries holds nothing, or
// a call that does nothing, until then, so a service left out would show
// only as a feature that quietly stops. Start-up therefore reads the record
// back from the tables and goes no further while an entry is missing.
#include <iosfwd>
#include <string>
#include <vector>

#include "shell/base/feedback.h"
#include "state/window_families.h"

struct ClientServices {
    // The game screen's delivery of feedback, chat lines, game messages and
    // notices (shell/base/feedback.h).
    FeedbackOutput feedback;
    // Every window's family, by WindowId (state/window_families.h).
    WindowFamilyTable windows;
    // The game screen's calls that live above it (actions/game_screen_calls.h).
    void (*logout)();
    void (*saveSettings)();
    std::string (*dataFolder)();
    // The "/hotkeys" report of the chat commands (actions/commands/chat_commands.h).
    bool (*writeHotkeysReport)();
    // The creation screen's answer to the server's creation result
    // (net/handlers/handler_seams.h).
    void (*onCreateCharacterResult)(bool ok, const std::string& text);
    // The session reset's steps "sounds" and "chat-log queue", with the
    // queue's text (state/session_records.h).
    void (*stopSounds)();
    void (*dropChatLogQueue)();
    void (*chatLogQueueText)(std::ostream& out);
};

// Puts this client's services into their tables. Also run by the tests and
// programs that drive the whole client in one process.
void InstallClientServices();

// The record as the tables hold it now.
ClientServices InstalledClientServices();

// The entries of the record that are empty or still what their table holds
// before start-up, by their names in the record ("logout",
// "windows[4].draw"), in the record's order. A window's reset is not among
// them: a window whose state lasts until the next layout has none.
std::vector<std::string> MissingClientServices(const ClientServices& services);

// True when the installed record is whole; otherwise one line on stderr
// names every missing entry.
bool ClientServicesInstalledWhole();
