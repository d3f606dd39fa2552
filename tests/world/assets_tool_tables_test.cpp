// The stand-in sheets of drevin-assets against the client's own picture
// tables: every rectangle a table cuts lies inside its sheet and shows a
// picture, and nothing is painted where no table cuts, so that a wrong cut
// shows in a screenshot as an empty or foreign picture.
#include "data/graphics_tables.h"
#include "data/item_enums.h"
#include "data/item_predicates.h"
#include "data/item_type.h"
#include "data/layout_rects.h"
#include "data/sprite_frames.h"
#include "data/tile_defs.h"
#include "support/stand_in_assets.h"
#include "support/stand_in_sheets.h"
#include "world/graphics_tables_setup.h"
#include "world/render/picture_sheets.h"
#include "world/texture_sheets.h"

#include <SFML/Graphics/Image.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

struct Cut {
    TextureSheetId sheet;
    PictureRect rect;
    std::string what;
};

void AddCut(std::vector<Cut>& cuts, TextureSheetId sheet, PictureRect rect, const std::string& what) {
    if (rect.width > 0 && rect.height > 0) cuts.push_back({sheet, rect, what});
}

void AddFrames(std::vector<Cut>& cuts, TextureSheetId sheet, const DirectionFrames& frames, const std::string& what) {
    for (int d = 0; d < kDirectionCount; ++d)
        for (int f = 0; f < frames.framesPerDirection; ++f)
            AddCut(cuts, sheet, DirectionFrame(frames, d, f),
                   what + " d" + std::to_string(d) + " f" + std::to_string(f));
}

void AddFrames(std::vector<Cut>& cuts, uint32_t sheetNumber, const DirectionFrames& frames, const std::string& what) {
    TextureSheetId sheet;
    if (SheetOfStem(std::to_string(sheetNumber), sheet)) AddFrames(cuts, sheet, frames, what);
}

void AddCharacterTable(std::vector<Cut>& cuts, const CharacterLayerTable& table, const std::string& what) {
    for (TextureSheetId sheet : SheetsOfCharacterTable(table)) AddFrames(cuts, sheet, table.frames, what);
}

// Every rectangle of every picture table, on the sheet the client cuts it from.
std::vector<Cut> AllCuts() {
    std::vector<Cut> cuts;
    for (int id = 0; id < kTileDefCount; ++id) {
        const TileDef& def = GetTileDef(id);
        const PictureRect r{def.left, def.top, def.width, def.height};
        const auto number = static_cast<int32_t>(def.sheet);
        AddCut(cuts, TileSheetFor(number, false), r, "tile " + std::to_string(id));
        AddCut(cuts, TileSheetFor(number, true), r, "tile " + std::to_string(id) + " (swap region)");
    }
    for (int layer = 0; layer < kCharacterLayerCount; ++layer)
        AddCharacterTable(cuts, GetCharacterLayer(layer), "character layer " + std::to_string(layer));
    // The renderer cuts the special bodies (body types 2 to 5) from sheets 8094 to 8101 by the body table.
    for (uint32_t body = 8094; body <= 8101; ++body)
        AddFrames(cuts, body, GetCharacterLayer(kBodyLayer).frames, "character layer 0 (body sheet " + std::to_string(body) + ")");
    for (int i = 0; i < kWeaponTableCount; ++i) AddCharacterTable(cuts, GetWeaponTable(i), "weapon " + std::to_string(i));
    for (int i = 0; i < kHeadTableCount; ++i) AddCharacterTable(cuts, GetHeadTable(i), "head " + std::to_string(i));
    AddCut(cuts, SHEET_5180, StatusMarkPicture(), "status mark");
    for (int e = 0; e < kDefaultCreatureFrameCount; ++e)
        AddCut(cuts, SHEET_5150, DefaultCreatureFrame(e), "default creature frame " + std::to_string(e));
    for (int kind = 0; kind <= kHighestTabledCreatureKind; ++kind) {
        const CreatureFrames& entry = GetCreatureFrames(kind);
        TextureSheetId sheet;
        if (!SheetOfStem(std::to_string(entry.sheet), sheet)) continue;
        if (entry.draw == CreatureDraw::kFrames) AddFrames(cuts, entry.sheet, entry.frames, "creature " + std::to_string(kind));
        if (entry.draw == CreatureDraw::kSinglePicture) AddCut(cuts, sheet, entry.single, "creature " + std::to_string(kind));
    }
    for (int id = 0; id < 65536; ++id) {
        const EffectFrameStrip& strip = GetEffectFrameStrip(id);
        TextureSheetId sheet;
        if (strip.frameCount == 0) continue;
        EXPECT_TRUE(SheetOfStem(strip.sheetName, sheet)) << strip.sheetName;
        for (int k = 0; k < strip.frameCount; ++k)
            AddCut(cuts, sheet, EffectFrame(id, k), "effect " + std::to_string(id) + " frame " + std::to_string(k));
    }
    for (int i = 0; i < kSparkleFrameCount; ++i) AddCut(cuts, SHEET_5182, SparkleFrame(i), "sparkle " + std::to_string(i));
    for (int code = 0; code < kGroundItemCodeCount; ++code)
        AddCut(cuts, GroundItemSheet(code), GroundItemImage(code), "ground item " + std::to_string(code));
    for (int code = 1; code <= kGroundOverlayCount; ++code)
        AddCut(cuts, SHEET_5182, GroundOverlayPicture(code), "ground overlay " + std::to_string(code));
    for (int code = 0; code < kCellEffectCount; ++code)
        AddCut(cuts, SHEET_5300, CellEffectPicture(code), "cell effect " + std::to_string(code));
    for (int e = 0; e < kWindowPartCount; ++e)
        AddCut(cuts, e < kFirstMainWindowsPart ? SHEET_HEADERS : SHEET_MAIN_WINDOWS, WindowPartRect(e),
               "window part " + std::to_string(e));
    for (int icon = 0; icon < kIconGridCount; ++icon) AddCut(cuts, SHEET_EQUIPMENT, IconGridCell(icon), "icon " + std::to_string(icon));
    for (int e = 0; e < kButtonStripCount; ++e) AddCut(cuts, SHEET_ICONS, ButtonStripRect(e), "button " + std::to_string(e));
    for (int m = 0; m < kMoonCount; ++m)
        for (int p = 0; p < kMoonPhaseCount; ++p)
            AddCut(cuts, SHEET_MOONS, GetMoonSpriteRect(m, p), "moon " + std::to_string(m) + " phase " + std::to_string(p));
    return cuts;
}

uint8_t Alpha(const sf::Image& image, int x, int y) {
    return image.getPixelsPtr()[(size_t(y) * image.getSize().x + size_t(x)) * 4 + 3];
}

bool AnyOpaque(const sf::Image& image, PictureRect r) {
    for (int y = r.top; y < r.top + r.height; ++y)
        for (int x = r.left; x < r.left + r.width; ++x)
            if (Alpha(image, x, y) != 0) return true;
    return false;
}

// The pixels of a rectangle, to tell pictures apart.
std::string Pixels(const sf::Image& image, PictureRect r) {
    std::string bytes;
    for (int y = r.top; y < r.top + r.height; ++y)
        bytes.append(reinterpret_cast<const char*>(image.getPixelsPtr()) + (size_t(y) * image.getSize().x + size_t(r.left)) * 4,
                     size_t(r.width) * 4);
    return bytes;
}

// The tool runs once for the suite; the client's tables are filled as at
// start-up, the moon cells from the moons sheet the tool wrote.
class AssetsToolTables : public testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!IsStandInAssetsToolBuilt()) return;
        loaded_ = ReadStandInSheets(sheets_);
        // The client's start-up needs a display for its textures; without one
        // the same tables are filled without them.
        const sf::Vector2u moons = sheets_[SHEET_MOONS].getSize();
        if (std::getenv("DISPLAY")) {
            InitGraphicsTables();
            InitMoonCells(moons.x, moons.y);  // no texture is loaded: cut the image read here
        } else {
            InitPictureTables(0, moons.x, moons.y);
        }
    }
    void SetUp() override {
        if (!IsStandInAssetsToolBuilt()) GTEST_SKIP() << "drevin-assets not built at " << StandInAssetsToolPath();
        ASSERT_TRUE(loaded_);
    }
    static const sf::Image& Sheet(TextureSheetId sheet) { return sheets_[sheet]; }

    static inline bool loaded_ = false;
    static inline SheetImages sheets_;
};

TEST_F(AssetsToolTables, EveryRectangleFitsItsSheetAndShowsAPicture) {
    const std::vector<Cut> cuts = AllCuts();
    std::set<std::string> tables;
    for (const Cut& cut : cuts) {
        const sf::Vector2u size = Sheet(cut.sheet).getSize();
        const PictureRect& r = cut.rect;
        ASSERT_TRUE(r.left >= 0 && r.top >= 0 && uint32_t(r.left + r.width) <= size.x &&
                    uint32_t(r.top + r.height) <= size.y)
            << cut.what << " (" << r.left << ", " << r.top << ", " << r.width << ", " << r.height << ") on "
            << TextureSheetStem(cut.sheet) << " of " << size.x << " x " << size.y;
        EXPECT_TRUE(AnyOpaque(Sheet(cut.sheet), r)) << cut.what << " on " << TextureSheetStem(cut.sheet);
        tables.insert(cut.what.substr(0, cut.what.find_first_of("0123456789")));
    }
    // Every table took part.
    for (const char* table : {"tile ", "character layer ", "weapon ", "head ", "status mark", "default creature frame ",
                              "creature ", "effect ", "sparkle ", "ground item ", "ground overlay ", "cell effect ",
                              "window part ", "icon ", "button ", "moon "})
        EXPECT_EQ(tables.count(table), 1u) << table;

    // The furthest rectangles: the sheets grew to hold them.
    EXPECT_GE(Sheet(SHEET_5150).getSize().y, 1892u + 8u * 97u);  // creatures 16 and 83, direction 7
    EXPECT_GE(Sheet(SHEET_5128).getSize().y, 1575u);
    EXPECT_GE(Sheet(SHEET_5182).getSize().y, 704u);
    // And no sheet is smaller than before the tables existed.
    EXPECT_GE(Sheet(SHEET_MAIN_WINDOWS).getSize().x, 2048u);
    EXPECT_GE(Sheet(SHEET_5000).getSize().x, 1537u);
    EXPECT_GE(Sheet(SHEET_5231).getSize().y, 2049u);
}

TEST_F(AssetsToolTables, NothingIsPaintedWhereNoTableCuts) {
    std::map<int, std::vector<uint8_t>> covered;  // by sheet: 1 where some table cuts
    for (const Cut& cut : AllCuts()) {
        const sf::Vector2u size = Sheet(cut.sheet).getSize();
        std::vector<uint8_t>& mask = covered[cut.sheet];
        mask.resize(size_t(size.x) * size.y);
        for (int y = cut.rect.top; y < cut.rect.top + cut.rect.height && uint32_t(y) < size.y; ++y)
            for (int x = cut.rect.left; x < cut.rect.left + cut.rect.width && uint32_t(x) < size.x; ++x)
                mask[size_t(y) * size.x + size_t(x)] = 1;
    }
    // 63 of the 73 sheets; the login screen, the cursors, the minimap markers
    // and the seven sheets that nothing draws keep pictures of their own.
    EXPECT_EQ(covered.size(), 63u);
    for (TextureSheetId own : {SHEET_LOGIN_WINDOW, SHEET_CURSORS, SHEET_MINIMAP_MARKERS, SHEET_8086, SHEET_FX4141})
        EXPECT_EQ(covered.count(own), 0u) << TextureSheetStem(own);
    for (const auto& [sheet, mask] : covered) {
        const sf::Image& image = Sheet(TextureSheetId(sheet));
        size_t stray = 0;
        for (size_t i = 0; i < mask.size(); ++i) stray += !mask[i] && image.getPixelsPtr()[i * 4 + 3] != 0;
        EXPECT_EQ(stray, 0u) << TextureSheetStem(TextureSheetId(sheet));
    }
}

TEST_F(AssetsToolTables, PicturesTellTheirEntriesApart) {
    // Every icon of the character window differs from every other.
    std::set<std::string> icons;
    for (int icon = 0; icon < kIconGridCount; ++icon) icons.insert(Pixels(Sheet(SHEET_EQUIPMENT), IconGridCell(icon)));
    EXPECT_EQ(icons.size(), size_t(kIconGridCount));
    // So do the frames of one walk, and the directions of one frame.
    const CreatureFrames& kind3 = GetCreatureFrames(3);
    ASSERT_EQ(kind3.draw, CreatureDraw::kFrames);
    std::set<std::string> frames;
    for (int d = 0; d < kDirectionCount; ++d)
        for (int f = 0; f < kind3.frames.framesPerDirection; ++f)
            frames.insert(Pixels(Sheet(SHEET_5150), DirectionFrame(kind3.frames, d, f)));
    EXPECT_EQ(frames.size(), size_t(kDirectionCount * kind3.frames.framesPerDirection));

    // A ground tile fills its rectangle; an object leaves its lower corners clear.
    const TileDef& grass = GetTileDef(256);
    ASSERT_EQ(grass.isObject, 0);
    const sf::Image& grassSheet = Sheet(TileSheetFor(int32_t(grass.sheet), false));
    for (int y = grass.top; y < grass.top + grass.height; ++y)
        for (int x = grass.left; x < grass.left + grass.width; ++x) ASSERT_EQ(Alpha(grassSheet, x, y), 255) << x << ", " << y;
    const TileDef& tree = GetTileDef(359);
    ASSERT_EQ(tree.isObject, 1);
    const sf::Image& treeSheet = Sheet(TileSheetFor(int32_t(tree.sheet), false));
    EXPECT_EQ(Alpha(treeSheet, tree.left + 3, tree.top + tree.height - 3), 0);
    EXPECT_EQ(Alpha(treeSheet, tree.left + tree.width / 2, tree.top + tree.height - 3), 255);
}

// What a player sees in play reads as what it is: the creatures, what lies
// on the ground (corpses too), the cursors, the windows' bodies, header
// strips and banners, the character window's item icons, the inventory's
// use buttons, the calendar's moons, the effects' frames and the text log's
// scroll parts carry none of the numbers that tell
// the entries of the other stand-in tables apart (white digits on a black
// box).
TEST_F(AssetsToolTables, ThePicturesSeenInPlayCarryNoNumbers) {
    BuildItemTypeTable();
    std::set<std::string> useButtons;
    for (int id = 1; id < kItemTypeCount; ++id)
        if (IsUsableItem(id))
            for (int worn : {0, 1}) useButtons.insert("button " + std::to_string(ItemUseIconIndex(id) + worn));
    std::set<std::string> scrollParts;
    for (int part : {kTextLogUpArrowPressedPicture, kTextLogDownArrowPressedPicture, kTextLogThumbPicture,
                     kTextLogThumbDraggedPicture})
        scrollParts.insert("button " + std::to_string(part));
    std::vector<Cut> seen;
    for (const Cut& cut : AllCuts()) {
        for (const char* table :
             {"default creature frame ", "creature ", "ground item ", "window part ", "icon ", "moon ", "effect ", "sparkle "})
            if (cut.what.rfind(table, 0) == 0) seen.push_back(cut);
        if (useButtons.count(cut.what) != 0 || scrollParts.count(cut.what) != 0) seen.push_back(cut);
    }
    ASSERT_GE(seen.size(), size_t(kIconGridCount + kMoonCount * kMoonPhaseCount + 16));
    for (int k = 0; k < 13; ++k) seen.push_back({SHEET_CURSORS, {1 + 17 * k, 1, 16, 16}, "cursor " + std::to_string(k)});
    ASSERT_GT(seen.size(), 13u);
    const auto white = [](const sf::Image& image, int x, int y) { return image.getPixel(x, y) == sf::Color::White; };
    const auto black = [](const sf::Image& image, int x, int y) { return image.getPixel(x, y) == sf::Color::Black; };
    for (const Cut& cut : seen) {
        const sf::Image& image = Sheet(cut.sheet);
        const PictureRect& r = cut.rect;
        bool digit = false;
        for (int y = r.top + 1; y < r.top + r.height && !digit; ++y)
            for (int x = r.left + 1; x < r.left + r.width && !digit; ++x)
                digit = white(image, x, y) && (black(image, x - 1, y) || black(image, x, y - 1));
        EXPECT_FALSE(digit) << cut.what << " on " << TextureSheetStem(cut.sheet) << " carries a number";
    }
}

// Where the glyph lies on an icon: the pixels of another colour than its
// tile, read inside its border.
std::vector<bool> GlyphShape(const sf::Image& image, const PictureRect& r) {
    const sf::Color tile = image.getPixel(unsigned(r.left + 2), unsigned(r.top + 2));
    std::vector<bool> shape;
    for (int y = r.top + 1; y < r.top + r.height - 1; ++y)
        for (int x = r.left + 1; x < r.left + r.width - 1; ++x) shape.push_back(image.getPixel(unsigned(x), unsigned(y)) != tile);
    return shape;
}

// An icon shows the kind of thing its items are: the icons of the items of
// one kind share a shape and differ in colour, and kinds differ in shape.
TEST_F(AssetsToolTables, TheCharacterWindowsIconsShowTheKindOfTheirItems) {
    BuildItemTypeTable();
    struct Kind {
        const char* what;
        uint8_t equipKind;
        uint16_t category;
    };
    const Kind kinds[] = {{"boots", kEquipFeet, kCategoryBoots},    {"pants", kEquipLegs, kCategoryPants},
                          {"shirts", kEquipTorso, kCategoryShirt},  {"wizard hats", kEquipHead, kCategoryWizardHat},
                          {"plain rings", kEquipRing, kCategoryMaterial}, {"helmets", kEquipHead, kCategoryArmour}};
    std::vector<std::vector<bool>> shapes;
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.what);
        std::set<int> icons;
        for (int id = 1; id < kItemTypeCount; ++id) {
            const ItemType& type = GetItemType(id);
            if (type.equipKind == kind.equipKind && type.category == kind.category && type.icon != 0) icons.insert(type.icon);
        }
        ASSERT_GE(icons.size(), 4u);
        const std::vector<bool> shape = GlyphShape(Sheet(SHEET_EQUIPMENT), IconGridCell(*icons.begin()));
        std::set<std::string> pictures;
        for (int icon : icons) {
            EXPECT_EQ(GlyphShape(Sheet(SHEET_EQUIPMENT), IconGridCell(icon)), shape) << "icon " << icon;
            pictures.insert(Pixels(Sheet(SHEET_EQUIPMENT), IconGridCell(icon)));
        }
        EXPECT_EQ(pictures.size(), icons.size());
        for (const std::vector<bool>& other : shapes) EXPECT_NE(shape, other);
        shapes.push_back(shape);
    }
}

// The drawing tests tell a use button from the others by its centre pixel,
// so every use button's centre differs from every other picture's of the
// strip, the worn item's picture from the item's own too.
TEST_F(AssetsToolTables, EveryUseButtonHasACentreOfItsOwn) {
    BuildItemTypeTable();
    std::set<int> useButtons;
    for (int id = 1; id < kItemTypeCount; ++id)
        if (IsUsableItem(id)) useButtons.insert({ItemUseIconIndex(id), ItemUseIconIndex(id) + 1});
    ASSERT_GE(useButtons.size(), 12u);
    const auto centre = [this](int entry) {
        const PictureRect r = ButtonStripRect(entry);
        return Sheet(SHEET_ICONS).getPixel(unsigned(r.left + r.width / 2), unsigned(r.top + r.height / 2));
    };
    for (int button : useButtons) {
        EXPECT_EQ(centre(button).a, 255) << button;
        for (int other = 0; other < kButtonStripCount; ++other) {
            if (other == button) continue;
            EXPECT_NE(centre(button), centre(other)) << "use button " << button << " and " << other;
        }
    }
}

// Each moon is a disc lit by its phase: full at the first phase, dark at
// the fifth, the lit part shrinking before and growing after it.
TEST_F(AssetsToolTables, TheMoonsAreDiscsLitByTheirPhase) {
    for (int m = 0; m < kMoonCount; ++m) {
        std::vector<int> lit;
        for (int p = 0; p < kMoonPhaseCount; ++p) {
            const PictureRect r = GetMoonSpriteRect(m, p);
            const sf::Image& image = Sheet(SHEET_MOONS);
            int bright = 0;
            for (int y = r.top; y < r.top + r.height; ++y)
                for (int x = r.left; x < r.left + r.width; ++x) {
                    const sf::Color c = image.getPixel(unsigned(x), unsigned(y));
                    const double u = (x - r.left + 0.5) * 2.0 / r.width - 1, v = (y - r.top + 0.5) * 2.0 / r.height - 1;
                    EXPECT_EQ(c.a != 0, u * u + v * v <= 0.8) << "moon " << m << " phase " << p << " at " << x << ", " << y;
                    bright += c.r + c.g + c.b > 450;
                }
            lit.push_back(bright);
        }
        SCOPED_TRACE(testing::Message() << "moon " << m);
        EXPECT_EQ(lit[4], 0);
        for (int p = 1; p <= 4; ++p) EXPECT_LT(lit[size_t(p)], lit[size_t(p - 1)]) << p;
        for (int p = 5; p < kMoonPhaseCount; ++p) EXPECT_GT(lit[size_t(p)], lit[size_t(p - 1)]) << p;
    }
}

// The text log's body shows its scroll column where the window takes presses
// on it: an arrow pointing up in the top button, one pointing down in the
// bottom one (the ink widening downwards, or upwards); the held arrows point
// the same ways, and their centres, like the dragged thumb's, differ from
// those of the parts at rest (the window's tests tell them by the centre).
TEST_F(AssetsToolTables, TheTextLogsScrollColumnIsPaintedWhereTheWindowTakesItsPresses) {
    // The widths of the ink (the glyph inside the outline) in each line of
    // the rectangle, the empty lines left out.
    const auto inkWidths = [](const sf::Image& image, PictureRect r) {
        const std::vector<bool> shape = GlyphShape(image, r);
        const std::size_t width = std::size_t(r.width - 2);
        std::vector<int> widths;
        for (std::size_t line = 0; line + width <= shape.size(); line += width) {
            const int ink = int(std::count(shape.begin() + long(line), shape.begin() + long(line + width), true));
            if (ink > 0) widths.push_back(ink);
        }
        return widths;
    };
    const auto centre = [](const sf::Image& image, PictureRect r) {
        return image.getPixel(unsigned(r.left + r.width / 2), unsigned(r.top + r.height / 2));
    };
    const auto pointsUp = [](const std::vector<int>& w) { return w.size() >= 3 && w.front() < w.back(); };
    const auto pointsDown = [](const std::vector<int>& w) { return w.size() >= 3 && w.front() > w.back(); };
    const PictureRect body = WindowPartRect(kTextLogBodyPart);
    // The body is drawn below the window's 14-unit title bar.
    const auto onBody = [&](float top) {
        return PictureRect{body.left + int(kTextLogArrowLeft), body.top + int(top) - 14, int(kTextLogArrowSize),
                           int(kTextLogArrowSize)};
    };
    const sf::Image& windows = Sheet(SHEET_MAIN_WINDOWS);
    const sf::Image& icons = Sheet(SHEET_ICONS);
    EXPECT_TRUE(pointsUp(inkWidths(windows, onBody(kTextLogUpArrowTop))));
    EXPECT_TRUE(pointsDown(inkWidths(windows, onBody(kTextLogDownArrowTop))));
    EXPECT_TRUE(pointsUp(inkWidths(icons, ButtonStripRect(kTextLogUpArrowPressedPicture))));
    EXPECT_TRUE(pointsDown(inkWidths(icons, ButtonStripRect(kTextLogDownArrowPressedPicture))));
    EXPECT_NE(centre(icons, ButtonStripRect(kTextLogUpArrowPressedPicture)), centre(windows, onBody(kTextLogUpArrowTop)));
    EXPECT_NE(centre(icons, ButtonStripRect(kTextLogDownArrowPressedPicture)),
              centre(windows, onBody(kTextLogDownArrowTop)));
    EXPECT_NE(centre(icons, ButtonStripRect(kTextLogThumbPicture)), centre(icons, ButtonStripRect(kTextLogThumbDraggedPicture)));
}

TEST_F(AssetsToolTables, EveryWornItemHasAPaintedIcon) {
    BuildItemTypeTable();
    int worn = 0;
    for (int id = 1; id < kItemTypeCount; ++id) {
        const ItemType& type = GetItemType(id);
        if (type.icon == kNoIcon) continue;
        ++worn;
        const PictureRect cell = IconGridCell(type.icon);
        ASSERT_GT(cell.width, 0) << "item " << id << " icon " << type.icon;
        EXPECT_TRUE(AnyOpaque(Sheet(SHEET_EQUIPMENT), cell)) << "item " << id;
    }
    EXPECT_GT(worn, 0);
}

}  // namespace
