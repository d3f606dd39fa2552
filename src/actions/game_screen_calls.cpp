/*
 * Holds the one table of game screen calls and hands it out by reference, so a replaced entry
 * serves every later caller.
 */
#include "actions/game_screen_calls.h"

#include "actions/pick_up_items.h"
#include "net/requests_actions.h"
#include "platform/open_folder.h"

namespace {
GameScreenCalls g_calls = {
    .sendAction = nw_SendAction,
    .pickUpItems = PickUpItems,
    .logout = nullptr,
    .saveSettings = nullptr,
    .dataFolder = nullptr,
    .openFolder = OpenFolderInExplorer,
};
}  // namespace

GameScreenCalls& GetGameScreenCalls() { return g_calls; }
