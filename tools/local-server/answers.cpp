/*
 * Takes one request from a connection, decides whether that connection may ask it, reads its
 * fields and hands them to the code that knows the matter, such as trade, pack, ground, fight or
 * talk. AnswerRequest is the way in: it passes a copy of the message to Dispatch, which picks by
 * type and sends actions and gifts on to helpers that choose by place or receiver. The messages
 * returned are what goes back, and an empty list means silence. What lasts between requests lives
 * in DevWorld, where the player's connection, set at login and cleared at logout, decides who is
 * heard.
 */
#include "answers.h"

#include <algorithm>
#include <ctime>
#include <iostream>

#include "account.h"
#include "data/skills.h"
#include "combat.h"
#include "equipment.h"
#include "ground.h"
#include "loopback/player_moves.h"
#include "loopback/sample_messages.h"
#include "movement.h"
#include "net/message_type.h"
#include "net/requests_actions.h"
#include "pack.h"
#include "social.h"
#include "spoken_lines.h"
#include "state/item_list_rules.h"
#include "town.h"
#include "trade.h"
#include "world_view.h"

namespace {
// Tested before a being is looked up, as is 255 below, so a being with either id could not be
// given an item.
constexpr uint16_t kSellTarget = 254;
constexpr uint16_t kNoReceiver = 255;
constexpr uint8_t kActionGetAll = 10;

// Codes 1 to 8 are steps and are settled before the switch: a step that succeeds sends the new
// view, one that fails sends nothing. The shop and bank lists depend on the service near the
// player at this moment; asked for elsewhere, they get an empty answer, not a system line.
std::vector<NetworkMessage> AnswerAction(DevWorld& world, uint8_t code) {
    if (code >= 1 && code <= 8) return StepPlayer(world, code) ? std::vector{SendableWorldUpdate(world)} : std::vector<NetworkMessage>{};
    const Service service = ServiceNearby(world);
    switch (code) {
        case kActionPackRefresh: return {PackMessage(world.player.pack)};
        case kActionGetAll: return AnswerTakeAll(world);
        case kActionContainerRefresh: return AnswerPileContents(world);
        case kActionShopBuyList: return service == Service::kShop ? std::vector{ShopBuyListMessage()} : std::vector<NetworkMessage>{};
        case kActionShopSellList: return service == Service::kShop ? std::vector{ShopSellListMessage()} : std::vector<NetworkMessage>{};
        case kActionBankRefresh: return service == Service::kBank ? std::vector{BankMessage(world.player.bank)} : std::vector<NetworkMessage>{};
        case kActionHelp: return AnswerHelp();
        case kActionTraderOffer: return AnswerTraderOffer(world);
        case kActionLogout:
            // Only the connection is cleared, so pack and bank stay as they are. Further requests
            // on the old connection are turned away by AnswerRequest until a login sets a
            // connection again.
            world.player.connection = 0;
            return {};
        default: return SystemLines(NotOfferedText("action", code));
    }
}

// A pack row given: to the merchant, into the bank, onto the ground, or to Mira.
std::vector<NetworkMessage> AnswerGiveItem(DevWorld& world, uint16_t target, int row, uint16_t count) {
    if (target == kSellTarget) return AnswerSell(world, row, count);
    if (target == kNoReceiver)
        return ServiceNearby(world) == Service::kBank ? AnswerDeposit(world, row, count) : AnswerDrop(world, row, count);
    const Being* who = FindBeing(world, target);
    // The row must be checked before it serves as an index into the pack below. An unknown
    // receiver, one that is no other character, or a row that holds no items by its number takes
    // nothing and sends the pack whole.
    if (who == nullptr || !IsOtherCharacter(*who) || !IsItemRow(row)) return {PackMessage(world.player.pack)};
    std::vector<NetworkMessage> out;
    if (auto given = LoseItem(world.player.pack, row, MovableCount(world.player.pack[row], count), kReasonGiven, target))
        out.push_back(*given);
    AddLines(out, Speak(world, who->creatureId, 1, "Thank you, " + world.player.name + "!"));
    return out;
}

std::vector<NetworkMessage> AnswerGiveGold(DevWorld& world, uint8_t target, uint32_t amount) {
    if (target == kNoReceiver)
        return ServiceNearby(world) == Service::kBank ? AnswerDepositGold(world, amount) : AnswerDropGold(world, amount);
    // When LoseGold hands back no message, the whole pack is sent in its place, so that the client
    // still gets an answer.
    auto given = LoseGold(world.player.pack, amount, kReasonGiven, target);
    return {given ? *given : PackMessage(world.player.pack)};
}

// The client changed its own copy first; a copy that no longer matches is
// sent whole.
std::vector<NetworkMessage> CheckedAgainst(const ItemSlotList& list, uint32_t checksum, NetworkMessage (*whole)(const ItemSlotList&)) {
    // The callers change the server's list first, so equal checksums are taken to mean that both
    // sides came to the same rows.
    if (InventoryChecksum(list) == checksum) return {};
    return {whole(list)};
}

// Each pop takes the next field off the body, so the pops must keep the order of the fields in the
// message. C++ does not fix the order in which a call's arguments are worked out, so no call here
// holds more than one pop; earlier fields go into locals first. Cases that change the world pop
// all their fields before doing so, so a request that ends early leaves it as it was.
std::vector<NetworkMessage> Dispatch(DevWorld& world, int connection, NetworkMessage& body, RequestFate& fate) {
    switch (body.type) {
        case LoginRequest: {
            body.PopString();  // any password is accepted
            return AnswerLogin(world, connection, body.PopString());
        }
        case CreateCharacterRequest: {
            CreatedCharacter created;
            // The name comes last, so the fields between are popped even where their values are
            // dropped.
            created.skillLevels = body.PopByteArray(kSkillIdCount);
            body.PopU8();  // gender
            created.classId = body.PopU8();
            body.PopString();  // e-mail
            body.PopString();  // password
            created.name = body.PopString();
            return AnswerCreateCharacter(world, std::move(created));
        }
        case TimeSyncRequest: return {SampleServerTime(static_cast<uint64_t>(std::time(nullptr)))};
        case NameQueryRequest: {
            auto name = AnswerNameQuery(world, body.PopU16());
            return name ? std::vector{*name} : std::vector<NetworkMessage>{};
        }
        case IdRevisionQueryRequest: {
            const WorldCell house = HouseCell(world.start);
            return {SampleMapChange(body.PopU8(), uint16_t(house.row), uint16_t(house.col))};
        }
        case ChatRequest: return AnswerChat(world, body.PopString());
        case WhisperRequest: {
            const std::string text = body.PopString();
            return AnswerWhisper(world, body.PopU16(), text);
        }
        case ActionRequest: return AnswerAction(world, body.PopU8());
        case WalkToRequest: {
            // The column comes first in the message but second in the cell built below, hence the
            // local.
            const uint16_t col = body.PopU16();
            WalkPlayerTo(world, {body.PopU16(), col});
            return {};
        }
        case TargetActionRequest: {
            const uint16_t target = body.PopU16();
            const uint16_t mode = body.PopU16();
            if (mode == kAttackMode) return AnswerAttack(world, target);
            if (mode == kIdentifyMode) return AnswerIdentify(world, target);
            return SystemLines(NotOfferedText("target mode", mode));
        }
        case GiveItemRequest: {
            // Not used, but it has to be popped to reach the count behind it.
            body.PopU32();
            const uint16_t count = body.PopU16();
            const uint8_t row = body.PopU8();
            return AnswerGiveItem(world, body.PopU16(), row, count);
        }
        case GiveGoldRequest: {
            body.PopU32();
            const uint32_t amount = body.PopU32();
            return AnswerGiveGold(world, body.PopU8(), amount);
        }
        case TakeItemRequest: {
            body.PopU32();
            body.PopU32();
            const uint32_t amount = body.PopU32();
            return AnswerTake(world, body.PopU8(), amount);
        }
        case BuyRequest: {
            body.PopU32();
            const uint16_t count = body.PopU16();
            return AnswerBuy(world, body.PopU16(), count);
        }
        case WithdrawRequest: {
            const uint32_t amount = body.PopU32();
            return AnswerWithdraw(world, body.PopU8(), amount);
        }
        case TransferRequest: {
            body.PopU32();  // the row's count as the client saw it
            const uint32_t itemId = body.PopU32();
            const uint32_t amount = body.PopU32();
            const uint32_t row = body.PopU32();
            const uint32_t recipient = body.PopU32();
            // These fields arrive with 32 bits and are capped before they are narrowed, because a
            // plain cast would wrap onto another valid number: recipient 65537 would become 1,
            // while the cap makes it 65535. A row of 4294967295 likewise becomes kItemSlotCount,
            // not -1. The amount is passed on at full width.
            return AnswerTransfer(world, uint16_t(std::min<uint32_t>(recipient, UINT16_MAX)),
                                  int(std::min<uint32_t>(row, kItemSlotCount)), amount,
                                  uint16_t(std::min<uint32_t>(itemId, UINT16_MAX)));
        }
        case EquipRequest: {
            const uint8_t row = body.PopU8();
            return AnswerEquip(world, body.PopU8(), row);
        }
        case UseItemRequest: {
            const uint32_t checksum = body.PopU32();
            const uint8_t row = body.PopU8();
            // A row out of range or an empty one uses up nothing; the checksum then decides
            // whether the client must be sent the pack to undo its own change.
            if (IsItemRow(row) && world.player.pack[row].itemId != 0) TakeFromSlot(world.player.pack, row, 1);
            return CheckedAgainst(world.player.pack, checksum, PackMessage);
        }
        case MoveInventoryItemRequest:
        case MoveBankItemRequest: {
            const uint32_t checksum = body.PopU32();
            const uint8_t place = body.PopU8();
            const uint8_t row = body.PopU8();
            const bool bank = body.type == MoveBankItemRequest;
            // A reference, so the move changes the world's own list. The same flag must pick the
            // list and the message built from it, or the client would be sent the wrong container.
            ItemSlotList& list = bank ? world.player.bank : world.player.pack;
            MoveRowToPlace(list, row, place);
            return CheckedAgainst(list, checksum, bank ? BankMessage : PackMessage);
        }
        case RepairRequest: return AnswerRepair(world, body.PopU8());
        case ForetellingRequest: return AnswerForetelling(world, body.PopU16());
        case RingTradeRequest: {
            const uint16_t itemId = body.PopU16();
            return AnswerRingTrade(world, body.PopU16(), itemId);
        }
        case PartyAddRequest: return AnswerPartyAdd(world, body.PopString());
        case PartyRemoveRequest: return AnswerPartyRemove(world, body.PopString());
        case PetNameRequest: {
            const std::string name = body.PopString();
            return AnswerPetName(world, body.PopU8(), name);
        }
        default:
            // Set only for an unknown request type. An unknown action code or target mode also
            // gets a system line, but its fate stays kAnswered.
            fate = RequestFate::kNotOffered;
            return SystemLines(NotOfferedText("request", body.type));
    }
}

// What a connection may ask before it has logged in: to log in, or to make
// a character to log in with.
bool IsAskedBeforeLogin(uint16_t type) { return type == LoginRequest || type == CreateCharacterRequest; }
}  // namespace

// The first argument must point to text, since a std::string cannot be made from null. With
// "action" and 42 the line ends in "(action 42).".
std::string NotOfferedText(const char* what, unsigned number) {
    return "This world does not offer that (" + std::string(what) + " " + std::to_string(number) + ").";
}

std::vector<NetworkMessage> AnswerRequest(DevWorld& world, int connection, const NetworkMessage& request,
                                          RequestFate* fate) {
    // Stands in when the caller passes no fate, so that the code below and Dispatch can write to
    // the outcome without asking. It is set anew at once, so a variable used for several requests
    // keeps nothing from the last one.
    RequestFate ignored = RequestFate::kAnswered;
    RequestFate& outcome = fate != nullptr ? *fate : ignored;
    outcome = RequestFate::kAnswered;
    // The player acts only through the connection it logged in on.
    if (connection != world.player.connection && !IsAskedBeforeLogin(request.type)) {
        // Login and creation pass from any connection, so a login on a second one takes the player
        // over, and the first then ends up here.
        outcome = RequestFate::kNotLoggedIn;
        return {};
    }
    // Popping changes the message, and the caller's request is const, so a copy is read.
    NetworkMessage body = request;
    try {
        return Dispatch(world, connection, body, outcome);
    } catch (const CodecError&) {
        // Only CodecError is caught; any other exception goes on to the caller.
        std::cerr << "drevin-local-server: request " << request.type << " too short, not answered" << std::endl;
        return {};
    }
}
