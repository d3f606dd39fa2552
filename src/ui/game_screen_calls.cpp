/*
 * Holds one table of function pointers and hands it out by reference, so a replaced entry stays in
 * force for later callers.
 */
#include "ui/game_screen_calls.h"

#include "actions/pick_up_items.h"
#include "net/handlers/connection_events.h"
#include "net/requests_actions.h"
#include "shell/settings/settings.h"
#include "shell/settings/user_folder.h"

namespace {
GameScreenCalls g_calls = {nw_SendAction, PickUpItems, nw_Logout, SaveSettings, OpenFolderInExplorer};
}  // namespace

GameScreenCalls& GetGameScreenCalls() { return g_calls; }
