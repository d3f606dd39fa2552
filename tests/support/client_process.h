// The built client program run as a child process of a test, in the current
// folder, with its per-user files in a folder of the test's own.
#pragma once

#include <filesystem>
#include <string>
#include <sys/types.h>

// What start-up needs to reach its window, under root: the login background,
// a world map of tile 0 and an empty per-user folder, whose path it returns.
std::string WriteClientFolder(const std::filesystem::path& root);

struct ClientServer {
    std::string host = "127.0.0.1";
    int port = 0;     // 0: the built-in port
    std::string pin;  // empty: no server is trusted
};

// Starts the client with HOME and the Windows profile folders at home; its
// error stream goes to errorsPath when one is given. The child dies with the
// test process.
pid_t StartClient(const std::string& client, const std::string& home, const ClientServer& server = {},
                  const std::string& errorsPath = "");
// Waits at most timeoutMs for the child to end and returns its exit status;
// -1 when it did not end, after it was killed.
int WaitForExit(pid_t child, int timeoutMs);
// The class name of the child's window: the client runs under a first
// argument of its own.
std::string ClientWindowClass(pid_t child);
// The child's window once it carries its title; 0 when none came in time.
unsigned long WaitForWindow(pid_t child, int timeoutMs);
