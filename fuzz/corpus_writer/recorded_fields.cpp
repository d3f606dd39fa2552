/*
 * Turns a queue of operation codes into seed bytes while handing the caller the values those bytes
 * stand for. Operation starts each step and settles whether the lengths read after it are long;
 * the other reads draw through Pick and write through Append. They share one random engine, so the
 * order of calls matters: one draw more or less shifts the values drawn after it.
 */
#include "fuzz/corpus_writer/recorded_fields.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "fuzz/sequence/input_fields.h"

namespace {
// Real items of every kind the lists tell apart: weapons, armour, robes,
// stacking goods, potions, special abilities, a scroll, ids past the
// container rules' bound, the unidentified item and ids past the table.
constexpr std::array<uint16_t, 24> kItemIds = {1,   2,    12,   21,   24,   33,   40,   58,   69,   74,   83,    101,
                                               256, 258,  259,  282,  2000, 2100, 4001, 5600, 6999, 7000, 60000, 0};

constexpr std::array<std::string_view, 8> kNames = {"Mira",     "Town Guard", "Merchant", "Wolf",
                                                    "Aldric",   "Ysolde the Grey", "\xc3\x84nnchen", ""};
// The literals are split after a hex escape because the next letters, such as "be" or "c", are hex
// digits too and would be taken into the escape.
constexpr std::array<std::string_view, 7> kSpeech = {
    "Hello there!", "Selling iron ore, 5 gold each", "Anyone for a hunt?", "gg",
    "Wer kommt mit? \xc3\x9c"
    "ber die Br\xc3\xbc"
    "cke.",
    "\xe3\x81\x93\xe3\x82\x8c\xe3\x81\xaf\xe3\x83\x86\xe3\x82\xb9\xe3\x83\x88", ""};
constexpr std::array<std::string_view, 6> kSystemLines = {
    "Welcome to Drevin.", "Help request: stuck near the bank", "New: the old rings trader is back",
    "The server will restart in 5 minutes.", "You feel stronger.", ""};
constexpr std::array<std::string_view, 5> kTitles = {"The corpse of a Wolf", "Chest", "Sir", "Knights of the Vale",
                                                     "Bag"};
constexpr std::array<std::string_view, 5> kCommands = {"/pet 1 Rex", "/whisper hello", "/help", "hello everyone",
                                                       ""};

// The remainder lets one draw serve tables of different lengths: pick 63 gives entry 7 of eight
// names and entry 0 of seven speeches.
template <std::size_t N>
std::string_view OneOf(const std::array<std::string_view, N>& texts, uint64_t pick) {
    return texts[pick % N];
}
}  // namespace

// Both ends are included. A range of one value, or a reversed one, returns low without using up a
// random number.
uint64_t RecordedFields::Pick(uint64_t low, uint64_t high) {
    if (high <= low) return low;
    return std::uniform_int_distribution<uint64_t>(low, high)(random_);
}

// Highest byte first: 5000 in two bytes is 0x13, 0x88. Bits above the given width are dropped.
void RecordedFields::Append(uint64_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) written_.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// Call only while Done() is false, as front() on an empty deque is undefined. The flag is set anew
// for each operation, and an unset long-list operation matches no code.
uint8_t RecordedFields::Operation() {
    const uint8_t code = operations_.front();
    operations_.pop_front();
    Append(code, 1);
    inLongListOperation_ = longListOperation_ == code;
    return code;
}

uint64_t RecordedFields::Number(int bytes, Usual usual) {
    // Shifting a 64-bit value by 64 is undefined, hence the separate case for eight bytes.
    // Clamping to this limit keeps the returned value equal to the one written.
    const uint64_t widest = bytes >= 8 ? ~uint64_t{0} : (uint64_t{1} << (8 * bytes)) - 1;
    const uint64_t value = Pick(std::min(usual.low, widest), std::min(usual.high, widest));
    Append(value, bytes);
    return value;
}

uint16_t RecordedFields::ItemId() {
    const uint16_t id = kItemIds[Pick(0, kItemIds.size() - 1)];
    Append(id, 2);
    return id;
}

uint32_t RecordedFields::Count(uint32_t most, Usual usual) {
    // The count goes out as one byte, so 300 is capped at 255. With most at 3 and a usual range of
    // 5 to 10, both ends become 3.
    const uint64_t cap = std::min<uint64_t>(most, 0xFF);
    const auto count = static_cast<uint32_t>(Pick(std::min(usual.low, cap), std::min(usual.high, cap)));
    Append(count, 1);
    return count;
}

ListLength RecordedFields::Length(uint32_t most, Usual usual) {
    if (!inLongListOperation_) return {Count(most, usual), false};
    // As many repeats as a frame holds: the grant cuts them to the room left.
    const auto wanted = static_cast<uint32_t>(kLongListBytes);
    // The mark stands where Count would put its byte, and the length follows in four bytes.
    // Neither most nor usual limits it here.
    Append(InputFields::kLongListMark, 1);
    Append(wanted, 4);
    return {wanted, true};
}

std::string RecordedFields::Text(TextKind kind) {
    // With long texts off, the test stops before Pick, so no random number is spent on it.
    if (longTexts_ && Pick(0, 3) == 0) {
        // One word of 5000 letters: as long as no line of the game is.
        const std::size_t length = 5000;
        Append(InputFields::kLongTextMark, 1);
        Append(length, 2);
        // The letter is written once, so 5000 letters cost the seed four bytes.
        Append('w', 1);
        return std::string(length, 'w');
    }
    const uint64_t pick = Pick(0, 63);
    std::string_view text;
    switch (kind) {
        case TextKind::kName: text = OneOf(kNames, pick); break;
        case TextKind::kSpeech: text = OneOf(kSpeech, pick); break;
        case TextKind::kSystemLine: text = OneOf(kSystemLines, pick); break;
        case TextKind::kTitle: text = OneOf(kTitles, pick); break;
        case TextKind::kCommand: text = OneOf(kCommands, pick); break;
    }
    // The size is in bytes, not characters: the name with the two-byte umlaut has seven letters
    // and records 8.
    Append(text.size(), 1);
    written_.insert(written_.end(), text.begin(), text.end());
    return std::string(text);
}

// Gives exactly most bytes and records no length before them.
std::vector<uint8_t> RecordedFields::Bytes(std::size_t most) {
    std::vector<uint8_t> bytes(most);
    for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(Pick(0, 0xFF));
    written_.insert(written_.end(), bytes.begin(), bytes.end());
    return bytes;
}
