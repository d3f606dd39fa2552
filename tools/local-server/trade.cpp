/*
 * Answers the player's dealings with the town's keepers by changing the pack and bank lists in
 * world.player and returning the messages that tell the client what changed. Row 0 of both lists
 * holds the gold, the other rows items. Amounts are limited to what the giver holds, and gold
 * going into a list also to what that list still takes, before anything moves. When a sale,
 * deposit or transfer of a row is refused, the whole pack or bank usually follows the spoken line,
 * because the client may already show the row as gone.
 */
#include "trade.h"

#include <algorithm>
#include <optional>

#include "data/item_names.h"
#include "data/item_predicates.h"
#include "data/skills.h"
#include "loopback/sample_messages.h"
#include "net/message_type.h"
#include "pack.h"
#include "spoken_lines.h"
#include "state/item_list_rules.h"
#include "state/shop_lists.h"

namespace {
struct Offer {
    uint16_t itemId;
    uint16_t price;
};
// What the shop keeper sells, and what he buys and pays.
constexpr Offer kForSale[] = {{256, 3}, {282, 25}, {259, 2}, {260, 4}, {69, 30}, {1, 400}};
// AnswerSell divides by these prices, so none may be 0. Items in both tables are bought back for
// less than they are sold for (260 at 2 against 4, 69 at 12 against 30, 1 at 150 against 400); a
// higher price here would let a player earn gold by buying and selling in turn.
constexpr Offer kWanted[] = {{258, 2}, {261, 5}, {260, 2}, {268, 3}, {58, 60}, {1, 150}, {69, 12}};

// The whole ring the old rings trader gives for each broken one.
struct RingSwap {
    uint16_t broken;
    uint16_t whole;
};
constexpr RingSwap kRingSwaps[] = {{591, 946}, {596, 947}, {597, 948}};

// The table's length is deduced from the array, so a new offer needs no change here, but the table
// must not outgrow ShopList. Rows past the last offer stay zeroed by the braces.
template <size_t N>
NetworkMessage ListMessage(uint16_t type, const Offer (&offers)[N]) {
    ShopList list{};
    for (size_t i = 0; i < N; ++i) list[i] = {offers[i].itemId, offers[i].price};
    return ShopListMessage(type, list);
}

// The pointer leads into the table itself, which lasts as long as the program; null means the item
// is not traded in that table.
template <size_t N>
const Offer* FindOffer(const Offer (&offers)[N], uint16_t itemId) {
    for (const Offer& offer : offers)
        if (offer.itemId == itemId) return &offer;
    return nullptr;
}

// What a keeper says, as system lines, and then the message that sets the
// client's copy right.
std::vector<NetworkMessage> Says(const std::string& text, std::optional<NetworkMessage> then = std::nullopt) {
    std::vector<NetworkMessage> out = SystemLines(text);
    if (then) out.push_back(*then);
    return out;
}
}  // namespace

NetworkMessage ShopBuyListMessage() { return ListMessage(MsgShopBuyList, kForSale); }
NetworkMessage ShopSellListMessage() { return ListMessage(MsgShopSellList, kWanted); }

// All refusals come before the gold is touched, so a refused purchase leaves the pack as it was
// and needs no pack message to put the client right.
std::vector<NetworkMessage> AnswerBuy(DevWorld& world, uint16_t itemId, uint16_t count) {
    ItemSlotList& pack = world.player.pack;
    const Offer* offer = FindOffer(kForSale, itemId);
    if (ServiceNearby(world) != Service::kShop || offer == nullptr || count == 0)
        return Says("Nobody here sells that.");
    // A piece that does not stack is one piece, in the condition the list
    // names; its count is that condition.
    const bool stacks = IsStackable(itemId);
    if (!stacks) count = 1;
    const uint16_t units = NewPiecesCount(itemId, count);
    // Charged by pieces, not by units: a piece that does not stack, priced 25 and asked for with a
    // count of 40, costs 25 and not 1000, since the count was set to 1 above.
    const uint32_t cost = uint32_t(offer->price) * count;
    if (cost > ReadGoldSlot(pack[0])) return Says("The shop keeper says: you cannot pay for that.");
    const int slot = SlotFor(pack, itemId);
    if (slot < 0) return Says("The shop keeper says: your pack is full.");
    // A stack holds no more than the client's cap: what would pass it is
    // not sold, rather than paid for and lost.
    if (stacks && pack[slot].count + uint32_t(count) > uint32_t(kStackLimit))
        return Says("The shop keeper says: you cannot carry that many.");
    std::vector<NetworkMessage> out;
    // Payment and goods are separate messages, in this order; the slot and the stack's room were
    // checked above, while the gold was still in the pack.
    if (auto paid = LoseGold(pack, cost, kReasonPaid)) out.push_back(*paid);
    if (auto bought = GainItem(pack, itemId, units, kReasonBought)) out.push_back(*bought);
    return out;
}

std::vector<NetworkMessage> AnswerSell(DevWorld& world, int row, uint16_t count) {
    ItemSlotList& pack = world.player.pack;
    if (ServiceNearby(world) != Service::kShop || !IsItemRow(row)) return {PackMessage(pack)};
    const Offer* wanted = FindOffer(kWanted, pack[row].itemId);
    if (wanted == nullptr) return Says("The shop keeper says: I do not buy that.", PackMessage(pack));
    // The pack's gold takes no more than its cap: what could not be paid
    // for is not sold, rather than given away.
    const uint32_t paidPieces = GoldTaken(pack, kGoldCap) / wanted->price;
    // The division rounds down: with room for 11 gold and a price of 2, five pieces can be paid
    // for; with room for 1, none, and the sale is refused.
    if (paidPieces == 0) return Says("The shop keeper says: you cannot carry more gold.", PackMessage(pack));
    const bool stacks = IsStackable(pack[row].itemId);
    uint16_t sold = MovableCount(pack[row], count);
    if (stacks) sold = uint16_t(std::min<uint32_t>(sold, paidPieces));
    // For a stack, sold counts pieces and each is paid for. For a piece that does not stack, sold
    // is its condition, so the price is that of one piece however worn it is.
    const uint32_t price = uint32_t(wanted->price) * (stacks ? sold : 1);
    std::vector<NetworkMessage> out;
    if (auto lost = LoseItem(pack, row, sold, kReasonSold)) out.push_back(*lost);
    out.push_back(GainGold(pack, price, kReasonQuiet));
    return out;
}

// MoveToList changes both lists and returns the message for the pack's loss; without one the
// deposit is refused and the whole pack is sent again.
std::vector<NetworkMessage> AnswerDeposit(DevWorld& world, int row, uint16_t count) {
    auto lost = MoveToList(world.player.pack, row, count, world.player.bank, kReasonDeposited);
    if (!lost) return Says("The banker says: that cannot go into your account.", PackMessage(world.player.pack));
    return {*lost, BankMessage(world.player.bank)};
}

std::vector<NetworkMessage> AnswerDepositGold(DevWorld& world, uint32_t amount) {
    ItemSlotList& pack = world.player.pack;
    ItemSlotList& bank = world.player.bank;
    // Limited first by the gold in the pack, then by the bank's room: asked for 100 with 40 in the
    // pack and room for 30 in the bank, 30 move.
    amount = GoldTaken(bank, std::min(amount, ReadGoldSlot(pack[0])));
    auto lost = LoseGold(pack, amount, kReasonDeposited);
    if (!lost) return {PackMessage(pack)};
    // The bank is credited only after LoseGold has succeeded, so no gold is made when the pack
    // gives none.
    WriteGoldSlot(bank[0], ReadGoldSlot(bank[0]) + amount);
    return {*lost, BankMessage(bank)};
}

// The bank's state closes the answer on every path, so a withdrawal that moves nothing still puts
// the client's copy right.
std::vector<NetworkMessage> AnswerWithdraw(DevWorld& world, int row, uint32_t amount) {
    ItemSlotList& pack = world.player.pack;
    ItemSlotList& bank = world.player.bank;
    if (ServiceNearby(world) != Service::kBank) return {BankMessage(bank)};
    std::vector<NetworkMessage> out;
    if (row == 0) {
        amount = GoldTaken(pack, std::min(amount, ReadGoldSlot(bank[0])));
        WriteGoldSlot(bank[0], ReadGoldSlot(bank[0]) - amount);
        if (amount > 0) out.push_back(GainGold(pack, amount, kReasonWithdrawn));
    } else if (IsItemRow(row) && bank[row].itemId != 0) {
        const uint16_t itemId = bank[row].itemId;
        const auto moved = UnitsToMove(bank[row], amount, pack);
        // GainItem is tried only when UnitsToMove gives an amount. The bank row is reduced after
        // the pack has taken the units, so a pack without room leaves the account untouched.
        if (auto gained = moved ? GainItem(pack, itemId, *moved, kReasonWithdrawn) : std::nullopt) {
            TakeFromSlot(bank, row, *moved);
            if (bank[row].itemId == 0) bank[row].listPosition = 0;
            out.push_back(*gained);
        }
    }
    out.push_back(BankMessage(bank));
    return out;
}

// Takes the gold or item out of the account and tells it in a line; nothing is added to the
// recipient's Being. The bank message after the line shows the client the reduced account.
std::vector<NetworkMessage> AnswerTransfer(DevWorld& world, uint16_t recipient, int row, uint32_t amount,
                                           uint16_t itemId) {
    ItemSlotList& bank = world.player.bank;
    if (ServiceNearby(world) != Service::kBank) return Says("Transfers are made at the banker.");
    const Being* who = FindBeing(world, recipient);
    if (who == nullptr || !IsOtherCharacter(*who))
        return Says("Only another player can receive a transfer.", BankMessage(bank));
    std::string what;
    if (row == 0) {
        amount = std::min(amount, ReadGoldSlot(bank[0]));
        if (amount == 0) return Says("Your account holds no gold to send.", BankMessage(bank));
        WriteGoldSlot(bank[0], ReadGoldSlot(bank[0]) - amount);
        what = std::to_string(amount) + " gold";
    } else {
        // The row as the client saw it when it asked; another answer may
        // have changed it since.
        if (!IsItemRow(row) || bank[row].itemId == 0 || bank[row].itemId != itemId)
            return Says("That is no longer in your account.", BankMessage(bank));
        const uint16_t moved = MovableCount(bank[row], amount);
        if (moved == 0) return {BankMessage(bank)};
        what = ItemName(itemId, moved);
        // A row that still holds units keeps its list position; one emptied here has it reset to
        // 0, as in AnswerWithdraw.
        TakeFromSlot(bank, row, moved);
        if (bank[row].itemId == 0) bank[row].listPosition = 0;
    }
    return Says(who->name + " receives " + what + " from your account.", BankMessage(bank));
}

std::vector<NetworkMessage> AnswerTraderOffer(DevWorld& world) {
    switch (ServiceNearby(world)) {
        case Service::kForeteller: {
            NetworkMessage m(MsgForetellerOffer);
            m.PushString("The Foreteller");
            m.PushU32(kForetellingPrice);
            return {m};
        }
        case Service::kRingsTrader: {
            NetworkMessage m(MsgRingTraderOffer);
            m.PushString("Old Rings Trader");
            return {m};
        }
        // The shop, the bank and no keeper at all give an empty answer, so the client is sent
        // nothing.
        default:
            return {};
    }
}

std::vector<NetworkMessage> AnswerForetelling(DevWorld& world, int skill) {
    if (ServiceNearby(world) != Service::kForeteller) return {};
    // The price is taken before the fortune is told; when the pack cannot pay, LoseGold gives no
    // value and only the refusal is said.
    auto paid = LoseGold(world.player.pack, kForetellingPrice, kReasonPaid);
    if (!paid) return Says("The foreteller says: my sight is not free.");
    std::vector<NetworkMessage> out{*paid};
    // Without the skill's name the text already has 60 code points, over the limit of 56, so
    // SystemLines splits it after "will grow.", and the payment's message is followed by two lines
    // or more.
    AddLines(out, SystemLines("The foreteller says: your " + SkillName(skill) + " will grow. Practise it every day."));
    return out;
}

std::vector<NetworkMessage> AnswerRingTrade(DevWorld& world, int row, uint16_t itemId) {
    ItemSlotList& pack = world.player.pack;
    // The item id is the one the client saw in the row; if the row has changed since, nothing is
    // traded and the pack is sent again.
    if (ServiceNearby(world) != Service::kRingsTrader || !IsItemRow(row) || pack[row].itemId != itemId)
        return {PackMessage(pack)};
    for (const RingSwap& swap : kRingSwaps) {
        if (swap.broken != itemId) continue;
        std::vector<NetworkMessage> out;
        // The broken ring goes first, so that a row it empties is free again when the whole ring
        // is placed: 591 leaves, 946 comes.
        if (auto lost = LoseItem(pack, row, 1, kReasonSold)) out.push_back(*lost);
        if (auto gained = GainItem(pack, swap.whole, NewPiecesCount(swap.whole, 1), kReasonReward))
            out.push_back(*gained);
        return out;
    }
    return Says("The old rings trader says: that ring is not broken.");
}
