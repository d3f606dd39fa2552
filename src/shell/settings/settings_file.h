#pragma once
// config.cfg: its defaults, its exact layout as written, and how it is read back.
#include <string>

#include "state/settings_record.h"

// The settings file's name inside the data folder.
inline constexpr char kConfigFileName[] = "config.cfg";

// The defaults, overwritten key by key from the file; a missing, unreadable
// or damaged file gives the defaults, as does a file reached through a link
// that is not the player's or that leads to another user's file. What had to be ignored is named on the
// standard error stream unless the caller reads the file only for a look.
SettingsRecord ReadConfigFile(const std::string& path, bool reportProblems = true);

// The whole file as written, lines ended with CR LF.
std::string ConfigFileText(const SettingsRecord& record);

// Rewrites the file whole through a temporary file in the same folder that is
// renamed over the old one, so a failed save never leaves a truncated file.
// A path that is a symbolic link saves into the file the link points to (at
// the end of a chain of links), and the link stays, when every link and that
// file are the player's own; else the new file replaces the link, the file
// it leads to is untouched, and a line on the standard error stream says so.
// On failure prints "Failed to write config file: " and the path on the
// standard error stream and returns false.
bool WriteConfigFile(const std::string& path, const SettingsRecord& record);
