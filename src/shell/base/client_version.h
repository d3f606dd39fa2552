#pragma once
// The client's version: the login request carries it, the login screen shows
// it and config.cfg records it.
inline constexpr const char* kClientVersionText = "48.03";
