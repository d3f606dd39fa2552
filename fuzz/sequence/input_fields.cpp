/*
 * Decodes fields through one cursor that moves forward, so the order of calls decides what each
 * byte means; the usual ranges are ignored here.
 */
#include "fuzz/sequence/input_fields.h"

#include <algorithm>

uint64_t InputFields::Number(int bytes, Usual) {
    uint64_t value = 0;
    for (int i = 0; i < bytes; ++i) value = value << 8 | Byte();
    return value;
}

uint32_t InputFields::Count(uint32_t most, Usual) { return Byte() % (most + 1); }

ListLength InputFields::Length(uint32_t most, Usual) {
    const uint8_t length = Byte();
    if (length != kLongListMark) return {length % (most + 1), false};
    return {static_cast<uint32_t>(Number(4, {})), true};
}

std::string InputFields::Text(TextKind) {
    const uint8_t length = Byte();
    if (length != kLongTextMark) {
        const std::vector<uint8_t> bytes = Bytes(length);
        return std::string(bytes.begin(), bytes.end());
    }
    const std::size_t wanted = static_cast<std::size_t>(Number(2, {}));
    const char repeated = static_cast<char>(Byte());
    // The budget spans all texts of the input: four of 65535 characters use 262140 of its 262144
    // bytes, so a fifth is cut to 4. The length and character bytes are consumed even then.
    const std::size_t granted = std::min(wanted, kLongTextBudget - longTextBytes_);
    longTextBytes_ += granted;
    return std::string(granted, repeated);
}

std::vector<uint8_t> InputFields::Bytes(std::size_t most) {
    const std::size_t count = std::min(most, size_ - std::min(at_, size_));
    std::vector<uint8_t> bytes(data_ + at_, data_ + at_ + count);
    at_ += count;
    return bytes;
}
