#pragma once
#include <cstdint>
#include <string>
// Puts a line at the bottom of the eight on-screen message lines until expiryMs.
void PushMessageLine(const std::string& text, bool highlighted, bool shown, uint64_t expiryMs);
