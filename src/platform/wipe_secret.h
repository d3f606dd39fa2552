#pragma once
// Overwrites a secret's bytes before emptying the string, so a password does
// not linger in memory after it is no longer needed.
#include <string>

void WipeSecret(std::string& secret);
