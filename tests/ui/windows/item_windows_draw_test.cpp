// The item-list, shop, trader and skill windows drawn under Xvfb from the
// stand-in asset folder and read back: a row's text where the row lies (red
// for a worn item) and a button's picture where the button lies, held and
// not held.
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <memory>

#include "data/graphics_tables.h"
#include "data/layout_rects.h"
#include "item_windows_fixture.h"
#include "state/item_list_rules.h"
#include "state/shop_lists.h"
#include "state/trader_service.h"
#include "support/drawing_assets.h"
#include "support/pixel_region.h"
#include "support/stand_in_assets.h"
#include "support/temp_folder.h"
#include "ui/windows/bank_account_window.h"
#include "ui/windows/crafting_window.h"
#include "ui/windows/custom_trade_window.h"
#include "ui/windows/inventory_window.h"
#include "ui/windows/pickup_inventory_window.h"
#include "ui/windows/shop_buy_window.h"
#include "ui/windows/shop_sell_window.h"
#include "ui/windows/skills_window.h"
#include "world/fonts.h"
#include "world/texture_sheets.h"

namespace {
// Every window at (100, 40).
constexpr float kX = 100;
constexpr float kY = 40;
const sf::Color kClear(10, 60, 20);

bool Dark(sf::Color c) { return c.r < 90 && c.g < 90 && c.b < 90; }
bool Red(sf::Color c) { return c.r > 150 && c.g < 90 && c.b < 90; }

class ItemWindowsDrawn : public ItemWindowTest {
protected:
    static void SetUpTestSuite() { ready_ = assets_.Load({SHEET_HEADERS, SHEET_MAIN_WINDOWS, SHEET_ICONS}); }
    static void TearDownTestSuite() { assets_.Release(); }
    void SetUp() override {
        if (!IsStandInAssetsToolBuilt()) GTEST_SKIP() << "needs build/drevin-assets";
        ItemWindowTest::SetUp();
        if (IsSkipped()) return;
        ASSERT_TRUE(ready_) << "the stand-in assets did not load";
        ASSERT_TRUE(target_.create(800, 600));
        const GoldWords gold = EncodeGold(1234);
        PlayerInventory()[0] = {gold.first, gold.second, 0};
    }

    sf::Image Frame(void (*draw)(sf::RenderTarget&)) {
        target_.clear(kClear);
        draw(target_);
        return ReadPixels(target_);
    }
    // Text pixels of the test in the row from x to x + width at top t.
    static PixelBox RowText(const sf::Image& image, float x, float t, float width, PixelTest test = Dark) {
        return FindPixels(image, AreaRect{x, t, width, 13}, test);
    }

    sf::RenderTexture target_;
    static inline StandInDrawingAssets assets_;
    static inline bool ready_ = false;
};
}  // namespace

TEST_F(ItemWindowsDrawn, TheInventoryShowsAWornItemInRedAndItsButtons) {
    PlayerInventory()[4] = {1, 100, 1};  // Katana, worn
    PlayerInventory()[2] = {256, 5, 2};
    EquipmentSlots()[kWeaponHandSlot] = 4;
    SetInventoryWindowOpen(true);
    SetInventoryWindowPosition(kX, kY);
    sf::Image image = Frame(DrawInventoryWindow);
    EXPECT_FALSE(RowText(image, kX + 48, 109, 150, Red).Empty());
    EXPECT_TRUE(RowText(image, kX + 48, 109, 150, Dark).Empty());
    EXPECT_FALSE(RowText(image, kX + 48, 122, 150).Empty());
    const PixelBox gold = RowText(image, kX + 150, 96, 84);  // "1234" ends at x + 232
    ASSERT_FALSE(gold.Empty());
    EXPECT_NEAR(gold.right, kX + 232, 2);
    EXPECT_TRUE(ShowsButtonPicture(image, kX + 6, 122, 4));
    EXPECT_TRUE(ShowsButtonPicture(image, kX + 20, 122, 13));
    EXPECT_TRUE(ShowsButtonPicture(image, kX + 34, 109, 12));  // the worn weapon's picture
    EXPECT_TRUE(ShowsButtonPicture(image, kX + 34, 122, 19));

    Press(int(kX) + 10, 128);  // the bread's drop button held
    image = Frame(DrawInventoryWindow);
    EXPECT_TRUE(ShowsButtonPicture(image, kX + 6, 122, 22));
}

// The inventory's header names each column of its rows right over it: the
// drop, give and use buttons (the use button shows the item's picture), each
// 12 wide and 2 apart, and the item's name from 48 on. Each label's ink lies
// within its column, the gaps between the columns stay bare, and the button
// labels are words, not a tick.
TEST_F(ItemWindowsDrawn, TheInventoryHeaderNamesEachColumnRightOverIt) {
    SetInventoryWindowOpen(true);
    SetInventoryWindowPosition(kX, kY);
    const sf::Image image = Frame(DrawInventoryWindow);
    // The header strip, inside its border, below the title bar.
    const float top = kY + 14 + 1, height = 39 - 2;
    const auto ink = [&](float left, float right) { return FindPixels(image, AreaRect{left, top, right - left, height}, Dark); };
    struct Column {
        const char* what;
        float left, right;
    };
    const Column columns[] = {{"drop", kX + 6, kX + 18}, {"give", kX + 20, kX + 32}, {"use", kX + 34, kX + 46},
                              {"item", kX + 48, kX + 232}};
    float gapFrom = kX + 1;
    for (const Column& column : columns) {
        SCOPED_TRACE(column.what);
        EXPECT_TRUE(ink(gapFrom, column.left).Empty()) << "a label reaches out of its column on the left";
        const PixelBox label = ink(column.left, column.right);
        ASSERT_FALSE(label.Empty()) << "no label over the column";
        if (column.right - column.left < 20) {
            EXPECT_GE(label.Height(), 12) << "a button's label is a word";
        }
        gapFrom = column.right;
    }
    EXPECT_TRUE(ink(gapFrom, kX + 237).Empty());
}

TEST_F(ItemWindowsDrawn, TheBankAndThePickupWindowShowTheirRowsAndButtons) {
    BankContents()[0] = PlayerInventory()[0];
    BankContents()[3] = {256, 5, 1};
    SetBankAccountWindowOpen(true);
    SetBankAccountWindowPosition(kX, kY);
    sf::Image image = Frame(DrawBankAccountWindow);
    EXPECT_FALSE(RowText(image, kX + 38, 96, 150).Empty());
    EXPECT_TRUE(ShowsButtonPicture(image, kX + 6, 109, 3));
    EXPECT_TRUE(ShowsButtonPicture(image, kX + 20, 109, 13));
    SetBankAccountWindowOpen(false);

    PickupContents().title = "Gaper";
    PickupContents().slots[2] = {256, 5, 1};
    SetPickupInventoryWindowOpen(true);
    SetPickupInventoryWindowPosition(kX, kY);
    image = Frame(DrawPickupInventoryWindow);
    const PixelBox title = RowText(image, kX, 96, 238);
    ASSERT_FALSE(title.Empty());
    EXPECT_NEAR(title.CentreX(), kX + 119, 3);  // the corpse's title centred
    EXPECT_FALSE(RowText(image, kX + 20, 109, 150).Empty());
    EXPECT_TRUE(ShowsButtonPicture(image, kX + 6, 109, 3));
}

TEST_F(ItemWindowsDrawn, TheShopWindowsShowTheGoldLineThePricesAndTheHeldRow) {
    ShopBuyList()[0] = {256, 3};
    ShopBuyList()[1] = {282, 20};
    SetShopBuyWindowOpen(true);
    SetShopBuyWindowPosition(kX, kY);
    sf::Image image = Frame(DrawShopBuyWindow);
    EXPECT_FALSE(RowText(image, kX + 6, 96, 80).Empty());  // "Gold Pieces:"
    const PixelBox price = RowText(image, kX + 150, 109, 88);
    ASSERT_FALSE(price.Empty());
    EXPECT_NEAR(price.right, kX + 232, 2);
    EXPECT_TRUE(ShowsButtonPicture(image, kX + 6, 109, 3));
    Press(int(kX) + 100, 128);  // the second row held
    image = Frame(DrawShopBuyWindow);
    EXPECT_TRUE(ShowsButtonPicture(image, kX + 6, 122, 21));
    EXPECT_TRUE(ShowsButtonPicture(image, kX + 6, 109, 3));
    Release(int(kX) + 100, 500);
    SetShopBuyWindowOpen(false);

    ShopSellList()[0] = {256, 1};
    PlayerInventory()[2] = {256, 5, 1};
    SetShopSellWindowOpen(true);
    SetShopSellWindowPosition(kX, kY);
    image = Frame(DrawShopSellWindow);
    EXPECT_FALSE(RowText(image, kX + 20, 109, 100).Empty());
    EXPECT_TRUE(ShowsButtonPicture(image, kX + 6, 109, 4));
}

TEST_F(ItemWindowsDrawn, TheForetellersPageShowsItsHeadingAndARowsButton) {
    GetPlayerState().classId = 4;
    GetTraderService() = TraderService{kTraderForeteller, "Foretelling", 100};
    SetCustomTradeWindowOpen(true);
    SetCustomTradeWindowPosition(kX, kY);
    const sf::Image image = Frame(DrawCustomTradeWindow);
    // Left of the stand-in body's own mark in its top right corner.
    const PixelBox heading = FindPixels(image, AreaRect{kX + 20, kY + 22, 190, 24}, Dark);
    ASSERT_FALSE(heading.Empty());
    EXPECT_NEAR(heading.CentreX(), kX + 119, 3);
    EXPECT_FALSE(RowText(image, kX + 20, 105, 100).Empty());
    EXPECT_TRUE(ShowsButtonPicture(image, kX + 6, 105, 3));
}

TEST_F(ItemWindowsDrawn, TheSkillsAndTheCraftingWindowShowTheirRowsAndButtons) {
    GetPlayerState().classId = 6;
    SkillLevels()[4] = 42;
    SetSkillsWindowOpen(true);
    SetSkillsWindowPosition(kX, kY);
    sf::Image image = Frame(DrawSkillsWindow);
    EXPECT_FALSE(RowText(image, kX + 20, 96, 80).Empty());
    const PixelBox level = RowText(image, kX + 110, 96, 42);
    ASSERT_FALSE(level.Empty());
    EXPECT_NEAR(level.right, kX + 146, 2);
    EXPECT_TRUE(ShowsButtonPicture(image, kX + 6, 96, 9));
    SetSkillsWindowOpen(false);

    OpenSpecificSkillWindow(7, 99);  // Enchanting's categories
    SetSpecificSkillWindowPosition(kX, kY);
    image = Frame(DrawSpecificSkillWindow);
    EXPECT_FALSE(RowText(image, kX + 20, 96, 80).Empty());  // "Etherite"
    EXPECT_TRUE(ShowsButtonPicture(image, kX + 6, 96, 9));
    Press(int(kX) + 100, 115);  // "Infusing" held: its button darker
    image = Frame(DrawSpecificSkillWindow);
    const sf::Color held = image.getPixel(unsigned(kX + 12), 115);
    const sf::Color picture = ButtonPictureCentre(9);
    EXPECT_TRUE(Near(held, picture.r * 180 / 255, picture.g * 180 / 255, picture.b * 180 / 255, 8));
}
