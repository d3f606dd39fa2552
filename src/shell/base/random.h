#pragma once
// Uniform random integers from one shared 32-bit Mersenne twister, seeded once
// from the system's random source before main runs. Main thread only.
#include <cstdint>
#include <random>

std::mt19937& SharedRandomEngine();

// Uniform over the closed range between a and b, in either order.
int32_t RandomInRange(int32_t a, int32_t b);

// The same draw from a given engine (RandomInRange passes the shared one).
int32_t RandomInRangeFrom(std::mt19937& engine, int32_t a, int32_t b);
