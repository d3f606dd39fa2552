/*
 * Holds the one options record, which callers change through the returned reference.
 */
#include "state/game_options.h"

namespace {
GameOptions g_options;
}

GameOptions& GetGameOptions() { return g_options; }
