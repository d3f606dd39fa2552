// The worn layers of the stand-in character sheets sit where they are worn
// on the figure: the renderer draws the body and every layer of a character
// at one corner, so a layer's frame, measured against the body frame of the
// same direction and pose, shows where on the figure its pixels land. Boots
// lie at the feet, a helmet on the head, for every direction and frame the
// tables cut.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "data/graphics_tables.h"
#include "data/sprite_frames.h"
#include "support/stand_in_assets.h"
#include "support/stand_in_sheets.h"

namespace {

bool Opaque(const sf::Image& image, int x, int y) { return image.getPixelsPtr()[(size_t(y) * image.getSize().x + size_t(x)) * 4 + 3] != 0; }

// The first and last rows of the picture that hold a pixel, from its top;
// first > last when it holds none.
struct Rows {
    int first = 1 << 30;
    int last = -1;
};
Rows PaintedRows(const sf::Image& image, const PictureRect& r) {
    Rows rows;
    for (int y = 0; y < r.height; ++y)
        for (int x = 0; x < r.width; ++x)
            if (Opaque(image, r.left + x, r.top + y)) {
                rows.first = std::min(rows.first, y);
                rows.last = std::max(rows.last, y);
            }
    return rows;
}

// Where on the figure a layer is worn: a band of the body's height, from
// the top of its head (0) to its soles (1).
struct Place {
    const char* what;
    std::vector<const CharacterLayerTable*> tables;
    double top;
    double bottom;
};

std::vector<const CharacterLayerTable*> Layers(std::initializer_list<CharacterLayer> layers) {
    std::vector<const CharacterLayerTable*> tables;
    for (CharacterLayer layer : layers) tables.push_back(&GetCharacterLayer(layer));
    return tables;
}

std::vector<Place> Places() {
    std::vector<const CharacterLayerTable*> heads = Layers({kHairLayer, kHairAltLayer});
    for (int i = 0; i < kHeadTableCount; ++i) heads.push_back(&GetHeadTable(i));
    std::vector<const CharacterLayerTable*> weapons;
    for (int i = 0; i < kWeaponTableCount; ++i) weapons.push_back(&GetWeaponTable(i));
    return {
        {"feet", Layers({kFeetLayer}), 0.8, 1.0},
        {"legs", Layers({kPantsLayer, kMetalLegs62Layer, kMetalLegs63Layer, kMetalLegs83Layer, kLeatherLegsLayer}), 0.5,
         1.0},
        {"torso",
         Layers({kShirtLayer, kRobeLayer, kWhiteRobeLayer, kSpecialRobeLayer, kRoyalRobeLayer, kMagicRobeLayer,
                 kMetalTorso48Layer, kMetalTorso57Layer, kMetalTorso58Layer, kLeatherTorsoLayer}),
         0.2, 0.75},
        {"arms", Layers({kMetalArms230Layer, kMetalArms86Layer, kLeatherArmsLayer}), 0.2, 0.75},
        {"shield hand", Layers({kShield64Layer, kShield82Layer}), 0.2, 0.8},
        {"head", heads, -0.1, 0.3},  // a helmet or a hat sits over the top of the head
        {"weapon hand", weapons, 0.0, 0.8},
    };
}

class WornLayerPlaces : public testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!IsStandInAssetsToolBuilt()) return;
        read_ = ReadStandInSheets(sheets_);
        InitPictureTables(0, sheets_[SHEET_MOONS].getSize().x, sheets_[SHEET_MOONS].getSize().y);
    }
    void SetUp() override {
        if (!IsStandInAssetsToolBuilt()) GTEST_SKIP() << "drevin-assets not built at " << StandInAssetsToolPath();
        ASSERT_TRUE(read_);
    }
    static const sf::Image& Sheet(TextureSheetId sheet) { return sheets_[size_t(sheet)]; }

    // The body a layer's frame is drawn over: the same pose for the tables
    // of a whole walk, the standing pose for those of one frame a direction
    // (and for the weapons' two and the hair's styles).
    static PictureRect BodyUnder(const CharacterLayerTable& table, int direction, int frame) {
        const int pose = table.frames.framesPerDirection == 3 ? frame : 0;
        return DirectionFrame(GetCharacterLayer(kBodyLayer).frames, direction, pose);
    }

    static inline SheetImages sheets_;
    static inline bool read_ = false;
};

TEST_F(WornLayerPlaces, EveryWornLayerLiesInItsPlaceOnTheFigure) {
    for (const Place& place : Places()) {
        int measured = 0;
        for (const CharacterLayerTable* table : place.tables)
            for (TextureSheetId sheet : SheetsOfCharacterTable(*table))
                for (int d = 0; d < kDirectionCount; ++d)
                    for (int f = 0; f < table->frames.framesPerDirection; ++f) {
                        const PictureRect frame = DirectionFrame(table->frames, d, f);
                        if (frame.width <= 0) continue;  // the hair's style 0
                        const Rows body = PaintedRows(Sheet(SHEET_5227), BodyUnder(*table, d, f));
                        const Rows layer = PaintedRows(Sheet(sheet), frame);
                        ASSERT_LE(body.first, body.last);
                        const double height = body.last - body.first;
                        SCOPED_TRACE(testing::Message() << place.what << " on " << TextureSheetStem(sheet) << " at "
                                                        << frame.left << ", " << frame.top << " (direction " << d
                                                        << ", frame " << f << ")");
                        ASSERT_LE(layer.first, layer.last) << "nothing painted";
                        EXPECT_GE(layer.first - body.first, place.top * height);
                        EXPECT_LE(layer.last - body.first, place.bottom * height);
                        ++measured;
                    }
        EXPECT_GT(measured, 0) << place.what;
    }
}

// The boots cover the body's soles in every frame of a walk, so that they
// step with the legs instead of standing where another frame's feet are.
TEST_F(WornLayerPlaces, TheBootsCoverTheSolesOfTheirPose) {
    const CharacterLayerTable& feet = GetCharacterLayer(kFeetLayer);
    ASSERT_EQ(feet.frames.framesPerDirection, 3);
    for (TextureSheetId sheet : SheetsOfCharacterTable(feet))
        for (int d = 0; d < kDirectionCount; ++d)
            for (int f = 0; f < 3; ++f) {
                const PictureRect boots = DirectionFrame(feet.frames, d, f);
                const PictureRect body = BodyUnder(feet, d, f);
                const int sole = PaintedRows(Sheet(SHEET_5227), body).last;
                int covered = 0, soles = 0;
                for (int x = 0; x < body.width; ++x) {
                    if (!Opaque(Sheet(SHEET_5227), body.left + x, body.top + sole)) continue;
                    ++soles;
                    covered += x < boots.width && Opaque(Sheet(sheet), boots.left + x, boots.top + sole);
                }
                EXPECT_GT(soles, 0);
                EXPECT_EQ(covered, soles) << "direction " << d << ", frame " << f;
            }
}

}  // namespace
