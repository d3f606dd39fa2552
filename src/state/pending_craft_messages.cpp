/*
 * Keeps one function-local record, built on first use, shared afterwards.
 */
#include "state/pending_craft_messages.h"

PendingCraftMessages& GetPendingCraftMessages() {
    static PendingCraftMessages texts;
    return texts;
}
