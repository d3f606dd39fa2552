#include "data/screen_geometry.h"

#include <array>
#include <cstddef>

namespace {
std::array<PictureRect, kScreenCellCount> g_cellRects{};
std::array<int16_t, kScreenCellCount> g_rowOffsets{};
std::array<int16_t, kScreenCellCount> g_colOffsets{};

constexpr int kCellWidth = 63;
constexpr int kCellHeight = 64;
constexpr int kMargin = 8;      // cells reaching this far outside the game area still count
constexpr int kAreaWidth = 568;
// The lower bound grows for the left half of the diamond so that its last cells fit.
constexpr int kUpperBottom = 743;
constexpr int kLowerBottom = 768;
constexpr int kLowerHalfFrom = 24;

bool InRange(int cell) { return cell >= 0 && cell < kScreenCellCount; }
}  // namespace

void InitScreenCellGeometry() {
    g_cellRects.fill(PictureRect{});
    g_rowOffsets.fill(0);
    g_colOffsets.fill(0);
    int next = 0;
    for (int i = 0; i < 50 && next < kScreenCellCount; ++i) {
        const int bottom = i < kLowerHalfFrom ? kUpperBottom : kLowerBottom;
        for (int k = 0; k < 50 && next < kScreenCellCount; ++k) {
            // Each grid step moves a picture half a cell sideways and half a cell down.
            const int left = 352 - 32 * i + 32 * k;
            const int top = -449 + 32 * i + 32 * k;
            if (left + kCellWidth <= -kMargin || left >= kAreaWidth) continue;
            if (top + kCellHeight <= -kMargin || top >= bottom - kMargin) continue;
            const auto cell = static_cast<std::size_t>(next++);
            g_cellRects[cell] = PictureRect{left, top, kCellWidth, kCellHeight};
            g_rowOffsets[cell] = static_cast<int16_t>(22 - k);
            g_colOffsets[cell] = static_cast<int16_t>(25 - i);
        }
    }
}

PictureRect ScreenCellRect(int cell) {
    return InRange(cell) ? g_cellRects[static_cast<std::size_t>(cell)] : PictureRect{};
}

int16_t ScreenCellRowOffset(int cell) {
    return InRange(cell) ? g_rowOffsets[static_cast<std::size_t>(cell)] : int16_t{0};
}

int16_t ScreenCellColOffset(int cell) {
    return InRange(cell) ? g_colOffsets[static_cast<std::size_t>(cell)] : int16_t{0};
}

int FindScreenCell(int rowOffset, int colOffset) {
    for (int cell = 0; cell < kScreenCellCount; ++cell) {
        const auto c = static_cast<std::size_t>(cell);
        if (g_cellRects[c].width > 0 && g_rowOffsets[c] == rowOffset && g_colOffsets[c] == colOffset)
            return cell;
    }
    return -1;
}
