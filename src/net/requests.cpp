#include "net/requests.h"

#include "actions/item_lists.h"
#include "data/calendar.h"
#include "net/connection.h"
#include "net/connection_state.h"
#include "net/message_type.h"
#include "state/move_delay_bonus.h"
#include "shell/base/client_version.h"
#include "shell/feedback.h"
#include "shell/login/login_state.h"
#include "state/game_state.h"
#include "world/world_grid.h"

namespace {
ActionTimers g_timers;

constexpr uint64_t kActionGapMs = 250;
constexpr uint64_t kRequestGapMs = 10;
constexpr uint64_t kHelpGapMs = 120000;

bool PassDeadline(uint64_t& deadline, uint64_t gapMs) {
    const uint64_t now = nw_Now();
    if (now > deadline) {
        deadline = now + gapMs;
        return true;
    }
    // The deadline keeps its value: a refused attempt does not lengthen the wait.
    ShowFeedback(kWaitForActionText, false, false);
    return false;
}

void SendText(uint16_t type, const std::string& text) {
    if (!nw_ThrottleRequest()) return;
    NetworkMessage message(type);
    message.PushString(text);
    nw_SendMessage(std::move(message));
}

void SendAnswer(uint16_t type, int32_t answer) {
    if (!nw_ThrottleRequest()) return;
    NetworkMessage message(type);
    message.PushU8(static_cast<uint8_t>(answer));
    nw_SendMessage(std::move(message));
}

void SendActionMessage(uint8_t code) {
    NetworkMessage message(ActionRequest);
    message.PushU8(code);
    nw_SendMessage(std::move(message));
}

// Row and column change of step codes 1 to 8.
struct StepDelta {
    int32_t row;
    int32_t col;
};
constexpr StepDelta kStepDeltas[9] = {{0, 0},  {1, 0},  {-1, 0}, {0, -1}, {0, 1},
                                      {1, 1},  {-1, 1}, {1, -1}, {-1, -1}};

void SendStep(uint8_t code, uint64_t now) {
    const uint64_t nextAction = g_timers.nextAction;
    const uint64_t bonus = GetMoveDelayBonus();
    const uint64_t movementDeadline = bonus < nextAction ? nextAction - bonus : 0;
    if (now <= movementDeadline) return;
    const StepScroll& scroll = GetStepScroll();
    if (scroll.offsetX != 0 || scroll.offsetY != 0) return;

    const PlayerState& player = GetPlayerState();
    if (!player.isGhost && CarriedWeight() > 18 * static_cast<int32_t>(player.strength)) {
        ShowFeedback("You can't move. Your bag is too heavy.", false, true);
        g_timers.nextAction = now + kActionGapMs;
        return;
    }
    const int32_t row = static_cast<int32_t>(player.row) + kStepDeltas[code].row;
    const int32_t col = static_cast<int32_t>(player.col) + kStepDeltas[code].col;
    g_timers.nextAction = now + kActionGapMs;
    if (row < 0 || row >= kWorldSize || col < 0 || col >= kWorldSize) {
        ShowFeedback("You can't move there.", false, true);
        return;
    }
    SendActionMessage(code);
}
}  // namespace

ActionTimers& nw_GetActionTimers() { return g_timers; }
void nw_ResetActionTimers() { g_timers = ActionTimers{}; }

bool nw_SendMessage(NetworkMessage message) { return nw_PostToCurrentSession(std::move(message)); }

bool nw_ThrottleAction() { return PassDeadline(g_timers.nextAction, kActionGapMs); }
bool nw_ThrottleRequest() { return PassDeadline(g_timers.nextRequest, kRequestGapMs); }

void nw_SendAction(uint8_t code, bool forced) {
    if (code == 0) return;  // never sent
    const uint64_t now = nw_Now();
    if (code == kActionHelp) {
        if (g_timers.nextHelp > now) {
            ShowFeedback("You must wait at least 2 minutes between each help request.", false, true);
            return;
        }
        g_timers.nextHelp = now + kHelpGapMs;
    } else if (code < 9) {
        SendStep(code, now);
        return;
    }
    if (now > g_timers.nextAction || forced) {
        if (code != kActionPackRefresh) g_timers.nextAction = now + kActionGapMs;
        SendActionMessage(code);
        return;
    }
    if (code >= kActionFirstTurn && code <= kActionLastTurn) return;
    ShowFeedback(kWaitForActionText, false, false);
}

void nw_Login(const std::string& accountName, const std::string& password) { nw_SendLogin(accountName, password); }

void nw_SendLogin(const std::string& accountName, const std::string& password) {
    NetworkMessage message(LoginRequest);
    message.PushString(kClientVersionText);
    message.PushString(accountName);
    message.PushString(password);
    ConnectionState& state = nw_GetConnectionState();
    if (nw_SendMessage(std::move(message))) {
        state.loginSentAtMs.exchange(nw_Now());
        state.loginPending.exchange(true);
        SetLoggingIn(true);
        SavedCredentials& saved = nw_GetSavedCredentials();
        if (&saved.accountName != &accountName) saved.accountName = accountName;
        if (&saved.password != &password) saved.password = password;
        return;
    }
    nw_StopLoginWait();
    state.autoLoginPending.store(false);
    SetLoggingIn(false);
    SetConnectFailed(true);
}

void nw_SendTimeSync() {
    if (!nw_HasSession()) return;
    NetworkMessage message(TimeSyncRequest);
    message.PushU64(GetServerTime());
    nw_SendMessage(std::move(message));
    MarkTimeRequest();
}

bool nw_SendNameQuery(uint16_t creatureId) {
    NetworkMessage message(NameQueryRequest);
    message.PushU16(creatureId);
    return nw_SendMessage(std::move(message));
}

bool nw_SendIdRevisionQuery(int32_t buildingId) {
    if (!nw_ThrottleRequest()) return false;
    NetworkMessage message(IdRevisionQueryRequest);
    message.PushU8(static_cast<uint8_t>(buildingId));
    return nw_SendMessage(std::move(message));
}

void nw_SendEquip(int32_t equipmentSlot, int32_t packRow) {
    NetworkMessage message(EquipRequest);
    message.PushU8(static_cast<uint8_t>(equipmentSlot));
    message.PushU8(static_cast<uint8_t>(packRow));
    nw_SendMessage(std::move(message));
}

void nw_SendConfirmTransfer(int32_t answer) { SendAnswer(ConfirmTransferRequest, answer); }
void nw_SendAcceptTransfer(int32_t answer) { SendAnswer(AcceptTransferRequest, answer); }

void nw_SendAllChat(std::string text) { SendText(AllChatRequest, text); }
void nw_SendBugReport(std::string text) { SendText(BugReportRequest, text); }
void nw_SendLocate(std::string text) { SendText(LocateRequest, text); }
void nw_SendPartyAdd(std::string text) { SendText(PartyAddRequest, text); }
void nw_SendPartyRemove(std::string text) { SendText(PartyRemoveRequest, text); }
void nw_SendGuild(std::string text) { SendText(GuildRequest, text); }
void nw_SendOwner(std::string text) { SendText(OwnerRequest, text); }
void nw_SendExp(std::string text) { SendText(ExpRequest, text); }
void nw_SendSign(std::string text) { SendText(SignRequest, text); }
void nw_SendHall(std::string text) { SendText(HallRequest, text); }
void nw_SendPWhisper(std::string text) { SendText(PWhisperRequest, text); }
void nw_SendNote(std::string text) { SendText(NoteRequest, text); }
void nw_SendMsay(std::string text) { SendText(MsayRequest, text); }
void nw_SendAnnouncement(std::string text) { SendText(AnnounceRequest, text); }
void nw_SendHGuild(std::string text) { SendText(HGuildRequest, text); }
void nw_SendTitle(std::string text) { SendText(TitleRequest, text); }
void nw_SendRexp(std::string text) { SendText(RexpRequest, text); }
