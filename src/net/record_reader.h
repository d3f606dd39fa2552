// Reads the fields of a fixed-size record taken whole from a message body
// (NetworkMessage::PopRecords, PopRecord), in written order, big-endian.
// The record's size was checked when it was taken, so the reads need no
// check of their own.
#pragma once

#include <cstdint>
#include <cstring>

struct RecordReader {
    const uint8_t* next;

    uint8_t U8() { return *next++; }
    bool Bool() { return *next++ != 0; }
    uint16_t U16() { return __builtin_bswap16(Take<uint16_t>()); }
    uint32_t U32() { return __builtin_bswap32(Take<uint32_t>()); }
    uint64_t U64() { return __builtin_bswap64(Take<uint64_t>()); }

private:
    template <typename T>
    T Take() {
        T value;
        std::memcpy(&value, next, sizeof value);
        next += sizeof value;
        return value;
    }
};
