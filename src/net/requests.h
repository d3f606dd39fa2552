// The send path of every client request: nw_SendMessage, the two shared
// throttles with their deadlines, and the builders of the action, login,
// time-sync, name and revision query, equip, transfer-answer and one-text
// requests. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "net/network_message.h"

// Action codes with a meaning of their own.
inline constexpr uint8_t kActionPackRefresh = 9;
inline constexpr uint8_t kActionContainerRefresh = 16;
inline constexpr uint8_t kActionShopBuyList = 17;
inline constexpr uint8_t kActionShopSellList = 18;
inline constexpr uint8_t kActionLogout = 27;
inline constexpr uint8_t kActionHelp = 48;
inline constexpr uint8_t kActionBankRefresh = 52;
inline constexpr uint8_t kActionFirstTurn = 62;
inline constexpr uint8_t kActionLastTurn = 69;
inline constexpr uint8_t kActionTraderOffer = 160;

inline constexpr const char* kWaitForActionText = "You must wait to perform another action.";

// NowMs deadlines that gate requests; all 0 after a session reset.
struct ActionTimers {
    uint64_t nextAction = 0;   // 250 ms action cooldown
    uint64_t nextRequest = 0;  // 10 ms request throttle
    uint64_t nextHelp = 0;     // 120 s help interval
    uint64_t nextWhisper = 0;  // 3 s whisper interval
};
ActionTimers& nw_GetActionTimers();
// Called by the session reset.
void nw_ResetActionTimers();

// True when the message was handed to the network thread; false, with the
// message dropped, when no session is up (none yet, connecting, handshaking,
// or torn down).
bool nw_SendMessage(NetworkMessage message);

bool nw_ThrottleAction();
bool nw_ThrottleRequest();

// Steps (1 to 8), turns (62 to 69) and every other action code; forced skips
// the cooldown refusal for codes from 9 up.
void nw_SendAction(uint8_t code, bool forced);

// The login screen's entry point.
void nw_Login(const std::string& accountName, const std::string& password);
void nw_SendLogin(const std::string& accountName, const std::string& password);
void nw_SendTimeSync();

// Equipment slot 0 to 14 and the pack row worn there; row 0 empties the slot.
void nw_SendEquip(int32_t equipmentSlot, int32_t packRow);
// The name of a player the object-name cache lacks; no throttle. False when
// the query could not be sent, so the caller can ask again later.
bool nw_SendNameQuery(uint16_t creatureId);
// A building whose revision changed; passes the request throttle first. False
// when the throttle refused it or it could not be sent.
bool nw_SendIdRevisionQuery(int32_t buildingId);

// The answers to the transfer questions: 1 yes, 0 no.
void nw_SendConfirmTransfer(int32_t answer);
void nw_SendAcceptTransfer(int32_t answer);

// The requests whose body is one text.
void nw_SendAllChat(std::string text);
void nw_SendBugReport(std::string text);
void nw_SendLocate(std::string text);
void nw_SendPartyAdd(std::string text);
void nw_SendPartyRemove(std::string text);
void nw_SendGuild(std::string text);
void nw_SendOwner(std::string text);
void nw_SendExp(std::string text);
void nw_SendSign(std::string text);
void nw_SendHall(std::string text);
void nw_SendPWhisper(std::string text);
void nw_SendNote(std::string text);
void nw_SendMsay(std::string text);
void nw_SendAnnouncement(std::string text);
void nw_SendHGuild(std::string text);
void nw_SendTitle(std::string text);
void nw_SendRexp(std::string text);
