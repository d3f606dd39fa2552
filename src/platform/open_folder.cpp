#include "platform/open_folder.h"

#include <spawn.h>
#include <cerrno>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>
#include <thread>

extern char** environ;

pid_t SpawnProgram(const std::string& program, const std::vector<std::string>& arguments) {
    std::vector<std::string> owned;
    owned.reserve(arguments.size() + 1);
    owned.push_back(program);
    owned.insert(owned.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& argument : owned) argv.push_back(argument.data());
    argv.push_back(nullptr);

    // The program gets only the standard streams: the game connection and the
    // open files must not live on in a file manager that outlasts the client.
    posix_spawn_file_actions_t actions;
    if (::posix_spawn_file_actions_init(&actions) != 0) return -1;
    pid_t pid = -1;
    int rc = ::posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    if (rc == 0) rc = ::posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
}

bool OpenFolderWith(const std::string& program, const std::string& folder) {
    if (folder.empty()) return false;
    std::error_code ec;
    // An absolute path never starts with "-", so the opener cannot take it for an option.
    const std::filesystem::path absolute = std::filesystem::absolute(folder, ec);
    if (ec || !std::filesystem::is_directory(absolute, ec)) return false;
    if (::access(absolute.c_str(), R_OK | X_OK) != 0) return false;

    pid_t pid = SpawnProgram(program, {absolute.string()});
    if (pid < 0) return false;
    std::thread([pid] {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

void OpenFolderInExplorer(const std::string& folder) { OpenFolderWith("xdg-open", folder); }
