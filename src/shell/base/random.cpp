#include "shell/base/random.h"

namespace {
std::mt19937* MakeSeededEngine() {
    std::random_device source;
    // One 32-bit value by the engine's standard single-value seeding.
    return new std::mt19937(static_cast<std::mt19937::result_type>(source()));  // never destroyed
}

// Seeds the engine during static initialisation, before main; a draw from
// another file's static initialiser still finds it seeded.
[[maybe_unused]] const bool g_seededBeforeMain = (SharedRandomEngine(), true);
}  // namespace

std::mt19937& SharedRandomEngine() {
    static std::mt19937* const engine = MakeSeededEngine();
    return *engine;
}

int32_t RandomInRange(int32_t a, int32_t b) { return RandomInRangeFrom(SharedRandomEngine(), a, b); }

// Lemire's multiply-and-reject: unbiased, one draw in the common case.
int32_t RandomInRangeFrom(std::mt19937& engine, int32_t a, int32_t b) {
    const int32_t low = a < b ? a : b;
    const int32_t high = a < b ? b : a;
    const uint32_t span = static_cast<uint32_t>(high) - static_cast<uint32_t>(low);
    const auto draw = [&engine] { return static_cast<uint32_t>(engine()); };
    if (span == 0xFFFFFFFFu) return static_cast<int32_t>(static_cast<uint32_t>(low) + draw());
    const uint32_t n = span + 1;
    uint64_t product = static_cast<uint64_t>(draw()) * n;
    if (static_cast<uint32_t>(product) < n) {
        const uint32_t threshold = (0u - n) % n;  // (2^32 - n) mod n
        while (static_cast<uint32_t>(product) < threshold) product = static_cast<uint64_t>(draw()) * n;
    }
    return static_cast<int32_t>(static_cast<uint32_t>(low) + static_cast<uint32_t>(product >> 32));
}
