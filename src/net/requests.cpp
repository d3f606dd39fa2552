/*
 * Gates outgoing requests by time and passes them to the session through two replaceable
 * functions. A text request first passes the request throttle, then is built and handed over by
 * nw_SendMessage. The deadlines live in the shared action timers, so builders that use the same
 * throttle hold each other up.
 */
#include "net/requests.h"

#include "net/connection.h"
#include "net/connection_state.h"
#include "net/message_type.h"
#include "shell/base/feedback.h"

namespace {
// GetRequestSeams returns this object by reference, so replacing a function in it changes every
// later send and session check.
RequestSeams g_seams = {nw_PostToCurrentSession, nw_HasSession};

// Passing moves the deadline on at once. A pass at 1000 with a gap of 250 sets it to 1250; an
// attempt at 1250 is still refused and one at 1251 passes.
bool PassDeadline(uint64_t& deadline, uint64_t gapMs, bool tellPlayer = true) {
    const uint64_t now = nw_Now();
    if (now > deadline) {
        deadline = now + gapMs;
        return true;
    }
    // The deadline keeps its value: a refused attempt does not lengthen the wait.
    if (tellPlayer) ShowFeedback(kWaitForActionText, false, false);
    return false;
}
}  // namespace


RequestSeams& GetRequestSeams() { return g_seams; }

bool nw_SendMessage(NetworkMessage message) { return g_seams.postToSession(std::move(message)); }
bool nw_HasSessionForRequests() { return g_seams.hasSession(); }
bool nw_CanSendPlayerRequests() { return g_seams.hasSession() && !nw_IsReconnecting(); }

bool nw_ThrottleAction() { return PassDeadline(nw_GetActionTimers().nextAction, kActionGapMs); }
bool nw_ThrottleRequest() { return PassDeadline(nw_GetActionTimers().nextRequest, kRequestGapMs); }
// Uses the same deadline as nw_ThrottleRequest, so a silent pass also delays the player's next
// request.
bool nw_ThrottleRequestSilently() { return PassDeadline(nw_GetActionTimers().nextRequest, kRequestGapMs, false); }

bool nw_SendTextRequest(uint16_t type, const std::string& text) {
    // The throttle is used up before the hand-over, so a text that finds no session still costs
    // the gap.
    if (!nw_ThrottleRequest()) return false;
    NetworkMessage message(type);
    message.PushString(text);
    return nw_SendMessage(std::move(message));
}

// These wrappers differ only in the message type; gate, body layout and result all come from
// nw_SendTextRequest.
bool nw_SendAllChat(std::string text) { return nw_SendTextRequest(AllChatRequest, text); }
bool nw_SendBugReport(std::string text) { return nw_SendTextRequest(BugReportRequest, text); }
bool nw_SendLocate(std::string text) { return nw_SendTextRequest(LocateRequest, text); }
bool nw_SendPartyAdd(std::string text) { return nw_SendTextRequest(PartyAddRequest, text); }
bool nw_SendPartyRemove(std::string text) { return nw_SendTextRequest(PartyRemoveRequest, text); }
bool nw_SendGuild(std::string text) { return nw_SendTextRequest(GuildRequest, text); }
bool nw_SendOwner(std::string text) { return nw_SendTextRequest(OwnerRequest, text); }
bool nw_SendExp(std::string text) { return nw_SendTextRequest(ExpRequest, text); }
bool nw_SendSign(std::string text) { return nw_SendTextRequest(SignRequest, text); }
bool nw_SendHall(std::string text) { return nw_SendTextRequest(HallRequest, text); }
bool nw_SendPWhisper(std::string text) { return nw_SendTextRequest(PWhisperRequest, text); }
bool nw_SendNote(std::string text) { return nw_SendTextRequest(NoteRequest, text); }
bool nw_SendMsay(std::string text) { return nw_SendTextRequest(MsayRequest, text); }
bool nw_SendAnnouncement(std::string text) { return nw_SendTextRequest(AnnounceRequest, text); }
bool nw_SendHGuild(std::string text) { return nw_SendTextRequest(HGuildRequest, text); }
bool nw_SendTitle(std::string text) { return nw_SendTextRequest(TitleRequest, text); }
bool nw_SendRexp(std::string text) { return nw_SendTextRequest(RexpRequest, text); }
