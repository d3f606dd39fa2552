// Where the fields of one fuzz input come from. The fuzz target reads them
// from the input's bytes (input_fields.h); the seed corpus writer picks
// values a server would send and writes the bytes that read back as them
// (fuzz/corpus_writer). Both go through the same builders, so the bytes of a
// seed always line up with the fields the target reads.
//
// Every read names the values a server usually sends (`usual`): the input
// may hold any value of the field's width, the corpus writer picks one of
// the usual ones.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "net/frame_reader.h"

// Inclusive bounds of the usual values.
struct Usual {
    uint64_t low = 0;
    uint64_t high = 0;
};

// What a text is, so that the corpus writer can pick a plausible one.
enum class TextKind : uint8_t { kName, kSpeech, kSystemLine, kTitle, kCommand };

// The length of a list that a server may make as long as a frame holds:
// either `count` elements read one by one, or (`repeated`) one element read
// once and repeated, `count` being the repeats asked for.
struct ListLength {
    uint32_t count = 0;
    bool repeated = false;
};

// What the long lists of one input may fill together: one frame's body, less
// room for the fields around them, so that every message still fits a frame.
inline constexpr std::size_t kLongListBytes = kMaxReceivedBodyLength - 64 * 1024;

class FieldSource {
public:
    virtual ~FieldSource() = default;
    // True once every byte of the input has been read.
    virtual bool Done() const = 0;
    // The code of the next operation (operations.h).
    virtual uint8_t Operation() = 0;
    // A number of `bytes` bytes (1, 2, 4 or 8).
    virtual uint64_t Number(int bytes, Usual usual) = 0;
    // A 16-bit item id; the writer picks ids of real items, of none and of
    // the ranges the lists treat apart.
    virtual uint16_t ItemId() = 0;
    // The length of a list, at most `most`.
    virtual uint32_t Count(uint32_t most, Usual usual) = 0;
    // The length of a list that may be long: usually at most `most`, read
    // one element at a time; now and then one element repeated.
    virtual ListLength Length(uint32_t most, Usual usual) = 0;
    // How many of `wanted` repeats of an element of elementBytes bytes (at
    // least one) on the wire the input's long lists still have room for;
    // they are taken.
    uint32_t RepeatsGranted(uint32_t wanted, std::size_t elementBytes) {
        const std::size_t room = (kLongListBytes - longListBytes_) / elementBytes;
        const uint32_t granted = wanted < room ? wanted : static_cast<uint32_t>(room);
        longListBytes_ += granted * elementBytes;
        return granted;
    }
    virtual std::string Text(TextKind kind) = 0;
    // Bytes that mean nothing in particular (a body or a stream of frames),
    // at most `most` of them.
    virtual std::vector<uint8_t> Bytes(std::size_t most) = 0;

private:
    std::size_t longListBytes_ = 0;
};

inline uint8_t U8(FieldSource& in, uint64_t low = 0, uint64_t high = 0xFF) {
    return static_cast<uint8_t>(in.Number(1, {low, high}));
}
inline uint16_t U16(FieldSource& in, uint64_t low = 0, uint64_t high = 0xFFFF) {
    return static_cast<uint16_t>(in.Number(2, {low, high}));
}
inline uint32_t U32(FieldSource& in, uint64_t low = 0, uint64_t high = 0xFFFFFFFF) {
    return static_cast<uint32_t>(in.Number(4, {low, high}));
}
inline uint64_t U64(FieldSource& in, uint64_t low = 0, uint64_t high = ~uint64_t{0}) { return in.Number(8, {low, high}); }
// A flag as the server writes it: usually 0 or 1, though any byte may come.
inline uint8_t Flag(FieldSource& in, uint64_t high = 1) { return U8(in, 0, high); }
