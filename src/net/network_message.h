// One protocol message: the 16-bit type, the 32-bit body length and the body.
// The body is a stack: writers append fields at the end, readers take them
// from the end, so a reader pops the fields in the reverse of written order.
// Every multi-byte number is big-endian on the wire.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A pop whose field does not fit in what is left of the body. The body is
// left as it was (a string-array pop keeps the elements it already removed).
struct CodecError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline constexpr std::size_t kFrameHeaderSize = 6;

class NetworkMessage {
public:
    uint16_t type = 0;
    std::vector<uint8_t> body;

    // The 32-bit length the header carries: the body's size.
    uint32_t Length() const { return static_cast<uint32_t>(body.size()); }

    NetworkMessage() = default;
    explicit NetworkMessage(uint16_t messageType) : type(messageType) {}

    // A message sized from a received 6-byte header, its body zero-filled
    // for the session to read into. The caller has checked the length.
    static NetworkMessage FromHeader(const uint8_t* header);
    static uint16_t HeaderType(const uint8_t* header);
    static uint32_t HeaderLength(const uint8_t* header);

    void PushU8(uint8_t value);
    void PushBool(bool value);
    void PushU16(uint16_t value);
    void PushU32(uint32_t value);
    void PushU64(uint64_t value);
    void PushString(std::string_view text);
    void PushByteArray(const std::vector<uint8_t>& bytes);

    uint8_t PopU8();
    bool PopBool();
    uint16_t PopU16();
    uint32_t PopU32();
    uint64_t PopU64();
    // The string field is taken off the body whole; at most its first
    // keptBytes bytes are copied out.
    std::string PopString(std::size_t keptBytes = SIZE_MAX);
    // An array is taken off the body whole, in one step; only its first
    // keptCount elements (in written order) are copied out.
    std::vector<uint8_t> PopByteArray(std::size_t keptCount = SIZE_MAX);
    std::vector<uint16_t> PopU16Array(std::size_t keptCount = SIZE_MAX);
    // The whole array is taken off the body; only its first keptCount
    // elements (in written order) are kept, each as PopString(keptBytes)
    // keeps it, and only they are allocated: a count read from the wire
    // sizes nothing.
    std::vector<std::string> PopStringArray(std::size_t keptCount, std::size_t keptBytes = SIZE_MAX);
    // The count of a list whose records take at least minRecordSize bytes
    // each: the count must fit in what lies before it, so a count read from
    // the wire never sizes anything it cannot fill.
    uint32_t PopListCount(std::size_t minRecordSize);
    // count fixed-size records in one step, after one bounds check: read
    // gets each record's index and its first byte, in written order, which
    // gives the same list as popping the records one by one from the end.
    template <typename Read>
    void PopRecords(uint32_t count, std::size_t size, Read read) {
        PopFirstRecords(count, size, count, read);
    }
    // The same for a list of which only the first keptCount records (in
    // written order) are read: the others are taken off with them unread.
    template <typename Read>
    void PopFirstRecords(uint32_t count, std::size_t size, std::size_t keptCount, Read read) {
        const std::size_t total = static_cast<std::size_t>(count) * size;
        if (body.size() < total) ThrowShortRecord(total);
        const uint8_t* first = body.data() + body.size() - total;
        const std::size_t kept = count < keptCount ? count : keptCount;
        for (std::size_t i = 0; i < kept; ++i) read(static_cast<uint32_t>(i), first + i * size);
        DropTail(total);
    }
    // count entries that are each a head of headSize bytes and then a list of
    // elementSize-byte records with its u32 count, walked from the end of the
    // body in one pass: read gets each entry's head, its first record and
    // the record count, the last entry first. Each count is checked against
    // what lies before it before it is used; an entry that does not fit
    // fails with CodecError and leaves the entries walked so far removed.
    template <typename Read>
    void PopHeadedLists(uint32_t count, std::size_t headSize, std::size_t elementSize, Read read) {
        std::size_t end = body.size();
        try {
            for (uint32_t i = 0; i < count; ++i) {
                const uint32_t records = CountEndingAt(end, elementSize);
                const std::size_t list = 4 + static_cast<std::size_t>(records) * elementSize;
                if (end - list < headSize) ThrowShortRecord(headSize);
                const uint8_t* first = body.data() + end - list;
                read(first - headSize, first, records);
                end -= list + headSize;
            }
        } catch (const CodecError&) {
            DropTail(body.size() - end);
            throw;
        }
        DropTail(body.size() - end);
    }
    // A fixed-size record in one step: its size bytes, copied into out in
    // written order, with one bounds check for all of its fields.
    void PopRecord(uint8_t* out, std::size_t size) {
        if (body.size() < size) ThrowShortRecord(size);
        const uint8_t* first = body.data() + body.size() - size;
        for (std::size_t i = 0; i < size; ++i) out[i] = first[i];
        DropTail(size);
    }

    // Header (type, length) followed by the body.
    std::vector<uint8_t> Serialize() const;

private:
    void AppendBigEndian(uint64_t value, std::size_t width);
    uint64_t TakeBigEndian(std::size_t width);
    // Count of a counted field, checked against what lies before it; the
    // count is removed only when count * elementSize bytes precede it.
    uint32_t TakeCheckedCount(std::size_t elementSize);
    // The count that ends at byte `end` of the body, checked to fit with
    // its elements in what lies before it; nothing is taken. Inline: a walk
    // over a long list reads one for every entry.
    uint32_t CountEndingAt(std::size_t end, std::size_t elementSize) const {
        if (end < 4) ThrowCountError(false);
        const uint8_t* at = body.data() + end - 4;
        const uint32_t count = uint32_t{at[0]} << 24 | uint32_t{at[1]} << 16 | uint32_t{at[2]} << 8 | at[3];
        if (static_cast<uint64_t>(count) * elementSize > end - 4) ThrowCountError(true);
        return count;
    }
    // Takes count strings off the end of the body without copying them.
    void SkipStrings(uint32_t count);
    // Removes the last size bytes of the body.
    void DropTail(std::size_t size) { body.resize(body.size() - size); }
    [[noreturn]] static void ThrowShortRecord(std::size_t size);
    // A count without its 4 bytes, or larger than what lies before it.
    [[noreturn]] static void ThrowCountError(bool pastTheBody);
};
