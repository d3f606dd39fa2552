#pragma once
// The tolerant key=value reader of config.cfg and its typed getters. Every
// getter falls back to its default on a missing or malformed value, so a
// hand-edited or damaged file never stops the client.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "state/settings_record.h"

// Keys are case-sensitive; a key given twice keeps its last value.
using ConfigMap = std::map<std::string, std::string>;

// Where the reader and the getters note what they had to ignore, one text per
// problem, so that the caller can tell the player; null notes nothing.
using ConfigProblems = std::vector<std::string>;

// Removes leading and trailing blanks, tabs, carriage returns and line feeds.
std::string TrimWhitespace(const std::string& text);

// Reads key=value lines; comments ("#" first) and lines without "=" are
// skipped. A file that cannot be read gives an empty map.
ConfigMap ReadKeyValueFile(const std::string& path, ConfigProblems* problems = nullptr);
// The same over text already in memory (lines split at line feeds).
ConfigMap ParseKeyValueText(const std::string& text, ConfigProblems* problems = nullptr);

// True exactly for "1", "true" and "OPEN".
bool GetBool(const ConfigMap& map, const std::string& key, bool fallback);
// Decimal, leading white space and a sign allowed, trailing text ignored;
// no digits or outside the signed 32-bit range gives the default.
int32_t GetInt(const ConfigMap& map, const std::string& key, int32_t fallback, ConfigProblems* problems = nullptr);
// GetInt clamped into 0 to 255.
uint8_t GetByte(const ConfigMap& map, const std::string& key, uint8_t fallback, ConfigProblems* problems = nullptr);
// No number, out of the float range or not-a-number gives the default;
// anything else is clamped into low to high ("inf" gives high).
float GetFloat(const ConfigMap& map, const std::string& key, float fallback, float low, float high,
               ConfigProblems* problems = nullptr);
// "x,y": both read as GetInt reads; any failure gives both defaults.
WindowPosition GetPosition(const ConfigMap& map, const std::string& key, int32_t fallbackX, int32_t fallbackY,
                           ConfigProblems* problems = nullptr);
// "MODIFIER+KEY": an unknown modifier keeps the default's modifier.
HotkeySetting GetHotkey(const ConfigMap& map, const std::string& key, HotkeySetting fallback,
                        ConfigProblems* problems = nullptr);

// "CTRL+K", "CMD+K" or "NONE+K".
std::string HotkeyToText(HotkeySetting hotkey);
