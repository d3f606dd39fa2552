#include "net/dispatcher.h"
void nw_ProcessIncomingMessages() {}
