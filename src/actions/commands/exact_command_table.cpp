/*
 * Holds the whole-line commands that come down to one number, and finds a row by comparing the
 * lowered line with each command from the top. Small constexpr helpers build the common shapes of
 * row; "/add" and "/insult" fit none of them and are spelled out field by field. Nothing is sent
 * or changed here: the caller reads the row's kind to learn what its number means, then acts on
 * the row's other fields.
 */
#include "actions/commands/exact_command_table.h"

#include <array>

namespace {
using K = ExactCommandKind;

// The mode is kept as a full int32_t, which it needs: "/unmute" is 257 and would not fit in a
// byte.
constexpr ExactCommand Mode(const char* command, int32_t mode) { return {command, K::TargetModeCommand, mode}; }
// The third argument is a notice number, not a second action code. "/orb on" sends action 175 and
// can then show notice 51, which has nothing to do with action 51 of "/meet next".
constexpr ExactCommand Action(const char* command, int32_t code, int32_t notice = 0) {
    return {command, K::ActionCommand, code, notice};
}
// For actions that also end a pending prompt: "/1d20" sends 141 and then cancels it. The 0 before
// the true means that no notice is shown.
constexpr ExactCommand ActionThenCancel(const char* command, int32_t code) {
    return {command, K::ActionCommand, code, 0, true};
}
// The closing true is notWhileGhost, so a ghost typing "/hiding" starts no skill. No prefix row
// takes that line either, so it ends up as the answer to a pending prompt or as speech.
constexpr ExactCommand Skill(const char* command, int32_t skill) { return {command, K::SkillCommand, skill, 0, false, true}; }

// Commands must be written in lower case, since they are compared with the lowered line; a capital
// letter here would never match. The comparison covers the whole line, so "/slow " with a trailing
// space is not this command. An action code must stay within 0 to 255, because it is cut to a byte
// when sent. An alias such as "/coinflip" for "/flip" is a row of its own and must repeat the same
// numbers. If a command stood here twice, the upper row would win.
constexpr auto kRows = std::to_array<ExactCommand>({
    // Target modes: the click on a creature sends the target request.
    Mode("/ip", 215), Mode("/pit", 216), Mode("/skillon", 217), Mode("/skilloff", 218), Mode("/reset", 219),
    Mode("/kick", 220), Mode("/jail", 221), Mode("/ban", 222), Mode("/aka", 223), Mode("/banish", 224),
    Mode("/res", 225), Mode("/home", 226), Mode("/activate", 227), Mode("/mute", 256), Mode("/unmute", 257),
    Mode("/kill", 258), Mode("/class", 259), Mode("/makeevil", 260), Mode("/makegood", 261), Mode("/skills", 263),
    Mode("/npcinfo", 264), Mode("/inv", 273), Mode("/showbank", 274), Mode("/makeneutral", 275),
    Mode("/creatureinfo", 277),
    {"/add", K::TargetModeCommand, 278, 0, false, false, "Click a player to add to your party..."},

    // Action codes.
    Action("/slow", 102), Action("/fast", 103), Action("/init", 90), Action("/info", 91), Action("/ccon", 95),
    Action("/ccoff", 96), Action("/news", 94), Action("/msgon", 104), Action("/msgoff", 105),
    Action("/showmsg", 106), Action("/shutdown", 107), Action("/fanfare", 100), Action("/reload", 108),
    Action("/boom", 119), Action("/beep", 99), Action("/thunder", 101), Action("/horn", 133),
    Action("/flight", 134), Action("/flute", 132), Action("/flute5", 187), Action("/flute6", 188),
    Action("/flute7", 189), Action("/flute8", 190), Action("/scream", 109), Action("/laugh", 140),
    Action("/splash", 153), Action("/shark", 155), Action("/mdeath", 144), Action("/fdeath", 145),
    Action("/dev", 158), Action("/good", 97), Action("/evil", 98),
    Action("/meet next", 51), Action("/meet last", 126),
    Action("/bank transfer on", 184, 53), Action("/bank transfer off", 185, 54),
    Action("/bank transfer status", 186),
    Action("/sharing on", 60, 19), Action("/sharing off", 61, 20), Action("/sharing status", 170),
    Action("/retaliate on", 171, 49), Action("/retaliate off", 172, 50), Action("/retaliate toggle", 174),
    Action("/retaliate status", 173),
    Action("/orbofseeing on", 175, 51), Action("/orb on", 175, 51),
    Action("/orbofseeing off", 176, 52), Action("/orb off", 176, 52),
    Action("/orbofseeing status", 177), Action("/orb status", 177),
    Action("/users", 47), Action("/status", 89), Action("/pos", 84),
    Action("/stealth on", 49), Action("/stealth off", 50), Action("/notrack on", 120), Action("/notrack off", 121),
    Action("/autolock on", 124), Action("/autolock off", 125), Action("/godmode on", 122),
    Action("/godmode off", 123), Action("/nodeath on", 130), Action("/nodeath off", 131),
    Action("/poisonimmunity on", 162), Action("/poisonimmunity off", 161), Action("/attackable on", 164),
    Action("/attackable off", 163),
    Action("/fx", 87), Action("/clear", 88),
    Action("/privacy whisper on", 191, 56), Action("/privacy whisper off", 192, 57),
    Action("/privacy whisper status", 193),
    Action("/help", 48),  // the action request keeps its own two-minute limit
    {"/insult", K::ActionCommand, 40, 0, true, true},
    ActionThenCancel("/flip", 178), ActionThenCancel("/coinflip", 178),
    ActionThenCancel("/1d4", 179), ActionThenCancel("/1d6", 154), ActionThenCancel("/1d8", 180),
    ActionThenCancel("/1d10", 181), ActionThenCancel("/1d12", 182), ActionThenCancel("/1d20", 141),
    ActionThenCancel("/1d100", 142),
    ActionThenCancel("/int", 146), ActionThenCancel("/str", 147), ActionThenCancel("/dex", 148),

    // Skills, none of them while the player is a ghost.
    Skill("/alchemy/cleric", 0), Skill("/alchemy/druid", 1), Skill("/anatomy", 2), Skill("/blacksmithing", 4),
    Skill("/cooking", 5), Skill("/detecting hidden", 6), Skill("/enchanting", 7), Skill("/fishing", 8),
    Skill("/healing", 9), Skill("/hiding", 10), Skill("/lockpicking", 11), Skill("/lumberjacking", 12),
    Skill("/magery/cleric", 13), Skill("/magery/druid", 14), Skill("/magery/wizard", 15), Skill("/mining", 18),
    Skill("/poisoning", 20), Skill("/removing traps", 21), Skill("/special/fighter", 23),
    Skill("/special/ranger", 24), Skill("/special/rogue", 25), Skill("/stealth", 26), Skill("/tailoring", 27),
    Skill("/taming", 28), Skill("/tinkering", 29), Skill("/tracking", 30), Skill("/woodcrafting", 31),
    Skill("/miscellaneous", 999),
});
}  // namespace

// The row is taken by reference, so the pointer leads into the static table and stays valid for
// the whole run of the program. The ghost rule is not applied here; the caller must check
// notWhileGhost itself.
const ExactCommand* FindExactCommand(std::string_view lowered) {
    for (const ExactCommand& row : kRows) {
        if (lowered == row.command) return &row;
    }
    return nullptr;
}
