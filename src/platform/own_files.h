#pragma once
// The player's own files and folders: whose a path is, whether a folder may
// hold the player's data, and the append-only opening of the log files. The
// player is the user the program runs as.
#include <string>

// True when the path itself (a link as the link, not what it points to) is
// owned by the player; false when it is not or cannot be examined.
bool OwnedByPlayer(const std::string& path);

// Empty when the folder (through a link of the player's own) is a folder of
// the player's own that neither group nor others may write; else why it may
// not hold the player's data, as a few words ("others may write it").
std::string FolderRefusal(const std::string& folder);

// Empty when every folder the folder lies in, up to the root, along the path
// as written and along the place it leads to, is the player's or root's and
// may be written by nobody else unless it is sticky (as /tmp is); else why
// not, naming the folder. Another user who may write one of them could move
// the folder aside and put one of theirs in its place at any time.
std::string HoldersRefusal(const std::string& folder);

// Opens the file for appending (and for reading back what it holds): a link at the path is never followed, a
// named pipe or device is not opened (and not waited for), nor another user's
// file, the file does not
// live on in a started program, and a new file is readable and writable by
// the player only (0600). The descriptor, or -1 with the reason in `why`.
int OpenOwnFileForAppend(const std::string& path, std::string& why);

// Writes the whole text, again after an interrupted or partial write. False
// when the system refuses part of it.
bool WriteWholeText(int fd, const char* data, size_t size);
