// The creature tables by creature kind (the drawType of a cell).
#include <algorithm>
#include <array>
#include <cstddef>

#include "data/sprite_frames.h"

namespace {
// One grid of pictures shared by the first kindCount kinds. Left and top give the corner of
// direction 0, frame 0.
struct CreatureBlock {
    std::array<uint8_t, 6> kinds;
    int kindCount;
    uint32_t sheet;
    int framesPerDirection;
    int left;
    int top;
    int width;
    int height;
    int heightInDirection7;
};
const CreatureBlock kCreatureBlocks[] = {
#include "data/sprite_frames_creature_blocks.inc"
};

constexpr int kKindTableSize = kHighestTabledCreatureKind + 1;
constexpr int kLowestTabledCreatureKind = 3;

// Indexed directly by kind, so entries 0 to 2 exist but GetCreatureFrames does not hand them out.
std::array<CreatureFrames, kKindTableSize> g_creatures{};
std::array<PictureRect, kDefaultCreatureFrameCount> g_defaultFrames{};
// Shared by all fallback kinds, so they animate in step.
int32_t g_fallbackFrameIndex = 0;
const CreatureFrames kDefaultRecord{};

// Pictures lie one pixel apart: with left 1 and width 50, frame 2 starts at x = 103. Direction 7
// may differ in height, but its top still follows from the common height.
DirectionFrames BlockFrames(const CreatureBlock& block) {
    DirectionFrames frames;
    frames.framesPerDirection = block.framesPerDirection;
    for (int d = 0; d < kDirectionCount; ++d) {
        const int height = d == kDirectionCount - 1 ? block.heightInDirection7 : block.height;
        for (int f = 0; f < block.framesPerDirection; ++f) {
            frames.frames[static_cast<std::size_t>(d * block.framesPerDirection + f)] = {
                block.left + f * (block.width + 1), block.top + d * (block.height + 1), block.width, height};
        }
    }
    return frames;
}

CreatureFrames& Kind(int kind) { return g_creatures[static_cast<std::size_t>(kind)]; }

void SetSingle(int kind, uint32_t sheet, PictureRect picture) {
    Kind(kind).draw = CreatureDraw::kSinglePicture;
    Kind(kind).sheet = sheet;
    Kind(kind).single = picture;
}
}  // namespace

void InitCreatureFrames() {
    InitGhostFrames();

    // Entries 0 to 23, three per direction: direction 1, frame 2 is entry 5 at (117, 175).
    for (int d = 0; d < kDirectionCount; ++d)
        for (int f = 0; f < 3; ++f)
            g_defaultFrames[static_cast<std::size_t>(d * 3 + f)] = {1 + 58 * f, 118 + 57 * d, 57, 56};
    for (int k = 0; k < kFallbackFrameCount; ++k)
        g_defaultFrames[static_cast<std::size_t>(kFallbackFirstFrame + k)] = {1 + 63 * k, 1, 62, 116};

    // Every kind from 3 to 96 without a table of its own shows the animated fallback.
    g_creatures.fill(CreatureFrames{});
    // The order from here on matters, as each step overwrites the one before: fallback for all,
    // then the default kinds, the blocks, and last the single and tile pictures.
    for (int kind = kLowestTabledCreatureKind; kind < kKindTableSize; ++kind) Kind(kind).draw = CreatureDraw::kFallback;
    Kind(5).draw = CreatureDraw::kDefault;
    Kind(90).draw = CreatureDraw::kDefault;

    for (const CreatureBlock& block : kCreatureBlocks) {
        const DirectionFrames frames = BlockFrames(block);
        for (int i = 0; i < block.kindCount; ++i) {
            CreatureFrames& entry = Kind(block.kinds[static_cast<std::size_t>(i)]);
            entry.draw = CreatureDraw::kFrames;
            entry.sheet = block.sheet;
            entry.frames = frames;
        }
    }
    SetSingle(12, 5150, {607, 745, 227, 178});
    SetSingle(95, 8084, {1, 1, 227, 178});
    for (int kind : {37, 38, 39}) {
        Kind(kind).draw = CreatureDraw::kTilePicture;
        Kind(kind).sheet = 0;
    }
    g_fallbackFrameIndex = 0;
}

const CreatureFrames& GetCreatureFrames(int kind) {
    if (kind < kLowestTabledCreatureKind || kind >= kKindTableSize) return kDefaultRecord;
    return g_creatures[static_cast<std::size_t>(kind)];
}

PictureRect DefaultCreatureFrame(int entry) {
    if (entry < 0 || entry >= kDefaultCreatureFrameCount) return PictureRect{};
    return g_defaultFrames[static_cast<std::size_t>(entry)];
}

PictureRect CreatureFrame(int kind, int direction, int frame) {
    // Checked before the draw mode, so even a kind with one picture for all directions shows
    // nothing for a bad direction.
    if (direction < 0 || direction >= kDirectionCount || frame < 0) return PictureRect{};
    const CreatureFrames& entry = GetCreatureFrames(kind);
    switch (entry.draw) {
        // The clamp keeps a high frame out of the next direction's entries: direction 1, frame 5
        // reads entry 5, not 8.
        case CreatureDraw::kDefault: return DefaultCreatureFrame(direction * 3 + std::min(frame, 2));
        case CreatureDraw::kFallback: return DefaultCreatureFrame(kFallbackFirstFrame + g_fallbackFrameIndex);
        case CreatureDraw::kFrames: return DirectionFrame(entry.frames, direction, frame);
        case CreatureDraw::kSinglePicture: return entry.single;
        case CreatureDraw::kTilePicture: return PictureRect{};
    }
    return PictureRect{};
}

int32_t GetFallbackFrameIndex() { return g_fallbackFrameIndex; }

// The remainder keeps the index at 0 to 5, so the entry read stays within 24 to 29.
void AdvanceFallbackFrame() { g_fallbackFrameIndex = (g_fallbackFrameIndex + 1) % kFallbackFrameCount; }
