// Moving a row within the pack, the bank and a container: the positions the
// list takes, the request with the moved slot's position and the checksum
// of the list after the move, the local order kept as it was when the
// request could not go out, and the container asked only while it is one.
#include "actions/item_moves.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "state/game_state.h"
#include "state/item_list_rules.h"
#include "support/world_state_fixture.h"
#include "support/request_recorder.h"

namespace {

constexpr uint16_t kStone = 3001;

// The position need not be unique or start at 1: one case below gives two rows position 4 and a
// third row 0, and a move renumbers them 1 to 3.
struct Row {
    int slot;
    uint16_t count;
    uint8_t position;
};
using Positions = std::vector<std::pair<int, int>>;  // slot, position after

struct MoveCase {
    const char* what;
    std::vector<Row> rows;
    int slot;
    // Counted from 1 among the rows that hold a count, so it can differ from the position that is
    // sent.
    int place;
    Positions after;
    const char* request;  // "" when nothing is sent
};

class ItemMovesTest : public WorldStateTest {
protected:
    // Replaces the whole list, so no position from the previous case survives. Slot 0 gets an id
    // and a count too, which means a move of it is refused for being slot 0 and not for being
    // empty.
    static void Fill(ItemSlotList& list, const std::vector<Row>& rows) {
        list = ItemSlotList{};
        list[0] = ItemSlot{12, 34, 0};  // gold
        for (const Row& r : rows) list[static_cast<std::size_t>(r.slot)] = ItemSlot{kStone, r.count, r.position};
    }

    // The pack and the bank share this table. The list passed in must be the one that move works
    // on, because the results are read straight from it; name is the prefix the recorder puts
    // before the arguments.
    void RunCases(ItemSlotList& list, bool (*move)(int, int), const char* name) {
        // The request carries the position the row ends up with, not the place asked for. With
        // three rows, place 40 becomes 3 and -7 becomes 1. Where slot 5 has no count, place 2 for
        // slot 2 is counted among slots 2 and 9 only, giving 9 then 2; slot 5 is put in front, so
        // slot 2 ends at position 3 and (2,3) is sent.
        const std::vector<MoveCase> cases = {
            {"the last row to the first place", {{5, 1, 1}, {2, 1, 2}, {9, 1, 3}}, 9, 1,
             {{9, 1}, {5, 2}, {2, 3}}, "(9,1)"},
            {"the first row to the third place", {{5, 1, 1}, {2, 1, 2}, {9, 1, 3}}, 5, 3,
             {{2, 1}, {9, 2}, {5, 3}}, "(5,3)"},
            {"a row to its own place still asks", {{5, 1, 1}, {2, 1, 2}, {9, 1, 3}}, 2, 2,
             {{5, 1}, {2, 2}, {9, 3}}, "(2,2)"},
            {"a place beyond the last puts the row last", {{5, 1, 1}, {2, 1, 2}, {9, 1, 3}}, 5, 40,
             {{2, 1}, {9, 2}, {5, 3}}, "(5,3)"},
            {"a place below 1 counts as the first", {{5, 1, 1}, {2, 1, 2}, {9, 1, 3}}, 9, -7,
             {{9, 1}, {5, 2}, {2, 3}}, "(9,1)"},
            {"equal positions are shown in slot order", {{7, 1, 4}, {3, 1, 4}, {8, 1, 0}}, 8, 3,
             {{3, 1}, {7, 2}, {8, 3}}, "(8,3)"},
            {"a row with an id and no count cannot be moved", {{5, 0, 1}, {2, 1, 2}}, 5, 2,
             {{5, 1}, {2, 2}}, ""},
            {"after a move a row with no count is shown first", {{5, 0, 1}, {2, 1, 2}, {9, 1, 3}}, 2, 2,
             {{5, 1}, {9, 2}, {2, 3}}, "(2,3)"},
            {"an empty slot cannot be moved", {{2, 1, 1}}, 4, 1, {{2, 1}, {4, 0}}, ""},
            {"the gold slot cannot be moved", {{2, 1, 1}}, 0, 1, {{2, 1}}, ""},
            {"a slot beyond the list cannot be moved", {{2, 1, 1}}, 39, 1, {{2, 1}}, ""},
        };
        for (const MoveCase& c : cases) {
            Fill(list, c.rows);
            requests_.Clear();
            const bool sent = move(c.slot, c.place);
            EXPECT_EQ(sent, c.request[0] != '\0') << c.what;
            for (const auto& [slot, position] : c.after)
                EXPECT_EQ(list[static_cast<std::size_t>(slot)].listPosition, position) << c.what << ", slot " << slot;
            // Slot 0 takes no part in the numbering: it keeps position 0 even when the other rows
            // are renumbered from 1.
            EXPECT_EQ(list[0].listPosition, 0) << c.what;
            EXPECT_EQ(list[0].itemId, 12) << c.what;
            if (c.request[0] == '\0') {
                EXPECT_TRUE(requests_.Messages().empty()) << c.what;
                continue;
            }
            // An assertion that stops the test, since the next line takes the first message
            // without looking whether there is one.
            ASSERT_EQ(requests_.Calls(), std::vector<std::string>{std::string(name) + c.request}) << c.what;
            NetworkMessage message = requests_.Messages()[0];
            // Values are popped from the end of the message, so the checksum, pushed last, comes
            // out first.
            EXPECT_EQ(message.PopU32(), InventoryChecksum(list)) << "the checksum of the list after the move: " << c.what;
            // Moves the clock past the request throttle; otherwise the next case would be refused
            // for its timing.
            requests_.AdvanceClock(20);
        }
    }

    RequestRecorder requests_;
};

TEST_F(ItemMovesTest, PackRowsTakeTheirNewPlaces) { RunCases(PlayerInventory(), MoveInventoryItem, "movePack"); }

TEST_F(ItemMovesTest, BankRowsTakeTheirNewPlaces) { RunCases(BankContents(), MoveBankItem, "moveBank"); }

TEST_F(ItemMovesTest, TheLocalOrderChangesOnlyWhenTheRequestWentOut) {
    // Each entry brings about the state in which the next move is refused. The throttle entry does
    // it with a move that succeeds and so changes the order itself.
    const std::vector<std::pair<std::string, std::function<void()>>> refusals = {
        {"no session", [this] { requests_.SetSessionUp(false); }},
        {"the request throttle", [] { MoveInventoryItem(2, 1); }},  // a second move within 10 ms
    };
    for (const auto& [what, refuse] : refusals) {
        Fill(PlayerInventory(), {{5, 1, 1}, {2, 1, 2}, {9, 1, 3}});
        requests_.AdvanceClock(20);
        refuse();
        // Copied after refuse() and not before it, because the throttle entry has just moved slot
        // 2 to the first place. The same entry leaves a recorded message, hence the Clear that
        // follows.
        const ItemSlotList before = PlayerInventory();
        requests_.Clear();
        EXPECT_FALSE(MoveInventoryItem(9, 1)) << what;
        EXPECT_TRUE(requests_.Messages().empty()) << what;
        for (int slot : {5, 2, 9})
            EXPECT_EQ(PlayerInventory()[static_cast<std::size_t>(slot)].listPosition,
                      before[static_cast<std::size_t>(slot)].listPosition)
                << what;
        requests_.SetSessionUp(true);
    }
}

TEST_F(ItemMovesTest, AContainerIsAskedOnlyWhileItIsOne) {
    PickupContentsRecord& pickup = PickupContents();
    Fill(pickup.slots, {{5, 1, 1}, {2, 1, 2}});
    // A copy, while pickup refers to the live record: the checksum below is compared with the list
    // as it stood before the request.
    const ItemSlotList before = pickup.slots;

    pickup.arrangeable = false;  // a corpse or a ground pile
    EXPECT_FALSE(MovePickupItem(5, 2));
    EXPECT_TRUE(requests_.Messages().empty());

    pickup.arrangeable = true;
    EXPECT_FALSE(MovePickupItem(0, 2));
    // Place 0 is refused here, whereas the pack and the bank take a place below 1 as the first.
    EXPECT_FALSE(MovePickupItem(5, 0));
    EXPECT_TRUE(requests_.Messages().empty());

    // The place goes as the window computed it, beyond the last row too; the
    // copy waits for the server's answer.
    EXPECT_TRUE(MovePickupItem(5, 7));
    ASSERT_EQ(requests_.Calls(), std::vector<std::string>{"moveContainer(5,7)"});
    NetworkMessage message = requests_.Messages()[0];
    EXPECT_EQ(message.PopU32(), InventoryChecksum(before));
    EXPECT_EQ(pickup.slots[5].listPosition, 1);
    EXPECT_EQ(pickup.slots[2].listPosition, 2);
}

}  // namespace
