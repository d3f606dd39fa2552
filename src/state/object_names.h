// The names of other players that the client has learnt from the server,
// keyed by creature id and the server's key of that creature. The speech
// display and the name labels read it; the name messages write it. Main
// thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

struct ObjectKey {
    uint16_t creatureId = 0;
    uint64_t creatureKey = 0;
    bool operator==(const ObjectKey&) const = default;
};

// FNV-1a 64 over each field's bytes, low byte first, combined as
// h1 ^ (h2 + 0x9E3779B97F4A7C15 + (h1 << 6) + (h1 >> 2)).
struct ObjectNameKeyHash {
    std::size_t operator()(const ObjectKey& key) const;
};

enum NameState : int32_t {
    kNameUnknown = 0,
    kNameAsked = 1,  // a name query went out and no answer has come
    kNameKnown = 2,
};

struct ObjectNameEntry {
    int32_t state = kNameUnknown;  // NameState
    std::string name;
    bool flag = false;  // sent with the name; nothing reads it
};

// The server can name any number of creatures over a session; the cache is
// emptied when it is full before a new key goes in, and the names still on
// screen are asked for again.
inline constexpr std::size_t kObjectNameCacheLimit = 4096;

// The entry of the key, or nullptr when the cache has none.
const ObjectNameEntry* FindObjectName(const ObjectKey& key);
// The name when the entry is known, else nullptr.
const std::string* KnownObjectName(const ObjectKey& key);
// Stores a name the server sent: the entry becomes known, whatever it was.
void SetObjectName(const ObjectKey& key, const std::string& name, bool flag);
// Marks the key as asked, inserting its entry when missing.
void MarkObjectNameAsked(const ObjectKey& key);
// Removes the key's entry; an unknown key is left alone.
void RemoveObjectName(const ObjectKey& key);
void ClearObjectNames();
std::size_t ObjectNameCount();

// The creature key of the first screen cell 0 to 251 showing the creature id,
// 0 when none does.
uint64_t VisibleObjectKey(uint16_t creatureId);
ObjectKey MakeObjectKey(uint16_t creatureId, uint64_t creatureKey);
