// The send path of every client request: nw_SendMessage, the two shared
// throttles with their deadlines, and the requests whose body is one text.
// The other builders live beside it by family: requests_actions,
// requests_items, requests_account, requests_speech, requests_queries,
// requests_commands and requests_staff. Main thread only.
//
// Every builder returns true when its request was handed to the network
// thread, and false when a gate refused it or no session was there to take
// it, so that a caller can keep what it would otherwise end.
#pragma once

#include <cstdint>
#include <string>

#include "net/network_message.h"
#include "state/action_timers.h"

inline constexpr const char* kWaitForActionText = "You must wait to perform another action.";

inline constexpr uint64_t kActionGapMs = 250;
inline constexpr uint64_t kRequestGapMs = 10;

// Where a request goes once it is built: the current session by default; tests
// record the frames instead.
struct RequestSeams {
    bool (*postToSession)(NetworkMessage message);
    bool (*hasSession)();
};
RequestSeams& GetRequestSeams();

// True when the message was handed to the network thread; false, with the
// message dropped, when no session is up (none yet, connecting, handshaking,
// or torn down).
bool nw_SendMessage(NetworkMessage message);
bool nw_HasSessionForRequests();
// The player's requests can reach the server in play: a session takes
// requests and no automatic re-login is under way (a request sent before
// the server accepted the login again would reach a session that is not in
// play). Main thread only.
bool nw_CanSendPlayerRequests();
// What a line or a whisper that could not go out for that says.
inline constexpr const char* kChatLineNotSentText = "Not sent: the connection to the server is lost.";

// The 250 ms action cooldown and the 10 ms request throttle. A refusal shows
// "You must wait to perform another action." on screen only and keeps the
// deadline as it was.
bool nw_ThrottleAction();
bool nw_ThrottleRequest();
// The request throttle for what the client asks by itself, not on the
// player's command: a refusal tells the player nothing.
bool nw_ThrottleRequestSilently();

// A request of the given type whose body is the one text, through the
// request throttle.
bool nw_SendTextRequest(uint16_t type, const std::string& text);

// The requests whose body is one text. The chat line limits what it passes.
bool nw_SendAllChat(std::string text);
bool nw_SendBugReport(std::string text);
bool nw_SendLocate(std::string text);
bool nw_SendPartyAdd(std::string text);
bool nw_SendPartyRemove(std::string text);
bool nw_SendGuild(std::string text);
bool nw_SendOwner(std::string text);
bool nw_SendExp(std::string text);
bool nw_SendSign(std::string text);
bool nw_SendHall(std::string text);
bool nw_SendPWhisper(std::string text);
bool nw_SendNote(std::string text);
bool nw_SendMsay(std::string text);
bool nw_SendAnnouncement(std::string text);
bool nw_SendHGuild(std::string text);
bool nw_SendTitle(std::string text);
bool nw_SendRexp(std::string text);
