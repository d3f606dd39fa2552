// The picture tables of the world renderer: character layers, creature kinds,
// sheet-based effects, ground items, cell effects, ground overlays and the
// item sparkle. Filled once at start-up, read afterwards.
//
// Every number the server sends (creature kinds, facings, effect codes,
// overlay codes, ground-item codes) reaches these tables only through the
// accessors below, which read an out-of-range value as "no picture" (width 0)
// or as the default record.
#pragma once

#include <array>
#include <cstdint>

#include "data/graphics_tables.h"

inline constexpr int kDirectionCount = 8;
inline constexpr int kMaxFramesPerDirection = 4;

// A moving figure's frames, direction-major: entry = direction * F + frame.
struct DirectionFrames {
    int32_t framesPerDirection = 0;  // F; 0 = no table
    std::array<PictureRect, kDirectionCount * kMaxFramesPerDirection> frames{};
};

// A direction outside 0 to 7 or a negative frame reads as no picture; a frame
// beyond the last one reads as the last one (a two-frame table is read with
// min(frame, 1)).
PictureRect DirectionFrame(const DirectionFrames& table, int direction, int frame);

// ---- Character layers -------------------------------------------------------

// Where a table names two sheets the renderer picks the second while
// appearance word 14 is not 0.
enum CharacterLayer : int {
    kBodyLayer,
    kShirtLayer,
    kPantsLayer,
    kRobeLayer,
    kWhiteRobeLayer,
    kSpecialRobeLayer,
    kRoyalRobeLayer,
    kMagicRobeLayer,
    kHairLayer,        // appearance word 14 = 0
    kHairAltLayer,     // appearance word 14 not 0
    kMetalTorso48Layer,
    kMetalTorso57Layer,
    kMetalTorso58Layer,
    kLeatherTorsoLayer,
    kMetalLegs62Layer,
    kMetalLegs63Layer,
    kMetalLegs83Layer,
    kLeatherLegsLayer,
    kShield64Layer,
    kShield82Layer,
    kFeetLayer,
    kMetalArms230Layer,
    kMetalArms86Layer,
    kLeatherArmsLayer,
    kGhostLayer,       // appearance word 14 = 0
    kGhostAltLayer,    // appearance word 14 not 0
    kCharacterLayerCount,
};
inline constexpr int kNoLayer = -1;
inline constexpr int kWeaponTableCount = 17;
inline constexpr int kHeadTableCount = 12;

struct CharacterLayerTable {
    uint32_t sheet = 0;     // 5225 for the body sheets, 1 for the magic robes (one of 1 to 6), ...
    uint32_t altSheet = 0;  // the sheet for appearance word 14 not 0; 0 = the same sheet
    DirectionFrames frames;
};

void InitCharacterBodyFrames();
void InitEquipmentFrames();
// The two ghost tables; InitCreatureFrames calls it.
void InitGhostFrames();

const CharacterLayerTable& GetCharacterLayer(int layer);  // out of range: an empty table
const CharacterLayerTable& GetWeaponTable(int index);     // sheet 5144
const CharacterLayerTable& GetHeadTable(int index);       // sheet 5184
PictureRect StatusMarkPicture();                          // sheet 5180

// The tables a worn item is drawn with, by the base type (and category) of its
// item type; -1 / kNoLayer when none applies.
int FindWeaponTable(uint32_t baseType);
int FindHeadTable(uint32_t baseType, int category);
int FindTorsoArmourLayer(uint32_t baseType);
int FindLegsArmourLayer(uint32_t baseType);
int FindArmsArmourLayer(uint32_t baseType, int itemId);
int FindShieldLayer(uint32_t baseType);

// ---- Creatures --------------------------------------------------------------

inline constexpr int kHighestTabledCreatureKind = 96;
inline constexpr int kDefaultCreatureFrameCount = 30;
inline constexpr int kFallbackFirstFrame = 24;
inline constexpr int kFallbackFrameCount = 6;

enum class CreatureDraw : uint8_t {
    kDefault,        // DefaultCreatureFrames 0 to 23, as direction * 3 + frame
    kFallback,       // DefaultCreatureFrames 24 + FallbackFrameIndex, any direction
    kFrames,         // its own direction table
    kSinglePicture,  // one picture for every direction and frame
    kTilePicture,    // the picture and sheet of the tile of the same id
};

struct CreatureFrames {
    CreatureDraw draw = CreatureDraw::kDefault;
    uint32_t sheet = 5150;
    DirectionFrames frames;  // kFrames
    PictureRect single;      // kSinglePicture
};

void InitCreatureFrames();
// Kinds below 3 or above 96 read as the default record.
const CreatureFrames& GetCreatureFrames(int kind);
PictureRect DefaultCreatureFrame(int entry);  // 0 to 29 of sheet 5150
// The picture of a creature kind in a direction and frame; kTilePicture kinds
// read as no picture here (the renderer takes the tile's own).
PictureRect CreatureFrame(int kind, int direction, int frame);

int32_t GetFallbackFrameIndex();
// One step per rendered frame, 5 wraps to 0.
void AdvanceFallbackFrame();

// ---- Sheet-based effects ----------------------------------------------------

inline constexpr int kEffectStripCount = 17;

struct EffectFrameStrip {
    int32_t effectId = 0;
    const char* sheetName = "";  // file name under assets/Graphics/ without ".png", e.g. "fx4100"
    int32_t frameCount = 0;
    int32_t frameWidth = 0;
    int32_t frameHeight = 0;
};

void InitEffectFrameTables();
// Ids without a strip read as a strip of 0 frames.
const EffectFrameStrip& GetEffectFrameStrip(int effectId);
// Frame k of a strip: (k * w, 0, w, h); frames outside the strip read as no picture.
PictureRect EffectFrame(int effectId, int frame);

// ---- Ground items -----------------------------------------------------------

inline constexpr int kGroundItemCodeCount = 450;  // codes 0 to 449; 0 = none

void InitGroundItemImages();
// Codes outside 0 to 449 read as no picture, untinted, without sparkle.
PictureRect GroundItemImage(int code);
int32_t GroundItemTintPreset(int code);
uint8_t GroundItemSparkle(int code);

// ---- Cell effects, ground overlays, sparkle ---------------------------------

inline constexpr int kCellEffectCount = 70;     // sheet 5300
inline constexpr int kGroundOverlayCount = 12;  // codes 1 to 12 on sheet 5182
inline constexpr int kSparkleFrameCount = 10;   // sheet 5182
inline constexpr uint64_t kSparkleStepMs = 50;

void InitCellEffectPictures();
void InitGroundOverlayPictures();
void InitSparkleFrames(uint64_t nowMs);  // also starts the sparkle clock

PictureRect CellEffectPicture(int code);
PictureRect GroundOverlayPicture(int code);
PictureRect SparkleFrame(int index);

int32_t GetSparkleFrameIndex();
// Kept as 64 bits, like the NowMs readings it is compared with.
uint64_t GetSparkleNextStepMs();
// Called once per rendered frame: a step when nowMs is past the deadline.
void AdvanceSparkleFrame(uint64_t nowMs);
