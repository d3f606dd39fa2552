// A press lives only until its own release. Where the release is kept from
// the windows (the quit dialog opens, or takes the release; the main window
// loses the focus while the button is held; the game screen is entered
// afresh), the press ends without acting: it is no longer drawn held, and a
// later release over the same button, after a press on the ground, asks for
// nothing. A plain click on each button is the control. A press also holds
// only what its row was drawn with, never what a message handled in the
// frame of the press put there before the next drawing.
#include "item_windows_fixture.h"
#include "state/item_list_rules.h"
#include "state/shop_lists.h"
#include "state/trader_service.h"
#include "state/window_families.h"
#include "ui/text_log.h"
#include "ui/windows/bank_account_window.h"
#include "ui/windows/crafting_window.h"
#include "ui/windows/custom_trade_window.h"
#include "ui/windows/inventory_window.h"
#include "ui/windows/pickup_inventory_window.h"
#include "ui/windows/shop_buy_window.h"
#include "ui/windows/shop_sell_window.h"
#include "ui/windows/skills_window.h"
#include "ui/windows/text_log_window.h"
#include "ui/windows/world_view_walking.h"

namespace {
// The skill actions the crafting page began, beside the requests.
std::vector<std::string> g_begun;

// Every window of the table at (100, 40): the list rows' tops at 96 + 13 i
// (the shop pages' items from 109, the trader's buttons from 105); the drop,
// withdraw and take buttons at x 106, the give and send buttons at 120.
constexpr int kX = 100;
constexpr int kY = 40;
constexpr int kLeftButtonX = 110;
constexpr int kRightButtonX = 124;
constexpr int kRowX = 200;
// The ground: the world view's game area, right of every window of the table.
constexpr int kGroundX = 600;
constexpr int kGroundY = 300;

int ListRow(int row) { return 96 + 13 * row + 6; }
int ShopRow(int row) { return 109 + 13 * row + 6; }
int TraderRow(int row) { return 105 + 13 * row + 6; }

void PutGold(ItemSlot& slot, uint32_t amount) {
    const GoldWords gold = EncodeGold(amount);
    slot = {gold.first, gold.second, 0};
}

// The window of id shown at (kX, kY) above the others.
void ShowAtTheCorner(WindowId id) {
    GetWindowFamily(id).setOpen(true);
    GetWindowFamily(id).setPosition(kX, kY);
}

void PackWithBread() {
    ItemSlotList& pack = PlayerInventory();
    PutGold(pack[0], 1234);
    pack[2] = {256, 5, 2};  // 5 Loaves of Bread, view row 1
    ShowAtTheCorner(kInventoryWindow);
    BuildInventoryRows();
}
bool PackRowHeld() { return IsRowDrawnHeld(BuildInventoryContent(), 96 + 13, {22, 23}, kX + 34); }

void BankWithBread() {
    PutGold(BankContents()[0], 1);
    BankContents()[3] = {256, 5, 2};  // view row 1
    ShowAtTheCorner(kBankAccountWindow);
    BuildBankRows();
}
bool BankRowHeld() { return IsRowDrawnHeld(BuildBankContent(), 96 + 13, {22, 23}); }

void PickupWithLogs() {
    PutGold(PickupContents().slots[0], 40);
    PickupContents().slots[4] = {258, 20, 1};  // view row 1
    ShowAtTheCorner(kPickupInventoryWindow);
    BuildPickupRows();
}
bool PickupRowHeld() { return IsRowDrawnHeld(BuildPickupContent(), 96 + 13, {21}); }

void ShopOffersBread() {
    PutGold(PlayerInventory()[0], 100);
    ShopBuyList()[0] = {256, 3};  // Loaf of Bread, 3 gp
    ShowAtTheCorner(kShopBuyWindow);
    BuildShopBuyRows();
}
bool BuyRowHeld() { return IsRowDrawnHeld(BuildShopBuyContent(), 109, {21}); }

void ShopTakesLogs() {
    PlayerInventory()[2] = {258, 20, 1};
    ShopSellList()[4] = {258, 2};
    ShowAtTheCorner(kShopSellWindow);
    BuildShopSellRows();
}
bool SellRowHeld() { return IsRowDrawnHeld(BuildShopSellContent(), 109, {22}); }

void WizardSkills() {
    GetPlayerState().classId = 6;  // Wizard
    for (int skill = 0; skill < kSkillIdCount; ++skill) SkillLevels()[static_cast<std::size_t>(skill)] = 10 + skill;
    ShowAtTheCorner(kSkillsWindow);
    BuildSkillRows();
}
bool SkillRowHeld() { return IsRowDrawnHeld(BuildSkillsContent(), 96 + 13 * 6, {}); }

void RangerAttacks() {
    GetPlayerState().classId = 4;  // Ranger
    SkillLevels()[24] = 4;
    OpenSpecificSkillWindow(24, 99);
    SetSpecificSkillWindowPosition(kX, kY);
    BuildSkillItemList();
}
bool AttackRowHeld() { return IsRowDrawnHeld(BuildSpecificSkillContent(), 96, {}); }

void AtTheForeteller() {
    PutGold(PlayerInventory()[0], 300);
    GetPlayerState().classId = 4;  // Ranger
    TraderService& service = GetTraderService();
    service.mode = kTraderForeteller;
    service.text = "The Foreteller";
    service.price = 50;
    ShowAtTheCorner(kCustomTradeWindow);
    BuildSkillServiceRows(kY + 14);
}
bool ForetellerRowHeld() { return IsRowDrawnHeld(BuildCustomTradeContent(), 105, {21}); }

// A window's button or row, with what a plain click on it starts.
struct PressCase {
    const char* what;
    WindowId id;
    void (*show)();  // the records, the window at (kX, kY), its rows built
    int x, y;
    std::vector<std::string> clickSends;
    int32_t clickTargetMode;
    bool (*drawnHeld)();
};

const PressCase kPresses[] = {
    {"the inventory's drop button", kInventoryWindow, PackWithBread, kLeftButtonX, ListRow(1),
     {"giveItem(255,2,1)"}, kNoTargetMode, PackRowHeld},
    {"the inventory's give button", kInventoryWindow, PackWithBread, kRightButtonX, ListRow(1), {}, kGiveTargetMode,
     PackRowHeld},
    {"the bank's withdraw button", kBankAccountWindow, BankWithBread, kLeftButtonX, ListRow(1), {"withdraw(3,5)"},
     kNoTargetMode, BankRowHeld},
    {"the bank's send button", kBankAccountWindow, BankWithBread, kRightButtonX, ListRow(1), {},
     kBankTransferTargetMode, BankRowHeld},
    {"the pickup window's take row", kPickupInventoryWindow, PickupWithLogs, kRowX, ListRow(1), {"take(4,20)"},
     kNoTargetMode, PickupRowHeld},
    {"the shop's buy row", kShopBuyWindow, ShopOffersBread, kRowX, ShopRow(0), {"buy(256,1)"}, kNoTargetMode,
     BuyRowHeld},
    {"the shop's sell row", kShopSellWindow, ShopTakesLogs, kRowX, ShopRow(0), {"giveItem(254,2,1)"},
     kNoTargetMode, SellRowHeld},
    {"a skill of the Skills window", kSkillsWindow, WizardSkills, kRowX, ListRow(6), {"action(12)"}, kNoTargetMode,
     SkillRowHeld},
    {"a special attack of the crafting page", kSpecificSkillWindow, RangerAttacks, kRowX, ListRow(0), {"begin(2100)"},
     kNoTargetMode, AttackRowHeld},
    {"the foreteller's row", kCustomTradeWindow, AtTheForeteller, kLeftButtonX, TraderRow(0), {"foretell(2)"},
     kNoTargetMode, ForetellerRowHeld},
};

class EndedPress : public ItemWindowTest {
public:
    // What keeps the press's release from its window, the press being held
    // on (x, y) of the case's window.
    struct LostRelease {
        const char* what;
        void (*happen)(EndedPress& test, const PressCase& c);
    };

    void SendEvent(const WindowEvent& event) { Send(event); }
    void PressAt(int x, int y) { Press(x, y); }
    void ReleaseAt(int x, int y) { Release(x, y); }
    void HoldKey(int32_t key) { Hold(key); }
    void EnterTheScreenAfresh() { EnterGameScreenAt(*window_, 800, 600); }

protected:
    void SetUp() override {
        ItemWindowTest::SetUp();
        if (IsSkipped()) return;
        GetSpecificSkillWindowSeams().beginSkillAction = [](int32_t type, bool) {
            g_begun.push_back("begin(" + std::to_string(type) + ")");
        };
    }
    void TearDown() override {
        ResetQuitDialog();
        ItemWindowTest::TearDown();
    }

    // The requests sent and the skill actions begun since the case began.
    std::vector<std::string> Asked() const {
        std::vector<std::string> asked = Sent();
        asked.insert(asked.end(), g_begun.begin(), g_begun.end());
        return asked;
    }
    void NextPressCase() {
        NextCase();
        g_begun.clear();
    }

    // A fresh start with only the case's window shown.
    void Show(const PressCase& c) {
        for (const PressCase& other : kPresses) GetWindowFamily(other.id).setOpen(false);
        ResetQuitDialog();
        NextPressCase();
        c.show();
    }

    SeamGuard<SpecificSkillWindowSeams> craftingSeams_{GetSpecificSkillWindowSeams()};
};

const EndedPress::LostRelease kLostReleases[] = {
    {"a close request opens the quit dialog, which takes the release; Escape hides it",
     [](EndedPress& t, const PressCase& c) {
         OpenQuitDialogOverGameScreen();
         t.ReleaseAt(c.x, c.y);
         t.SendEvent(KeyPressEvent(kKeyEscape));
     }},
    {"the quit dialog, already shown, takes the release",
     [](EndedPress& t, const PressCase& c) {
         OpenQuitDialog();
         t.ReleaseAt(c.x, c.y);
         t.SendEvent(KeyPressEvent(kKeyEscape));
     }},
    {"the quit dialog opens and is hidden again before the release",
     [](EndedPress& t, const PressCase& c) {
         OpenQuitDialogOverGameScreen();
         t.SendEvent(KeyPressEvent(kKeyEscape));
         t.ReleaseAt(c.x, c.y);
     }},
    {"the focus goes while the button is held, and comes back",
     [](EndedPress& t, const PressCase&) {
         t.SendEvent(FocusEvent(false));
         t.SendEvent(FocusEvent(true));
     }},
    {"the game screen is entered afresh, its windows shown again",
     [](EndedPress& t, const PressCase& c) {
         t.EnterTheScreenAfresh();
         c.show();
     }},
};
}  // namespace

TEST_F(EndedPress, APlainClickOnEachButtonStartsWhatItShows) {
    for (const PressCase& c : kPresses) {
        SCOPED_TRACE(c.what);
        Show(c);
        Press(c.x, c.y);
        EXPECT_TRUE(c.drawnHeld());
        Release(c.x, c.y);
        EXPECT_EQ(Asked(), c.clickSends);
        EXPECT_EQ(GetTargetMode(), c.clickTargetMode);
        EXPECT_FALSE(c.drawnHeld());
    }
}

TEST_F(EndedPress, APressWhoseReleaseIsKeptFromItsWindowEndsWithoutActing) {
    for (const LostRelease& lost : kLostReleases) {
        for (const PressCase& c : kPresses) {
            SCOPED_TRACE(std::string(c.what) + ": " + lost.what);
            Show(c);
            Press(c.x, c.y);
            ASSERT_TRUE(c.drawnHeld());
            lost.happen(*this, c);
            EXPECT_FALSE(IsQuitDialogOpen());
            EXPECT_TRUE(Asked().empty());
            EXPECT_EQ(GetTargetMode(), kNoTargetMode);
            EXPECT_FALSE(c.drawnHeld()) << "a press that has ended is not drawn held";

            // A press on the ground, then a release over the same button.
            Press(kGroundX, kGroundY);
            NextPressCase();
            Release(c.x, c.y);
            EXPECT_TRUE(Asked().empty());
            EXPECT_EQ(GetTargetMode(), kNoTargetMode);
        }
    }
}

namespace {
// The pack, the bank, the pickup window and the pages whose rows are items
// emptied: each case lays out only what it shows.
void EmptyTheLists() {
    PlayerInventory() = {};
    BankContents() = {};
    PickupContents().slots = {};
}

void PackWithBreadAndLogs() {
    PlayerInventory()[5] = {258, 20, 5};  // 20 Logs, view row 2
    PackWithBread();
}

// The crafting page of Poisoning at level 1, of what a dagger, a broad sword
// and poison in the pack make; a rise to 2 puts the Poison Dagger on row 1.
void PoisonerAtLevelOne() {
    GetPlayerState().classId = 5;
    SkillLevels()[20] = 1;
    PlayerInventory()[2] = {31, 50, 1};
    PlayerInventory()[3] = {29, 50, 2};
    PlayerInventory()[4] = {274, 5, 3};
    OpenSpecificSkillWindow(20, 99);
    SetSpecificSkillWindowPosition(kX, kY);
    BuildSkillItemList();
}

void AtTheRingTrader() {
    TraderService& service = GetTraderService();
    service.mode = kTraderOldRings;
    service.text = "Old Rings";
    PlayerInventory()[3] = {591, 60, 1};  // a broken ring, row 0
    ShowAtTheCorner(kCustomTradeWindow);
    BuildRingTradeRows(kY + 14);
}

// A press on a row, with a key held (-1 none), released at (releaseX,
// releaseY); the message that changes what the row shows, and the rows built
// again as the next drawing builds them. What the release starts when the
// rows were built again before the press; and when the press comes in the
// frame of the message, before the drawing, only what the row was drawn with
// (a skill row's release acts on the rows as drawn).
struct UnseenChangeCase {
    const char* what;
    void (*show)();
    int32_t key;
    int x, y, releaseX, releaseY;
    void (*change)();
    void (*buildRows)();
    std::vector<std::string> redrawnSends;
    int32_t redrawnTargetMode;
    std::vector<std::string> unseenSends = {};
};

void PotionInPackSlot2() { PlayerInventory()[2] = {282, 3, 2}; }
void PotionInBankSlot3() { BankContents()[3] = {282, 3, 2}; }

const UnseenChangeCase kUnseenChanges[] = {
    {"the inventory's drop button", PackWithBread, -1, kLeftButtonX, ListRow(1), kLeftButtonX, ListRow(1),
     PotionInPackSlot2, BuildInventoryRows, {"giveItem(255,2,1)"}, kNoTargetMode},
    {"the inventory's give button", PackWithBread, -1, kRightButtonX, ListRow(1), kRightButtonX, ListRow(1),
     PotionInPackSlot2, BuildInventoryRows, {}, kGiveTargetMode},
    {"the inventory's use button", PackWithBread, -1, kRowX, ListRow(1), kRowX, ListRow(1), PotionInPackSlot2,
     BuildInventoryRows, {"action(19)"}, kNoTargetMode},
    {"a pack row dragged with Shift below the logs", PackWithBreadAndLogs, kKeyLShift, kRowX, ListRow(1), kRowX,
     ListRow(3), PotionInPackSlot2, BuildInventoryRows, {"movePack(2,2)"}, kNoTargetMode},
    {"the bank's withdraw button", BankWithBread, -1, kLeftButtonX, ListRow(1), kLeftButtonX, ListRow(1),
     PotionInBankSlot3, BuildBankRows, {"withdraw(3,3)"}, kNoTargetMode},
    {"the bank's send button", BankWithBread, -1, kRightButtonX, ListRow(1), kRightButtonX, ListRow(1),
     PotionInBankSlot3, BuildBankRows, {}, kBankTransferTargetMode},
    {"the pickup window's take row", PickupWithLogs, -1, kRowX, ListRow(1), kRowX, ListRow(1),
     [] { PickupContents().slots[4] = {282, 3, 1}; }, BuildPickupRows, {"take(4,3)"}, kNoTargetMode},
    // A staff class may use every skill: Detecting Hidden moved onto Hiding's row.
    {"a skill of the Skills window", WizardSkills, -1, kRowX, ListRow(6), kRowX, ListRow(6),
     [] { GetPlayerState().classId = 9; }, BuildSkillRows, {"action(28)"}, kNoTargetMode, {"action(12)"}},
    {"an item of the crafting page", PoisonerAtLevelOne, -1, kRowX, ListRow(1), kRowX, ListRow(1),
     [] { SkillLevels()[20] = 2; }, BuildSkillItemList, {"begin(118)"}, kNoTargetMode},
    {"the foreteller's row", AtTheForeteller, -1, kLeftButtonX, TraderRow(0), kLeftButtonX, TraderRow(0),
     [] { GetPlayerState().classId = 1; }, [] { BuildSkillServiceRows(kY + 14); }, {"foretell(0)"}, kNoTargetMode},
    {"the ring trader's row", AtTheRingTrader, -1, kLeftButtonX, TraderRow(0), kLeftButtonX, TraderRow(0),
     [] { PlayerInventory()[3] = {597, 60, 1}; }, [] { BuildRingTradeRows(kY + 14); }, {"ringTrade(3,597)"},
     kNoTargetMode},
};
}  // namespace

// The frame handles the server's messages before the window events and
// draws after them. A message that puts another item on a row (a potion
// where the bread was drawn) in the frame of the press, before the row is
// drawn again, leaves the press holding what the row was drawn with: its
// release, on the same spot, then starts nothing, as the row no longer shows
// what was pressed. Once the rows are built again, a press acts on what they
// now show.
TEST_F(EndedPress, APressInTheFrameOfAMessageKeepsWhatItsRowWasDrawnWith) {
    for (const UnseenChangeCase& c : kUnseenChanges) {
        for (const bool drawnAgain : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (drawnAgain ? ": the rows built again first" : ": no drawing between"));
            for (const PressCase& other : kPresses) GetWindowFamily(other.id).setOpen(false);
            EmptyTheLists();
            NextPressCase();
            c.show();
            c.change();
            if (drawnAgain) c.buildRows();
            if (c.key >= 0) Hold(c.key);
            Press(c.x, c.y);
            Move(c.releaseX, c.releaseY);
            Release(c.releaseX, c.releaseY);
            ClearKeyStates();
            EXPECT_EQ(Asked(), drawnAgain ? c.redrawnSends : c.unseenSends);
            EXPECT_EQ(GetTargetMode(), drawnAgain ? c.redrawnTargetMode : kNoTargetMode);
            EXPECT_EQ(GetPendingPrompt().kind, kPromptNone);
        }
    }
}

namespace {
constexpr int kTextLogArrowX = kX + 221 + 7;
constexpr int kTextLogUpArrowY = kY + 55 + 7;

// A press that holds something other than a button until its release: what
// begins it, and whether it still holds.
struct HoldCase {
    const char* what;
    void (*begin)(EndedPress& test);
    bool (*holds)();
};

const HoldCase kHolds[] = {
    {"a walk held on the ground", [](EndedPress& t) { t.PressAt(kGroundX, kGroundY); },
     [] { return GetMouseWalkHold().held; }},
    {"the world view dragged by its title bar", [](EndedPress& t) { t.PressAt(400, 30); },
     [] { return IsWorldViewWindowDragging(); }},
    {"the inventory dragged by its title bar",
     [](EndedPress& t) {
         PackWithBread();
         t.PressAt(kX + 60, kY + 5);
     },
     [] { return FramedWindowRecord<kInventoryWindow>().state.dragging; }},
    {"a pack row dragged with Shift to a new place",
     [](EndedPress& t) {
         PackWithBread();
         t.HoldKey(kKeyLShift);
         t.PressAt(kRowX, ListRow(1));
     },
     [] { return GetInventoryReorderDrag().active; }},
    {"the text log's up arrow held",
     [](EndedPress& t) {
         ShowAtTheCorner(kTextLogWindow);
         t.PressAt(kTextLogArrowX, kTextLogUpArrowY);
     },
     [] { return GetTextLogView().upHeld; }},
};
}  // namespace

TEST_F(EndedPress, AHeldWalkDragOrArrowWhoseReleaseIsKeptFromItsWindowEndsWithoutActing) {
    for (const LostRelease& lost : kLostReleases) {
        for (const HoldCase& c : kHolds) {
            SCOPED_TRACE(std::string(c.what) + ": " + lost.what);
            for (const PressCase& other : kPresses) GetWindowFamily(other.id).setOpen(false);
            SetTextLogWindowOpen(false);
            ResetQuitDialog();
            NextPressCase();
            c.begin(*this);
            ASSERT_TRUE(c.holds());
            ClearKeyStates();
            // The release of every case lands where its press was, which the
            // screen entered afresh has not moved.
            const PressCase where{c.what, kWorldViewWindow, [] {}, kGroundX, kGroundY, {}, kNoTargetMode, nullptr};
            lost.happen(*this, where);
            EXPECT_FALSE(c.holds());
            EXPECT_EQ(GetDraggedWindow(), -1);
        }
    }
}
