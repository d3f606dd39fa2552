#pragma once
// The game's public addresses, shown in the header of the settings file.
inline constexpr const char* kGameWebSiteAddress = "https://www.example.com/";
inline constexpr const char* kConfigurationHelpAddress = "https://www.example.com/help/configuration";
