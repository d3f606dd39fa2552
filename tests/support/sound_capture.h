#pragma once
// Hearing what a test process plays. The tests run OpenAL Soft with a
// configuration (ALSOFT_CONF) that writes the mixed output into a WAV file
// instead of playing it; each process gets a file of its own, so that test
// processes running side by side do not write into one file. OpenAL reads
// its configuration once, so the first call must come before any audio is
// used. OpenAL starts the file afresh whenever it opens the device.
#include <filesystem>
#include <string>
#include <vector>

// Points ALSOFT_CONF at a copy of the tests' configuration that writes into
// a file of this process (first call only) and returns that file; empty
// when the tests' configuration names no output file, or the process chose
// to have no device.
std::filesystem::path UseOwnSoundOutput();
// Points ALSOFT_CONF at a configuration with no output at all, so that
// OpenAL opens no device; false when the process has already chosen its own
// output file.
bool UseNoSoundDevice();
// Points ALSOFT_CONF at a configuration whose one backend is ALSA on a
// device that does not exist, so that OpenAL fails as on a machine without a
// sound card, ALSA's messages and OpenAL's own included; false when the
// process has already chosen another output.
bool UseAlsaWithoutADevice();
// The configuration text of that choice, for a program this process starts.
extern const char* const kAlsaWithoutADeviceConfig;
// Sets ALSOFT_CONF for a program this process starts (for instance the
// client) to a copy writing into the given file; false when the tests'
// configuration names no output file. The copy lies beside the file.
bool WriteSoundOutputConfig(const std::filesystem::path& outputFile, std::filesystem::path& config);

struct CapturedSound {
    unsigned rate = 0;
    unsigned channels = 0;
    std::vector<float> samples;  // interleaved, -1 to 1
    double Seconds() const { return channels == 0 || rate == 0 ? 0.0 : double(samples.size()) / channels / rate; }
};
// What the file holds so far: the sizes in its header are only filled in
// when the device closes, so everything after the header is read.
CapturedSound ReadCapturedSound(const std::filesystem::path& file);
// The highest absolute sample, and the root mean square, of the frames
// between the two times (clipped to what was captured).
float PeakBetween(const CapturedSound& sound, double fromSeconds, double toSeconds);
float RmsBetween(const CapturedSound& sound, double fromSeconds, double toSeconds);
// The pitch of the loudest stretch after the time, a steady tone, from the
// zero crossings of its first channel; 0 when nothing is heard there.
double TonePitchHz(const CapturedSound& sound, double fromSeconds);
// Writes a mono 16-bit WAV file of a steady sine tone at the amplitude
// (0 to 1), for tests that need a sound file of their own.
bool WriteToneFile(const std::filesystem::path& file, double hz, double seconds, double amplitude);
