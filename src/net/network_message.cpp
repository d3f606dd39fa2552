/*
 * Builds message bodies from typed fields and reads them back. Every push appends at the end of
 * the body, and the scalar pops go through TakeBigEndian, which checks the size before it removes
 * anything. A string or array has its count written after its content, so its pop takes the
 * checked count first, steps back from the end to the first element, copies what the caller keeps
 * and then drops the whole field. Serialize puts the six header bytes in front of the body to form
 * the frame.
 */
#include "net/network_message.h"

#include <algorithm>

namespace {
// Each step moves the earlier bytes up by eight bits, so 01 02 with width 2 gives 0x0102, or 258.
// A width above 8 would push the first bytes out of the result.
uint64_t ReadBigEndian(const uint8_t* bytes, std::size_t width) {
    uint64_t value = 0;
    for (std::size_t i = 0; i < width; ++i) value = (value << 8) | bytes[i];
    return value;
}

// Writes the highest of the width bytes first: 0x0102 with width 2 is shifted by 8 for 01, then by
// 0 for 02. Bits above the width are cut off.
void WriteBigEndian(std::vector<uint8_t>& out, uint64_t value, std::size_t width) {
    for (std::size_t i = width; i > 0; --i) out.push_back(static_cast<uint8_t>(value >> (8 * (i - 1))));
}
}  // namespace

uint16_t NetworkMessage::HeaderType(const uint8_t* header) {
    return static_cast<uint16_t>(ReadBigEndian(header, 2));
}

uint32_t NetworkMessage::HeaderLength(const uint8_t* header) {
    return static_cast<uint32_t>(ReadBigEndian(header + 2, 4));
}

NetworkMessage NetworkMessage::FromHeader(const uint8_t* header) {
    NetworkMessage message(HeaderType(header));
    message.body.assign(HeaderLength(header), 0);
    return message;
}

void NetworkMessage::AppendBigEndian(uint64_t value, std::size_t width) {
    WriteBigEndian(body, value, width);
}

uint64_t NetworkMessage::TakeBigEndian(std::size_t width) {
    // The check must come before the subtraction below, which is unsigned and would wrap around on
    // a short body.
    if (body.size() < width) throw CodecError("message body too short for a " + std::to_string(width) + "-byte field");
    const uint64_t value = ReadBigEndian(body.data() + body.size() - width, width);
    DropTail(width);
    return value;
}

// Takes only the count; its elements stay at the end of the body for the caller to copy and drop.
// With 2-byte elements and a 10-byte body, 6 bytes precede the count, so 3 passes and 4 throws
// with the body untouched.
uint32_t NetworkMessage::TakeCheckedCount(std::size_t elementSize) {
    const uint32_t count = CountEndingAt(body.size(), elementSize);
    DropTail(4);
    return count;
}

void NetworkMessage::PushU8(uint8_t value) { AppendBigEndian(value, 1); }
void NetworkMessage::PushBool(bool value) { AppendBigEndian(value ? 1 : 0, 1); }
void NetworkMessage::PushU16(uint16_t value) { AppendBigEndian(value, 2); }
void NetworkMessage::PushU32(uint32_t value) { AppendBigEndian(value, 4); }
void NetworkMessage::PushU64(uint64_t value) { AppendBigEndian(value, 8); }

void NetworkMessage::PushString(std::string_view text) {
    // The bytes go before their count because readers start at the end: "ab" becomes 61 62 00 00
    // 00 02, and an empty text is four zero bytes.
    body.insert(body.end(), text.begin(), text.end());
    PushU32(static_cast<uint32_t>(text.size()));
}

void NetworkMessage::PushByteArray(const std::vector<uint8_t>& bytes) {
    body.insert(body.end(), bytes.begin(), bytes.end());
    PushU32(static_cast<uint32_t>(bytes.size()));
}

uint8_t NetworkMessage::PopU8() { return static_cast<uint8_t>(TakeBigEndian(1)); }
bool NetworkMessage::PopBool() { return TakeBigEndian(1) != 0; }
uint16_t NetworkMessage::PopU16() { return static_cast<uint16_t>(TakeBigEndian(2)); }
uint32_t NetworkMessage::PopU32() { return static_cast<uint32_t>(TakeBigEndian(4)); }
uint64_t NetworkMessage::PopU64() { return TakeBigEndian(8); }

std::string NetworkMessage::PopString(std::size_t keptBytes) {
    const uint32_t count = TakeCheckedCount(1);
    const auto first = body.end() - count;
    // The copy is made before DropTail, which invalidates the iterator. With a count of 5 and
    // keptBytes of 3, three bytes are copied and all five are dropped.
    std::string text(first, first + static_cast<std::ptrdiff_t>(std::min<std::size_t>(count, keptBytes)));
    DropTail(count);
    return text;
}

std::vector<uint8_t> NetworkMessage::PopByteArray(std::size_t keptCount) {
    const uint32_t count = TakeCheckedCount(1);
    const auto first = body.end() - count;
    std::vector<uint8_t> bytes(first, first + static_cast<std::ptrdiff_t>(std::min<std::size_t>(count, keptCount)));
    DropTail(count);
    return bytes;
}

std::vector<uint16_t> NetworkMessage::PopU16Array(std::size_t keptCount) {
    const uint32_t count = TakeCheckedCount(2);
    // Widened before multiplying, so the byte total is not computed in 32 bits.
    const std::size_t total = static_cast<std::size_t>(count) * 2;
    const uint8_t* first = body.data() + body.size() - total;
    std::vector<uint16_t> values(std::min<std::size_t>(count, keptCount));
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] = static_cast<uint16_t>(first[2 * i] << 8 | first[2 * i + 1]);
    }
    DropTail(total);
    return values;
}

// With five strings and keptCount 2, the last three are skipped, then the loop fills texts[1] and
// texts[0], so the result is in written order.
std::vector<std::string> NetworkMessage::PopStringArray(std::size_t keptCount, std::size_t keptBytes) {
    // Every element needs at least its 4-byte count.
    const uint32_t count = TakeCheckedCount(4);
    const std::size_t kept = std::min<std::size_t>(count, keptCount);
    std::vector<std::string> texts(kept);
    // The last element written comes off first; those past the kept ones are dropped unread.
    SkipStrings(count - static_cast<uint32_t>(kept));
    for (std::size_t i = kept; i > 0; --i) texts[i - 1] = PopString(keptBytes);
    return texts;
}

void NetworkMessage::SkipStrings(uint32_t count) {
    // Walks from the end of the body over each string's count and bytes, and
    // drops them all at once.
    std::size_t end = body.size();
    try {
        // A count that does not fit throws before end is changed, so end still marks the start of
        // the last string that was walked whole.
        for (uint32_t i = 0; i < count; ++i) end -= 4 + static_cast<std::size_t>(CountEndingAt(end, 1));
    } catch (const CodecError&) {
        DropTail(body.size() - end);  // what popping them one by one leaves
        throw;
    }
    DropTail(body.size() - end);
}

// The records stay on the body for the caller to pop. A minRecordSize of 0 would let any count
// through.
uint32_t NetworkMessage::PopListCount(std::size_t minRecordSize) { return TakeCheckedCount(minRecordSize); }

void NetworkMessage::ThrowShortRecord(std::size_t size) {
    throw CodecError("message body too short for a " + std::to_string(size) + "-byte record");
}

void NetworkMessage::ThrowCountError(bool pastTheBody) {
    throw CodecError(pastTheBody ? "count larger than the rest of the message body"
                                 : "message body too short for a count");
}

std::vector<uint8_t> NetworkMessage::Serialize() const {
    std::vector<uint8_t> frame;
    // Reserves the exact frame size; the 2-byte type and 4-byte length below must add up to
    // kFrameHeaderSize.
    frame.reserve(kFrameHeaderSize + body.size());
    WriteBigEndian(frame, type, 2);
    WriteBigEndian(frame, Length(), 4);
    frame.insert(frame.end(), body.begin(), body.end());
    return frame;
}
