/*
 * Reads numbers and trimmed text out of the typed line through views. ParseInt does the
 * conversion, and the other number readers add white space, a default or a second number around
 * it. TakeInt joins them by moving a view past the number it read, so the next read goes on from
 * there. A failed read gives a fresh default result, so ok must be checked before a value is used.
 */
#include "actions/chat_parsers.h"

#include <charconv>

#include "shell/base/text_case.h"

namespace {
bool OnlySpaces(std::string_view view) { return SkipLeadingSpaces(view).empty(); }

// ParseInt, and on success the view moved past the number.
bool TakeInt(std::string_view& view, int32_t& value) {
    const ParsedInt parsed = ParseInt(view);
    if (!parsed.ok) return false;
    value = parsed.value;
    view.remove_prefix(parsed.used);
    return true;
}
}  // namespace

std::string_view SkipLeadingSpaces(std::string_view view) {
    std::size_t i = 0;
    while (i < view.size() && IsWhiteSpaceByte(view[i])) ++i;
    return view.substr(i);
}

std::string TrimSpaces(std::string_view text) {
    text = SkipLeadingSpaces(text);
    std::size_t end = text.size();
    while (end > 0 && IsWhiteSpaceByte(text[end - 1])) --end;
    return std::string(text.substr(0, end));
}

// substr stops at the end of the view, so a line shorter than the literal compares unequal instead
// of being read past its end.
bool ViewStartsWith(std::string_view view, std::string_view literal) { return view.substr(0, literal.size()) == literal; }

bool ViewEquals(std::string_view view, std::string_view literal) { return view == literal; }

ParsedInt ParseInt(std::string_view view) {
    ParsedInt result;
    const char* begin = view.data();
    const char* end = begin + view.size();
    const auto [next, error] = std::from_chars(begin, end, result.value);
    // Covers a missing number and one out of range: "2147483648" fails although all its bytes are
    // digits.
    if (error != std::errc()) return ParsedInt{};
    result.ok = true;
    result.used = static_cast<std::size_t>(next - begin);
    return result;
}

ParsedValue ParseLeadingInt(std::string_view& view) {
    // The work is done on a copy, so a failed read leaves the caller's view where it was, leading
    // white space included.
    std::string_view rest = SkipLeadingSpaces(view);
    ParsedValue result;
    if (!TakeInt(rest, result.value)) return ParsedValue{};
    result.ok = true;
    view = rest;
    return result;
}

ParsedValue ParseIntOrDefault(std::string_view view, int32_t defaultValue) {
    if (OnlySpaces(view)) return ParsedValue{true, defaultValue};
    std::string_view rest = SkipLeadingSpaces(view);
    ParsedValue result;
    // "7 " gives 7, but "7x" fails because something other than white space is left over.
    if (!TakeInt(rest, result.value) || !OnlySpaces(rest)) return ParsedValue{};
    result.ok = true;
    return result;
}

ParsedPair ParseIntWithOptional(std::string_view view, int32_t defaultSecond) {
    ParsedPair result;
    result.second = defaultSecond;
    std::string_view rest = SkipLeadingSpaces(view);
    if (!TakeInt(rest, result.first)) return ParsedPair{};
    rest = SkipLeadingSpaces(rest);
    // "5" keeps defaultSecond; "5 x" fails instead of falling back to it.
    if (!rest.empty() && (!TakeInt(rest, result.second) || !OnlySpaces(rest))) return ParsedPair{};
    result.ok = true;
    return result;
}

ParsedPair ParseTwoInts(std::string_view view) {
    ParsedPair result;
    std::string_view rest = SkipLeadingSpaces(view);
    if (!TakeInt(rest, result.first)) return ParsedPair{};
    rest = SkipLeadingSpaces(rest);
    if (!TakeInt(rest, result.second) || !OnlySpaces(rest)) return ParsedPair{};
    result.ok = true;
    return result;
}
