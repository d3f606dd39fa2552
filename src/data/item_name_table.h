// The display names of the items, by id, and the lists that say how their
// plurals are formed. The texts are the game's own, typos included.
#pragma once

#include <cstddef>
#include <cstdint>

struct ItemNameEntry {
    uint16_t itemId;
    const char* singular;
};

struct ItemIdRange {
    uint16_t first;
    uint16_t last;
};

struct ItemPluralEntry {
    uint16_t itemId;
    const char* plural;
};

// Sorted by id; every named id has its own row (52 to 54 share one text).
extern const ItemNameEntry kItemNameTable[];
extern const std::size_t kItemNameTableSize;

// Plurals written out in full.
extern const ItemPluralEntry kWrittenPlurals[];
extern const std::size_t kWrittenPluralsSize;
// Plurals equal to the singular.
extern const ItemIdRange kUnchangedPlurals[];
extern const std::size_t kUnchangedPluralsSize;
// Plurals that add "es".
extern const uint16_t kEsPlurals[];
extern const std::size_t kEsPluralsSize;
// Plurals that replace the final "y" by "ies".
extern const uint16_t kIesPlurals[];
extern const std::size_t kIesPluralsSize;
