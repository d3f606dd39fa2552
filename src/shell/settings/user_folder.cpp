#include "shell/settings/user_folder.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "platform/open_folder.h"
#include "platform/own_files.h"
#include "shell/settings/settings_file.h"
#include "state/settings_keys.h"

namespace fs = std::filesystem;

namespace {
std::string g_dataFolder;  // empty = not resolved yet

std::string EnvValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// A folder made here is the player's alone; one that exists keeps its permissions.
bool CreateFolder(const std::string& folder) {
    std::error_code ec;
    fs::path made;
    for (const fs::path& part : fs::path(folder)) {
        made /= part;
        if (fs::exists(fs::symlink_status(made, ec)) || made == made.root_path()) continue;
        if (fs::create_directory(made, ec)) fs::permissions(made, fs::perms::owner_all, ec);
    }
    return fs::is_directory(folder, ec);
}

// The optional folder holds what the client writes and follows: another user
// who may write it, its Logs folder or a folder it lies in could put a link or
// a folder of theirs there in place of the player's. Such a folder is named on
// the standard error stream and not used.
bool OptionalFolderAccepted(const std::string& folder) {
    const auto refused = [](const std::string& named, const std::string& why) {
        std::cerr << "Not using the optional data folder " << named << " (" << why << "); using the default data folder"
                  << std::endl;
        return false;
    };
    if (const std::string why = HoldersRefusal(folder); !why.empty()) return refused(folder, why);
    for (const std::string& checked : {folder, JoinPath(folder, "Logs")}) {
        std::error_code ec;
        if (checked != folder && !fs::exists(fs::symlink_status(checked, ec))) continue;  // made later, privately
        if (const std::string why = FolderRefusal(checked); !why.empty()) return refused(checked, why);
    }
    return true;
}

// Reports absence as false; any other failure to tell leaves `known` false.
bool FileExists(const std::string& path, bool& known) {
    std::error_code ec;
    bool exists = fs::exists(path, ec);
    known = !ec;
    return exists;
}

// Writes config.cfg with the record when the folder has none yet. False when
// the folder cannot be examined.
bool EnsureConfigFile(const std::string& folder, const SettingsRecord& record) {
    const std::string path = JoinPath(folder, kConfigFileName);
    bool known = false;
    bool exists = FileExists(path, known);
    if (!known) {
        std::cerr << "Cannot examine the settings file: " << path << std::endl;
        return false;
    }
    if (!exists) WriteConfigFile(path, record);  // a failed write goes on with the defaults
    return true;
}

std::string ResolveDataFolder() {
    const std::string base = GetLocalAppDataFolder();
    if (base.empty()) {
        std::cerr << "Cannot find the per-user data folder: set LOCALAPPDATA, XDG_DATA_HOME or HOME" << std::endl;
        return {};
    }
    const std::string defaultFolder = JoinPath(base, "Drevin_KV");
    if (!CreateFolder(defaultFolder)) {
        std::cerr << "Cannot create the data folder: " << defaultFolder << std::endl;
        return {};
    }
    if (!EnsureConfigFile(defaultFolder, DefaultSettings())) return {};

    // Only the file in Drevin_KV decides the redirection. Its problems are
    // named when the settings are loaded from it, not twice.
    const SettingsRecord main = ReadConfigFile(JoinPath(defaultFolder, kConfigFileName), false);
    if (!main.useOptionalPath || main.optionalPath.empty()) return defaultFolder;

    if (!CreateFolder(main.optionalPath)) {
        std::cerr << "Cannot create the optional data folder: " << main.optionalPath << std::endl;
        return {};
    }
    if (!OptionalFolderAccepted(main.optionalPath)) return defaultFolder;
    // The optional folder's file starts as a copy of the main one.
    if (!EnsureConfigFile(main.optionalPath, main)) return {};
    return main.optionalPath;
}
}  // namespace

std::string GetLocalAppDataFolder() {
    std::string value = EnvValue("LOCALAPPDATA");
    if (!value.empty()) return value;
    value = EnvValue("XDG_DATA_HOME");
    if (!value.empty() && value[0] == '/') return value;  // relative values are invalid and ignored
    value = EnvValue("HOME");
    if (!value.empty()) return JoinPath(JoinPath(value, ".local"), "share");
    return {};
}

std::string JoinPath(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    if (folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

std::string GetDataFolder() {
    if (g_dataFolder.empty()) g_dataFolder = ResolveDataFolder();
    return g_dataFolder;
}

std::string GetLogsFolder() {
    const std::string data = GetDataFolder();
    if (data.empty()) return {};
    const std::string logs = JoinPath(data, "Logs");
    return CreateFolder(logs) ? logs : std::string();
}

void ForgetDataFolder() { g_dataFolder.clear(); }
