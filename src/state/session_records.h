#pragma once
// What one game session holds, as one list: every record the session reset
// empties, in the order it empties them, each with its reset and its text
// for the tests that compare two states whole; and the records it leaves to
// the next world update (the player's status, the visible cells, the effect
// slots, the step scroll, the move bonus), which start-up starts empty.
// ResetSession walks the first list; the game-state test fixture empties
// both, and the tests that compare states read both, so a record added to a
// list is reset and compared everywhere at once.
#include <ostream>
#include <span>
#include <string>
#include <string_view>

struct SessionRecord {
    const char* name;
    void (*reset)();
    // Writes the record as text; times taken from the real clock (bubble
    // expiries, the step scroll's end) are left out, so two runs of the same
    // messages give the same text. Nothing for a step without a record (the
    // sounds).
    void (*digest)(std::ostream& out);
};

// The records the session reset empties, in its order. Two of them live
// above this floor and are empty until start-up installs them: "sounds"
// (every sound and stream stops) and "chat-log queue" (queued lines are
// dropped).
std::span<SessionRecord> GetSessionRecords();
// The reset of those two until then: it does nothing (start-up stops while
// either still holds it, shell/installed_services.h).
void SessionStepNotInstalled();
// The records the session reset leaves alone, each reset to its start.
std::span<SessionRecord> GetLastingRecords();

// Puts a step that lives above this floor into the session list; false when
// no entry has that name.
bool InstallSessionRecord(std::string_view name, void (*reset)(), void (*digest)(std::ostream& out));

// The text of the session list, and of both lists.
std::string SessionRecordsDigest();
std::string GameStateDigest();
