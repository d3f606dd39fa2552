#include "characters_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <sstream>
#include <string_view>
#include <utility>
#include <vector>

#include "data/skills.h"
#include "loopback/kept_file.h"

namespace {
constexpr const char* kTool = "drevin-local-server: ";

// A whole number of 0 to 255 and nothing else.
std::optional<uint8_t> ByteOf(const std::string& text) {
    if (text.empty() || text.size() > 3) return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value > 255) return std::nullopt;
    return uint8_t(value);
}

// A name the file can hold on its line.
bool FitsOnALine(const std::string& name) {
    return !name.empty() && name.find_first_of("\r\n") == std::string::npos;
}

std::optional<CreatedCharacter> ParseLine(const std::string& line) {
    const size_t classEnd = line.find(' ');
    const size_t levelsEnd = classEnd == std::string::npos ? std::string::npos : line.find(' ', classEnd + 1);
    if (levelsEnd == std::string::npos || levelsEnd + 1 >= line.size()) return std::nullopt;
    CreatedCharacter created;
    const auto classId = ByteOf(line.substr(0, classEnd));
    if (!classId) return std::nullopt;
    created.classId = *classId;
    std::istringstream levels(line.substr(classEnd + 1, levelsEnd - classEnd - 1));
    for (std::string level; std::getline(levels, level, ',');) {
        const auto value = ByteOf(level);
        if (!value || created.skillLevels.size() >= size_t(kSkillIdCount)) return std::nullopt;
        created.skillLevels.push_back(*value);
    }
    created.name = line.substr(levelsEnd + 1);
    if (!FitsOnALine(created.name)) return std::nullopt;  // it could not be written back as it is
    return created;
}
}  // namespace

std::string CharactersFileBeside(const std::string& pinFile) {
    std::filesystem::path path(pinFile);
    path.replace_extension(".characters");
    return path.string();
}

namespace {
// A line is a hundred bytes or so: this holds thousands of characters, and
// anything larger is not the file this server wrote.
constexpr size_t kCharactersFileLimit = 1 << 20;

struct FileLines {
    KeptFileRead fate = KeptFileRead::kAbsent;
    std::string why;  // of a file refused or unreadable
    std::vector<CreatedCharacter> characters;
    std::vector<std::pair<int, std::string>> unreadable;  // {line number, line as it was}
};

// A line ends at LF; a CR before it (a file edited on Windows) is part of
// the line end, not of the name.
FileLines ReadLines(const std::string& path) {
    FileLines read;
    std::string text;
    read.fate = ReadKeptFile(path, kCharactersFileLimit, text, read.why);
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        const bool windows = !line.empty() && line.back() == '\r';
        const std::string_view kept = std::string_view(line).substr(0, line.size() - (windows ? 1 : 0));
        if (kept.empty()) continue;
        if (auto created = ParseLine(std::string(kept))) read.characters.push_back(std::move(*created));
        else read.unreadable.emplace_back(number, std::move(line));  // with its CR, to be written back as it was
    }
    return read;
}

bool IsLeftAsItIs(KeptFileRead fate) { return fate == KeptFileRead::kRefused || fate == KeptFileRead::kUnreadable; }
}  // namespace

std::vector<CreatedCharacter> ReadCharactersFile(const std::string& path) {
    FileLines read = ReadLines(path);
    if (IsLeftAsItIs(read.fate)) {
        std::cerr << kTool << path << " is not read (" << read.why
                  << "): no created character is known, and it is left as it is" << std::endl;
        return {};
    }
    for (const auto& [number, line] : read.unreadable)
        std::cerr << kTool << path << " line " << number
                  << " is not <class> <skill levels> <name>; that character is left out" << std::endl;
    return std::move(read.characters);
}

bool WriteCharactersFile(const std::string& path, const std::vector<CreatedCharacter>& characters) {
    // A file that cannot be read could hold characters this server cannot
    // tell: it is never written over.
    const FileLines old = ReadLines(path);
    if (IsLeftAsItIs(old.fate)) {
        std::cerr << kTool << path << " is left as it is (" << old.why
                  << "): the characters created now are kept until the server stops" << std::endl;
        return false;
    }
    std::string text;
    for (const CreatedCharacter& created : characters) {
        if (!FitsOnALine(created.name)) {
            std::cerr << kTool << "a character whose name is empty or holds a line end is kept until the server "
                      << "stops, not in " << path << std::endl;
            continue;
        }
        text += std::to_string(created.classId) + ' ';
        for (size_t i = 0; i < created.skillLevels.size(); ++i)
            text += (i ? "," : "") + std::to_string(created.skillLevels[i]);
        text += ' ' + created.name + '\n';
    }
    // A line that could not be read stays as it was, to be mended by hand.
    for (const auto& [number, line] : old.unreadable) text += line + '\n';
    if (!ReplaceKeptFile(path, text, S_IRUSR | S_IWUSR)) {
        std::cerr << kTool << "cannot write the created characters into " << path << ": " << std::strerror(errno)
                  << std::endl;
        return false;
    }
    return true;
}
