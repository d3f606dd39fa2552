// The characters made on the creation form, kept in a file beside the pin
// file as the key is (run/local-server.characters beside
// run/local-server.pin), so that a restart of the server keeps who each of
// them is: the name, the class and the skill levels chosen on the form, from
// which its level and statistics follow. One character a line:
//   <class> <skill levels by skill id, joined by commas> <name>
// Deleting the file forgets them.
#pragma once

#include <string>
#include <vector>

#include "dev_world.h"

std::string CharactersFileBeside(const std::string& pinFile);
// The characters of the file, in its order; none when there is no file. A
// line ends at LF or CR LF. A line that cannot be read (nor written back as
// it is) is told in one error line and left out, and the rest is kept. A
// file that is no regular file (a named pipe, a link to a device), is larger
// than any this server writes, or cannot be read is told in one error line
// and read as none, without waiting on it.
std::vector<CreatedCharacter> ReadCharactersFile(const std::string& path);
// Writes them all, readable by its owner only, through a file beside it that
// is made anew and renamed over it (kept_file.h), so that a reader never sees
// half of it; the lines of the file that cannot be read stay in it after
// them. A file that ReadCharactersFile would not read is left as it is, and a
// character whose name the file cannot hold is left out of it: each is told
// in an error line, and the characters stay known until the server stops.
// False, told in an error line, when the file is not written.
bool WriteCharactersFile(const std::string& path, const std::vector<CreatedCharacter>& characters);
