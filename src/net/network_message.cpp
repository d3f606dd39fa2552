#include "net/network_message.h"

namespace {
uint64_t ReadBigEndian(const uint8_t* bytes, std::size_t width) {
    uint64_t value = 0;
    for (std::size_t i = 0; i < width; ++i) value = (value << 8) | bytes[i];
    return value;
}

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
    if (body.size() < width) throw CodecError("message body too short for a " + std::to_string(width) + "-byte field");
    const uint64_t value = ReadBigEndian(body.data() + body.size() - width, width);
    DropTail(width);
    return value;
}

uint32_t NetworkMessage::TakeCheckedCount(std::size_t elementSize) {
    if (body.size() < 4) throw CodecError("message body too short for a count");
    const uint64_t count = ReadBigEndian(body.data() + body.size() - 4, 4);
    if (count * elementSize > body.size() - 4) throw CodecError("count larger than the rest of the message body");
    DropTail(4);
    return static_cast<uint32_t>(count);
}

void NetworkMessage::PushU8(uint8_t value) { AppendBigEndian(value, 1); }
void NetworkMessage::PushBool(bool value) { AppendBigEndian(value ? 1 : 0, 1); }
void NetworkMessage::PushU16(uint16_t value) { AppendBigEndian(value, 2); }
void NetworkMessage::PushU32(uint32_t value) { AppendBigEndian(value, 4); }
void NetworkMessage::PushU64(uint64_t value) { AppendBigEndian(value, 8); }

void NetworkMessage::PushString(std::string_view text) {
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

std::string NetworkMessage::PopString() {
    const uint32_t count = TakeCheckedCount(1);
    std::string text(body.end() - count, body.end());
    DropTail(count);
    return text;
}

std::vector<uint8_t> NetworkMessage::PopByteArray() {
    const uint32_t count = TakeCheckedCount(1);
    std::vector<uint8_t> bytes(body.end() - count, body.end());
    DropTail(count);
    return bytes;
}

std::vector<uint16_t> NetworkMessage::PopU16Array() {
    const uint32_t count = TakeCheckedCount(2);
    std::vector<uint16_t> values(count);
    for (uint32_t i = count; i > 0; --i) values[i - 1] = PopU16();
    return values;
}

std::vector<std::string> NetworkMessage::PopStringArray() {
    // Every element needs at least its 4-byte count.
    const uint32_t count = TakeCheckedCount(4);
    std::vector<std::string> texts(count);
    for (uint32_t i = count; i > 0; --i) texts[i - 1] = PopString();
    return texts;
}

uint32_t NetworkMessage::PopListCount(std::size_t minRecordSize) { return TakeCheckedCount(minRecordSize); }

void NetworkMessage::ThrowShortRecord(std::size_t size) {
    throw CodecError("message body too short for a " + std::to_string(size) + "-byte record");
}

std::vector<uint8_t> NetworkMessage::Serialize() const {
    std::vector<uint8_t> frame;
    frame.reserve(kFrameHeaderSize + body.size());
    WriteBigEndian(frame, type, 2);
    WriteBigEndian(frame, Length(), 4);
    frame.insert(frame.end(), body.begin(), body.end());
    return frame;
}
