#pragma once
// The per-user data folder that holds config.cfg and the Logs folder, and the
// optional folder the settings may move them to.
#include <string>

// LOCALAPPDATA when set and not empty; else XDG_DATA_HOME when it is an
// absolute path; else $HOME/.local/share. Empty when none can be found.
std::string GetLocalAppDataFolder();

// The data folder, resolved, created and cached on the first call: Drevin_KV
// under the base folder, or OPTIONAL_PATH when the config.cfg in Drevin_KV
// enables it. An optional folder, or its Logs folder, that is not the
// player's own or that group or others may write, or one that lies in a
// folder that is neither the player's nor root's or that others may write
// without its sticky bit, is named on the standard error stream and
// Drevin_KV is used instead. Folders made here are the
// player's alone (0700). Empty when it cannot be resolved (a line naming the
// path has then gone to the standard error stream); start-up ends in that case.
std::string GetDataFolder();

// The data folder's Logs folder, created when missing; empty when it cannot be.
std::string GetLogsFolder();

// Joins a folder and a name with one path separator.
std::string JoinPath(const std::string& folder, const std::string& name);


// Forgets the resolved data folder, so that the next GetDataFolder resolves
// it afresh, as at start-up.
void ForgetDataFolder();
