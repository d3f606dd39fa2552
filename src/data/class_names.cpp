/*
 * Turns a class id byte into display text: the id is reduced first, then range-checked and
 * null-checked, so the result is never a null pointer.
 */
#include "data/class_names.h"

#include <array>
#include <cstddef>

namespace {
// Index = the reduced class id; nullptr = no class of that id.
constexpr std::array<const char*, 11> kClassNames = {
    nullptr, "Cleric", "Druid", "Fighter", "Ranger", "Rogue", "Wizard", nullptr, "Counselor", "Game Master", "Developer",
};
constexpr const char* kNoClass = "N/A";
}  // namespace

// The 10 comes off only once: 13 becomes 3, but 21 becomes 11, one past the last name.
uint8_t ReducedClassId(uint8_t classId) { return classId > 10 ? static_cast<uint8_t>(classId - 10) : classId; }

const char* ClassName(uint8_t classId) {
    const int reduced = ReducedClassId(classId);
    if (reduced >= static_cast<int>(kClassNames.size())) return kNoClass;
    const char* name = kClassNames[static_cast<std::size_t>(reduced)];
    return name != nullptr ? name : kNoClass;
}
