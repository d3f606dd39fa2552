#pragma once
// The daily chat-log files: lines that reach the text log during play are
// stamped, queued and appended to "Log <date>[ - <name>].txt" in the Logs
// folder in batches (the first line at once, then at the latest 90 s after the
// last write, and at once when 100 are waiting).
#include <cstddef>
#include <string>

// Queues one stamped line when text logging is on and the game screen shows;
// line breaks inside the text become blanks in the file.
void LogChatLine(const std::string& text);

// Once per frame: writes the queue when 90 s have passed since the last write.
void ChatLogFlushTick();

// Writes the queued lines now; they stay queued when the file cannot be opened.
void FlushChatLog();
// The same; the name the logout and the shutdown list use.
void FlushChatLogNow();

// The session reset's step: writes the queued lines first when text logging
// is on (a reset must not lose what the player asked to log), then empties
// the queue, starts the 90 s wait afresh and forgets a failed open.
void DiscardChatLog();

// "[%Y-%m-%d %H:%M:%S]: " and the text; an empty text stays empty.
std::string StampChatLine(const std::string& text);
// The local date as "%Y-%m-%d".
std::string TodayDateText();
// Today's chat-log file; empty when the Logs folder cannot be made.
std::string ChatLogFilePath();

// While the file cannot be opened the queue keeps at most this many lines,
// dropping the oldest.
inline constexpr size_t kMaxQueuedChatLines = 10000;
size_t QueuedChatLineCount();

// Back to the state at program start: an empty queue, nothing written yet
// and no failed open waiting.
void ResetChatLogState();
