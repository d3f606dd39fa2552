#include "ui/window_snap.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr float kReach = 16;           // the most two windows may be apart on the other axis
constexpr float kAlignBonus = 4;       // aligned edges reach further than abutting ones
constexpr float kHysteresisBonus = 3;  // a target within 1 of the previous one holds better
constexpr float kSameRect = 0.5f;

// The best candidate on one axis so far; of equal distances the first stays.
struct AxisBest {
    float distance = std::numeric_limits<float>::max();
    float target = 0;
    bool found = false;

    void Offer(float raw, float bonus, float candidate) {
        const float d = std::max(0.0f, raw - bonus);
        if (distance > d) {
            distance = d;
            target = candidate;
            found = true;
        }
    }
};

// The bonus of holding on to the previous target of this axis.
float Hysteresis(bool snapped, float previousTarget, float candidate) {
    return snapped && std::fabs(previousTarget - candidate) < 1 ? kHysteresisBonus : 0;
}

// The four candidates of one axis against one other window: near edge against
// its far edge, far edge against its near edge, near edges aligned, far edges
// aligned.
void OfferAxis(AxisBest& best, float pos, float size, float otherPos, float otherSize, bool snapped,
               float previousTarget) {
    const float otherEnd = otherPos + otherSize;
    const float end = pos + size;
    auto offer = [&](float raw, float alignBonus, float candidate) {
        best.Offer(raw, alignBonus + Hysteresis(snapped, previousTarget, candidate), candidate);
    };
    offer(std::fabs(pos - otherEnd), 0, otherEnd);
    offer(std::fabs(end - otherPos), 0, otherPos - size);
    offer(std::fabs(pos - otherPos), kAlignBonus, otherPos);
    offer(std::fabs(end - otherEnd), kAlignBonus, otherEnd - size);
}

float Threshold(bool snappedHere, bool snappedOther, bool cornersOn) {
    if (cornersOn && snappedOther) return snappedHere ? 34.0f : 32.0f;
    return snappedHere ? 24.0f : 16.0f;
}

// Clamping the target into [low, max(high, low)] moves it by less than 0.5.
bool InLegalRange(float target, float low, float high) {
    return std::fabs(std::clamp(target, low, std::max(high, low)) - target) < kSameRect;
}

bool IsSameRect(const WindowRect& a, const WindowRect& b) {
    return std::fabs(a.x - b.x) < kSameRect && std::fabs(a.y - b.y) < kSameRect &&
           std::fabs(a.width - b.width) < kSameRect && std::fabs(a.height - b.height) < kSameRect;
}

float Gap(float ref, float size, float otherPos, float otherSize) {
    return std::max({0.0f, otherPos - (ref + size), ref - (otherPos + otherSize)});
}
}  // namespace

WindowSnapState SnapWindowEdges(const WindowRect& rect, std::span<const WindowRect> others,
                                const WindowSnapState& previous, const SnapLimits& limits) {
    AxisBest bestX;
    AxisBest bestY;
    // The gaps are measured from where the window shows in the preview.
    const float refX = previous.snappedX ? previous.snapX : rect.x;
    const float refY = previous.snappedY ? previous.snapY : rect.y;
    for (const WindowRect& other : others) {
        if (IsSameRect(other, rect)) continue;
        const float gx = Gap(refX, rect.width, other.x, other.width);
        const float gy = Gap(refY, rect.height, other.y, other.height);
        if (gy <= kReach)
            OfferAxis(bestX, rect.x, rect.width, other.x, other.width, previous.snappedX, previous.snapX);
        if (gx <= kReach)
            OfferAxis(bestY, rect.y, rect.height, other.y, other.height, previous.snappedY, previous.snapY);
    }

    WindowSnapState result;
    const float thresholdX = Threshold(previous.snappedX, previous.snappedY, limits.cornersOn);
    const float thresholdY = Threshold(previous.snappedY, previous.snappedX, limits.cornersOn);
    result.snappedX = limits.horizontalOn && bestX.found && bestX.distance <= thresholdX &&
                      InLegalRange(bestX.target, 0, limits.screenW - rect.width);
    result.snapX = result.snappedX ? bestX.target : rect.x;
    result.snappedY = limits.verticalOn && bestY.found && bestY.distance <= thresholdY &&
                      InLegalRange(bestY.target, limits.minY, limits.screenH - limits.keepVisible);
    result.snapY = result.snappedY ? bestY.target : rect.y;
    return result;
}
