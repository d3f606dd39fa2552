// The files a server keeps beside its pin file: the pin, the key and
// certificate, the characters created. Each is read only when it is a
// regular file no larger than its kind ever is, opened without waiting, so
// that a named pipe or a device in its place (a link to /dev/zero) never
// stalls the start; each is written whole into a file aside, made anew, and
// renamed over it, so that a reader never sees half of one and a link
// planted where the file aside goes is never followed.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>

enum class KeptFileRead {
    kRead,
    kAbsent,      // nothing at the path
    kRefused,     // not a regular file, or larger than the limit
    kUnreadable,  // it exists but cannot be opened or read
};

// The whole file into text. kRefused and kUnreadable give the reason in
// why, as a few words ("it is not a regular file").
KeptFileRead ReadKeptFile(const std::string& path, size_t limit, std::string& text, std::string& why);

// Writes the text into path + ".partial", which is made anew with the mode
// (whatever lies there, a link too, is removed first and never followed),
// and renames it over the path. False, with errno saying why, when a step
// fails; nothing is left aside then and the path is as it was.
bool ReplaceKeptFile(const std::string& path, const std::string& text, mode_t mode);
