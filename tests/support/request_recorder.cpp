/*
 * Stands in for the network: the seam functions store sent messages in a file-level list, and the
 * recorder's methods read, clear or steer that state. A message is kept undecoded and turned into
 * a call text when a test asks for it, by popping its fields off a copy. Decoding also reports
 * bytes left over or missing, so a wrong body layout shows up in the compared text. The list, the
 * session flag and the clock are shared by the whole process, which is why two recorders cannot
 * live side by side.
 */
#include "support/request_recorder.h"

#include <initializer_list>

#include "net/connection_state.h"
#include "net/message_type.h"

namespace {
std::vector<NetworkMessage> g_messages;
bool g_sessionUp = true;
uint64_t g_nowMs = 0;
// The clock moves on from here by AdvanceClock alone: after AdvanceClock(500), Now() gives
// 1000500.
constexpr uint64_t kClockStartMs = 1000000;
uint64_t TestNow() { return g_nowMs; }

bool Record(NetworkMessage message) {
    // A refused message leaves no record, so a test can tell a refusal by an unchanged list as
    // well as by the false result.
    if (!g_sessionUp) return false;
    g_messages.push_back(std::move(message));
    return true;
}
bool SessionUp() { return g_sessionUp; }

// Joins the arguments with commas and no spaces: "gm" with 0, 5 and 1 gives "gm(0,5,1)". The
// arguments are not escaped, so a comma inside a text looks like a separator.
std::string Call(const char* name, std::initializer_list<std::string> args) {
    std::string text = std::string(name) + "(";
    bool first = true;
    for (const std::string& arg : args) {
        text += (first ? "" : ",") + arg;
        first = false;
    }
    return text + ")";
}
// Widening to 64 bits first makes a byte print as a number: 48 gives "48", not the character with
// that code.
std::string N(uint64_t value) { return std::to_string(value); }

// The types whose body is read as a single string. Null sends Decode on to its own switch, so a
// type listed here never reaches a case there.
const char* OneTextRequestName(uint16_t type) {
    switch (type) {
        case ChatRequest: return "chat";
        case AllChatRequest: return "all";
        case BugReportRequest: return "bug";
        case LocateRequest: return "locate";
        case PartyAddRequest: return "partyAdd";
        case PartyRemoveRequest: return "partyRemove";
        case GuildRequest: return "guild";
        case OwnerRequest: return "owner";
        case ExpRequest: return "exp";
        case SignRequest: return "sign";
        case HallRequest: return "hall";
        case PWhisperRequest: return "pwhisper";
        case NoteRequest: return "note";
        case MsayRequest: return "msay";
        case AnnounceRequest: return "ann";
        case HGuildRequest: return "hguild";
        case TitleRequest: return "title";
        case RexpRequest: return "rexp";
        default: return nullptr;
    }
}

// Fields are taken from the end of the body: last written, first read.
std::string Decode(NetworkMessage& m) {
    if (const char* name = OneTextRequestName(m.type)) return Call(name, {m.PopString()});
    switch (m.type) {
        case ActionRequest:
            return Call("action", {N(m.PopU8())});
        case GmCommandRequest: {
            // The pops are separate declarators, so they run from left to right. Placed as
            // arguments of an ordinary function call, their order would be unspecified. The text
            // then turns them round into the order they were written: code, first, second.
            const uint16_t second = m.PopU16(), first = m.PopU16(), code = m.PopU16();
            return Call("gm", {N(code), N(first), N(second)});
        }
        case DebugRequest:
            return Call("debug", {N(m.PopU16())});
        case TargetActionRequest: {
            const uint16_t target = m.PopU16(), mode = m.PopU16();
            return Call("target", {N(mode), N(target)});
        }
        case MapActionRequest: {
            const uint8_t flag = m.PopU8();
            const uint16_t col = m.PopU16(), row = m.PopU16();
            return Call("map", {N(m.PopU8()), N(row), N(col), N(flag)});
        }
        case WhisperRequest: {
            const std::string text = m.PopString();
            return Call("whisper", {N(m.PopU16()), text});
        }
        case UseItemRequest:
            m.PopU32();  // the pack's checksum
            return Call("use", {N(m.PopU8())});
        case EquipRequest: {
            const uint8_t row = m.PopU8();
            return Call("equip", {N(m.PopU8()), N(row)});
        }
        case CraftRequest:
            m.PopU32();  // the pack's checksum
            return Call("craft", {N(m.PopU16())});
        case RepairRequest:
            return Call("repair", {N(m.PopU8())});
        case SpecialAttackRequest:
            return Call("special", {N(m.PopU16())});
        case ForetellingRequest:
            return Call("foretell", {N(m.PopU16())});
        case RingTradeRequest: {
            const uint16_t item = m.PopU16();
            return Call("ringTrade", {N(m.PopU16()), N(item)});
        }
        case MoveInventoryItemRequest:
        case MoveBankItemRequest:
        case MovePickupItemRequest: {
            m.PopU32();  // the list's checksum
            const uint8_t position = m.PopU8();
            // The three moves share one body layout and differ just in the name, so a change to
            // the layout here touches all of them.
            const char* name = m.type == MoveInventoryItemRequest ? "movePack"
                               : m.type == MoveBankItemRequest    ? "moveBank"
                                                                  : "moveContainer";
            return Call(name, {N(m.PopU8()), N(position)});
        }
        case GiveItemRequest: {
            m.PopU32();
            const uint16_t count = m.PopU16();
            const uint8_t slot = m.PopU8();
            return Call("giveItem", {N(m.PopU16()), N(slot), N(count)});
        }
        case GiveGoldRequest: {
            m.PopU32();
            const uint32_t amount = m.PopU32();
            return Call("giveGold", {N(m.PopU8()), N(amount)});
        }
        case BuyRequest: {
            m.PopU32();
            const uint16_t count = m.PopU16();
            return Call("buy", {N(m.PopU16()), N(count)});
        }
        case TakeItemRequest: {
            // Two 32-bit values lie behind the amount and must both be popped, or the amount and
            // the byte would be read from the wrong place.
            m.PopU32();
            m.PopU32();
            const uint32_t amount = m.PopU32();
            return Call("take", {N(m.PopU8()), N(amount)});
        }
        case WithdrawRequest: {
            const uint32_t amount = m.PopU32();
            return Call("withdraw", {N(m.PopU8()), N(amount)});
        }
        case TransferRequest: {
            // The body was written as the value popped last, then slot, amount, item and count;
            // the text lists them in that order.
            const uint32_t count = m.PopU32(), item = m.PopU32(), amount = m.PopU32(), slot = m.PopU32();
            return Call("transfer", {N(m.PopU32()), N(slot), N(amount), N(item), N(count)});
        }
        case PetNameRequest: {
            const std::string name = m.PopString();
            return Call("petName", {N(m.PopU8()), name});
        }
        case PetSwapRequest: {
            const uint8_t second = m.PopU8();
            return Call("petSwap", {N(m.PopU8()), N(second)});
        }
        case MeetRequest:
        case NameCommandRequest:
        case SummonRequest: {
            const uint8_t mode = m.PopU8();
            const char* name = m.type == MeetRequest ? "meet" : m.type == SummonRequest ? "summon" : "name";
            return Call(name, {m.PopString(), N(mode)});
        }
        case HotkeyBindingRequest: {
            // Popped as alt, shift, control and printed as control, shift, alt, again the order of
            // writing.
            const bool alt = m.PopBool(), shift = m.PopBool(), control = m.PopBool();
            const uint16_t key = m.PopU16(), item = m.PopU16();
            return Call("bind", {m.PopString(), N(item), N(key), N(control), N(shift), N(alt)});
        }
        default:
            // Nothing is popped here, so DescribeRequest adds the size of a body that is not
            // empty, as in "request(7)+4 bytes" for type 7.
            return Call("request", {N(m.type)});
    }
}
}  // namespace

// The guards copy both seam tables before the body changes them; pointing a seam elsewhere any
// earlier would save the test's own functions as the ones to put back.
RequestRecorder::RequestRecorder() : guard_(GetRequestSeams()), clockGuard_(nw_GetConnectionSeams()) {
    Clear();
    g_sessionUp = true;
    g_nowMs = kClockStartMs;
    nw_GetConnectionSeams().now = TestNow;
    nw_ResetActionTimers();
    GetRequestSeams() = {Record, SessionUp};
}

// The body runs before the members are destroyed, so the timers are reset while the test clock is
// still in place; the guards then put the seams back.
RequestRecorder::~RequestRecorder() { nw_ResetActionTimers(); }

// This refers to the live list: later requests and Clear change what the caller sees, and can
// invalidate iterators into it.
const std::vector<NetworkMessage>& RequestRecorder::Messages() const { return g_messages; }

std::vector<std::string> RequestRecorder::Calls() const {
    std::vector<std::string> calls;
    for (const NetworkMessage& message : g_messages) calls.push_back(DescribeRequest(message));
    return calls;
}

void RequestRecorder::Clear() const { g_messages.clear(); }
// Messages already recorded stay; just the answer to later ones changes.
void RequestRecorder::SetSessionUp(bool up) const { g_sessionUp = up; }
void RequestRecorder::AdvanceClock(uint64_t ms) const { g_nowMs += ms; }
uint64_t RequestRecorder::Now() const { return g_nowMs; }

// Taking the message by value lets the pops consume a copy, so the recorded frame stays whole and
// can be described again.
std::string DescribeRequest(NetworkMessage message) {
    try {
        std::string call = Decode(message);
        // Bytes left after decoding show that the body was longer than its layout: an action
        // request with two extra bytes ends in "+2 bytes".
        return message.body.empty() ? call : call + "+" + N(message.body.size()) + " bytes";
    } catch (const CodecError&) {
        // A CodecError from a pop lands here. The fields read so far are dropped and the text
        // carries the type number instead of a name.
        return Call("short", {N(message.type)});
    }
}
