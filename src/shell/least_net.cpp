/*
 * Provides a DiscardChatLog that returns at once and changes no state.
 */
#include "shell/least_net.h"

void DiscardChatLog() {}
