#include "data/least_net.h"

uint64_t GetServerTime() { return 0; }
void AdvanceServerTime() {}
void MarkTimeRequest() {}
// While no server time is known a request is due every frame.
bool IsTimeRequestDue() { return true; }
