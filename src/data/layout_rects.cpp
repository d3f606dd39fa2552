/*
 * Fills four tables of sheet rectangles and hands them out by index. Each Init function fills one
 * table and must run before its lookup, which until then finds only zero rectangles. Regular rows
 * and grids are computed from a cell size, irregular pieces are listed by hand, and the moon cells
 * depend on the size of the loaded sheet.
 */
#include "data/layout_rects.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace {
std::array<PictureRect, kWindowPartCount> g_windowParts{};
std::array<PictureRect, kIconGridCount> g_iconGrid{};
std::array<PictureRect, kButtonStripCount> g_buttonStrip{};
std::array<std::array<PictureRect, kMoonPhaseCount>, kMoonCount> g_moonCells{};

constexpr int kHeaderWidth = 238;
constexpr int kHeaderHeight = 39;
constexpr int kWideBannerLeft = 1538;
// One pixel more than the banner height of 39, which leaves a gap between banners.
constexpr int kWideBannerPitch = 40;
constexpr int kIconSize = 39;
constexpr int kIconsPerRow = 27;
constexpr int kSmallButtonSize = 12;
constexpr int kSmallButtonCount = 31;
}  // namespace

void InitWindowPartRects() {
    // Headers are stacked without a gap: entry 3 starts at 117.
    for (int k = 0; k < kFirstMainWindowsPart; ++k)
        g_windowParts[static_cast<std::size_t>(k)] = {0, kHeaderHeight * k, kHeaderWidth, kHeaderHeight};
    // Seven wide banners in one column: entry 18 is the fourth, with its top at 120.
    for (int e = kFirstMainWindowsPart; e <= 21; ++e)
        g_windowParts[static_cast<std::size_t>(e)] = {kWideBannerLeft, kWideBannerPitch * (e - kFirstMainWindowsPart), 424, 39};
    g_windowParts[22] = {0, 0, 238, 563};
    g_windowParts[23] = {239, 0, 238, 563};
    g_windowParts[24] = {478, 0, 238, 563};
    g_windowParts[25] = {717, 0, 152, 485};
    g_windowParts[26] = {870, 0, 238, 105};
    g_windowParts[27] = {870, 107, 238, 104};
    g_windowParts[28] = {870, 212, 238, 100};
    g_windowParts[29] = {871, 313, 146, 131};
    g_windowParts[30] = {1109, 0, 238, 308};
    g_windowParts[31] = {1349, 0, 187, 360};
}

// Icons run left to right, then down: icon 30 is column 3 of row 1, at 117, 39. The 159 icons fill
// five rows and 24 cells of a sixth.
void InitIconGrid() {
    for (int i = 0; i < kIconGridCount; ++i)
        g_iconGrid[static_cast<std::size_t>(i)] = {kIconSize * (i % kIconsPerRow), kIconSize * (i / kIconsPerRow), kIconSize, kIconSize};
}

void InitButtonStrip() {
    for (int i = 0; i < kSmallButtonCount; ++i)
        g_buttonStrip[static_cast<std::size_t>(i)] = {kSmallButtonSize * i, 0, kSmallButtonSize, kSmallButtonSize};
    // The square buttons 0 to 30 take up the top 12 pixels; these uneven pieces start right below
    // them.
    g_buttonStrip[31] = {0, 12, 13, 14};
    g_buttonStrip[32] = {13, 12, 12, 14};
    g_buttonStrip[33] = {25, 12, 13, 14};
    g_buttonStrip[34] = {38, 12, 12, 14};
    g_buttonStrip[35] = {50, 12, 7, 7};
    g_buttonStrip[36] = {57, 12, 7, 7};
    g_buttonStrip[37] = {66, 12, 15, 15};
    g_buttonStrip[38] = {82, 12, 15, 15};
    g_buttonStrip[39] = {98, 12, 15, 16};
    g_buttonStrip[40] = {114, 12, 15, 16};
}

void InitMoonCells(uint32_t sheetWidth, uint32_t sheetHeight) {
    // Cleared before the size test, so a sheet that fails to load leaves no cells from an earlier
    // one.
    for (auto& row : g_moonCells) row.fill(PictureRect{});
    if (sheetWidth == 0 || sheetHeight == 0) return;
    // Whole-number division: a sheet 803 wide gives cells of 100, and the last 3 columns go
    // unused.
    const auto cellWidth = static_cast<int32_t>(sheetWidth / kMoonPhaseCount);
    const auto cellHeight = static_cast<int32_t>(sheetHeight / kMoonCount);
    for (int m = 0; m < kMoonCount; ++m)
        for (int p = 0; p < kMoonPhaseCount; ++p)
            g_moonCells[static_cast<std::size_t>(m)][static_cast<std::size_t>(p)] = {p * cellWidth, m * cellHeight, cellWidth, cellHeight};
}

PictureRect WindowPartRect(int entry) { return PictureAt(g_windowParts, entry); }
PictureRect IconGridCell(int icon) { return PictureAt(g_iconGrid, icon); }
PictureRect ButtonStripRect(int entry) { return PictureAt(g_buttonStrip, entry); }

// Unlike the other lookups, a bad index gives the nearest cell: phase 9 reads as phase 7.
PictureRect GetMoonSpriteRect(int32_t moon, int32_t phase) {
    const auto m = static_cast<std::size_t>(std::clamp(moon, 0, kMoonCount - 1));
    const auto p = static_cast<std::size_t>(std::clamp(phase, 0, kMoonPhaseCount - 1));
    return g_moonCells[m][p];
}

// Results below kFirstMainWindowsPart lie on the headers sheet, the rest on the main windows
// sheet, so the caller must choose the sheet by the result.
int SpecificSkillBannerPart(int skillId) {
    switch (skillId) {
        case 0: return 1;
        case 1: return 0;
        case 4: return 21;
        case 5: return 18;
        case 7: return 11;
        case 13: return 13;
        case 14: return 12;
        case 15: return 20;
        case 20: return 17;
        case 23: case 24: case 25: return 14;
        case 27: return 19;
        case 29: return 16;
        case 31: return 15;
        case 999: return 10;
        default: return -1;
    }
}
