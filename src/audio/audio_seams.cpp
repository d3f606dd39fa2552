/*
 * Fills one shared table with the real sound, device, folder and clock calls and hands it out by
 * mutable reference, so replacing an entry redirects later calls made through it.
 */
#include "audio/audio_seams.h"

#include <filesystem>
#include <system_error>

#include "audio/playback_device.h"
#include "platform/openal_devices.h"
#include "shell/base/clock.h"

namespace {
// Milliseconds of the steady clock since this clock's own first reading.
uint64_t SteadyAudioClockMs() {
    // The origin has to be read before the second now(): a later origin would make the first
    // difference negative, and the unsigned cast would wrap it.
    static const auto origin = std::chrono::steady_clock::now();
    const auto elapsed = std::chrono::steady_clock::now() - origin;
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

// A folder that cannot be examined counts as absent.
bool IsFolder(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}
}  // namespace

AudioSeams& GetAudioSeams() {
    // The entries are matched by position, so their order must follow the fields of AudioSeams.
    static AudioSeams seams = {
        LoadSampleBuffer,
        FreeSampleBuffer,
        SampleBufferDurationUs,
        CreateBufferVoice,
        CreateStreamVoice,
        OpenVoiceFile,
        PlayVoice,
        PauseVoice,
        StopVoice,
        GetVoiceStatus,
        SetVoiceVolume,
        VoiceDurationMs,
        VoiceOffsetMs,
        FreeVoice,
        OpenAlDefaultPlaybackDevice,
        OpenAlPlaybackDeviceInUse,
        SelectPlaybackDevice,
        IsPlaybackDeviceOpen,
        IsFolder,
        SteadyAudioClockMs,
        std::chrono::steady_clock::now,
        NowMs,
    };
    return seams;
}
