#pragma once
// Starting a desktop program on a folder, without a shell: the folder comes
// from a file the user can edit, so it must never be read as a command.
#include <string>
#include <sys/types.h>
#include <vector>

// Starts the program (searched on PATH) with exactly these arguments; returns
// its process id, or -1 when it could not be started. The caller reaps it.
pid_t SpawnProgram(const std::string& program, const std::vector<std::string>& arguments);

// Starts the program with the folder's absolute path as its one argument and
// reaps it in the background. A missing or unreadable folder starts nothing.
// True when the program was started.
bool OpenFolderWith(const std::string& program, const std::string& folder);

// Shows the folder in the desktop's file manager; a missing or unreadable
// folder opens nothing.
void OpenFolderInExplorer(const std::string& folder);
