#pragma once
// The built client program run as a real process for a test: started in the
// current folder with its per-user files in a folder of the test's own,
// pointed at a server (or at none), watched until it ends. The child never
// outlives a test that died.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/types.h>

struct ClientLaunch {
    std::string home;          // the per-user folders
    std::string errorsPath;    // where its error stream goes; empty: the test's own
    uint16_t serverPort = 0;   // 0: the default port
    std::string serverPin;     // the pin of the server's key; empty: no server trusted
    // The name the program runs under, which the window library gives its
    // window's class: tests that run at the same time tell their clients'
    // windows apart by it.
    std::string programName = "drevin-client";
};

// A whole world map of tile 0 in the current folder, so that start-up goes on
// to the window.
void WriteEmptyWorldMap();
// Below root (the current folder): the login background and the icon, the
// empty world map and a home folder for the per-user files, whose path it
// returns.
std::string PrepareClientFolder(const std::filesystem::path& root);
// The client's settings file in that home folder (config.cfg of its data
// folder), opened for the test to write its lines into.
std::ofstream ClientConfigFile(const std::string& home);
pid_t StartClient(const std::string& client, const ClientLaunch& launch);
// The exit status once the child has ended within the time, 128 when it was
// ended by a signal; -1 when it did not end (it is then killed).
int WaitForExit(pid_t child, int timeoutMs);
// The window of the program of that name once it is mapped and carries its
// title; 0 when none came within the time.
unsigned long WaitForClientWindow(const std::string& programName, int timeoutMs);
