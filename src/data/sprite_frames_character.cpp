// The character tables: every character picture lies on one grid of rows, the
// frame of direction d at column x being (x, 1 + 74 * d, w, h).
#include <array>
#include <cstddef>
#include <initializer_list>

#include "data/sprite_frames.h"

namespace {
// One pixel more than the frame height, which leaves a gap between rows. Direction 0 starts at y =
// 1 and direction 7 at y = 519.
constexpr int kRowPitch = 74;
constexpr int kFrameWidth = 63;
constexpr int kFrameHeight = 73;

// Until the Init functions have run, these tables have 0 frames per direction, which reads as no
// table.
std::array<CharacterLayerTable, kCharacterLayerCount> g_layers{};
std::array<CharacterLayerTable, kWeaponTableCount> g_weapons{};
std::array<CharacterLayerTable, kHeadTableCount> g_heads{};
PictureRect g_statusMark{};
const CharacterLayerTable kEmptyTable{};

int RowTop(int direction) { return 1 + kRowPitch * direction; }

// x < 0 leaves the frame empty.
CharacterLayerTable Rows(uint32_t sheet, uint32_t altSheet, std::initializer_list<int> xs,
                         int width = kFrameWidth, int height = kFrameHeight) {
    // Each x is the column of one frame and serves all eight directions. Entries are
    // direction-major: with three columns, direction 2, frame 1 is entry 7 and lies at y = 149.
    // The list may hold at most kMaxFramesPerDirection columns, as the frame array has room for no
    // more.
    CharacterLayerTable table;
    table.sheet = sheet;
    table.altSheet = altSheet;
    const int frames = static_cast<int>(xs.size());
    table.frames.framesPerDirection = frames;
    for (int d = 0; d < kDirectionCount; ++d) {
        int f = 0;
        for (int x : xs) {
            // A skipped column keeps its zero rectangle, and f still advances so that the later
            // columns keep their frame numbers.
            if (x >= 0) table.frames.frames[static_cast<std::size_t>(d * frames + f)] = {x, RowTop(d), width, height};
            ++f;
        }
    }
    return table;
}

CharacterLayerTable& Layer(CharacterLayer layer) { return g_layers[static_cast<std::size_t>(layer)]; }

// Only the first count base types are filled in; x0 and x1 are the columns of frames 0 and 1.
struct WeaponRow {
    std::array<uint32_t, 6> baseTypes;
    int count;
    int x0;
    int x1;
};
// x0 < 0 marks the one table whose two frames differ in width.
const std::array<WeaponRow, kWeaponTableCount> kWeaponRows = {{
    {{33}, 1, 577, 641},
    {{34}, 1, 705, 769},
    {{1, 28, 223, 232}, 4, 833, 897},
    {{193}, 1, 1, 65},
    {{196}, 1, 129, 193},
    {{39, 188, 191}, 3, 961, 1025},
    {{44, 192, 194, 807}, 4, 1089, 1153},
    {{3, 189, 190}, 3, 1217, 1281},
    {{233}, 1, -1, -1},
    {{38, 195}, 2, 1345, 1409},
    {{35}, 1, 1473, 1537},
    {{42, 43, 76, 801}, 4, 1601, 1665},
    {{36}, 1, 1729, 1793},
    {{40}, 1, 1857, 1921},
    {{41}, 1, 1985, 2049},
    {{37, 47}, 2, 2113, 2113},
    {{29, 30, 31, 77, 166, 169}, 6, 2177, 2241},
}};
// The index of the row with base type 233 in kWeaponRows; it has to move with that row.
constexpr int kWeapon233 = 8;

// A row chosen by category has a count of 0, so the search by base type can never match it.
struct HeadRow {
    std::array<uint32_t, 4> baseTypes;
    int count;
    int category;  // 0 = chosen by base type
    int x;
};
const std::array<HeadRow, kHeadTableCount> kHeadRows = {{
    {{78}, 1, 0, 129},
    {{79, 211, 227}, 3, 0, 65},
    {{80}, 1, 0, 193},
    {{81}, 1, 0, 1},
    {{74}, 1, 0, 1},
    {{90}, 1, 0, 385},
    {{91}, 1, 0, 321},
    {{92}, 1, 0, 449},
    {{89}, 1, 0, 257},
    {{}, 0, 28, 513},
    {{}, 0, 41, 577},
    {{207, 224, 225, 226}, 4, 0, 641},
}};

template <std::size_t N>
bool Holds(const std::array<uint32_t, N>& list, int count, uint32_t value) {
    // Stops at count because the rest of the array is zero padding, which a base type of 0 would
    // match.
    for (int i = 0; i < count; ++i)
        if (list[static_cast<std::size_t>(i)] == value) return true;
    return false;
}

bool InRange(uint32_t value, uint32_t low, uint32_t high) { return value >= low && value <= high; }
}  // namespace

// The number of columns sets the frames per direction, from one for the shirt to four for the
// body. A single column serves every frame, because DirectionFrame reads a frame past the last as
// the last. A repeated column, as in the pants, shows the same picture in frames 0 and 2.
void InitCharacterBodyFrames() {
    Layer(kBodyLayer) = Rows(5225, 5227, {1, 65, 449, 129});
    Layer(kShirtLayer) = Rows(5225, 5227, {129});
    Layer(kPantsLayer) = Rows(5225, 5227, {193, 257, 193});
    Layer(kRobeLayer) = Rows(5225, 5227, {321, 385, 513});
    // These pictures are one pixel smaller each way, but their rows keep the common pitch of 74.
    Layer(kWhiteRobeLayer) = Rows(5225, 5227, {1154, 1218, 1282}, 62, 72);
    Layer(kSpecialRobeLayer) = Rows(5225, 5227, {577, 641, 705});
    Layer(kRoyalRobeLayer) = Rows(5225, 5227, {769, 833, 897});
    Layer(kMagicRobeLayer) = Rows(1, 0, {1, 65, 129});
    g_statusMark = {1601, 1, 21, 21};
}

void InitEquipmentFrames() {
    for (std::size_t i = 0; i < kWeaponRows.size(); ++i) {
        const WeaponRow& row = kWeaponRows[i];
        g_weapons[i] = Rows(5144, 0, {row.x0, row.x1});
    }
    // Rows was given -1 twice for this table, so it set two frames per direction but left the
    // rectangles empty. They are filled here, after the loop that would overwrite them, with
    // widths 64 and 61.
    CharacterLayerTable& wide = g_weapons[kWeapon233];
    for (int d = 0; d < kDirectionCount; ++d) {
        wide.frames.frames[static_cast<std::size_t>(d * 2)] = {257, RowTop(d), 64, 73};
        wide.frames.frames[static_cast<std::size_t>(d * 2 + 1)] = {322, RowTop(d), 61, 73};
    }
    for (std::size_t i = 0; i < kHeadRows.size(); ++i) g_heads[i] = Rows(5184, 0, {kHeadRows[i].x});

    // The -1 leaves frame 0 without a hair picture; frame 1 and later ones use the second column.
    Layer(kHairLayer) = Rows(5184, 0, {-1, 800});
    Layer(kHairAltLayer) = Rows(5184, 0, {-1, 864});
    Layer(kMetalTorso48Layer) = Rows(5180, 0, {1});
    Layer(kMetalTorso57Layer) = Rows(5180, 0, {65});
    Layer(kMetalTorso58Layer) = Rows(5180, 0, {257});
    Layer(kLeatherTorsoLayer) = Rows(7080, 7090, {1, 65, 129});
    Layer(kMetalLegs62Layer) = Rows(5180, 0, {321, 385, 321});
    Layer(kMetalLegs63Layer) = Rows(5180, 0, {449, 513, 449});
    Layer(kMetalLegs83Layer) = Rows(5180, 0, {961, 1025, 961});
    Layer(kLeatherLegsLayer) = Rows(7080, 7090, {193, 257, 193});
    Layer(kShield64Layer) = Rows(5180, 0, {577});
    Layer(kShield82Layer) = Rows(5180, 0, {897});
    Layer(kFeetLayer) = Rows(5180, 0, {641, 705, 641});
    Layer(kMetalArms230Layer) = Rows(5180, 0, {1217, 1217, 1281});
    Layer(kMetalArms86Layer) = Rows(5180, 0, {1473, 1473, 1537});
    Layer(kLeatherArmsLayer) = Rows(7080, 7090, {321, 385, 449});
}

// The ghost tables belong to the creature builder, which runs after this file's.
void InitGhostFrames() {
    Layer(kGhostLayer) = Rows(5550, 0, {680, 744});
    Layer(kGhostAltLayer) = Rows(5550, 0, {808, 872});
}

const CharacterLayerTable& GetCharacterLayer(int layer) {
    if (layer < 0 || layer >= kCharacterLayerCount) return kEmptyTable;
    return g_layers[static_cast<std::size_t>(layer)];
}

const CharacterLayerTable& GetWeaponTable(int index) {
    if (index < 0 || index >= kWeaponTableCount) return kEmptyTable;
    return g_weapons[static_cast<std::size_t>(index)];
}

const CharacterLayerTable& GetHeadTable(int index) {
    if (index < 0 || index >= kHeadTableCount) return kEmptyTable;
    return g_heads[static_cast<std::size_t>(index)];
}

PictureRect StatusMarkPicture() { return g_statusMark; }

// The result is the row number, which is also the index for GetWeaponTable, since g_weapons[i] is
// built from row i.
int FindWeaponTable(uint32_t baseType) {
    for (std::size_t i = 0; i < kWeaponRows.size(); ++i)
        if (Holds(kWeaponRows[i].baseTypes, kWeaponRows[i].count, baseType)) return static_cast<int>(i);
    return -1;
}

// The base type goes first over all rows, and the category counts only when no row lists it. With
// category 28, base type 78 gives table 0, while an unlisted base type gives table 9.
int FindHeadTable(uint32_t baseType, int category) {
    for (std::size_t i = 0; i < kHeadRows.size(); ++i)
        if (Holds(kHeadRows[i].baseTypes, kHeadRows[i].count, baseType)) return static_cast<int>(i);
    for (std::size_t i = 0; i < kHeadRows.size(); ++i)
        if (kHeadRows[i].category != 0 && kHeadRows[i].category == category) return static_cast<int>(i);
    return -1;
}

// The result can go straight to GetCharacterLayer, which turns kNoLayer into the empty table.
int FindTorsoArmourLayer(uint32_t baseType) {
    if (baseType == 48 || baseType == 208 || baseType == 228) return kMetalTorso48Layer;
    if (baseType == 57) return kMetalTorso57Layer;
    if (baseType == 58) return kMetalTorso58Layer;
    if (InRange(baseType, 234, 238) || baseType == 249) return kLeatherTorsoLayer;
    return kNoLayer;
}

int FindLegsArmourLayer(uint32_t baseType) {
    if (baseType == 62 || baseType == 209 || baseType == 229) return kMetalLegs62Layer;
    if (baseType == 63) return kMetalLegs63Layer;
    if (baseType == 83) return kMetalLegs83Layer;
    if (InRange(baseType, 239, 243) || baseType == 250) return kLeatherLegsLayer;
    return kNoLayer;
}

int FindArmsArmourLayer(uint32_t baseType, int itemId) {
    // The last test looks at the item itself, so item 84 gets this layer whatever its base type,
    // even 86.
    if (baseType == 230 || baseType == 210 || baseType == 85 || itemId == 84) return kMetalArms230Layer;
    if (baseType == 86) return kMetalArms86Layer;
    if (InRange(baseType, 244, 248) || baseType == 251) return kLeatherArmsLayer;
    return kNoLayer;
}

int FindShieldLayer(uint32_t baseType) {
    if (baseType == 64 || baseType == 213 || baseType == 214) return kShield64Layer;
    if (baseType == 82) return kShield82Layer;
    return kNoLayer;
}
