#pragma once
// What the sound player, the ambient zones, the music player and the device
// follower ask of the machine: the sound objects, the playback device and
// the clocks. Tests point entries at a recorder; everything else uses the
// defaults, which are the real calls.
#include <chrono>
#include <cstdint>
#include <string>

#include "platform/sound_objects.h"

struct AudioSeams {
    // The sound objects of platform/sound_objects.h.
    int32_t (*loadSampleBuffer)(const std::string& path);
    void (*freeSampleBuffer)(int32_t buffer);
    int64_t (*sampleBufferDurationUs)(int32_t buffer);
    int32_t (*createBufferVoice)(int32_t buffer);
    int32_t (*createStreamVoice)();
    bool (*openVoiceFile)(int32_t voice, const std::string& path);
    void (*playVoice)(int32_t voice);
    void (*pauseVoice)(int32_t voice);
    void (*stopVoice)(int32_t voice);
    VoiceStatus (*voiceStatus)(int32_t voice);
    void (*setVoiceVolume)(int32_t voice, float volume);
    int64_t (*voiceDurationMs)(int32_t voice);
    int64_t (*voiceOffsetMs)(int32_t voice);
    void (*freeVoice)(int32_t voice);

    // The playback device: the system's default and the one in use (empty
    // when not reported), and moving the output to a device by name.
    std::string (*defaultDeviceName)();
    std::string (*deviceInUseName)();
    bool (*selectDevice)(const std::string& name);
    // Whether a device is open: without one no file is read, and a file
    // that cannot be opened then says nothing about the file.
    bool (*playbackDeviceOpen)();

    // Whether the path is a folder that can be examined.
    bool (*isFolder)(const std::string& path);

    // The sound effects' own millisecond clock, the steady clock the music
    // player reads, and the shared NowMs the device follower polls on.
    uint64_t (*audioClockMs)();
    std::chrono::steady_clock::time_point (*steadyNow)();
    uint64_t (*nowMs)();
};

AudioSeams& GetAudioSeams();
