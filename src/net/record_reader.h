// Reads the fields of a fixed-size record taken whole with
// NetworkMessage::PopRecord, in written order, big-endian. The record's size
// was checked when it was taken, so the reads need no check of their own.
#pragma once

#include <cstdint>

struct RecordReader {
    const uint8_t* next;

    uint8_t U8() { return *next++; }
    bool Bool() { return *next++ != 0; }
    uint16_t U16() { return static_cast<uint16_t>(Take(2)); }
    uint32_t U32() { return static_cast<uint32_t>(Take(4)); }
    uint64_t U64() { return Take(8); }

    uint64_t Take(int width) {
        uint64_t value = 0;
        for (int i = 0; i < width; ++i) value = (value << 8) | *next++;
        return value;
    }
};
