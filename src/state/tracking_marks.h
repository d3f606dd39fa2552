// The tracking marks the server sends for the map window. Nothing writes them
// yet: the world data messages are not handled.
#pragma once

#include <array>
#include <cstdint>

inline constexpr int kMaxTrackingMarks = 20;

struct TrackingMark {
    uint16_t row = 0;
    uint16_t col = 0;
    uint8_t kind = 0;
    bool flagA = false;
    bool flagB = false;
};

struct TrackingMarks {
    uint16_t originRow = 0;
    uint16_t originCol = 0;
    std::array<TrackingMark, kMaxTrackingMarks> marks{};
    int32_t markCount = 0;
    uint64_t expiryMs = 0;  // NowMs time until which the marks are shown
};

TrackingMarks& GetTrackingMarks();
