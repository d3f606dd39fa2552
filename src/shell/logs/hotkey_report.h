#pragma once
// "/display hotkeys": appends a listing of the player's key bindings to
// "Hotkeys <date> - <name>.txt" in the Logs folder, without following a link
// there (a new file is readable by the player only). True when the file could
// be opened and written; else a line on the standard error stream says why.
#include <cstdint>
#include <string>

bool WriteHotkeysReport();

// "0" to "9" for key codes 26 to 35, "F1" to "F15" for 85 to 99, else "UNKNOWN(<code>)".
std::string HotkeyReportKeyName(int32_t keyCode);
