/*
 * Turns config.cfg into a SettingsRecord and back. Reading starts from the defaults, checks the
 * path's links, parses the file into a map of texts and converts one key at a time, so a bad value
 * costs only its own setting. Writing builds the entire text in memory and then swaps it in
 * through a temporary file. Both directions use WalkLinks, but a refused link means defaults when
 * reading and a replaced link when writing. The key names in ReadConfigFile and ConfigFileText
 * must stay the same, or a saved value is not found at the next start.
 */
#include "shell/settings/settings_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <locale>
#include <sstream>
#include <vector>

#include "platform/own_files.h"
#include "state/settings_keys.h"
#include "shell/settings/settings_values.h"
#include "shell/settings/web_addresses.h"
#include "world/fonts.h"

namespace {
// Reading does not depend on this: TrimWhitespace drops the carriage return, so a file edited to
// bare line feeds loads as well.
constexpr const char* kEol = "\r\n";  // the file keeps the Windows line ends

// Written word for word above the option values; the leading # makes the parser skip them.
const char* const kOptionComments[] = {
    "# OPTION_SOUND_LEVEL: 0 (off) to 8 (high)",
    "# OPTION_MUSIC_LEVEL: 0 (off) to 8 (high)",
    "# OPTION_MUSIC_IN_BACKGROUND: 0 or 1 - Keep audio playing while unfocused",
    "# OPTION_PATH_MOVEMENT: 0 or 1 - Enable click-to-walk pathfinding (off = directional arrows)",
    "# OPTION_LOG_TEXT: 0 or 1 - Log chat text to a file",
    "# OPTION_LOG_TEXT_SPLIT_PER_CHARACTER: 0 or 1 - Create a separate log file per character",
    "# OPTION_KEYPAD_CONTROL: 0 or 1 - Use numpad for movement",
    "# OPTION_CLEAR_TEXT: 0 or 1 - Clear text input after sending",
    "# OPTION_BACKGROUND_NOTIFICATIONS: 0 or 1 - Show notifications when window is not focused",
    "# OPTION_COLOR_OWN_NAME: 0 or 1 - Highlight your own name in chat",
    "# OPTION_NAMES_ON: 0 or 1 - Show creature/player names under characters",
    "# OPTION_ON_SCREEN_FEEDBACK: 0 or 1 - Show on-screen action feedback",
    "# OPTION_HOTKEYS: 0 or 1 - Enable keyboard hotkeys",
    "# OPTION_SNAP_ENABLED: 0 or 1 - Enable window snapping",
    "# OPTION_SNAP_H: 0 or 1 - Snap horizontally",
    "# OPTION_SNAP_V: 0 or 1 - Snap vertically",
    "# OPTION_SNAP_CORNERS: 0 or 1 - Snap to corners",
    "# OPTION_UI_SCALE: 0.5-2.0, step 0.1 - Global UI zoom factor",
};

// Reader and writer both build the name here: the window key INVENTORY_WINDOW gives
// INVENTORY_WINDOW_POSITION.
std::string PositionKey(int window) { return std::string(kSettingsWindowKeys[window]) + "_POSITION"; }

// Refused is a matter of ownership, broken of a chain that has no reachable end. The target is
// filled in only for kFollowed.
enum class LinkWalk { kFollowed, kRefused, kBroken };

// The end of the path's links, so that a save keeps the links links. Links
// are followed only when each of them and the file they end at (when it
// exists) are the player's: another user could turn a link of theirs to any
// of the player's files, or lead the player's link to a file of theirs.
// Broken for links that lead in a circle or too deep.
LinkWalk WalkLinks(const std::string& path, std::string& target) {
    // A circle is not recognised as such, it just uses up this limit: 40 links are followed, and a
    // 41st makes the chain broken.
    constexpr int kMaxLinks = 40;
    std::filesystem::path file = path;
    for (int links = 0;; ++links) {
        std::error_code ec;
        const bool isLink = std::filesystem::is_symlink(file, ec);
        // Looks at the entry itself without following it. A link that ends at a missing file is
        // accepted, so that a save can create that file.
        const bool exists = isLink || std::filesystem::exists(std::filesystem::symlink_status(file, ec));
        // A plain file at the given path is not asked for its owner, because no link led there;
        // the check covers each link and an existing file reached through one.
        if ((isLink || (file != path && exists)) && !OwnedByPlayer(file.string())) return LinkWalk::kRefused;
        if (!isLink) {
            target = file.string();
            return LinkWalk::kFollowed;
        }
        if (links == kMaxLinks) return LinkWalk::kBroken;
        const std::filesystem::path next = std::filesystem::read_symlink(file, ec);
        if (ec) return LinkWalk::kBroken;
        // A relative link counts from the folder the link lies in, not from the working directory:
        // /a/config.cfg linked to b/c.cfg leads to /a/b/c.cfg.
        file = next.is_absolute() ? next : file.parent_path() / next;
    }
}

constexpr const char* kLinkRefusal = "its link, or the file the link leads to, is not the player's own";

// The file a save replaces: the end of the path's links or, when they are
// refused, the path itself, whose link the new file then replaces (named on
// the standard error stream). False for links that lead in a circle or too deep.
bool SaveTarget(const std::string& path, std::string& target) {
    switch (WalkLinks(path, target)) {
        case LinkWalk::kFollowed: return true;
        case LinkWalk::kBroken: return false;
        case LinkWalk::kRefused: break;
    }
    std::cerr << "Settings file " << path << ": " << kLinkRefusal << "; saving over the link" << std::endl;
    // WalkLinks leaves the target unset on a refusal. Renaming onto a link replaces the link
    // itself, so the file behind it is not touched.
    target = path;
    return true;
}

// Writes the text to a new temporary file beside the target, flushes it to
// disk and renames it over the target, so that a failed write never leaves a
// half-written file.
bool ReplaceFileContents(const std::string& linkOrFile, const std::string& text) {
    std::string path;
    if (!SaveTarget(linkOrFile, path)) return false;
    // The temporary file lies beside the resolved target, not beside the link, because rename
    // cannot cross file systems.
    std::string pattern = path + ".tmp-XXXXXX";
    // mkostemp writes the chosen name over the six X characters, so it needs a writable buffer
    // with a closing zero.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return false;
    const std::string temporary(name.data());
    // The new file keeps the permissions the player gave the old one.
    struct stat old {};
    // lstat does not follow a link: when a refused link is being replaced, the new file gets 0644
    // and not the mode of the file behind the link. The same holds when there is no old file.
    const mode_t mode = (::lstat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ? (old.st_mode & 07777) : 0644;
    // mkostemp creates the file for its owner only, hence the fchmod. The fsync comes before the
    // rename so that the final name does not point at contents that have yet to reach the disk.
    bool ok = ::fchmod(fd, mode) == 0 && WriteWholeText(fd, text.data(), text.size()) && ::fsync(fd) == 0;
    // The close stands first so that it also runs after a failed write; an error it reports counts
    // as a failed save.
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = std::rename(temporary.c_str(), path.c_str()) == 0;
    // On any failure only the temporary file is removed; the old settings file is still in place.
    if (!ok) ::unlink(temporary.c_str());
    return ok;
}

// A damaged file could hold thousands of bad lines: the first few are enough.
void ReportProblems(const std::string& path, const ConfigProblems& problems) {
    // With 12 problems, five are printed and the last line says 7 more. Note stops collecting at
    // 1000, so that line never says more than 995.
    constexpr size_t kShown = 5;
    for (size_t i = 0; i < problems.size() && i < kShown; ++i) {
        std::cerr << "Settings file " << path << ": " << problems[i] << std::endl;
    }
    if (problems.size() > kShown) {
        std::cerr << "Settings file " << path << ": " << (problems.size() - kShown) << " more problems ignored"
                  << std::endl;
    }
}
}  // namespace

SettingsRecord ReadConfigFile(const std::string& path, bool reportProblems) {
    SettingsRecord record = DefaultSettings();
    ConfigProblems problems;
    ConfigProblems* const note = &problems;
    std::string target;
    // Only a refusal keeps the file from being opened. A circle of links is left to
    // ReadKeyValueFile, whose open fails and gives an empty map, which again means defaults.
    const bool refused = WalkLinks(path, target) == LinkWalk::kRefused;
    if (refused) problems.push_back(std::string("ignoring the file: ") + kLinkRefusal);
    const ConfigMap map = refused ? ConfigMap() : ReadKeyValueFile(path, note);

    // Without the key the version stays the one DefaultSettings gave; the same goes for the
    // optional path below.
    if (auto it = map.find("DREVIN_VERSION"); it != map.end()) record.version = it->second;
    record.useOptionalPath = GetBool(map, "USE_OPTIONAL_PATH", false) ? 1 : 0;
    if (auto it = map.find("OPTIONAL_PATH"); it != map.end()) record.optionalPath = it->second;

    for (int w = 0; w < kSettingsWindowFlagCount; ++w) {
        // The default counts only when the key is absent. A key with any text GetBool does not
        // know, CLOSED included, reads as closed.
        record.windowOpen[w] = GetBool(map, kSettingsWindowKeys[w], kDefaultWindowOpen[w] != 0) ? 1 : 0;
    }
    for (int w = 0; w < kSettingsWindowPositionCount; ++w) {
        record.windowPosition[w] =
            GetPosition(map, PositionKey(w), kDefaultWindowPosition.x, kDefaultWindowPosition.y, note);
    }

    // 0 to 8 are the useful levels; larger ones are kept as the file says.
    record.soundLevel = static_cast<uint8_t>(std::clamp<int32_t>(GetInt(map, "OPTION_SOUND_LEVEL", kDefaultSoundLevel, note), 0, 255));
    // The clamp must come before the cast, which alone would turn 256 into 0 and -1 into 255.
    record.musicLevel = static_cast<uint8_t>(std::clamp<int32_t>(GetInt(map, "OPTION_MUSIC_LEVEL", kDefaultMusicLevel, note), 0, 255));
    for (int o = 0; o < kSettingsOptionCount; ++o) {
        record.options[o] = GetBool(map, kSettingsOptionKeys[o], kDefaultOptions[o] != 0) ? 1 : 0;
    }
    record.uiScale = GetFloat(map, "OPTION_UI_SCALE", kDefaultUiScale, kMinUiScale, kMaxUiScale, note);

    for (int h = 0; h < kSettingsHotkeyCount; ++h) {
        record.hotkeys[h] = GetHotkey(map, kSettingsHotkeyKeys[h], kDefaultHotkeys[h], note);
    }
    for (int f = 0; f < kSettingsFontCount; ++f) {
        uint8_t choice = GetByte(map, kSettingsFontKeys[f], kDefaultFonts[f], note);
        // Font numbers start at 1, so 0 means no valid choice. A negative number arrives from
        // GetByte as 0 and ends at the default too.
        record.fonts[f] = (choice == 0 || choice > kMaxFontChoice) ? kDefaultFonts[f] : choice;
    }
    for (int s = 0; s < kSettingsFontSizeStepCount; ++s) {
        uint8_t step = GetByte(map, kSettingsFontSizeKeys[s], kDefaultFontSizeStep, note);
        // Here 0 is a valid step, so a negative number, which GetByte turns into 0, is kept as
        // step 0; only a step above the limit falls back to the default.
        record.fontSizeSteps[s] = step > kMaxFontSizeStep ? kDefaultFontSizeStep : step;
    }
    if (reportProblems) ReportProblems(path, problems);
    return record;
}

std::string ConfigFileText(const SettingsRecord& record) {
    std::ostringstream out;
    // Keeps the decimal point of the UI scale a point, and numbers free of grouping marks,
    // whatever the global locale is.
    out.imbue(std::locale::classic());
    auto line = [&out](const std::string& text) { out << text << kEol; };
    auto flag = [](uint8_t value) { return std::string(value ? "1" : "0"); };
    auto position = [&record](int w) {
        return PositionKey(w) + "=" + std::to_string(record.windowPosition[w].x) + "," +
               std::to_string(record.windowPosition[w].y);
    };

    line("# Welcome to the Drevin Configuration File!");
    line(std::string("# For more information on the game: ") + kGameWebSiteAddress);
    line(std::string("# For how to configure this: ") + kConfigurationHelpAddress);
    line("DREVIN_VERSION=" + record.version);
    line("");
    line("# Optional Path - Set the value to '1' and fill in the directory where you want Drevin logs, config, and such, to be stored");
    line("# For example:");
    line("## USE_OPTIONAL_PATH=1");
    line("## OPTIONAL_PATH=C:\\\\Directory 1\\Directory 2\\Directory 3");
    line("USE_OPTIONAL_PATH=" + flag(record.useOptionalPath));
    line("OPTIONAL_PATH=" + record.optionalPath);
    line("");
    line("# Window Positions");
    line("# In here, you can manage which window is open by default, and where it is located");
    line("# For example:");
    line("## INVENTORY_WINDOW=OPEN/CLOSED");
    line("## INVENTORY_WINDOW_POSITION=100,100");
    // The key table lists the windows with an open flag first; those from kSettingsWindowFlagCount
    // on have a position only and are written by the loop after this one.
    for (int w = 0; w < kSettingsWindowFlagCount; ++w) {
        line(std::string(kSettingsWindowKeys[w]) + "=" + (record.windowOpen[w] ? "OPEN" : "CLOSED"));
        line(position(w));
    }
    for (int w = kSettingsWindowFlagCount; w < kSettingsWindowPositionCount; ++w) line(position(w));
    line("");
    line("# Options");
    line("# Here you can manage the options from the Menu Bar");
    for (const char* comment : kOptionComments) line(comment);
    line("OPTION_SOUND_LEVEL=" + std::to_string(record.soundLevel));
    line("OPTION_MUSIC_LEVEL=" + std::to_string(record.musicLevel));
    for (int o = 0; o < kSettingsOptionCount; ++o) line(std::string(kSettingsOptionKeys[o]) + "=" + flag(record.options[o]));
    // Streamed because std::to_string would write a scale of 1.1 as 1.100000.
    out << "OPTION_UI_SCALE=" << record.uiScale << kEol;
    line("");
    line("# Default Hotkeys");
    line("# Here you can manage your default hotkeys");
    line("# Format: MODIFIER+KEY where MODIFIER is CTRL or CMD");
    line("# Window toggle hotkeys:");
    for (int h = 0; h < kSettingsHotkeyCount; ++h) {
        // The heading depends on the hotkey table holding all window toggles before the first
        // action.
        if (h == kWindowToggleHotkeyCount) line("# Action hotkeys:");
        line(std::string(kSettingsHotkeyKeys[h]) + "=" + HotkeyToText(record.hotkeys[h]));
    }
    line("");
    line("# Fonts");
    line("# Select which font to use for each interface area");
    line("# Font values:");
    // Counts from 1 to match the numbers ReadConfigFile accepts.
    for (int font = 1; font <= kFontCount; ++font)
        line("#   " + std::to_string(font) + " = " + FontDisplayName(font));
    line("# Font size choices: 0=base-2, 1=base-1, 2=base, 3=base+1, 4=base+2");
    line("# UI_FONT_SIZE supports smaller/base only at runtime (0..2)");
    for (int f = 0; f < kSettingsFontCount; ++f) line(std::string(kSettingsFontKeys[f]) + "=" + std::to_string(record.fonts[f]));
    for (int s = 0; s < kSettingsFontSizeStepCount; ++s) {
        line(std::string(kSettingsFontSizeKeys[s]) + "=" + std::to_string(record.fontSizeSteps[s]));
    }
    return out.str();
}

bool WriteConfigFile(const std::string& path, const SettingsRecord& record) {
    if (ReplaceFileContents(path, ConfigFileText(record))) return true;
    // SaveSettings keeps its stored record when this returns false, so the same changes still
    // count as unsaved at the next save.
    std::cerr << "Failed to write config file: " << path << std::endl;
    return false;
}
