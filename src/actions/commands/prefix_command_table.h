#pragma once
// The slash commands matched on the start of the lowered line, in the order
// they are tried. Each row says where its argument begins in the typed line
// (a byte offset from the line's start, usually the prefix's length) and
// what carries it out: the party and pet commands, the text commands (with
// their byte limits) and the staff parameter commands (with their number
// rules and syntax texts). A recognised prefix ends the line's processing
// even when its argument is refused.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The byte limits of a text command's trimmed argument.
struct TextRule {
    std::size_t minBytes = 0;
    std::size_t limit = 0;  // the text must be shorter than this
    bool (*send)(std::string text) = nullptr;
    int32_t tooLongNotice = 0;  // 0: a text beyond the limit is dropped without a word
    int32_t targetMode = 0;     // set before the text is sent; 0 none
};

// How a staff command reads its numbers.
enum class StaffArgument : uint8_t {
    kNone,
    kNumberAndOptional,  // one number and an optional second (defaultSecond)
    kTwoNumbers,
    kNumberOrDefault,    // empty or blank gives 0
    kRequiredNumber,
};
struct StaffRule {
    StaffArgument argument = StaffArgument::kNone;
    int32_t defaultSecond = 0;
    const char* syntax = nullptr;  // shown when the argument is refused
    int32_t thenTargetMode = 0;    // set after the request; 0 none
};

struct PrefixCommand {
    const char* prefix;
    std::size_t offset;
    std::size_t longerThan;  // the line must be longer than this many bytes
    void (*run)(const PrefixCommand& row, std::string_view argument);
    TextRule text{};
    StaffRule staff{};
};

// The first row, in table order, whose prefix begins the lowered line and
// whose length rule the line meets; null for none.
const PrefixCommand* FindPrefixCommand(std::string_view lowered);
// The typed line from the row's offset to its end; empty when the line is
// shorter.
std::string_view PrefixArgument(const PrefixCommand& row, std::string_view line);
