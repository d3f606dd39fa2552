// The answers of build/drevin-local-server, run as its own process, to the
// client's requests of every road through its world, met by the client's own
// connection and handlers in this process: Get and its takes, a purchase and
// a sale at the shop keeper, a deposit and a withdrawal at the banker, a
// fight to a corpse with loot, putting on a helmet, identify, the party,
// a whisper and a pet's name. Every pack and bank change keeps the client's
// copy in step: the server's request log holds no request for a fresh copy.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "data/item_conditions.h"
#include "data/screen_geometry.h"
#include "net/handlers/dispatcher.h"
#include "net/message_type.h"
#include "net/requests.h"
#include "net/requests_account.h"
#include "net/requests_actions.h"
#include "net/requests_commands.h"
#include "net/requests_items.h"
#include "net/requests_speech.h"
#include "state/game_state.h"
#include "state/identification_result.h"
#include "state/item_list_rules.h"
#include "state/party_list.h"
#include "state/trader_service.h"
#include "support/connection_test_state.h"
#include "support/game_state_fixture.h"
#include "support/local_server_process.h"
#include "support/temp_folder.h"
#include "support/test_server_client.h"
#include "support/wait_until.h"
#include "support/x_display_hold.h"
#include "tools/town_keepers.h"
#include "ui/text_log.h"
#include "world/render/overlays.h"
#include "world/world_grid.h"

namespace {
constexpr int kWaitMs = 10000;
// The start cell of the world (its view origin is 13 cells less).
constexpr int kStartRow = 1500;
constexpr int kStartCol = 1500;
constexpr uint16_t kMiraId = 2;
constexpr uint16_t kWolfId = 400;
constexpr uint8_t kActionGetAll = 10;
constexpr uint16_t kKatana = 1;
constexpr uint16_t kFerrite = 263;
constexpr uint16_t kGrayWizardHat = 2;

// Sends until a builder's gate lets the request through (a request within
// 10 ms of the last one, or an action within its cooldown, is refused).
void Send(const std::function<bool()>& send) { ASSERT_TRUE(WaitUntil(send, kWaitMs)); }

int PlayerRow() { return GetPlayerState().row + 13; }
int PlayerCol() { return GetPlayerState().col + 13; }

// Heads for the cell and waits until the world updates have put the player
// there.
void WalkTo(int row, int col) {
    Send([&] { return nw_SendWalkTo(row, col); });
    ASSERT_TRUE(PumpMessagesUntil([&] { return PlayerRow() == row && PlayerCol() == col; }, kWaitMs));
}

int CountOf(const ItemSlotList& list, uint16_t itemId) {
    int count = 0;
    for (int slot = 1; slot < kItemSlotCount; ++slot)
        if (list[slot].itemId == itemId) count += list[slot].count;
    return count;
}

int RowsOf(const ItemSlotList& list, uint16_t itemId) {
    int rows = 0;
    for (int slot = 1; slot < kItemSlotCount; ++slot) rows += list[slot].itemId == itemId;
    return rows;
}

int RowOf(const ItemSlotList& list, uint16_t itemId) {
    for (int slot = 1; slot < kItemSlotCount; ++slot)
        if (list[slot].itemId == itemId) return slot;
    return -1;
}

bool TextLogHas(const std::string& text) {
    for (const TextLogLine& line : GetTextLogLines())
        if (line.text.find(text) != std::string::npos) return true;
    return false;
}

// The screen cell showing the creature, or -1.
int CellOfCreature(uint16_t creatureId) {
    for (int cell = 0; cell < kScreenCellCount; ++cell)
        if (GetVisibleCells().creatureId[cell] == creatureId) return cell;
    return -1;
}

class DevWorldAnswers : public testing::Test {
protected:
    void SetUp() override {
        // The text log measures its lines with the window library's fonts.
        if (!HoldXDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
        InitScreenCellGeometry();
        BuildSessionTables();  // the client's item rules, as at its start
        // The last test's account and lines are no answers to this one's.
        ClearBankContents();
        ClearTextLog();
        server_ = StartLocalServer(folder_.Path(), {}, kWaitMs);
        ASSERT_TRUE(server_.failure.empty()) << server_.failure;
        ASSERT_TRUE(LogInToServerAt(server_.port, server_.pin, "Tester", "secret", kWaitMs));
        ASSERT_TRUE(PumpMessagesUntil([] { return ReadGoldSlot(PlayerInventory()[0]) != 0; }, kWaitMs));
    }
    void TearDown() override {
        ResetConnectionForTest();
        ClearWorldTiles();
        if (server_.pid > 0) {
            EXPECT_TRUE(StopLocalServer(server_, kWaitMs));
        }
    }
    // No pack (action 9) nor bank (52) copy was asked for again: every
    // checksum the server sent matched the client's list after the change
    // (the actions before `from` are the test's own).
    void ExpectListsInStep(size_t from = 0) {
        const std::vector<LoggedRequest> actions = LoggedRequests(server_, ActionRequest);
        for (size_t i = from; i < actions.size(); ++i) {
            const LoggedRequest& request = actions[i];
            ASSERT_EQ(request.body.size(), 1u);
            EXPECT_NE(request.body[0], kActionPackRefresh);
            EXPECT_NE(request.body[0], kActionBankRefresh);
        }
    }

    // The account, asked for as the bank window asks for it and received;
    // the count of the action requests so far, the test's own.
    size_t AskForTheAccount() {
        const size_t before = LoggedRequests(server_, ActionRequest).size();
        Send([] { return nw_SendAction(kActionBankRefresh, true); });
        EXPECT_TRUE(WaitUntil([&] { return LoggedRequests(server_, ActionRequest).size() > before; }, kWaitMs));
        EXPECT_TRUE(PumpMessagesUntil([] { return ReadGoldSlot(BankContents()[0]) != 0; }, kWaitMs));
        return LoggedRequests(server_, ActionRequest).size();
    }

    TempFolder folder_;
    LocalServer server_;
};
}  // namespace

TEST_F(DevWorldAnswers, GetListsThePouchUnderThePlayerAndTakesRowByRowUntilItIsGone) {
    ASSERT_NE(GetVisibleCells().groundItem[kPlayerScreenCell], 0);
    Send([] { return nw_SendAction(kActionContainerRefresh, true); });
    ASSERT_TRUE(PumpMessagesUntil([] { return ReadGoldSlot(PickupContents().slots[0]) == 25; }, kWaitMs));
    EXPECT_EQ(PickupContents().title, "");  // a pile, not a corpse
    EXPECT_EQ(PickupContents().slots[1].itemId, 268);  // 2 Apple Pies

    Send([] { return nw_SendTakeItem(1, 2); });
    ASSERT_TRUE(PumpMessagesUntil([] { return CountOf(PlayerInventory(), 268) == 2; }, kWaitMs));
    Send([] { return nw_SendTakeItem(0, 25); });
    ASSERT_TRUE(PumpMessagesUntil([] { return ReadGoldSlot(PlayerInventory()[0]) == 145; }, kWaitMs));
    // The pouch is gone from the world.
    ASSERT_TRUE(PumpMessagesUntil([] { return GetVisibleCells().groundItem[kPlayerScreenCell] == 0; }, kWaitMs));
    ExpectListsInStep();
}

TEST_F(DevWorldAnswers, GetAllTakesAWholePileAndItIsGoneFromItsCell) {
    WalkTo(kStartRow + 2, kStartCol);  // the boots lie two rows on
    ASSERT_NE(GetVisibleCells().groundItem[kPlayerScreenCell], 0);
    Send([] { return nw_SendAction(kActionGetAll, true); });
    ASSERT_TRUE(PumpMessagesUntil([] { return RowOf(PlayerInventory(), 69) > 0; }, kWaitMs));
    ASSERT_TRUE(PumpMessagesUntil([] { return GetVisibleCells().groundItem[kPlayerScreenCell] == 0; }, kWaitMs));
    ExpectListsInStep();
}

TEST_F(DevWorldAnswers, TheTownStaysPutWhileThePlayerStepsAndTheBeastsWander) {
    // The shop keeper's world cell, seen from the start and after a step.
    const auto keeperCell = [] {
        for (int cell = 0; cell < kScreenCellCount; ++cell)
            if (GetVisibleCells().creatureId[cell] == 300)
                return std::pair{GetPlayerState().row + ScreenCellRowOffset(cell),
                                 GetPlayerState().col + ScreenCellColOffset(cell)};
        return std::pair{-1, -1};
    };
    const auto before = keeperCell();
    ASSERT_EQ(before, std::pair(kStartRow - 3, kStartCol - 2));
    Send([] { return nw_SendAction(1, false); });  // one step, row + 1
    ASSERT_TRUE(PumpMessagesUntil([] { return PlayerRow() == kStartRow + 1; }, kWaitMs));
    EXPECT_EQ(keeperCell(), before);

    // A beast is seen in mid-step now and then.
    ASSERT_TRUE(PumpMessagesUntil(
        [] {
            for (int cell = 0; cell < kScreenCellCount; ++cell)
                if (GetVisibleCells().kind[cell] > 2 && GetVisibleCells().kind[cell] != 99 &&
                    GetVisibleCells().stepDirection[cell] != 4)
                    return true;
            return false;
        },
        20000));
    EXPECT_EQ(keeperCell(), before);
}

// Each of the town's people carries a label that tells who it is: the
// keepers and Mira their names (the name labels of characters), the guard
// its role.
TEST_F(DevWorldAnswers, TheTownsPeopleAreLabelledWithWhoTheyAre) {
    struct Person {
        uint16_t creatureId;
        const char* label;
    };
    std::vector<Person> people;
    for (const TownKeeper& keeper : kTownKeepers) people.push_back({keeper.creatureId, keeper.name});
    people.push_back({310, "Guard"});
    people.push_back({kMiraId, "Mira"});
    for (const Person& person : people) {
        ASSERT_TRUE(PumpMessagesUntil(
            [&] {
                const int cell = CellOfCreature(person.creatureId);
                return cell >= 0 && CreatureLabel(cell) == person.label;
            },
            kWaitMs))
            << person.label << " is labelled \"" << CreatureLabel(CellOfCreature(person.creatureId)) << "\"";
    }
}

TEST_F(DevWorldAnswers, HelpListsWhatTheWorldOffers) {
    // The login's answers end with a word of welcome.
    ASSERT_TRUE(PumpMessagesUntil([] { return TextLogHas("Welcome to the development world."); }, kWaitMs));
    Send([] { return nw_SendAction(kActionHelp, true); });
    ASSERT_TRUE(PumpMessagesUntil([] { return TextLogHas("Help: the keepers stand around the start."); }, kWaitMs));
}

TEST_F(DevWorldAnswers, TheShopKeeperSellsAndBuysAndTheBankerKeepsGoldAndItems) {
    // Beside the shop keeper (three rows back, two columns back).
    WalkTo(kStartRow - 2, kStartCol - 2);
    ASSERT_TRUE(PumpMessagesUntil([] { return GetPlayerState().proximity.inShop; }, kWaitMs));
    Send([] { return nw_SendBuy(256, 2); });  // two loaves at 3 gold pieces
    ASSERT_TRUE(PumpMessagesUntil([] { return CountOf(PlayerInventory(), 256) == 7; }, kWaitMs));
    EXPECT_EQ(ReadGoldSlot(PlayerInventory()[0]), 114u);
    Send([] { return nw_SendGiveItem(kGiveToMerchant, RowOf(PlayerInventory(), 258), 5); });  // five logs at 2
    ASSERT_TRUE(PumpMessagesUntil([] { return CountOf(PlayerInventory(), 258) == 15; }, kWaitMs));
    ASSERT_TRUE(PumpMessagesUntil([] { return ReadGoldSlot(PlayerInventory()[0]) == 124; }, kWaitMs));

    // Beside the banker (three rows back, two columns on).
    WalkTo(kStartRow - 2, kStartCol + 2);
    ASSERT_TRUE(PumpMessagesUntil([] { return GetPlayerState().proximity.inBank; }, kWaitMs));
    EXPECT_FALSE(GetPlayerState().proximity.inShop);
    Send([] { return nw_SendGiveGold(kGiveToNobody, 24); });
    ASSERT_TRUE(PumpMessagesUntil([] { return ReadGoldSlot(BankContents()[0]) == 524; }, kWaitMs));
    EXPECT_EQ(ReadGoldSlot(PlayerInventory()[0]), 100u);
    Send([] { return nw_SendGiveItem(kGiveToNobody, RowOf(PlayerInventory(), 256), 1); });
    ASSERT_TRUE(PumpMessagesUntil([] { return CountOf(BankContents(), 256) == 1; }, kWaitMs));
    EXPECT_EQ(CountOf(PlayerInventory(), 256), 6);
    Send([] { return nw_SendWithdraw(RowOf(BankContents(), 263), 12); });  // the ferrite
    ASSERT_TRUE(PumpMessagesUntil([] { return CountOf(PlayerInventory(), 263) == 12; }, kWaitMs));
    ASSERT_TRUE(PumpMessagesUntil([] { return CountOf(BankContents(), 263) == 0; }, kWaitMs));
    ExpectListsInStep();
}

TEST_F(DevWorldAnswers, TheForetellerTellsForAPriceAndTheOldRingsTraderMendsABrokenRing) {
    // Beside the foreteller (three rows on, two columns back).
    WalkTo(kStartRow + 2, kStartCol - 2);
    ASSERT_TRUE(PumpMessagesUntil([] { return GetPlayerState().proximity.atSpecialTrader; }, kWaitMs));
    // Each trader greets the newcomer with what it offers, in words of its own.
    ASSERT_TRUE(PumpMessagesUntil([] { return TextLogHas("For a few coins I foretell"); }, kWaitMs));
    Send([] { return nw_SendAction(kActionTraderOffer, true); });
    ASSERT_TRUE(PumpMessagesUntil([] { return GetTraderService().mode == 1; }, kWaitMs));
    EXPECT_EQ(GetTraderService().price, 50u);
    Send([] { return nw_SendForetelling(17); });
    ASSERT_TRUE(PumpMessagesUntil([] { return ReadGoldSlot(PlayerInventory()[0]) == 70; }, kWaitMs));
    ASSERT_TRUE(PumpMessagesUntil([] { return TextLogHas("The foreteller says:"); }, kWaitMs));

    // Beside the old rings trader (three rows on, two columns on).
    WalkTo(kStartRow + 2, kStartCol + 2);
    ASSERT_TRUE(PumpMessagesUntil([] { return TextLogHas("Bring me a broken ring"); }, kWaitMs));
    Send([] { return nw_SendAction(kActionTraderOffer, true); });
    ASSERT_TRUE(PumpMessagesUntil([] { return GetTraderService().mode == 2; }, kWaitMs));
    Send([] { return nw_SendRingTrade(RowOf(PlayerInventory(), 591), 591); });
    ASSERT_TRUE(PumpMessagesUntil([] { return RowOf(PlayerInventory(), 946) > 0; }, kWaitMs));
    EXPECT_EQ(RowOf(PlayerInventory(), 591), -1);
    ExpectListsInStep();
}

TEST_F(DevWorldAnswers, AnAttackedBeastIsHitFromBesideItDiesAndLeavesACorpseWithLoot) {
    ASSERT_TRUE(PumpMessagesUntil([] { return CellOfCreature(kWolfId) >= 0; }, kWaitMs));
    const int fullHealth = GetVisibleCells().hpPercent[CellOfCreature(kWolfId)];
    // From where the player starts the wolf is out of reach: it is told so,
    // and stands its ground unhurt where the first update of the fight
    // shows it.
    Send([] { return nw_SendTargetAction(kWolfId, 255); });
    ASSERT_TRUE(PumpMessagesUntil(
        [] { return TextLogHas("That creature is too far away.") && GetPlayerState().isAttacking; }, kWaitMs));
    const int cell = CellOfCreature(kWolfId);
    ASSERT_GE(cell, 0);
    EXPECT_EQ(GetVisibleCells().hpPercent[cell], fullHealth);
    EXPECT_FALSE(TextLogHas("You hit the Wolf"));
    // Beside it, each blow takes health off and is told, until it dies.
    const int wolfRow = GetPlayerState().row + ScreenCellRowOffset(cell);
    const int wolfCol = GetPlayerState().col + ScreenCellColOffset(cell);
    const auto towards = [](int from, int to) { return to + (from > to) - (from < to); };
    WalkTo(towards(PlayerRow(), wolfRow), towards(PlayerCol(), wolfCol));
    ASSERT_TRUE(PumpMessagesUntil(
        [&] {
            const int at = CellOfCreature(kWolfId);
            return at >= 0 && GetVisibleCells().hpPercent[at] < fullHealth && GetPlayerState().isAttacking;
        },
        kWaitMs));
    ASSERT_TRUE(PumpMessagesUntil([] { return TextLogHas("The Wolf dies."); }, kWaitMs));
    EXPECT_TRUE(TextLogHas("You hit the Wolf for 12 damage."));
    // Dead: gone from the cells, its corpse lying where it stood.
    ASSERT_TRUE(PumpMessagesUntil([] { return CellOfCreature(kWolfId) < 0 && !GetPlayerState().isAttacking; }, kWaitMs));
    WalkTo(wolfRow, wolfCol);
    ASSERT_NE(GetVisibleCells().groundItem[kPlayerScreenCell], 0);
    Send([] { return nw_SendAction(kActionContainerRefresh, true); });
    ASSERT_TRUE(PumpMessagesUntil([] { return PickupContents().title == "Wolf"; }, kWaitMs));
    EXPECT_EQ(ReadGoldSlot(PickupContents().slots[0]), 12u);
    EXPECT_EQ(PickupContents().slots[1].itemId, 261);  // 2 Steaks
}

TEST_F(DevWorldAnswers, TheHelmetPutOnIsWornAndMiraAnswersIdentifyThePartyAWhisperAndThePetsNames) {
    // The helmet of pack row 6 onto the head (equipment slot 2): the slots
    // come back with it, and the player's figure wears it.
    Send([] { return nw_SendEquip(2, 6); });
    ASSERT_TRUE(PumpMessagesUntil(
        [] { return EquipmentSlots()[2] == 6 && GetVisibleCells().appearance[kPlayerScreenCell][1] == 74; }, kWaitMs));
    Send([] { return nw_SendEquip(2, 0); });
    ASSERT_TRUE(PumpMessagesUntil(
        [] { return EquipmentSlots()[2] == 0 && GetVisibleCells().appearance[kPlayerScreenCell][1] == 0; }, kWaitMs));

    Send([] { return nw_SendTargetAction(kMiraId, 251); });
    ASSERT_TRUE(PumpMessagesUntil([] { return GetIdentificationResult().valid; }, kWaitMs));
    EXPECT_EQ(GetIdentificationResult().name, "Mira");
    EXPECT_EQ(GetIdentificationResult().kind, 1);

    Send([] { return nw_SendPartyAdd("mira"); });
    ASSERT_TRUE(PumpMessagesUntil([] { return GetPartyList()[1].name == "Mira"; }, kWaitMs));
    EXPECT_EQ(GetPartyList()[0].name, "Tester");
    Send([] { return nw_SendPartyRemove("mira"); });
    ASSERT_TRUE(PumpMessagesUntil([] { return GetPartyList()[1].name.empty(); }, kWaitMs));

    Send([] { return nw_SendWhisper(kMiraId, "hello there"); });
    ASSERT_TRUE(PumpMessagesUntil([] { return TextLogHas("You whisper to Mira: hello there"); }, kWaitMs));

    Send([] { return nw_SendPetName(1, "Baa"); });
    ASSERT_TRUE(PumpMessagesUntil([] { return GetPetSlots().name[1] == "Baa"; }, kWaitMs));
    EXPECT_EQ(GetPetSlots().name[0], "Fang");
    ExpectListsInStep();
}

TEST_F(DevWorldAnswers, TheBanksGoldBuysASecondKatanaInTheConditionTheShopListsAndTheBankHoldsOneHat) {
    WalkTo(kStartRow - 2, kStartCol + 2);  // beside the banker
    ASSERT_TRUE(PumpMessagesUntil([] { return GetPlayerState().proximity.inBank; }, kWaitMs));
    const size_t asked = AskForTheAccount();
    ASSERT_EQ(ReadGoldSlot(BankContents()[0]), 500u);
    // A hat stacks: the account holds one, not eighty.
    EXPECT_EQ(CountOf(BankContents(), kGrayWizardHat), 1);
    Send([] { return nw_SendWithdraw(0, 500); });
    ASSERT_TRUE(PumpMessagesUntil([] { return ReadGoldSlot(PlayerInventory()[0]) == 620; }, kWaitMs));

    WalkTo(kStartRow - 2, kStartCol - 2);  // beside the shop keeper
    ASSERT_TRUE(PumpMessagesUntil([] { return GetPlayerState().proximity.inShop; }, kWaitMs));
    const int worn = RowOf(PlayerInventory(), kKatana);
    const uint16_t wornCondition = PlayerInventory()[worn].count;
    Send([] { return nw_SendBuy(kKatana, 1); });
    // A katana does not stack: the bought one is a row of its own, in the
    // condition the list names, and the one worn stays as it was.
    ASSERT_TRUE(PumpMessagesUntil([] { return RowsOf(PlayerInventory(), kKatana) == 2; }, kWaitMs));
    EXPECT_EQ(ReadGoldSlot(PlayerInventory()[0]), 220u);
    EXPECT_EQ(PlayerInventory()[worn].count, wornCondition);
    int bought = -1;
    for (int slot = 1; slot < kItemSlotCount; ++slot)
        if (slot != worn && PlayerInventory()[slot].itemId == kKatana) bought = slot;
    ASSERT_GT(bought, 0);
    EXPECT_EQ(PlayerInventory()[bought].count, NewItemCondition(kKatana));
    ExpectListsInStep(asked);
}

// Each case: who the ferrite is sent to, and whether it leaves the account.
TEST_F(DevWorldAnswers, ABankTransferToMiraLeavesTheAccountAndOneToAnyoneElseIsRefused) {
    struct Case {
        const char* what;
        uint16_t recipient;
        const char* line;
        int left;
    };
    const Case cases[] = {
        {"the banker, a keeper", 301, "Only another player can receive a transfer.", 12},
        {"the wolf, a beast", kWolfId, "Only another player can receive a transfer.", 12},
        {"nobody of this world", 999, "Only another player can receive a transfer.", 12},
        {"Mira", kMiraId, "Mira receives 2 Ferrite from your account.", 10},
    };
    WalkTo(kStartRow - 2, kStartCol + 2);  // beside the banker
    ASSERT_TRUE(PumpMessagesUntil([] { return GetPlayerState().proximity.inBank; }, kWaitMs));
    const size_t asked = AskForTheAccount();
    ASSERT_EQ(CountOf(BankContents(), kFerrite), 12);
    const int row = RowOf(BankContents(), kFerrite);
    for (const Case& c : cases) {
        ClearTextLog();
        Send([&] { return nw_SendTransferRequest(c.recipient, row, 2, kFerrite, CountOf(BankContents(), kFerrite)); });
        ASSERT_TRUE(PumpMessagesUntil([&] { return TextLogHas(c.line); }, kWaitMs)) << c.what;
        EXPECT_TRUE(PumpMessagesUntil([&] { return CountOf(BankContents(), kFerrite) == c.left; }, kWaitMs)) << c.what;
    }
    EXPECT_EQ(ReadGoldSlot(BankContents()[0]), 500u);
    ExpectListsInStep(asked);
}

TEST_F(DevWorldAnswers, ACreatedCharacterIsTheSameAfterARestartOfTheServer) {
    // A Wizard with its three class skills at 4, which the form shows at
    // level 4.
    std::vector<uint8_t> levels(kSkillIdCount, 1);
    for (int skill : {7, 15, 16}) levels[size_t(skill)] = 4;
    levels[5] = 2;
    Send([&] { return nw_SendCreateCharacter("Merlin", "staff1", "merlin@example.org", 6, 1, levels); });
    // The server logs a request once it has answered it.
    ASSERT_TRUE(WaitUntil([&] { return !LoggedRequests(server_, CreateCharacterRequest).empty(); }, kWaitMs));

    ASSERT_TRUE(RestartLocalServer(server_, kWaitMs)) << server_.failure;
    ResetConnectionForTest();
    ASSERT_TRUE(LogInToServerAt(server_.port, server_.pin, "Merlin", "staff1", kWaitMs));
    const std::array<uint8_t, kSkillIdCount> wanted = [&] {
        std::array<uint8_t, kSkillIdCount> a{};
        std::copy(levels.begin(), levels.end(), a.begin());
        return a;
    }();
    EXPECT_TRUE(PumpMessagesUntil([&] { return SkillLevels() == wanted; }, kWaitMs)) << "not the skill levels chosen";
    EXPECT_TRUE(PumpMessagesUntil([] { return GetPlayerState().level != 0; }, kWaitMs));
    EXPECT_EQ(GetPlayerState().classId, 6);
    EXPECT_EQ(GetPlayerState().level, 4);
}
