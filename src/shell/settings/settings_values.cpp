/*
 * Reads settings text in two stages. ReadKeyValueFile takes a limited number of bytes from a
 * regular file and ParseKeyValueText splits them into a map of trimmed keys and values; the Get
 * functions then convert one value each. An absent key gives the fallback silently, while a
 * number, position or hotkey that cannot be read gives the fallback and a note. The list of notes
 * belongs to the caller and may be null when none are wanted.
 */
#include "shell/settings/settings_values.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

namespace {
// A settings file is a few kilobytes; a hostile or corrupt one is read only
// this far so that it cannot exhaust memory.
constexpr std::streamsize kMaxSettingsFileBytes = 1 << 20;

bool IsTrimmed(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

std::string UpperAscii(std::string text) {
    for (char& c : text) c = UpperAscii(c);
    return text;
}

// A value as it may be shown: control bytes escaped, at most 40 bytes.
std::string Printable(const std::string& text) {
    // The limit counts bytes read, not written: an escape byte becomes the four characters \x1b,
    // so 40 control bytes give 160 characters and the dots.
    std::string out;
    for (size_t i = 0; i < text.size() && i < 40; ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7f) {
            static const char kHex[] = "0123456789abcdef";
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    if (text.size() > 40) out += "...";
    return out;
}

// A damaged file can hold a problem on every line; a thousand notes are plenty.
void Note(ConfigProblems* problems, std::string text) {
    if (problems && problems->size() < 1000) problems->push_back(std::move(text));
}

void NoteBadValue(ConfigProblems* problems, const std::string& key, const std::string& value) {
    Note(problems, "ignoring " + Printable(key) + "=" + Printable(value) + ": not a valid value");
}

// Null means the key is absent, which callers treat differently from an empty value. The pointer
// is good only as long as the map is.
const std::string* Find(const ConfigMap& map, const std::string& key) {
    auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}

// Reads text the way std::stoi does, without exceptions.
bool ParseInt(const std::string& text, int32_t& out) {
    const char* begin = text.c_str();
    char* end = nullptr;
    // strtoll leaves errno alone on success, so an older ERANGE would otherwise spoil a good
    // number.
    errno = 0;
    long long value = std::strtoll(begin, &end, 10);
    // Text after the digits is ignored: "12abc" gives 12, while "abc" and an empty text fail. On
    // failure out keeps its value.
    if (end == begin || errno == ERANGE) return false;
    // Checked in the wider type, so that 2147483648 is rejected instead of wrapping to a negative
    // number.
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) return false;
    out = static_cast<int32_t>(value);
    return true;
}
}  // namespace

std::string TrimWhitespace(const std::string& text) {
    size_t first = 0;
    while (first < text.size() && IsTrimmed(text[first])) ++first;
    size_t last = text.size();
    while (last > first && IsTrimmed(text[last - 1])) --last;
    return text.substr(first, last - first);
}

ConfigMap ParseKeyValueText(const std::string& text, ConfigProblems* problems) {
    ConfigMap map;
    size_t start = 0;
    int lineNumber = 0;
    // A last line without a line feed is read too: end becomes the text's size, and start one
    // more, which ends the loop.
    while (start <= text.size()) {
        ++lineNumber;
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = TrimWhitespace(text.substr(start, end - start));
        start = end + 1;
        if (line.empty() || line[0] == '#') continue;
        // Only the first equals sign splits, so A=b=c gives the key A with the value b=c.
        size_t equals = line.find('=');
        if (equals == std::string::npos) {
            Note(problems, "ignoring line " + std::to_string(lineNumber) + ": it has no \"=\"");
            continue;
        }
        // When a key appears twice the later line wins. A key with nothing after the sign is
        // stored with an empty value and is not absent.
        map[TrimWhitespace(line.substr(0, equals))] = TrimWhitespace(line.substr(equals + 1));
    }
    return map;
}

ConfigMap ReadKeyValueFile(const std::string& path, ConfigProblems* problems) {
    // Opened without blocking and read only when it is a regular file: a named
    // pipe or a device in place of the settings file must not stall start-up.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // No note here: a missing file is what a first start finds.
    if (fd < 0) return {};
    struct stat info {};
    // Asks the open descriptor, not the path, so the file checked is the file read.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        Note(problems, "ignoring the file: it is not a regular file");
        ::close(fd);
        return {};
    }
    std::string text;
    char buffer[1 << 16];
    bool cut = false;
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        // A read error ends the loop like the end of the file does, and what was read so far is
        // still parsed.
        if (n <= 0) break;
        // Cannot wrap, because the text never grows past the limit. A file of exactly the limit
        // fits its room and is not reported as cut.
        const size_t room = static_cast<size_t>(kMaxSettingsFileBytes) - text.size();
        if (static_cast<size_t>(n) > room) {
            text.append(buffer, room);
            cut = true;
            break;
        }
        text.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    if (cut) {
        Note(problems, "ignoring everything after the first " + std::to_string(kMaxSettingsFileBytes) + " bytes");
    }
    return ParseKeyValueText(text, problems);
}

bool GetBool(const ConfigMap& map, const std::string& key, bool fallback) {
    const std::string* value = Find(map, key);
    if (!value) return fallback;
    // The comparison is exact: "open" or "TRUE" reads as false, not as the fallback.
    return *value == "1" || *value == "true" || *value == "OPEN";
}

int32_t GetInt(const ConfigMap& map, const std::string& key, int32_t fallback, ConfigProblems* problems) {
    const std::string* value = Find(map, key);
    if (!value) return fallback;
    int32_t result = 0;
    if (ParseInt(*value, result)) return result;
    NoteBadValue(problems, key, *value);
    return fallback;
}

uint8_t GetByte(const ConfigMap& map, const std::string& key, uint8_t fallback, ConfigProblems* problems) {
    // Numbers out of range are held at the ends without a note, 300 as 255 and -5 as 0; only text
    // that is no number gives the fallback.
    return static_cast<uint8_t>(std::clamp<int32_t>(GetInt(map, key, fallback, problems), 0, 255));
}

float GetFloat(const ConfigMap& map, const std::string& key, float fallback, float low, float high,
               ConfigProblems* problems) {
    const std::string* value = Find(map, key);
    if (!value) return fallback;
    const char* begin = value->c_str();
    char* end = nullptr;
    errno = 0;
    float result = std::strtof(begin, &end);
    // NaN has to be caught here because clamp would pass it through. An infinity written as "inf"
    // is let by and ends at the upper limit.
    if (end == begin || errno == ERANGE || std::isnan(result)) {
        NoteBadValue(problems, key, *value);
        return fallback;
    }
    return std::clamp(result, low, high);
}

WindowPosition GetPosition(const ConfigMap& map, const std::string& key, int32_t fallbackX, int32_t fallbackY,
                           ConfigProblems* problems) {
    const WindowPosition fallback{fallbackX, fallbackY};
    const std::string* value = Find(map, key);
    if (!value) return fallback;
    size_t comma = value->find(',');
    WindowPosition result;
    // Both halves must parse, or the whole fallback is used and never a mix of the two. Blanks
    // after the comma do no harm, as strtoll skips them.
    if (comma == std::string::npos || !ParseInt(value->substr(0, comma), result.x) ||
        !ParseInt(value->substr(comma + 1), result.y)) {
        NoteBadValue(problems, key, *value);
        return fallback;
    }
    return result;
}

HotkeySetting GetHotkey(const ConfigMap& map, const std::string& key, HotkeySetting fallback,
                        ConfigProblems* problems) {
    const std::string* value = Find(map, key);
    if (!value) return fallback;
    // Splitting at the first plus lets the plus key itself be read: "CTRL++" leaves "+" as the
    // key.
    size_t plus = value->find('+');
    std::string keyText = plus == std::string::npos ? std::string() : UpperAscii(TrimWhitespace(value->substr(plus + 1)));
    if (keyText.empty()) {
        NoteBadValue(problems, key, *value);
        return fallback;
    }
    std::string modifier = UpperAscii(TrimWhitespace(value->substr(0, plus)));
    // Only the first character of the key counts, so "CTRL+F5" gives F. A modifier that matches
    // none of the names below keeps the fallback's, without a note.
    HotkeySetting result{static_cast<uint8_t>(keyText[0]), fallback.modifier};
    if (modifier == "CMD") {
        result.modifier = kHotkeySystem;
    } else if (modifier == "CTRL") {
        result.modifier = kHotkeyControl;
    } else if (modifier == "NONE") {
        result.modifier = kHotkeyNoModifier;
    }
    return result;
}

std::string HotkeyToText(HotkeySetting hotkey) {
    std::string text = hotkey.modifier == kHotkeyControl  ? "CTRL"
                       : hotkey.modifier == kHotkeySystem ? "CMD"
                                                          : "NONE";
    text += '+';
    text += static_cast<char>(hotkey.key);
    return text;
}
