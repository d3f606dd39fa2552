// The last tracking result, shown by the map window until it expires; the
// expiry also keeps the Tracking skill from being used again before then.
// Main thread only.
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
    std::array<TrackingMark, kMaxTrackingMarks> marks{};  // the first markCount are in use
    int32_t markCount = 0;
    uint64_t expiryMs = 0;  // NowMs time until which the marks are shown
};

TrackingMarks& GetTrackingMarks();
