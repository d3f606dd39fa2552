#pragma once
// The daily chat-log files: lines that reach the text log during play are
// stamped, queued and appended to "Log <date>[ - <name>].txt" in the Logs
// folder in batches (the first line at once, then at the latest 90 s after the
// last write, and at once when 100 are waiting). A day's file stops at a
// size with one line saying so; the next day's file starts afresh. Files are
// appended to without following a link and are created readable by the
// player only.
#include <cstddef>
#include <cstdint>
#include <string>

// Queues one stamped line when text logging is on and the game screen shows;
// line breaks inside the text become blanks in the file.
void LogChatLine(const std::string& text);

// Once per frame: writes the queue when 90 s have passed since the last write.
void ChatLogFlushTick();

// Writes the queued lines now; they stay queued when the file cannot be
// opened or written, with a line on the standard error stream at the first
// such failure. Lines that would take the file beyond its cap are not
// written: the notice ends the file instead, and the lines of that file are
// dropped for the rest of the day without opening it again (a file that ends
// with the notice, from an earlier run, counts as full too).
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

// The queue is written at once when it holds 100 lines or this much text, so
// that it stays within both while the file can be written. While it cannot,
// the queue keeps at most this many lines and this much text (line ends not
// counted), dropping the oldest lines, though never the line just logged.
inline constexpr size_t kMaxQueuedChatLines = 10000;
inline constexpr size_t kMaxQueuedChatBytes = 1024 * 1024;
size_t QueuedChatLineCount();
size_t QueuedChatLineBytes();

// A day's file, its last line included, holds at most this many bytes; the
// last line says that the file is full.
inline constexpr uint64_t kChatLogFileCapBytes = 64ull * 1024 * 1024;
inline constexpr char kChatLogFullNotice[] =
    "This chat log file is full: the chat of the rest of the day is not logged.";
// Lowers or raises the cap (a test writes kilobytes); the reset puts it back.
void SetChatLogFileCap(uint64_t bytes);

// Back to the state at program start: an empty queue, nothing written yet,
// no failed open waiting, no file found full and the cap of 64 MiB.
void ResetChatLogState();
