#include "shell/logs/chat_log.h"

#include <sys/stat.h>
#include <unistd.h>

#include <deque>
#include <iostream>
#include <optional>

#include "net/connection_state.h"
#include "platform/own_files.h"
#include "shell/base/screen_mode.h"
#include "shell/base/file_clocks.h"
#include "shell/logs/safe_file_name.h"
#include "state/game_options.h"
#include "shell/settings/user_folder.h"

namespace {
constexpr int64_t kFlushIntervalNs = 90'000'000'000;
constexpr size_t kFlushLineCount = 100;
constexpr char kEol[] = "\r\n";

std::deque<std::string> g_queue;
size_t g_queuedBytes = 0;                   // the text of the queued lines, line ends not counted
std::optional<int64_t> g_lastFlushNs;       // none: nothing written or discarded yet
std::optional<int64_t> g_lastFailedOpenNs;  // a failed open waits a full interval
uint64_t g_fileCapBytes = kChatLogFileCapBytes;
std::string g_fullFile;                     // the file found full, whose lines are dropped

bool LoggingApplies() { return GetGameOptions().logText != 0 && GetScreenMode() == kScreenGame; }

bool IntervalPassedSince(const std::optional<int64_t>& time, int64_t now) {
    return !time || now - *time >= kFlushIntervalNs;
}

// The batch triggers do not retry an open that failed until a full interval later.
void FlushIfDue(bool queueFull) {
    int64_t now = SteadyNowNs();
    if (g_lastFailedOpenNs && !IntervalPassedSince(g_lastFailedOpenNs, now)) return;
    if (IntervalPassedSince(g_lastFlushNs, now) || queueFull) FlushChatLog();
}

// A line break inside a text from another player would start a line of the
// file that looks like a stamped line of its own; the file copy gets blanks.
std::string OneLine(std::string text) {
    for (char& c : text) {
        if (c == '\r' || c == '\n') c = ' ';
    }
    return text;
}

void PopOldestLine() {
    g_queuedBytes -= g_queue.front().size();
    g_queue.pop_front();
}

void EmptyQueue() {
    g_queue.clear();
    g_queuedBytes = 0;
}

bool QueueFull() { return g_queue.size() >= kFlushLineCount || g_queuedBytes >= kMaxQueuedChatBytes; }

// The full file's last line: its own stamp, then this text.
std::string FullNoticeLine() { return OneLine(StampChatLine(kChatLogFullNotice)) + kEol; }

// Whether the file already ends with the notice, as one full before this
// program started does.
bool EndsWithFullNotice(int fd, uint64_t size) {
    const std::string ending = std::string("]: ") + kChatLogFullNotice + kEol;
    if (size < ending.size()) return false;
    std::string tail(ending.size(), '\0');
    const off_t from = static_cast<off_t>(size - ending.size());
    return ::pread(fd, tail.data(), tail.size(), from) == static_cast<ssize_t>(tail.size()) && tail == ending;
}

// What the open file takes of the queue: whole lines, oldest first, while the
// file and the notice after them stay within the cap; when a line does not
// fit, the notice ends the file instead and `full` is set.
std::string BatchWithin(uint64_t size, bool& full) {
    const std::string notice = FullNoticeLine();
    std::string batch;
    full = false;
    for (const std::string& line : g_queue) {
        const uint64_t after = size + batch.size() + line.size() + 2 + notice.size();
        if (after > g_fileCapBytes) {
            full = true;
            break;
        }
        batch += line;
        batch += kEol;
    }
    if (full) batch += notice;
    return batch;
}

// One line on the first failure after a success; a failed open waits a full
// interval before the next try.
void NoteFailedWrite(const std::string& what) {
    if (!g_lastFailedOpenNs) std::cerr << "Cannot write the chat log " << what << std::endl;
    g_lastFailedOpenNs = SteadyNowNs();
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
    g_queuedBytes += g_queue.back().size();
    FlushIfDue(QueueFull());
    // What stays beyond the bound could not be written: the oldest lines go,
    // though never the line just logged.
    while (g_queue.size() > 1 && (g_queue.size() > kMaxQueuedChatLines || g_queuedBytes > kMaxQueuedChatBytes)) {
        PopOldestLine();
    }
}

void ChatLogFlushTick() {
    if (!LoggingApplies() || g_queue.empty()) return;
    FlushIfDue(false);
}

void FlushChatLog() {
    if (g_queue.empty()) return;
    const std::string path = ChatLogFilePath();
    if (path.empty()) {
        NoteFailedWrite("file: the Logs folder cannot be made");
        return;
    }
    if (path == g_fullFile) {  // the day's file is full: its lines are not kept
        EmptyQueue();
        g_lastFlushNs = SteadyNowNs();
        return;
    }
    std::string why;
    const int fd = OpenOwnFileForAppend(path, why);
    if (fd < 0) {
        NoteFailedWrite(path + ": " + why);
        return;
    }
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0;
    const uint64_t size = ok ? static_cast<uint64_t>(info.st_size) : 0;
    bool full = ok && EndsWithFullNotice(fd, size);
    if (ok && !full) {
        const std::string batch = BatchWithin(size, full);
        ok = WriteWholeText(fd, batch.data(), batch.size());
    }
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        NoteFailedWrite(path + ": the write failed");
        return;  // the lines stay queued; a partial write may repeat some of them
    }
    if (full) g_fullFile = path;
    EmptyQueue();
    g_lastFailedOpenNs.reset();
    g_lastFlushNs = SteadyNowNs();
}

void FlushChatLogNow() { FlushChatLog(); }

void DiscardChatLog() {
    if (GetGameOptions().logText) FlushChatLog();
    EmptyQueue();
    g_lastFlushNs = SteadyNowNs();
    // A failed open of the old session must not hold back the next one's lines.
    g_lastFailedOpenNs.reset();
}

size_t QueuedChatLineCount() { return g_queue.size(); }
size_t QueuedChatLineBytes() { return g_queuedBytes; }

void SetChatLogFileCap(uint64_t bytes) { g_fileCapBytes = bytes; }

void ResetChatLogState() {
    EmptyQueue();
    g_lastFlushNs.reset();
    g_lastFailedOpenNs.reset();
    g_fileCapBytes = kChatLogFileCapBytes;
    g_fullFile.clear();
}
