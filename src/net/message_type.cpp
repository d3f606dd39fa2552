/*
 * Tells which side sends a given message code with a single array read. Two lists of codes are
 * turned at compile time into a direction table indexed by code, and the lookup reads that table,
 * which never changes at run time.
 */
#include "net/message_type.h"

#include <array>

namespace {
// Order does not matter here, since only the direction is recorded; a code left out of both lists
// is reported as None.
constexpr uint16_t kServerMessages[] = {
    MsgWorldUpdate, MsgInventoryRefresh, MsgItemGained, MsgSkillLevels, MsgMusicRegions,
    MsgGameEvent, MsgSkillRaised, MsgSoundCatalogue, MsgGoldGained, MsgEquipmentSlots,
    MsgSpeech, MsgItemLost, MsgGoldLost, MsgPickupContents, MsgShopBuyList,
    MsgShopSellList, MsgIdentificationResult, MsgLightingOverride, MsgSystemMessage, MsgObjectName,
    MsgCreateCharacterResult, MsgObjectNameRemoved, MsgBankContents, MsgRepairResult, MsgPetNames,
    MsgClearObjectNames, MsgMapChange, MsgServerTime, MsgTrackingMarks, MsgMoveDelayBonus,
    MsgSpecialAttackCleared, MsgHotkeyBinding, MsgForetellerOffer, MsgDarkness, MsgRingTraderOffer,
    MsgSwiftStridesCounter, MsgPartyMember, MsgTransferQuestion, MsgTransferOffer, MsgLightingSchedule,
    MsgVersionCheckResult, MsgLoginResult, MsgLoggedOff,
};

constexpr uint16_t kClientRequests[] = {
    ActionRequest, LoginRequest, MovePickupItemRequest, TargetActionRequest, MapActionRequest,
    WhisperRequest, UseItemRequest, EquipRequest, ChatRequest, GiveItemRequest,
    GiveGoldRequest, TakeItemRequest, BuyRequest, CraftRequest, AllChatRequest,
    BugReportRequest, WalkToRequest, NameQueryRequest, CreateCharacterRequest, GmCommandRequest,
    MeetRequest, LocateRequest, WithdrawRequest, PartyAddRequest, PartyRemoveRequest,
    MoveBankItemRequest, MoveInventoryItemRequest, RepairRequest, PetNameRequest, GuildRequest,
    OwnerRequest, ExpRequest, SummonRequest, SignRequest, HallRequest,
    PWhisperRequest, NoteRequest, MsayRequest, AnnounceRequest, IdRevisionQueryRequest,
    HGuildRequest, NameCommandRequest, TitleRequest, TimeSyncRequest, RexpRequest,
    SpecialAttackRequest, ForetellingRequest, HotkeyBindingRequest, DebugRequest, RingTradeRequest,
    PetSwapRequest, TransferRequest, ConfirmTransferRequest, AcceptTransferRequest,
};

// The extra slot makes kHighestMessageType itself a valid index. The table is built at compile
// time, so a listed code above that breaks the build instead of writing past the array.
constexpr std::array<MessageDirection, kHighestMessageType + 1> BuildDirections() {
    std::array<MessageDirection, kHighestMessageType + 1> table{};
    for (auto& entry : table) entry = MessageDirection::None;
    for (uint16_t code : kServerMessages) table[code] = MessageDirection::ServerMessage;
    // Written second, so a code in both lists would end up as ClientRequest.
    for (uint16_t code : kClientRequests) table[code] = MessageDirection::ClientRequest;
    return table;
}

constexpr auto kDirections = BuildDirections();
}  // namespace

MessageDirection nw_MessageDirection(uint16_t type) {
    // The bound is tested before indexing: kHighestMessageType reads the last slot, the next code
    // up gives None.
    return type <= kHighestMessageType ? kDirections[type] : MessageDirection::None;
}
