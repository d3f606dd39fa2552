/*
 * Builds the whole listing in memory and appends it to the day's file in one go, so a second
 * report on the same day follows the first. The file is opened before the text is built, and a
 * failure to get the folder or the file ends the work early. The account name goes through
 * SafeFileName for the path but stands unchanged in the heading.
 */
#include "shell/logs/hotkey_report.h"

#include <unistd.h>

#include <iostream>

#include "data/item_names.h"
#include "net/connection_state.h"
#include "platform/key_codes.h"
#include "platform/own_files.h"
#include "shell/base/file_clocks.h"
#include "shell/logs/chat_log.h"
#include "shell/logs/safe_file_name.h"
#include "shell/settings/user_folder.h"
#include "state/hotkey_binding_list.h"

namespace {
constexpr const char* kRule = "# - - - - - - - - - - - - - - - - - - - - - #";

// A nonzero item id decides both the label and what follows the arrow; the command text is used
// only when the id is 0.
std::string ReportLine(const HotkeyBinding& binding) {
    std::string line = binding.itemId ? "(ABILITY) /bind " : "(TEXT) /bind ";
    if (binding.control) line += "CTRL ";
    if (binding.shift) line += "SHIFT ";
    if (binding.alt) line += "OPTION ";
    line += HotkeyReportKeyName(binding.keyCode);
    if (binding.itemId) {
        line += " -> Action: " + ItemName(binding.itemId, 0);
    } else {
        line += " -> " + binding.command;
    }
    return line;
}
}  // namespace

std::string HotkeyReportKeyName(int32_t keyCode) {
    if (keyCode >= kKeyNum0 && keyCode <= kKeyNum0 + 9) return std::to_string(keyCode - kKeyNum0);
    // F1 is code 85, so code 96 gives 96 - 85 + 1 = 12, "F12"; the digits above need no such 1, as
    // they start at 0.
    if (keyCode >= kKeyF1 && keyCode <= kKeyF15) return "F" + std::to_string(keyCode - kKeyF1 + 1);
    return "UNKNOWN(" + std::to_string(keyCode) + ")";
}

bool WriteHotkeysReport() {
    const std::string logs = GetLogsFolder();
    if (logs.empty()) return false;
    const std::string& account = nw_GetSavedCredentials().accountName;
    const std::string path = JoinPath(logs, "Hotkeys " + TodayDateText() + " - " + SafeFileName(account, true) + ".txt");
    std::string why;
    const int fd = OpenOwnFileForAppend(path, why);
    if (fd < 0) {
        std::cerr << "Cannot write the hotkey report " << path << ": " << why << std::endl;
        return false;
    }

    std::string text;
    auto line = [&text](const std::string& content) { text += content + "\r\n"; };
    line(kRule);
    line("# Hotkeys for player: " + account);
    line("# Generated on: " + FormatLocalTimeNow("%Y-%m-%d %H:%M:%S"));
    line(kRule);
    line("");
    for (const HotkeyBinding& binding : GetHotkeyBindings()) line(ReportLine(binding));
    bool ok = WriteWholeText(fd, text.data(), text.size());
    // The close comes first in the expression so that it runs even after a failed write; a failed
    // close also makes the report fail.
    ok = (::close(fd) == 0) && ok;
    if (!ok) std::cerr << "Cannot write the hotkey report " << path << ": the write failed" << std::endl;
    return ok;
}
