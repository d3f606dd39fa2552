/*
 * Keeps the shutdown calls as an ordered table and runs them behind a flag the caller owns, so a
 * second call with that flag does nothing.
 */
#include "shell/shutdown.h"

#include <array>

#include "net/connection.h"
#include "shell/logs/chat_log.h"
#include "shell/quit_signals.h"
#include "shell/settings/settings.h"
#include "state/session_reset.h"
#include "world/guild_emblems.h"
#include "world/texture_sheets.h"

namespace {
const std::array<NamedStep, 6> kShutdownSteps = {{
    {"SaveSettings", SaveSettings},
    {"FlushChatLogNow", FlushChatLogNow},
    {"ResetSession", ResetSession},
    {"ReleaseGuildEmblems", ReleaseGuildEmblems},
    {"ReleaseTextureSheets", ReleaseTextureSheets},
    // Last: closes the session, stops the I/O context and joins the network thread.
    {"nw_Disconnect", nw_Disconnect},
}};
}  // namespace

std::span<const NamedStep> ShutdownSteps() { return kShutdownSteps; }

void RunShutdownOnce(bool& ranAlready, std::span<const NamedStep> steps) {
    if (ranAlready) return;
    // Set before the steps run, so a step that led back here with the same flag would return
    // instead of starting the list again.
    ranAlready = true;
    NoteShutdownRunning();
    RunSteps(steps);
}
