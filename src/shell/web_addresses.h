#pragma once
// The game's public addresses, shown in the settings file header and in the
// bug-report notice.
inline constexpr const char* kGameWebSiteAddress = "https://www.example.com/";
inline constexpr const char* kConfigurationHelpAddress = "https://www.example.com/help/configuration";
