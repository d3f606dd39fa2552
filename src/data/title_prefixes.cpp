/*
 * Picks a title prefix by rank from two tables, one for low ranks with a male and a female form
 * and one for staff ranks with a single form. The returned pointers refer to string literals, so
 * they stay valid and must not be freed.
 */
#include "data/title_prefixes.h"

#include <array>
#include <cstddef>

namespace {
struct Prefix {
    const char* male;
    const char* female;
};

// Ranks 0 to 15.
constexpr std::array<Prefix, 16> kCitizenRanks = {{
    {"The Peasant ", "The Peasant "},
    {"Citizen ", "Citizen "},
    {"The Respectable ", "The Respectable "},
    {"The Honorable ", "The Honorable "},
    {"The Illustrious ", "The Illustrious "},
    {"The Distinguished ", "The Distinguished "},
    {"The Noble ", "The Noble "},
    {"Master ", "Mistress "},
    {"Sir ", "Dame "},
    {"Lord ", "Lady "},
    {"The Vagrant ", "The Wench "},
    {"The Annoying ", "The Annoying "},
    {"The Wicked ", "The Wicked "},
    {"The Horrible ", "The Horrible "},
    {"The Notorious ", "The Notorious "},
    {"Master Scoundrel ", "Mistress Picaroon "},
}};

// Ranks 90 to 99: the staff, the ghost and the scoundrel, the same for both.
constexpr int kFirstStaffRank = 90;
// The position is the rank minus 90, so the order of the entries is fixed.
constexpr std::array<const char*, 10> kStaffRanks = {
    "Developer ",   "Administrator ", "Magistrate ", "Chief Justice ", "Guardian ",
    "Seer ",        "Game Master ",   "Counselor ",  "The Ghost of ",  "The Scoundrel ",
};
}  // namespace

const char* TitlePrefix(uint8_t rank, bool female) {
    // The rank is unsigned, so the upper bound alone is enough.
    if (rank < kCitizenRanks.size()) {
        const Prefix& p = kCitizenRanks[rank];
        return female ? p.female : p.male;
    }
    // Signed on purpose: rank 50 gives -40 and fails the test below, while rank 97 gives 7,
    // "Counselor ".
    const int staff = rank - kFirstStaffRank;
    if (staff >= 0 && staff < static_cast<int>(kStaffRanks.size())) return kStaffRanks[static_cast<std::size_t>(staff)];
    return "";
}
