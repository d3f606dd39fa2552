#pragma once
// The argument readers of the chat line: views into the typed line (no
// copies), white space being the six bytes space, tab, line feed, vertical
// tab, form feed and carriage return (IsWhiteSpaceByte). Lengths and offsets
// count bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

std::string_view SkipLeadingSpaces(std::string_view view);
// A copy without leading and trailing white space.
std::string TrimSpaces(std::string_view text);
bool ViewStartsWith(std::string_view view, std::string_view literal);
bool ViewEquals(std::string_view view, std::string_view literal);

struct ParsedInt {
    bool ok = false;
    int32_t value = 0;
    std::size_t used = 0;  // bytes read
};
// An optional "-" and the digits after it, as a signed 32-bit number
// (-2147483648 included). No "+", no leading white space; it stops at the
// first byte that is not a digit; no digit, or a number that does not fit,
// fails using nothing.
ParsedInt ParseInt(std::string_view view);

struct ParsedValue {
    bool ok = false;
    int32_t value = 0;
};
// White space skipped, then ParseInt; on success the view is moved past the
// number.
ParsedValue ParseLeadingInt(std::string_view& view);
// An empty or blank view gives the default; otherwise one number with only
// white space around it.
ParsedValue ParseIntOrDefault(std::string_view view, int32_t defaultValue);

struct ParsedPair {
    bool ok = false;
    int32_t first = 0;
    int32_t second = 0;
};
// One number, then optionally a second (else defaultSecond), then only white
// space. White space between the two is optional: "1-2" reads as 1 and -2.
ParsedPair ParseIntWithOptional(std::string_view view, int32_t defaultSecond);
// Two numbers, then only white space.
ParsedPair ParseTwoInts(std::string_view view);
