#pragma once
// The built-in sound groups: each names the interchangeable sounds of one
// event of the world (groups 1 to 75); one member is picked at random each
// time the group is played.
#include <cstdint>
#include <span>

inline constexpr uint16_t kFirstSoundGroup = 1;
inline constexpr uint16_t kLastSoundGroup = 75;

// The group's sound ids in table order; empty for an unknown group.
std::span<const uint16_t> SoundGroupMembers(uint16_t group);
