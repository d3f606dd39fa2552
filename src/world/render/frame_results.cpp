/*
 * Holds one flag between its setter and its readers.
 */
#include "world/render/frame_results.h"

namespace {
bool g_itemUnderPlayer = false;
}  // namespace

bool IsItemUnderPlayer() { return g_itemUnderPlayer; }
void SetItemUnderPlayer(bool present) { g_itemUnderPlayer = present; }
