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
// line that cannot be read is told in one error line and left out, and the
// rest is kept.
std::vector<CreatedCharacter> ReadCharactersFile(const std::string& path);
// Writes them all, readable by its owner only, through a file beside it that
// is renamed over it, so that a reader never sees half of it; the lines of
// the file that cannot be read stay in it after them. False, told in an
// error line, when it cannot be written.
bool WriteCharactersFile(const std::string& path, const std::vector<CreatedCharacter>& characters);
