/*
 * Carries out a staff command whose table row has already been matched. The row's prefix finds the
 * command's code and field kinds, the row's rule turns the argument into one or two numbers, and
 * the request goes out only when they all parse and fit. A row's target mode is set after the
 * request.
 */
#include "actions/commands/staff_commands.h"

#include <cstdint>

#include "actions/chat_line.h"
#include "actions/chat_parsers.h"
#include "actions/commands/prefix_command_table.h"
#include "data/gm_commands.h"
#include "net/requests_staff.h"
#include "shell/base/feedback.h"
#include "state/pending_prompt.h"

namespace {
constexpr int32_t kLargestField = 0xFFFF;

// The numbers typed, in order; count 0 when the argument is refused.
struct TypedNumbers {
    int count = 0;
    int32_t values[2] = {0, 0};
};

TypedNumbers ReadNumbers(const StaffRule& rule, std::string_view argument) {
    switch (rule.argument) {
        case StaffArgument::kNumberAndOptional: {
            const ParsedPair pair = ParseIntWithOptional(argument, rule.defaultSecond);
            return pair.ok ? TypedNumbers{2, {pair.first, pair.second}} : TypedNumbers{};
        }
        case StaffArgument::kTwoNumbers: {
            const ParsedPair pair = ParseTwoInts(argument);
            return pair.ok ? TypedNumbers{2, {pair.first, pair.second}} : TypedNumbers{};
        }
        // A blank argument is refused here, before the shared parse below would take it as 0.
        case StaffArgument::kRequiredNumber:
            if (SkipLeadingSpaces(argument).empty()) return TypedNumbers{};
            [[fallthrough]];
        case StaffArgument::kNumberOrDefault: {
            const ParsedValue value = ParseIntOrDefault(argument, 0);
            return value.ok ? TypedNumbers{1, {value.value, 0}} : TypedNumbers{};
        }
        case StaffArgument::kNone:
            break;
    }
    return TypedNumbers{};
}

// Both ends fit: 0 and 65535 pass, -1 and 65536 do not.
bool FitsField(int32_t value) { return value >= 0 && value <= kLargestField; }

void ShowSyntax(const StaffRule& rule) {
    // A row without a text of its own falls back to the creature syntax.
    if (rule.syntax == nullptr) {
        ShowCreatureSyntax();
        return;
    }
    ShowFeedback(rule.syntax, false, true);
}
}  // namespace

void RunStaffCommand(const PrefixCommand& row, std::string_view argument) {
    const GmCommandRow* command = FindGmCommand(row.prefix);
    if (command == nullptr) return;
    const TypedNumbers typed = ReadNumbers(row.staff, argument);
    // Starting from the count makes a refused argument fail too; the loop alone would check
    // nothing and leave it fitting.
    bool fits = typed.count > 0;
    for (int i = 0; i < typed.count; ++i) fits = fits && FitsField(typed.values[i]);
    if (!fits) {
        ShowSyntax(row.staff);
        return;
    }
    // The numbers fill the request's two fields in order, skipping a field
    // that always carries 0 ("/banish" puts its value in the second).
    int32_t fields[2] = {0, 0};
    const GmArgument kinds[2] = {command->first, command->second};
    int next = 0;
    for (int i = 0; i < 2; ++i) {
        // With a first kind of Zero and 5 typed, the fields become 0 and 5. With two open fields
        // and one number, the second stays 0.
        if (kinds[i] != GmArgument::Zero && next < typed.count) fields[i] = typed.values[next++];
    }
    nw_SendGmCommand(command->code, fields[0], fields[1]);
    if (row.staff.thenTargetMode != 0) SetTargetMode(row.staff.thenTargetMode);
}
