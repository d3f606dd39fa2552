/*
 * Caches object names by creature id and key, along with whether a name has been asked for or is
 * known. Looking up adds nothing; storing a name or marking it asked creates the entry when
 * needed. Pointers handed out lead into the cache, so they must not be kept across a removal, a
 * clear or the adding of a new key.
 */
#include "state/object_names.h"

#include <unordered_map>

#include "state/game_state.h"

namespace {
std::unordered_map<ObjectKey, ObjectNameEntry, ObjectNameKeyHash> g_names;

constexpr uint64_t kFnvOffsetBasis = 0xcbf29ce484222325ull;
constexpr uint64_t kFnvPrime = 0x100000001b3ull;

uint64_t Fnv1a64(uint64_t value, int byteCount) {
    uint64_t hash = kFnvOffsetBasis;
    for (int i = 0; i < byteCount; ++i) {
        hash ^= (value >> (8 * i)) & 0xFF;
        hash *= kFnvPrime;
    }
    return hash;
}

ObjectNameEntry& EntryFor(const ObjectKey& key) {
    // A new key arriving at a full cache empties it completely; updating a key already present
    // does not.
    if (g_names.size() >= kObjectNameCacheLimit && g_names.find(key) == g_names.end()) g_names.clear();
    return g_names[key];
}
}  // namespace

std::size_t ObjectNameKeyHash::operator()(const ObjectKey& key) const {
    const uint64_t h1 = Fnv1a64(key.creatureId, 2);
    const uint64_t h2 = Fnv1a64(key.creatureKey, 8);
    // The shifts and the added constant make the two hashes play different parts, so equal ones do
    // not cancel to 0 as under a plain XOR.
    return static_cast<std::size_t>(h1 ^ (h2 + 0x9E3779B97F4A7C15ull + (h1 << 6) + (h1 >> 2)));
}

const ObjectNameEntry* FindObjectName(const ObjectKey& key) {
    const auto it = g_names.find(key);
    return it == g_names.end() ? nullptr : &it->second;
}

const std::string* KnownObjectName(const ObjectKey& key) {
    const ObjectNameEntry* entry = FindObjectName(key);
    return entry != nullptr && entry->state == kNameKnown ? &entry->name : nullptr;
}

void SetObjectName(const ObjectKey& key, const std::string& name, bool flag) {
    ObjectNameEntry& entry = EntryFor(key);
    entry.state = kNameKnown;
    entry.name = name;
    entry.flag = flag;
}

// Changes the state alone: a stored name stays in the entry, but KnownObjectName gives nullptr
// until SetObjectName is called again.
void MarkObjectNameAsked(const ObjectKey& key) { EntryFor(key).state = kNameAsked; }

void RemoveObjectName(const ObjectKey& key) { g_names.erase(key); }

void ClearObjectNames() { g_names.clear(); }

std::size_t ObjectNameCount() { return g_names.size(); }

uint64_t VisibleObjectKey(uint16_t creatureId) {
    const VisibleCellTable& cells = GetVisibleCells();
    for (int cell = 0; cell < kScreenCellCount; ++cell) {
        // The first matching cell decides when several show the same creature id.
        if (cells.creatureId[cell] == creatureId) return cells.creatureKey[cell];
    }
    return 0;
}

ObjectKey MakeObjectKey(uint16_t creatureId, uint64_t creatureKey) { return ObjectKey{creatureId, creatureKey}; }
