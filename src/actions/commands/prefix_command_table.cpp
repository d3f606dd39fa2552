/*
 * Maps the start of a lowered line to the function that runs it and cuts the argument out of the
 * typed line. Each row holds its prefix, the offset where the argument begins, a length the line
 * must exceed, and the function to run. Text and staff rows share one function per family, and a
 * rule in the row tells it how to treat the argument. FindPrefixCommand must come first, since
 * PrefixArgument trusts the row it is given and does not compare the prefix again.
 */
#include "actions/commands/prefix_command_table.h"

#include <array>
#include <utility>

#include "actions/commands/party_pet_commands.h"
#include "actions/commands/staff_commands.h"
#include "actions/commands/text_commands.h"
#include "net/requests.h"
#include "net/requests_commands.h"

namespace {
constexpr int32_t kInvalidPlayerName = 33;
constexpr int32_t kMsayTargetMode = 262;
constexpr int32_t kDeleteNpcTargetMode = 272;
constexpr int32_t kDeleteSkinToneTargetMode = 276;

// The 0 is longerThan, so the prefix alone is enough: "/guild " with nothing behind it still finds
// its row and runs with an empty argument. The staff rule stays empty because this family does not
// need one.
constexpr PrefixCommand Text(const char* prefix, std::size_t offset, TextRule rule) {
    return {prefix, offset, 0, RunTextCommand, rule, {}};
}
// Sets the first and last fields of the rule to 0. "/msay " needs both, so its row writes the rule
// out in full.
constexpr TextRule Below(std::size_t limit, bool (*send)(std::string), int32_t tooLongNotice = 0) {
    return {0, limit, send, tooLongNotice, 0};
}
constexpr PrefixCommand Staff(const char* prefix, std::size_t offset, StaffRule rule) {
    return {prefix, offset, 0, RunStaffCommand, {}, rule};
}
// thenTargetMode is given only by "/dnpc" and "/dskintone"; the other rows built here leave it at
// 0.
constexpr StaffRule Value(const char* syntax, int32_t thenTargetMode = 0) {
    return {StaffArgument::kNumberOrDefault, 0, syntax, thenTargetMode};
}
constexpr StaffRule Required(const char* syntax) { return {StaffArgument::kRequiredNumber, 0, syntax, 0}; }
// defaultSecond differs by command: "/spawn ", "/gmspawn " and "/creature " pass 1, and "/npc "
// passes 0. A null syntax is allowed, as in the row of "/creature ".
constexpr StaffRule WithOptional(int32_t defaultSecond, const char* syntax) {
    return {StaffArgument::kNumberAndOptional, defaultSecond, syntax, 0};
}

// A rule's send takes the text and nothing else, so these small functions fix the mode that the
// shared request also needs. "/tname " and "/pname " differ only in that mode.
bool SendTeamName(std::string text) { return nw_SendNameCommand(std::move(text), kTeamNameMode); }
bool SendPlayerName(std::string text) { return nw_SendNameCommand(std::move(text), kPlayerNameMode); }
bool SendMeet(std::string name) { return nw_SendMeet(std::move(name), kMeetMode); }
bool SendTeamMeet(std::string name) { return nw_SendMeet(std::move(name), kTeamMeetMode); }
bool SendSummon(std::string name) { return nw_SendSummonOrReturn(std::move(name), kSummonMode); }
bool SendReturn(std::string name) { return nw_SendSummonOrReturn(std::move(name), kReturnMode); }

// The first matching row wins, so "/petswap" must stand above "/pet"; the other way round,
// "/petswap 1 2" would be read as a pet name command with the argument "swap 1 2". The offset is
// set apart from the prefix length and may be shorter: "/spawn " has 7 bytes but offset 6, so
// "/spawn 12" hands on " 12" with its blank. Prefixes must be in lower case to match, and one
// without a closing blank also takes longer words that begin with it.
constexpr auto kRows = std::to_array<PrefixCommand>({
    {"/petswap", 8, 8, RunPetSwapCommand},
    {"/pet", 4, 4, RunPetNameCommand},
    {"/add ", 5, 0, RunPartyAddCommand},
    {"/remove ", 8, 0, RunPartyRemoveCommand},
    Text("/msay ", 6, {1, 100, nw_SendMsay, 0, kMsayTargetMode}),
    Text("/guild ", 7, Below(100, nw_SendGuild)),
    Text("/sign ", 6, Below(100, nw_SendSign)),
    Text("/note ", 6, Below(100, nw_SendNote)),
    Text("/hall ", 6, Below(100, nw_SendHall)),
    Text("/tname ", 7, Below(48, SendTeamName)),
    Text("/pname ", 7, Below(48, SendPlayerName)),
    Text("/title ", 7, Below(48, nw_SendTitle)),
    Text("/exp ", 5, Below(48, nw_SendExp)),
    Text("/rexp ", 6, Below(48, nw_SendRexp)),
    Text("/pwhisper ", 10, Below(100, nw_SendPWhisper)),
    {"/whisper ", 9, 0, RunWhisperCommand},
    Text("/owner ", 7, Below(48, nw_SendOwner)),
    Text("/meet ", 6, Below(15, SendMeet, kInvalidPlayerName)),
    Text("/summon ", 8, Below(15, SendSummon, kInvalidPlayerName)),
    Text("/return ", 8, Below(15, SendReturn, kInvalidPlayerName)),
    Text("/tmeet ", 7, Below(15, SendTeamMeet, kInvalidPlayerName)),
    // The announcement's text begins one byte after its prefix.
    Text("/ann", 5, Below(100, nw_SendAnnouncement)),
    Text("/bug", 4, Below(100, nw_SendBugReport)),
    Text("/all ", 5, Below(100, nw_SendAllChat)),
    Staff("/spawn ", 6, WithOptional(1, "Spawn syntax: '/spawn <slot> [amount]'")),
    Staff("/go ", 4, {StaffArgument::kTwoNumbers, 0, "Go syntax: '/go <row> <col>'", 0}),
    Staff("/npc ", 4, WithOptional(0, "Npc syntax: '/npc <id> [gender 0/1]'")),
    Text("/hguild ", 8, Below(100, nw_SendHGuild)),
    Staff("/gmspawn ", 8, WithOptional(1, "GMSpawn syntax: '/gmspawn <slot> [amount]'")),
    Staff("/creature ", 10, WithOptional(1, nullptr)),  // ShowCreatureSyntax
    Staff("/banish ", 8, Value("Banish syntax: '/banish <value>'")),
    // "/morph" needs no blank after it: "/morph12" morphs into 12.
    Staff("/morph", 6, Value("Morph syntax: '/morph <value>'")),
    Staff("/drop ", 5, Required("Drop syntax: '/drop <value>'")),
    Staff("/decay", 6, Value("Decay syntax: '/decay <value>'")),
    Staff("/lock", 5, Value("Lock syntax: '/lock <value>'")),
    Staff("/trap", 5, Required("Invalid command. Trap syntax: '/trap <value>'")),
    Staff("/prop", 5, Value("Prop syntax: '/prop <value>'")),
    Staff("/tracks", 7, Value("Tracks syntax: '/tracks <value>'")),
    Staff("/speed", 6, Value("Speed syntax: '/speed <value>'")),
    Staff("/hextra", 7, Value("Hextra syntax: '/hextra <value>'")),
    Staff("/dnpc", 5, Value("DNPC syntax: '/dnpc <value>'", kDeleteNpcTargetMode)),
    Staff("/dred", 5, Value("Dred syntax: '/dred <value>'")),
    Staff("/mdred", 6, Value("MDred syntax: '/mdred <value>'")),
    Staff("/skintone", 9, Value("Skintone syntax: '/skintone <value>'")),
    Staff("/dskintone", 10, Value("Dskintone syntax: '/dskintone <value>'", kDeleteSkinToneTargetMode)),
});
}  // namespace

const PrefixCommand* FindPrefixCommand(std::string_view lowered) {
    for (const PrefixCommand& row : kRows) {
        // longerThan keeps a bare word from counting: "/pet" has 4 bytes, not more than 4, so it
        // finds no row, while "/lock" with longerThan 0 matches on its own.
        if (lowered.starts_with(row.prefix) && lowered.size() > row.longerThan) return &row;
    }
    return nullptr;
}

std::string_view PrefixArgument(const PrefixCommand& row, std::string_view line) {
    // The length check is needed because substr throws when the offset lies past the end: a bare
    // "/ann" has 4 bytes but offset 5, and gives an empty argument instead. The result points into
    // line and must not outlive it.
    return line.size() > row.offset ? line.substr(row.offset) : std::string_view{};
}
