#pragma once
// The playback devices as OpenAL names them. SFML 2.5.1 opens OpenAL's
// default device itself when its first audio object is made and offers no
// choice of device, so these names are read from OpenAL directly.
#include <string>
#include <vector>

// Every playback device OpenAL can open, asked afresh on each call.
std::vector<std::string> OpenAlPlaybackDeviceNames();
// The system's default playback device; empty when OpenAL reports none.
// Asks afresh, so a changed default shows at the next call.
std::string OpenAlDefaultPlaybackDevice();
// The device the current audio context plays on; empty when no device is
// open.
std::string OpenAlPlaybackDeviceInUse();
// True when OpenAL can open its default playback device now (it is opened
// and closed again).
bool CanOpenDefaultPlaybackDevice();
