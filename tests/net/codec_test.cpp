// The wire form of every field type and the failures of every pop.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <span>

#include "net/frame_reader.h"
#include "net/message_type.h"
#include "net/network_message.h"

namespace {
using Bytes = std::vector<uint8_t>;

NetworkMessage WithBody(Bytes body) {
    NetworkMessage message(0);
    for (uint8_t byte : body) message.PushU8(byte);
    return message;
}
}  // namespace

TEST(Codec, FramesAreTypeLengthAndBodyBigEndian) {
    EXPECT_EQ(NetworkMessage(7).Serialize(), (Bytes{0x00, 0x07, 0, 0, 0, 0}));

    NetworkMessage chat(ChatRequest);
    chat.PushString("hi");
    EXPECT_EQ(chat.Serialize(), (Bytes{0x00, 0x15, 0x00, 0x00, 0x00, 0x06, 0x68, 0x69, 0x00, 0x00, 0x00, 0x02}));

    NetworkMessage numbers(0);
    numbers.PushU16(0x1234);
    numbers.PushU32(1);
    numbers.PushU64(1);
    numbers.PushBool(true);
    numbers.PushBool(false);
    EXPECT_EQ(numbers.body, (Bytes{0x12, 0x34, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0}));
}

TEST(Codec, PopsTakeFieldsFromTheEndInReverseOrder) {
    NetworkMessage message(0);
    message.PushU8(7);
    message.PushU16(300);
    EXPECT_EQ(message.body, (Bytes{0x07, 0x01, 0x2C}));
    EXPECT_EQ(message.PopU16(), 300);
    EXPECT_EQ(message.Length(), 1u);
    EXPECT_EQ(message.PopU8(), 7);
    EXPECT_TRUE(message.body.empty());
    EXPECT_EQ(message.Length(), 0u);
}

TEST(Codec, EveryFieldTypeRoundTrips) {
    const std::string withZero("a\0b", 3);
    NetworkMessage message(3);
    message.PushU8(0xFE);
    message.PushBool(true);
    message.PushU16(0xBEEF);
    message.PushU32(0xDEADBEEF);
    message.PushU64(0x0123456789ABCDEFull);
    message.PushString("");
    message.PushString(withZero);
    message.PushByteArray({0x0A, 0x0B, 0x0C});
    for (uint16_t value : {1, 2, 65535}) message.PushU16(value);
    message.PushU32(3);
    for (const char* text : {"x", "", "yz"}) message.PushString(text);
    message.PushU32(3);

    EXPECT_EQ(message.PopStringArray(3), (std::vector<std::string>{"x", "", "yz"}));
    EXPECT_EQ(message.PopU16Array(), (std::vector<uint16_t>{1, 2, 65535}));
    EXPECT_EQ(message.PopByteArray(), (Bytes{0x0A, 0x0B, 0x0C}));
    EXPECT_EQ(message.PopString(), withZero);
    EXPECT_EQ(message.PopString(), "");
    EXPECT_EQ(message.PopU64(), 0x0123456789ABCDEFull);
    EXPECT_EQ(message.PopU32(), 0xDEADBEEFu);
    EXPECT_EQ(message.PopU16(), 0xBEEF);
    EXPECT_TRUE(message.PopBool());
    EXPECT_EQ(message.PopU8(), 0xFE);
    EXPECT_EQ(message.Length(), 0u);
}

TEST(Codec, StringsAndByteArraysShareOneForm) {
    NetworkMessage message = WithBody({0x0A, 0x0B, 0x0C, 0, 0, 0, 3});
    EXPECT_EQ(message.PopByteArray(), (Bytes{0x0A, 0x0B, 0x0C}));
    NetworkMessage again = WithBody({'o', 'k', 0, 0, 0, 2});
    EXPECT_EQ(again.PopString(), "ok");
    EXPECT_TRUE(WithBody({2}).PopBool());  // any non-zero byte is true
}

TEST(Codec, ABoundedPopTakesTheWholeFieldAndKeepsItsStart) {
    NetworkMessage message(0);
    message.PushU8(0x5A);
    for (const char* text : {"abc", "de", "", "fghij", "k"}) message.PushString(text);
    message.PushU32(5);
    message.PushU8(0x77);
    message.PushString("a longer text");

    EXPECT_EQ(message.PopString(8), "a longer");
    EXPECT_EQ(message.PopU8(), 0x77);
    // The first two elements in written order, each cut to two bytes; the
    // other three are taken off the body as well.
    EXPECT_EQ(message.PopStringArray(2, 2), (std::vector<std::string>{"ab", "de"}));
    EXPECT_EQ(message.PopU8(), 0x5A);
    EXPECT_EQ(message.Length(), 0u);

    NetworkMessage few(0);
    for (const char* text : {"p", "q"}) few.PushString(text);
    few.PushU32(2);
    EXPECT_EQ(few.PopStringArray(7), (std::vector<std::string>{"p", "q"}));

    // A u16 array: its first elements in written order, the rest taken off
    // unread.
    NetworkMessage values = WithBody({0x5A, 0x01, 0x02, 0x03, 0x04, 0xFF, 0xFE, 0, 0, 0, 3});
    EXPECT_EQ(values.PopU16Array(2), (std::vector<uint16_t>{0x0102, 0x0304}));
    EXPECT_EQ(values.PopU8(), 0x5A);
    EXPECT_EQ(values.Length(), 0u);
}

// A long array or list is taken off the body in one step: the elements
// past those kept are never copied out, and what was written before the
// list is next.
TEST(Codec, ALongArrayIsTakenWholeAndOnlyItsStartKept) {
    NetworkMessage message(0);
    message.PushU8(0x5A);
    for (uint16_t value : {0x0102, 0x0304, 0x0506, 0x0708}) message.PushU16(value);
    message.PushU32(4);
    message.PushU8(0x77);
    message.PushByteArray({9, 8, 7, 6, 5});
    message.PushU8(0x66);
    message.PushByteArray({1, 2});

    EXPECT_EQ(message.PopByteArray(7), (Bytes{1, 2}));
    EXPECT_EQ(message.PopU8(), 0x66);
    EXPECT_EQ(message.PopByteArray(3), (Bytes{9, 8, 7}));
    EXPECT_EQ(message.PopU8(), 0x77);
    EXPECT_EQ(message.PopU16Array(2), (std::vector<uint16_t>{0x0102, 0x0304}));
    EXPECT_EQ(message.PopU8(), 0x5A);
    EXPECT_EQ(message.Length(), 0u);

    NetworkMessage none(0);
    for (uint16_t value : {1, 2, 3}) none.PushU16(value);
    none.PushU32(3);
    EXPECT_TRUE(none.PopU16Array(0).empty());
    EXPECT_EQ(none.Length(), 0u);

    // Records of three bytes: only the first two are read, in written order.
    NetworkMessage records(0);
    records.PushU8(0x44);
    for (uint8_t record = 1; record <= 5; ++record) {
        for (uint8_t byte = 0; byte < 3; ++byte) records.PushU8(static_cast<uint8_t>(record * 16 + byte));
    }
    std::vector<uint8_t> read;
    records.PopFirstRecords(5, 3, 2, [&](uint32_t index, const uint8_t* bytes) {
        read.push_back(static_cast<uint8_t>(index));
        read.insert(read.end(), bytes, bytes + 3);
    });
    EXPECT_EQ(read, (Bytes{0, 0x10, 0x11, 0x12, 1, 0x20, 0x21, 0x22}));
    EXPECT_EQ(records.PopU8(), 0x44);
    EXPECT_EQ(records.Length(), 0u);
}

// Entries of a 2-byte head and a list of 2-byte records each, walked from
// the last entry; an entry that does not fit fails, and the entries walked
// before it are taken off.
TEST(Codec, HeadedListsAreWalkedFromTheLastEntry) {
    auto entries = [](std::initializer_list<std::pair<uint16_t, std::vector<uint16_t>>> list) {
        NetworkMessage message(0);
        message.PushU8(0x5A);
        for (const auto& [head, records] : list) {
            message.PushU16(head);
            for (uint16_t record : records) message.PushU16(record);
            message.PushU32(static_cast<uint32_t>(records.size()));
        }
        return message;
    };
    NetworkMessage message = entries({{1, {10, 11}}, {2, {}}, {3, {12}}});
    std::vector<uint16_t> walked;
    auto read = [&](const uint8_t* head, const uint8_t* records, uint32_t count) {
        walked.push_back(static_cast<uint16_t>(head[0] << 8 | head[1]));
        for (uint32_t i = 0; i < count; ++i) walked.push_back(static_cast<uint16_t>(records[2 * i] << 8 | records[2 * i + 1]));
    };
    message.PopHeadedLists(3, 2, 2, read);
    EXPECT_EQ(walked, (std::vector<uint16_t>{3, 12, 2, 1, 10, 11}));
    EXPECT_EQ(message.PopU8(), 0x5A);
    EXPECT_EQ(message.Length(), 0u);

    // The first entry's count runs past the body: the two after it are taken.
    NetworkMessage tooLong = entries({{1, {10, 11}}, {2, {}}, {3, {12}}});
    tooLong.body[1 + 2 + 4 + 3] = 9;  // the low byte of the first entry's count
    walked.clear();
    EXPECT_THROW(tooLong.PopHeadedLists(3, 2, 2, read), CodecError);
    EXPECT_EQ(walked, (std::vector<uint16_t>{3, 12, 2}));
    EXPECT_EQ(tooLong.Length(), 1u + 2 + 4 + 4);

    // No room left for the first entry's head.
    NetworkMessage headless(0);
    headless.PushU8(7);
    headless.PushU32(0);
    EXPECT_THROW(headless.PopHeadedLists(1, 2, 2, read), CodecError);
    EXPECT_EQ(headless.Length(), 5u);
}

TEST(Codec, APopThatDoesNotFitFailsAndLeavesTheBody) {
    struct Case {
        const char* name;
        Bytes body;
        std::function<void(NetworkMessage&)> pop;
    };
    const std::vector<Case> cases = {
        {"u8 of nothing", {}, [](NetworkMessage& m) { m.PopU8(); }},
        {"bool of nothing", {}, [](NetworkMessage& m) { m.PopBool(); }},
        {"u16 of 1 byte", {1}, [](NetworkMessage& m) { m.PopU16(); }},
        {"u32 of 3 bytes", {1, 2, 3}, [](NetworkMessage& m) { m.PopU32(); }},
        {"u64 of 7 bytes", {1, 2, 3, 4, 5, 6, 7}, [](NetworkMessage& m) { m.PopU64(); }},
        {"string without a full count", {0, 0, 1}, [](NetworkMessage& m) { m.PopString(); }},
        {"string of 1000 with 10 bytes", Bytes(10, 'x'), [](NetworkMessage& m) {
             m.PushU32(1000);
             m.PopString();
         }},
        {"byte array too long", {1, 2, 0, 0, 0, 3}, [](NetworkMessage& m) { m.PopByteArray(); }},
        {"u16 array of odd bytes", {1, 2, 3, 0, 0, 0, 2}, [](NetworkMessage& m) { m.PopU16Array(); }},
        {"u16 array of 4 billion", {0xFF, 0xFF, 0xFF, 0xFF}, [](NetworkMessage& m) { m.PopU16Array(); }},
        {"string array of 4 billion", {0xFF, 0xFF, 0xFF, 0xFF}, [](NetworkMessage& m) { m.PopStringArray(7); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NetworkMessage message = WithBody(c.body);
        const Bytes before = message.body;
        NetworkMessage probe = message;
        EXPECT_THROW(c.pop(probe), CodecError);
        if (std::string(c.name) != "string of 1000 with 10 bytes") {
            EXPECT_EQ(probe.body, before);
        } else {
            EXPECT_EQ(probe.body.size(), 14u);  // the count is left in place too
        }
    }
}

TEST(Codec, AStringArrayFailingPartWayKeepsWhatItTook) {
    NetworkMessage message(0);
    message.PushU32(99);          // not a string: its count runs past the body
    message.PushString("last");
    message.PushU32(2);
    EXPECT_THROW(message.PopStringArray(7), CodecError);
    EXPECT_EQ(message.body.size(), 4u);
    EXPECT_EQ(message.Length(), 4u);
}

TEST(Codec, AMessageIsBuiltFromAReceivedHeader) {
    const uint8_t header[6] = {0x00, 0x6D, 0x00, 0x00, 0x01, 0x02};
    const NetworkMessage message = NetworkMessage::FromHeader(header);
    EXPECT_EQ(message.type, 109);
    EXPECT_EQ(message.Length(), 0x102u);
    EXPECT_EQ(message.body, Bytes(0x102, 0));
    const uint8_t huge[6] = {0x00, 0x03, 0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(NetworkMessage::HeaderLength(huge), 0xFFFFFFFFu);
}

TEST(MessageTypes, TheTableKnowsEveryCode) {
    int server = 0;
    int client = 0;
    int none = 0;
    for (int code = 0; code <= 200; ++code) {
        switch (nw_MessageDirection(static_cast<uint16_t>(code))) {
            case MessageDirection::ServerMessage: ++server; break;
            case MessageDirection::ClientRequest: ++client; break;
            case MessageDirection::None: ++none; break;
        }
    }
    EXPECT_EQ(server, 43);
    EXPECT_EQ(client, 54);
    for (uint16_t code : {0, 1, 2, 33, 36, 37, 47, 61, 69, 70, 71, 76, 85, 107, 111, 65535}) {
        EXPECT_EQ(nw_MessageDirection(code), MessageDirection::None) << code;
    }
    EXPECT_EQ(nw_MessageDirection(MsgLoggedOff), MessageDirection::ServerMessage);
    EXPECT_EQ(nw_MessageDirection(ActionRequest), MessageDirection::ClientRequest);
}

TEST(FrameReader, CutsAStreamLikeTheSession) {
    NetworkMessage speech(22);
    speech.PushString("hello");
    std::vector<uint8_t> stream = speech.Serialize();
    const std::vector<uint8_t> empty = NetworkMessage(62).Serialize();
    stream.insert(stream.end(), empty.begin(), empty.end());

    FrameReader reader;
    std::deque<NetworkMessage> out;
    // Byte by byte: nothing comes out before a frame is whole.
    for (std::size_t i = 0; i < stream.size(); ++i) {
        ASSERT_TRUE(nw_ReadFrames(reader, &stream[i], 1, out));
        if (i + 1 < speech.Serialize().size()) {
            EXPECT_TRUE(out.empty());
        }
    }
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].body, speech.body);
    EXPECT_EQ(out[1].type, 62);
    EXPECT_FALSE(reader.inBody);  // nothing of a frame is held
    EXPECT_EQ(reader.headerBytes, 0u);

    const uint8_t huge[] = {0x00, 0x03, 0x40, 0x00, 0x00, 0x00};
    EXPECT_FALSE(nw_ReadFrames(reader, huge, sizeof(huge), out));
    EXPECT_FALSE(nw_ReadFrames(reader, stream.data(), stream.size(), out));  // stays stopped
    EXPECT_EQ(out.size(), 2u);
}

// The session's reads: exactly the header, then exactly the body the header
// announced, each read straight into the reader's space.
TEST(FrameReader, TheSessionReadsTheHeaderThenTheBodyItAnnounced) {
    FrameReader reader;
    NetworkMessage out;
    const auto fill = [&reader, &out](const std::vector<uint8_t>& bytes) {
        const std::span<uint8_t> space = nw_FrameSpace(reader);
        EXPECT_EQ(space.size(), bytes.size());
        std::copy(bytes.begin(), bytes.end(), space.begin());
        return nw_FrameFilled(reader, bytes.size(), out);
    };
    EXPECT_FALSE(fill({0x00, 0x16, 0x00, 0x00, 0x00, 0x03}));
    EXPECT_TRUE(fill({7, 8, 9}));
    EXPECT_EQ(out.type, 22);
    EXPECT_EQ(out.body, (std::vector<uint8_t>{7, 8, 9}));
    // An empty body: the header alone finishes its frame.
    EXPECT_TRUE(fill({0x00, 0x3E, 0x00, 0x00, 0x00, 0x00}));
    EXPECT_EQ(out.type, 62);
    EXPECT_TRUE(out.body.empty());

    // A header over the cap allocates nothing, names its length, and ends
    // the reading.
    EXPECT_FALSE(fill({0x00, 0x03, 0x40, 0x00, 0x00, 0x00}));
    EXPECT_TRUE(reader.failed);
    EXPECT_EQ(reader.frame.body.capacity(), 0u);
    EXPECT_EQ(nw_RefusedFrameText(reader), "frame body of 1073741824 bytes exceeds the limit of 16777216 bytes");
    EXPECT_TRUE(nw_FrameSpace(reader).empty());
}
