// The fields of a fuzz input read from its bytes, front to back; past the
// end every read gives 0 or nothing.
//
// A number takes as many bytes as it is wide, big-endian; an item id two; a
// list length one byte, taken modulo one more than the list's most; a text
// one length byte and that many bytes, except that the length byte 255 is
// followed by a 16-bit length and one byte repeated that often (a long text
// from a few bytes: the texts one input can make that way are bounded). The
// length of a list that may be long is one byte the same way, except that
// the byte 255 is followed by a 32-bit length, and the list is its first
// element repeated as often as the input's long lists have room for (all
// of them together fill at most one frame).
#pragma once

#include <cstddef>
#include <cstdint>

#include "fuzz/sequence/field_source.h"

class InputFields : public FieldSource {
public:
    InputFields(const uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool Done() const override { return at_ >= size_; }
    uint8_t Operation() override { return Byte(); }
    uint64_t Number(int bytes, Usual usual) override;
    uint16_t ItemId() override { return static_cast<uint16_t>(Number(2, {})); }
    uint32_t Count(uint32_t most, Usual usual) override;
    ListLength Length(uint32_t most, Usual usual) override;
    std::string Text(TextKind kind) override;
    std::vector<uint8_t> Bytes(std::size_t most) override;

    // The bytes that the long texts of one input may make in all.
    static constexpr std::size_t kLongTextBudget = 256 * 1024;
    static constexpr uint8_t kLongTextMark = 255;
    static constexpr uint8_t kLongListMark = 255;

private:
    uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }

    const uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
    std::size_t longTextBytes_ = 0;
};
