/*
 * Carries out a command that takes up the whole line. The number table is searched first and its
 * row goes to RunTableRow, which acts by kind; a line not settled there is compared with a local
 * list whose entries bring their own function. The ghost state is read once per line and applied
 * to both lists. A false result means that nothing was done, so the caller can go on to the prefix
 * commands.
 */
#include "actions/commands/exact_commands.h"

#include <array>

#include "actions/action_feedback.h"
#include "actions/commands/chat_commands.h"
#include "actions/commands/exact_command_table.h"
#include "actions/pick_up_items.h"
#include "actions/prompts.h"
#include "net/requests_actions.h"
#include "net/requests_staff.h"
#include "shell/base/feedback.h"
#include "state/game_options.h"
#include "state/game_state.h"
#include "state/pending_prompt.h"
#include "state/settings_in_force.h"
#include "state/window_families.h"

namespace {
void RunTableRow(const ExactCommand& row) {
    switch (row.kind) {
        case ExactCommandKind::TargetModeCommand:
            SetTargetMode(row.value);
            if (row.prompt != nullptr) ShowFeedback(row.prompt, false, false);
            return;
        // The cast keeps the number whole because the table's action codes end at 193; a code of
        // 256 would go out as 0.
        case ExactCommandKind::ActionCommand:
            // The notice says the setting changed: only once the request went out.
            if (nw_SendAction(static_cast<uint8_t>(row.value), true) && row.notice != 0) ShowClientNotice(row.notice);
            // Unlike the notice, this does not wait for the request to go out: "/1d6" ends a
            // pending prompt even when nw_SendAction gives false.
            if (row.cancelsPrompt) CancelPrompt();
            return;
        case ExactCommandKind::SkillCommand:
            GetChatCommandSeams().useSkill(row.value);
            return;
    }
}

void DisplayHotkeys() {
    SayToPlayer("Saving hotkeys to Drevin Logs...");
    // Read each time the command runs, because the seam starts out null and is filled later. A
    // null pointer and a report that returns false both lead to the failure text.
    bool (*const writeReport)() = GetChatCommandSeams().writeHotkeysReport;
    SayToPlayer(writeReport != nullptr && writeReport() ? "Saved hotkeys to Drevin Logs."
                                                        : "Failed to save hotkeys to Drevin Logs.");
}

// "/get": the Get All key's action, except that the prompt is cancelled even
// when nothing lies on the player's cell.
void GetAll() {
    PickUpItems(true);
    CancelPrompt();
}

void OpenMap() {
    GetWindowFamily(kMapWindow).setOpen(true);
    MarkSettingsChanged();
}

// The member pointer lets one function serve both pathMovement and namesOn. A value of 0 or 1 is
// stored as it is, while a negative one flips the flag: 0 becomes 1, and anything else becomes 0.
void SetOption(uint8_t GameOptions::*option, int value) {
    uint8_t& flag = GetGameOptions().*option;
    flag = value < 0 ? (flag == 0 ? 1 : 0) : static_cast<uint8_t>(value);
    MarkSettingsChanged();
}
// Must stay negative, since SetOption tells a toggle from a plain value by the sign.
constexpr int kToggle = -1;

// run is a plain function pointer, so the lambdas in the list below cannot capture anything.
struct LocalCommand {
    const char* command;
    bool notWhileGhost;
    void (*run)();
};
constexpr auto kLocalCommands = std::to_array<LocalCommand>({
    {"/debug containers", false, [] { nw_SendDebugRequest(kDebugContainers); }},
    {"/display hotkeys", false, DisplayHotkeys},
    {"/reload healthbar colours", false, [] { SayToPlayer("Healthbar colours reloaded."); }},
    {"/reload name colours", false, [] { SayToPlayer("Name colours reloaded."); }},
    {"/hchest", false, [] { nw_SendGmCommand(GmHouseChest, 0, 0); }},
    {"/hclear", false, [] { nw_SendGmCommand(GmHouseClear, 0, 0); }},
    {"/get", true, GetAll},
    {"/map", false, OpenMap},
    {"/path on", false, [] { SetOption(&GameOptions::pathMovement, 1); }},
    {"/path off", false, [] { SetOption(&GameOptions::pathMovement, 0); }},
    {"/path toggle", false, [] { SetOption(&GameOptions::pathMovement, kToggle); }},
    {"/names on", false, [] { SetOption(&GameOptions::namesOn, 1); }},
    {"/names off", false, [] { SetOption(&GameOptions::namesOn, 0); }},
    {"/names toggle", false, [] { SetOption(&GameOptions::namesOn, kToggle); }},
});
}  // namespace

bool RunExactCommand(std::string_view lowered) {
    const bool ghost = GetPlayerState().isGhost;
    // A ghost's row that is held back does not end the search: the line still goes through the
    // local list and, after a false result, to the prefix commands.
    if (const ExactCommand* row = FindExactCommand(lowered); row != nullptr && !(ghost && row->notWhileGhost)) {
        RunTableRow(*row);
        return true;
    }
    for (const LocalCommand& local : kLocalCommands) {
        if (lowered == local.command && !(ghost && local.notWhileGhost)) {
            local.run();
            return true;
        }
    }
    return false;
}
