#include "shell/logs/chat_log.h"

#include <deque>
#include <fstream>
#include <optional>

#include "net/connection_state.h"
#include "shell/base/screen_mode.h"
#include "shell/base/file_clocks.h"
#include "shell/logs/safe_file_name.h"
#include "state/game_options.h"
#include "shell/settings/user_folder.h"

namespace {
constexpr int64_t kFlushIntervalNs = 90'000'000'000;
constexpr size_t kFlushLineCount = 100;

std::deque<std::string> g_queue;
std::optional<int64_t> g_lastFlushNs;       // none: nothing written or discarded yet
std::optional<int64_t> g_lastFailedOpenNs;  // a failed open waits a full interval

bool LoggingApplies() { return GetGameOptions().logText != 0 && GetScreenMode() == kScreenGame; }

bool IntervalPassedSince(const std::optional<int64_t>& time, int64_t now) {
    return !time || now - *time >= kFlushIntervalNs;
}

// The batch triggers do not retry an open that failed until a full interval later.
void FlushIfDue(bool lineCountReached) {
    int64_t now = SteadyNowNs();
    if (g_lastFailedOpenNs && !IntervalPassedSince(g_lastFailedOpenNs, now)) return;
    if (IntervalPassedSince(g_lastFlushNs, now) || lineCountReached) FlushChatLog();
}

// A line break inside a text from another player would start a line of the
// file that looks like a stamped line of its own; the file copy gets blanks.
std::string OneLine(std::string text) {
    for (char& c : text) {
        if (c == '\r' || c == '\n') c = ' ';
    }
    return text;
}
}  // namespace

std::string StampChatLine(const std::string& text) {
    if (text.empty()) return {};
    return "[" + FormatLocalTimeNow("%Y-%m-%d %H:%M:%S") + "]: " + text;
}

std::string TodayDateText() { return FormatLocalTimeNow("%Y-%m-%d"); }

std::string ChatLogFilePath() {
    const std::string logs = GetLogsFolder();
    if (logs.empty()) return {};
    std::string name = "Log " + TodayDateText();
    const std::string& account = nw_GetSavedCredentials().accountName;
    if (GetGameOptions().logTextSplitPerCharacter && !account.empty()) name += " - " + SafeFileName(account, true);
    return JoinPath(logs, name + ".txt");
}

void LogChatLine(const std::string& text) {
    if (!LoggingApplies()) return;
    g_queue.push_back(OneLine(StampChatLine(text)));
    while (g_queue.size() > kMaxQueuedChatLines) g_queue.pop_front();
    FlushIfDue(g_queue.size() >= kFlushLineCount);
}

void ChatLogFlushTick() {
    if (!LoggingApplies() || g_queue.empty()) return;
    FlushIfDue(false);
}

void FlushChatLog() {
    if (g_queue.empty()) return;
    const std::string path = ChatLogFilePath();
    std::ofstream out;
    if (!path.empty()) out.open(path, std::ios::binary | std::ios::app);
    if (!out) {
        g_lastFailedOpenNs = SteadyNowNs();
        return;
    }
    std::string batch;
    for (const std::string& line : g_queue) batch += line + "\r\n";
    out << batch;
    out.close();
    if (!out) {
        g_lastFailedOpenNs = SteadyNowNs();
        return;  // the lines stay queued; a partial write may repeat some of them
    }
    g_queue.clear();
    g_lastFailedOpenNs.reset();
    g_lastFlushNs = SteadyNowNs();
}

void FlushChatLogNow() { FlushChatLog(); }

void DiscardChatLog() {
    if (GetGameOptions().logText) FlushChatLog();
    g_queue.clear();
    g_lastFlushNs = SteadyNowNs();
    // A failed open of the old session must not hold back the next one's lines.
    g_lastFailedOpenNs.reset();
}

size_t QueuedChatLineCount() { return g_queue.size(); }

void ResetChatLogState() {
    g_queue.clear();
    g_lastFlushNs.reset();
    g_lastFailedOpenNs.reset();
}
