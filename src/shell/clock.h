#pragma once
#include <cstdint>
// Milliseconds of a steady clock since its first use.
uint64_t NowMs();
