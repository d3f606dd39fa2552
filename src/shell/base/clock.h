#pragma once
#include <cstdint>
// Milliseconds of the steady clock since its first use (which reads 0); never
// decreases. Safe from any thread: the origin is captured exactly once.
uint64_t NowMs();
