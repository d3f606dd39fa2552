// The fields of a seed: each read picks a value a server would send (from a
// fixed-seed random engine, so the corpus comes out the same every time) and
// appends the bytes that InputFields reads back as that value.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <vector>

#include "fuzz/sequence/field_source.h"

class RecordedFields : public FieldSource {
public:
    // The operations in order; the source is done once all were read.
    RecordedFields(std::deque<uint8_t> operations, uint32_t seed) : operations_(std::move(operations)), random_(seed) {}

    // Texts are long (past what any line of the game needs) one time in four.
    void SetLongTexts(bool on) { longTexts_ = on; }
    // The lists that may be long, in the messages of this operation (none:
    // no operation's), are as long as the input's long lists still have room
    // for.
    void SetLongLists(std::optional<uint8_t> operation) { longListOperation_ = operation; }

    bool Done() const override { return operations_.empty(); }
    uint8_t Operation() override;
    uint64_t Number(int bytes, Usual usual) override;
    uint16_t ItemId() override;
    uint32_t Count(uint32_t most, Usual usual) override;
    ListLength Length(uint32_t most, Usual usual) override;
    std::string Text(TextKind kind) override;
    std::vector<uint8_t> Bytes(std::size_t most) override;

    const std::vector<uint8_t>& Written() const { return written_; }

private:
    uint64_t Pick(uint64_t low, uint64_t high);
    void Append(uint64_t value, int bytes);

    std::deque<uint8_t> operations_;
    std::mt19937_64 random_;
    bool longTexts_ = false;
    std::optional<uint8_t> longListOperation_;
    bool inLongListOperation_ = false;
    std::vector<uint8_t> written_;
};
