// The character window's content: the body, each worn item's icon at its
// slot's place on the figure and the condition of items that do not stack,
// and nothing for slots without a place, rows outside the pack, empty rows,
// unknown items and icons outside the grid.
#include <gtest/gtest.h>

#include "data/item_names.h"
#include "data/item_predicates.h"
#include "data/item_type.h"
#include "data/layout_rects.h"
#include "info_windows_fixture.h"
#include "ui/windows/character_window.h"

namespace {
constexpr int kKatana = 1;        // a weapon: it does not stack
constexpr int kCrystalRing = 286;
constexpr int kGoldRing = 288;

class CharacterWindowContent : public InfoWindowTest {
protected:
    void Wear(int slot, int row, int itemId, int count = 1) {
        equipment_[size_t(slot)] = uint16_t(row);
        pack_[size_t(row)] = ItemSlot{uint16_t(itemId), uint16_t(count), 0};
    }
    WindowContent Build(float x = 100, float y = 50) { return BuildCharacterWindowContent(x, y, equipment_, pack_); }
    // The icons drawn, the body left out.
    std::vector<ContentPicture> Icons(const WindowContent& content) {
        std::vector<ContentPicture> icons = PicturesOf(content);
        EXPECT_FALSE(icons.empty());
        if (!icons.empty()) icons.erase(icons.begin());
        return icons;
    }

    std::array<uint16_t, kEquipmentSlotCount> equipment_{};
    ItemSlotList pack_{};
};

TEST_F(CharacterWindowContent, TheBodyUnderTheTitleBarAndNothingElseWhenNothingIsWorn) {
    const WindowContent content = Build(100, 50);
    ASSERT_EQ(content.items.size(), 1u);
    const std::vector<ContentPicture> pictures = PicturesOf(content);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].sheet, SHEET_MAIN_WINDOWS);
    EXPECT_EQ(pictures[0].source, (PixelRect{1109, 0, 238, 308}));
    EXPECT_EQ(pictures[0].x, 100);
    EXPECT_EQ(pictures[0].y, 64);
}

TEST_F(CharacterWindowContent, ASwordInTheWeaponHandWithItsConditionAboveTheIconsBottomEdge) {
    Wear(1, 5, kKatana, 40);
    ASSERT_FALSE(IsStackable(kKatana));
    const std::string condition = ItemConditionText(kKatana, 40);
    ASSERT_FALSE(condition.empty());

    const WindowContent content = Build(100.75f, 50.5f);
    const std::vector<ContentPicture> icons = Icons(content);
    ASSERT_EQ(icons.size(), 1u);
    const PictureRect cell = IconGridCell(GetItemType(kKatana).icon);
    EXPECT_EQ(icons[0].sheet, SHEET_EQUIPMENT);
    EXPECT_EQ(icons[0].source, cell);
    EXPECT_FLOAT_EQ(icons[0].x, 100.75f + 155);
    EXPECT_FLOAT_EQ(icons[0].y, 50.5f + 173);

    const std::vector<ContentText> texts = TextsOf(content);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, condition);
    EXPECT_EQ(texts[0].colour, sf::Color(0, 255, 0));
    // The icon's left edge and 10 units above its bottom edge, cut to whole units.
    EXPECT_EQ(texts[0].x, 255);
    EXPECT_EQ(texts[0].y, 252);  // 50.5 + 173 + 39 - 10
}

TEST_F(CharacterWindowContent, EachSlotHasItsPlaceOnTheFigure) {
    const struct {
        int slot;
        float dx, dy;
    } places[] = {{1, 155, 159}, {2, 96, 5},    {3, 99, 72},    {4, 99, 192}, {5, 33, 122}, {6, 93, 260},
                  {7, 171, 85},  {8, 167, 209}, {9, 11, 174},   {10, 161, 14}, {11, 32, 64}, {12, 96, 126}};
    for (const auto& place : places) {
        equipment_ = {};
        pack_ = {};
        Wear(place.slot, 3, kKatana);
        const std::vector<ContentPicture> icons = Icons(Build(0, 0));
        ASSERT_EQ(icons.size(), 1u) << place.slot;
        EXPECT_EQ(icons[0].x, place.dx) << place.slot;
        EXPECT_EQ(icons[0].y, 14 + place.dy) << place.slot;
    }
}

TEST_F(CharacterWindowContent, TwoRingsShowTheirIconsOnlyForTheyStack) {
    Wear(8, 7, kCrystalRing);
    Wear(9, 9, kGoldRing);
    ASSERT_TRUE(IsStackable(kCrystalRing));
    const WindowContent content = Build(100, 50);
    const std::vector<ContentPicture> icons = Icons(content);
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_EQ(icons[0].x, 267);  // x + 167, y + 223: slot 8 before slot 9
    EXPECT_EQ(icons[0].y, 273);
    EXPECT_EQ(icons[1].x, 111);
    EXPECT_EQ(icons[1].y, 238);
    EXPECT_TRUE(TextsOf(content).empty());
}

TEST_F(CharacterWindowContent, EntriesThatNameNothingDrawNothing) {
    StageItemType(kGoldRing).icon = uint16_t(kIconGridCount);  // one past the grid
    StageItemType(kCrystalRing).icon = kNoIcon;
    const struct {
        const char* what;
        int slot, row, itemId;
    } cases[] = {
        {"slot 0", 0, 4, kKatana},
        {"slot 13", 13, 4, kKatana},
        {"slot 14", 14, 4, kKatana},
        {"pack row 0, the gold", 1, 0, kKatana},
        {"an empty pack row", 1, 4, 0},
        {"an item without a record", 1, 4, kItemTypeCount},
        {"the largest item id", 1, 4, 65535},
        {"an icon one past the grid", 1, 4, kGoldRing},
        {"a type never worn", 1, 4, kCrystalRing},
    };
    for (const auto& c : cases) {
        equipment_ = {};
        pack_ = {};
        Wear(c.slot, c.row, c.itemId, 40);
        EXPECT_EQ(Build().items.size(), 1u) << c.what;
    }
    // A row above 38 reaches past the pack; the largest value too.
    for (uint16_t row : {uint16_t(39), uint16_t(40), uint16_t(65535)}) {
        equipment_ = {};
        pack_ = {};
        equipment_[1] = row;
        EXPECT_EQ(Build().items.size(), 1u) << row;
    }
}

}  // namespace
