#include "data/sound_groups.h"

#include <array>
#include <cstddef>

namespace {
struct SoundGroup {
    std::array<uint16_t, 4> ids;
    uint8_t count;
};

// Indexed by group id; entry 0 is no group. Several groups share sounds
// (7 and 8, 14 and 32, 15 and 35).
constexpr std::array<SoundGroup, kLastSoundGroup + 1> kSoundGroupTable = {{
#include "data/sound_groups_content.inc"
}};
}  // namespace

std::span<const uint16_t> SoundGroupMembers(uint16_t group) {
    if (group < kFirstSoundGroup || group > kLastSoundGroup) return {};
    const SoundGroup& entry = kSoundGroupTable[group];
    return std::span<const uint16_t>(entry.ids.data(), entry.count);
}
