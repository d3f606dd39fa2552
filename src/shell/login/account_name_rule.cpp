/*
 * Tests single code points by range and whole names by their stem, and keeps no state between
 * calls.
 */
#include "shell/login/account_name_rule.h"

#include <string>

#include "shell/base/text_case.h"

bool IsLoginTextCharacter(uint32_t codePoint) { return codePoint >= 32 && codePoint <= 126; }

bool IsAccountNameCharacter(uint32_t codePoint) {
    if (!IsLoginTextCharacter(codePoint)) return false;
    return std::string_view("\"*/:<>?\\|").find(static_cast<char>(codePoint)) == std::string_view::npos;
}

bool IsReservedDeviceName(std::string_view name) {
    while (!name.empty() && (name.back() == ' ' || name.back() == '.')) name.remove_suffix(1);
    // Without a dot, find gives npos and the whole name stays. "Con.txt. " comes down to "con" and
    // is reserved; "com10" has five characters and is not.
    name = name.substr(0, name.find('.'));
    const std::string base = ToLower(std::string(name));
    if (base == "con" || base == "prn" || base == "aux" || base == "nul") return true;
    return base.size() == 4 && (base.starts_with("com") || base.starts_with("lpt")) && base[3] >= '1' &&
           base[3] <= '9';
}
