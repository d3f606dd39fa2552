#pragma once
// What an account name may hold, one rule for both screens: the creation
// screen takes only characters that the login screen can type too, so that
// no account is made that can never log in.
#include <cstdint>
#include <string_view>

// What the login screen types into its fields: printable ASCII, 32 to 126.
bool IsLoginTextCharacter(uint32_t codePoint);
// A login character other than the nine that no account name holds:
// " * / : < > ? \ |
bool IsAccountNameCharacter(uint32_t codePoint);
// The name, with trailing spaces and dots dropped and cut at its first dot,
// is a reserved device name in any letter case: con, prn, aux, nul, com1 to
// com9, lpt1 to lpt9.
bool IsReservedDeviceName(std::string_view name);
