/*
 * Keeps one shared record of function pointers; RealSinks supplies its starting values and builds
 * them afresh on reset, so swapped entries never linger.
 */
#include "shell/game_message_sinks.h"

#include "actions/item_lists.h"
#include "audio/sound_effects.h"
#include "net/requests_actions.h"
#include "shell/feedback.h"

namespace {
GameTextSinks RealSinks() { return GameTextSinks{ShowFeedback, PlaySoundById, ClearPickupContents, nw_SendAction}; }
GameTextSinks g_sinks = RealSinks();
}  // namespace

GameTextSinks& GetGameTextSinks() { return g_sinks; }
void ResetGameTextSinks() { g_sinks = RealSinks(); }
