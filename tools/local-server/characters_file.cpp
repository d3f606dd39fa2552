#include "characters_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <utility>
#include <vector>

#include "data/skills.h"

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
    return created;
}

// A name the file can hold on its line.
bool FitsOnALine(const std::string& name) {
    return !name.empty() && name.find_first_of("\r\n") == std::string::npos;
}
}  // namespace

std::string CharactersFileBeside(const std::string& pinFile) {
    std::filesystem::path path(pinFile);
    path.replace_extension(".characters");
    return path.string();
}

namespace {
struct FileLines {
    std::vector<CreatedCharacter> characters;
    std::vector<std::pair<int, std::string>> unreadable;  // {line number, line}
};

FileLines ReadLines(const std::string& path) {
    FileLines read;
    std::ifstream file(path);
    int number = 0;
    for (std::string line; file && std::getline(file, line);) {
        ++number;
        if (line.empty()) continue;
        if (auto created = ParseLine(line)) read.characters.push_back(std::move(*created));
        else read.unreadable.emplace_back(number, line);
    }
    return read;
}
}  // namespace

std::vector<CreatedCharacter> ReadCharactersFile(const std::string& path) {
    FileLines read = ReadLines(path);
    for (const auto& [number, line] : read.unreadable)
        std::cerr << kTool << path << " line " << number
                  << " is not <class> <skill levels> <name>; that character is left out" << std::endl;
    return std::move(read.characters);
}

bool WriteCharactersFile(const std::string& path, const std::vector<CreatedCharacter>& characters) {
    std::string text;
    for (const CreatedCharacter& created : characters) {
        if (!FitsOnALine(created.name)) continue;  // the creation form sends no such name
        text += std::to_string(created.classId) + ' ';
        for (size_t i = 0; i < created.skillLevels.size(); ++i)
            text += (i ? "," : "") + std::to_string(created.skillLevels[i]);
        text += ' ' + created.name + '\n';
    }
    // A line that could not be read stays as it was, to be mended by hand.
    for (const auto& [number, line] : ReadLines(path).unreadable) text += line + '\n';
    const std::string partial = path + ".partial";
    const int fd = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    bool written = fd >= 0 && ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
    for (size_t done = 0; written && done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        written = n > 0;
        if (written) done += size_t(n);
    }
    if (fd >= 0) written = ::close(fd) == 0 && written;
    written = written && std::rename(partial.c_str(), path.c_str()) == 0;
    if (!written) {
        std::cerr << kTool << "cannot write the created characters into " << path << std::endl;
        std::remove(partial.c_str());
    }
    return written;
}
