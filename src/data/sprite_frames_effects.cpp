// Sheet-based effect strips, cell-effect pictures, ground overlays, the item
// sparkle and the direction-table reader.
#include <algorithm>
#include <array>
#include <cstddef>

#include "data/sprite_frames.h"

namespace {
// Frame count, width and height are the last three numbers of a row. The name of effect 4999 does
// not follow its id, so names cannot be derived from ids.
const std::array<EffectFrameStrip, kEffectStripCount> kEffectStrips = {{
    {4100, "fx4100", 23, 126, 116},
    {4110, "fx4110", 16, 75, 75},
    {4130, "fx4130", 19, 150, 150},
    {4140, "fx4140", 14, 80, 80},
    {4200, "fx4200", 9, 135, 135},
    {4240, "fx4240", 7, 100, 100},
    {4300, "fx4300", 12, 240, 240},
    {4340, "fx4340", 3, 50, 38},
    {4400, "fx4400", 12, 160, 160},
    {4500, "fx4500", 12, 80, 80},
    {4540, "fx4540", 6, 200, 200},
    {4640, "fx4640", 7, 80, 80},
    {4700, "fx4700", 20, 118, 118},
    {4800, "fx4800", 12, 67, 67},
    {4900, "fx4900", 21, 85, 85},
    {4999, "fx9800", 1, 20, 46},
    {5000, "fx5000", 30, 110, 110},
}};
const EffectFrameStrip kNoStrip{};
// Lookups read this copy, not the constant table, so InitEffectFrameTables must run before the
// first lookup.
std::array<EffectFrameStrip, kEffectStripCount> g_effectStrips{};

std::array<PictureRect, kCellEffectCount> g_cellEffects{};
std::array<PictureRect, kGroundOverlayCount + 1> g_overlays{};  // index 0 unused
std::array<PictureRect, kSparkleFrameCount> g_sparkleFrames{};
// One frame index and one step time are shared by everything that sparkles, so all sparkles show
// the same frame.
int32_t g_sparkleFrameIndex = 0;
uint64_t g_sparkleNextStepMs = 0;
}  // namespace

PictureRect DirectionFrame(const DirectionFrames& table, int direction, int frame) {
    const int frames = table.framesPerDirection;
    // Rejecting a frame count of zero or less also keeps the clamp below from producing the index
    // -1.
    if (frames <= 0 || direction < 0 || direction >= kDirectionCount || frame < 0) return PictureRect{};
    // Frames are stored direction after direction, and a frame past the end holds the last one.
    // With 8 frames per direction, direction 2 and frame 11 read entry 2 * 8 + 7 = 23.
    return table.frames[static_cast<std::size_t>(direction * frames + std::min(frame, frames - 1))];
}

void InitEffectFrameTables() { g_effectStrips = kEffectStrips; }

const EffectFrameStrip& GetEffectFrameStrip(int effectId) {
    for (const EffectFrameStrip& strip : g_effectStrips)
        if (strip.effectId == effectId && strip.frameCount > 0) return strip;
    // A static object, so the returned reference stays valid for an unknown id too.
    return kNoStrip;
}

PictureRect EffectFrame(int effectId, int frame) {
    const EffectFrameStrip& strip = GetEffectFrameStrip(effectId);
    if (frame < 0 || frame >= strip.frameCount) return PictureRect{};
    // The frames lie side by side in one row from the left edge: frame 2 of effect 4340 is {100,
    // 0, 50, 38}, and frame 3 is already refused because the strip has 3.
    return {frame * strip.frameWidth, 0, strip.frameWidth, strip.frameHeight};
}

void InitCellEffectPictures() {
    // Codes without a row, such as 0 and 34 to 50, keep this empty rectangle.
    g_cellEffects.fill(PictureRect{});
    struct Row { int code; PictureRect rect; };
    const Row rows[] = {
        {1, {1, 1, 63, 63}},       {2, {1, 196, 63, 63}},     {3, {66, 1, 62, 63}},
        {4, {66, 196, 63, 63}},    {5, {1, 66, 63, 63}},      {6, {1, 131, 63, 63}},
        {7, {261, 196, 69, 63}},   {8, {332, 196, 63, 63}},   {9, {332, 131, 62, 63}},
        {10, {261, 131, 69, 63}},  {11, {196, 131, 63, 63}},  {12, {131, 131, 63, 63}},
        {13, {66, 131, 63, 63}},   {14, {196, 196, 63, 63}},  {15, {66, 261, 63, 63}},
        {16, {131, 261, 63, 63}},  {17, {1, 261, 63, 63}},    {18, {332, 261, 63, 63}},
        {19, {261, 326, 69, 63}},  {20, {196, 326, 63, 63}},  {21, {1, 326, 63, 63}},
        {22, {66, 326, 63, 63}},   {23, {131, 326, 63, 63}},  {24, {1, 391, 63, 63}},
        {25, {66, 391, 63, 63}},   {26, {131, 391, 63, 63}},  {27, {397, 0, 259, 259}},
        {28, {332, 391, 63, 63}},  {29, {398, 416, 94, 95}},  {30, {398, 513, 94, 95}},
        {31, {494, 416, 95, 95}},  {32, {494, 513, 95, 95}},  {33, {397, 610, 95, 95}},
        {51, {131, 196, 63, 63}},  {52, {397, 261, 113, 152}}, {53, {658, 0, 421, 398}},
        {54, {591, 401, 421, 395}},
    };
    // The code is used as an index without a check, so kCellEffectCount must stay above the
    // highest code listed, now 54.
    for (const Row& row : rows) g_cellEffects[static_cast<std::size_t>(row.code)] = row.rect;
}

void InitGroundOverlayPictures() {
    const int corners[kGroundOverlayCount][2] = {
        {13, 492}, {77, 492}, {141, 492}, {1, 557}, {65, 557}, {129, 557},
        {269, 474}, {333, 474}, {397, 474}, {579, 487}, {643, 487}, {707, 487},
    };
    g_overlays[0] = PictureRect{};
    // Codes start at 1 but the corner list at 0, so code 1 takes corners[0] and becomes {13, 492,
    // 63, 64}.
    for (int code = 1; code <= kGroundOverlayCount; ++code)
        g_overlays[static_cast<std::size_t>(code)] = {corners[code - 1][0], corners[code - 1][1], 63, 64};
}

void InitSparkleFrames(uint64_t nowMs) {
    // The step of 53 is the width of 52 plus a gap of one pixel: frame 3 starts at 1 + 159 = 160.
    for (int i = 0; i < kSparkleFrameCount; ++i) g_sparkleFrames[static_cast<std::size_t>(i)] = {1 + 53 * i, 287, 52, 34};
    g_sparkleFrameIndex = 0;
    g_sparkleNextStepMs = nowMs;
}

PictureRect CellEffectPicture(int code) { return PictureAt(g_cellEffects, code); }
PictureRect GroundOverlayPicture(int code) { return code < 1 ? PictureRect{} : PictureAt(g_overlays, code); }
PictureRect SparkleFrame(int index) { return PictureAt(g_sparkleFrames, index); }

int32_t GetSparkleFrameIndex() { return g_sparkleFrameIndex; }
uint64_t GetSparkleNextStepMs() { return g_sparkleNextStepMs; }

void AdvanceSparkleFrame(uint64_t nowMs) {
    // The time must be strictly later, so a call in the same millisecond as InitSparkleFrames does
    // not step yet.
    if (nowMs <= g_sparkleNextStepMs) return;
    g_sparkleFrameIndex = (g_sparkleFrameIndex + 1) % kSparkleFrameCount;
    // The next step counts from now, not from the time that was due, so a long pause moves the
    // sparkle on by one frame instead of a burst.
    g_sparkleNextStepMs = nowMs + kSparkleStepMs;
}
