#include "platform/openal_devices.h"

#include <AL/alc.h>
#include <AL/alext.h>

#include <cstring>

#include "platform/audio_library_logs.h"

namespace {
// The full device names of ALC_ENUMERATE_ALL_EXT where OpenAL has them, the
// shorter basic names otherwise. The audio libraries' own logging is
// quietened first: every function here calls this or does so itself, so the
// quieting comes before OpenAL's first use.
bool HasFullNames() {
    QuietAudioLibraryLogs();
    return alcIsExtensionPresent(nullptr, "ALC_ENUMERATE_ALL_EXT") == ALC_TRUE;
}

std::vector<std::string> SplitNameList(const ALCchar* list) {
    std::vector<std::string> names;
    if (list == nullptr) return names;
    // Names separated by one NUL, the list ended by two.
    for (const char* name = list; *name != '\0'; name += std::strlen(name) + 1) names.emplace_back(name);
    return names;
}

std::string TextOrEmpty(const ALCchar* text) { return text != nullptr ? std::string(text) : std::string(); }
}  // namespace

std::vector<std::string> OpenAlPlaybackDeviceNames() {
    return SplitNameList(alcGetString(nullptr, HasFullNames() ? ALC_ALL_DEVICES_SPECIFIER : ALC_DEVICE_SPECIFIER));
}

std::string OpenAlDefaultPlaybackDevice() {
    const bool full = HasFullNames();
    // OpenAL Soft looks the devices up again only when the list itself is
    // asked for; the default it reports afterwards is then current.
    alcGetString(nullptr, full ? ALC_ALL_DEVICES_SPECIFIER : ALC_DEVICE_SPECIFIER);
    return TextOrEmpty(
        alcGetString(nullptr, full ? ALC_DEFAULT_ALL_DEVICES_SPECIFIER : ALC_DEFAULT_DEVICE_SPECIFIER));
}

std::string OpenAlPlaybackDeviceInUse() {
    QuietAudioLibraryLogs();
    ALCcontext* context = alcGetCurrentContext();
    if (context == nullptr) return {};
    ALCdevice* device = alcGetContextsDevice(context);
    if (device == nullptr) return {};
    return TextOrEmpty(alcGetString(device, HasFullNames() ? ALC_ALL_DEVICES_SPECIFIER : ALC_DEVICE_SPECIFIER));
}

bool CanOpenDefaultPlaybackDevice() {
    QuietAudioLibraryLogs();
    ALCdevice* device = alcOpenDevice(nullptr);
    if (device == nullptr) return false;
    alcCloseDevice(device);
    return true;
}
