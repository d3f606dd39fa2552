#pragma once
// A stand-in for the machine's audio, installed in the audio seam table: files
// exist when a test names them with a length, voices play on a hand-stepped
// clock and stop by themselves when their length has passed, and the
// playback device answers as the test says. AudioTest puts it in place for
// each test with the audio state reset, the sound level at 8, the window
// focused and the login screen shown.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "audio/audio_seams.h"
#include "support/seam_guard.h"

struct FakeBuffer {
    std::string path;
    int64_t durationUs = 0;
    bool freed = false;
};

struct FakeVoice {
    bool streamed = false;
    int32_t buffer = 0;
    std::string path;  // the file a stream voice has open
    VoiceStatus status = VoiceStatus::Stopped;
    float volume = 100.0f;
    int64_t durationMs = 0;
    int64_t offsetMs = 0;          // played before the current stretch
    uint64_t playingSinceMs = 0;   // clock at the start of the current stretch
    int plays = 0;
    bool freed = false;
};

struct FakeAudio {
    std::map<std::string, int64_t> files;  // path -> length in ms; any other path is missing
    // By handle. Handles are never given twice in a run; a handle the fake
    // does not know is taken as a stream voice.
    std::map<int32_t, FakeBuffer> buffers;
    std::map<int32_t, FakeVoice> voices;
    std::vector<std::string> bufferLoads;  // every path a buffer was asked of, in order
    std::vector<std::string> fileOpens;    // every path a stream voice was asked to open, in order
    bool voicesStartPlaying = true;        // false: a voice reports stopped right after play
    uint64_t clockMs = 1000;               // the audio clock, the steady clock and NowMs

    std::string defaultDevice = "Speakers";
    std::string deviceInUse = "Speakers";
    bool selectionSucceeds = true;
    std::vector<std::string> selections;  // every name handed to selectDevice
    bool deviceOpen = true;
    bool musicFolder = true;  // whether "assets/Music" is a folder
};

FakeAudio& Fake();
void InstallFakeAudio(AudioSeams& seams);

// The voice behind a handle, with its status brought up to the clock.
FakeVoice& Voice(int32_t handle);
// Voices (not freed) that play or are paused, buffered or streamed.
std::vector<int32_t> LiveVoices(bool streamed);

// One frame's audio steps, in the frame loop's order.
void Frame();
// Moves the clocks on and runs one frame.
void Advance(uint64_t ms);
// A sound file of that length for every kind, "assets/Sounds/<id>.wav" and
// ".ogg", and the catalogue entry with the kind.
void DefineSound(uint16_t id, uint8_t kind, int64_t lengthMs = 500);

// Each test leaves the audio state as it found it: the music player's real
// stream, if it had made one, is held aside while the fake's stands in.
class AudioTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

private:
    SeamGuard<AudioSeams> guard_{GetAudioSeams()};
    int32_t realMusicStream_ = 0;
};
