/*
 * Steers OpenAL's output through ALSOFT_CONF and measures the sound that was written. A test picks
 * an output, either a WAV file of its own or a set-up without a device, before OpenAL first reads
 * its configuration; the choice then holds for the process. The captured file is read into float
 * samples, on which the peak, loudness and pitch functions work by time range. A tone file can
 * also be written, to serve as a sound of known pitch.
 */
#include "support/sound_capture.h"

#include <SFML/Audio/OutputSoundFile.hpp>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "support/temp_folder.h"

namespace {
// OpenAL reads its configuration once per process: the first choice stays.
enum class OutputChoice { None, OwnFile, NoDevice, AlsaWithoutDevice };
// Shared by the functions that choose an output: the first one called sets it, and a later call
// for another kind is refused.
OutputChoice g_choice = OutputChoice::None;

constexpr uint16_t kPcm = 1;
constexpr uint16_t kFloat = 3;
constexpr uint16_t kExtensible = 0xFFFE;

// Starts at the highest byte and shifts down: the bytes 44 AC (hex) give 0xAC44, which is 44100.
// The caller must make sure that the bytes exist, and a size above 4 would not fit the result.
uint32_t ReadLe(const std::string& bytes, size_t at, int size) {
    uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = (value << 8) | static_cast<uint8_t>(bytes[at + size_t(i)]);
    return value;
}

// The tests' configuration with its "file = ..." line naming the given file.
bool CopyConfigWithOutput(const std::filesystem::path& outputFile, const std::filesystem::path& config) {
    // This is the configuration in force before UseOwnSoundOutput points the variable at the copy,
    // so the copy must be made first.
    const char* base = std::getenv("ALSOFT_CONF");
    if (base == nullptr) return false;
    std::istringstream in(ReadWholeFile(base));
    std::string text, line;
    bool named = false;
    while (std::getline(in, line)) {
        const size_t start = line.find_first_not_of(" \t");
        // Leading blanks are allowed, but a commented line does not match, since its first
        // character is the comment sign.
        if (start != std::string::npos && line.compare(start, 4, "file") == 0 &&
            line.find('=', start) != std::string::npos) {
            line = "file = " + outputFile.string();
            named = true;
        }
        text += line + "\n";
    }
    // Without such a line the sound would not go to the wanted file, so the call fails and writes
    // nothing.
    if (!named) return false;
    WriteWholeFile(config, text);
    return true;
}

// Frame index range [first, last) of the times.
std::pair<size_t, size_t> FrameRange(const CapturedSound& sound, double from, double to) {
    // Without channels there are no frames, which also avoids dividing by zero.
    const size_t frames = sound.channels == 0 ? 0 : sound.samples.size() / sound.channels;
    auto at = [&](double seconds) { return std::min(frames, size_t(std::max(0.0, seconds) * sound.rate)); };
    // Times are clamped to the recording, and an end before the start gives an empty range: at
    // 22050 Hz, from 1.0 to 0.5 seconds gives [22050, 22050) if the sound is that long.
    return {at(from), std::max(at(from), at(to))};
}
}  // namespace

bool WriteSoundOutputConfig(const std::filesystem::path& outputFile, std::filesystem::path& config) {
    // The configuration goes beside the output, so "a.wav" gets "a.conf". The path is set even
    // when the call then fails.
    config = outputFile;
    config.replace_extension(".conf");
    return CopyConfigWithOutput(outputFile, config);
}

namespace {
// Points ALSOFT_CONF at a configuration of this process with the text, once;
// false when the process has chosen another.
bool UseDevicelessConfig(OutputChoice choice, const char* name, const char* text) {
    // Asking again for the same choice succeeds without writing the file a second time.
    if (g_choice != OutputChoice::None) return g_choice == choice;
    // The path is never freed, so the exit handler can still use it. One static is enough for both
    // callers, because the check above lets just one of them get this far.
    static const std::filesystem::path* config = new std::filesystem::path(
        std::filesystem::temp_directory_path() / (std::string(name) + std::to_string(getpid()) + ".conf"));
    WriteWholeFile(*config, text);
    setenv("ALSOFT_CONF", config->c_str(), 1);
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove(*config, ignored);
    });
    g_choice = choice;
    return true;
}
}  // namespace

bool UseNoSoundDevice() {
    // No backend of that name exists, and none other is tried.
    return UseDevicelessConfig(OutputChoice::NoDevice, "drevin-no-sound-", "[general]\ndrivers = none\n");
}

// ALSA is the sole backend tried, but the device it is told to open does not exist; this differs
// from UseNoSoundDevice, where no backend is found at all.
const char* const kAlsaWithoutADeviceConfig = "[general]\ndrivers = alsa\n[alsa]\ndevice = drevin-no-such-device\n";

bool UseAlsaWithoutADevice() {
    return UseDevicelessConfig(OutputChoice::AlsaWithoutDevice, "drevin-alsa-without-device-",
                               kAlsaWithoutADeviceConfig);
}

std::filesystem::path UseOwnSoundOutput() {
    if (g_choice == OutputChoice::NoDevice || g_choice == OutputChoice::AlsaWithoutDevice) return {};
    // Set before the configuration is written, so even after a failure below the device-less
    // choices are refused.
    g_choice = OutputChoice::OwnFile;
    // Kept on the heap: the clean-up at exit runs after the statics are gone.
    static const std::filesystem::path* file = [] {
        // Static so that the exit handler, which can capture nothing, can reach both paths.
        static auto* output = new std::filesystem::path(std::filesystem::temp_directory_path() /
                                                        ("drevin-sound-" + std::to_string(getpid()) + ".wav"));
        static auto* config = new std::filesystem::path;
        // The empty path is kept like a good one: later calls return it too and do not try again.
        // The cast gives both returns of the lambda the same type.
        if (!WriteSoundOutputConfig(*output, *config)) return static_cast<const std::filesystem::path*>(new std::filesystem::path);
        setenv("ALSOFT_CONF", config->c_str(), 1);
        // Both go when the process ends.
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove(*config, ignored);
            std::filesystem::remove(*output, ignored);
        });
        return static_cast<const std::filesystem::path*>(output);
    }();
    return *file;
}

CapturedSound ReadCapturedSound(const std::filesystem::path& file) {
    CapturedSound sound;
    const std::string bytes = ReadWholeFile(file);
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return sound;
    uint16_t format = 0, bits = 0;
    size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::string id = bytes.substr(at, 4);
        const uint32_t size = ReadLe(bytes, at + 4, 4);
        const size_t body = at + 8;
        if (id == "fmt " && body + 16 <= bytes.size()) {
            format = uint16_t(ReadLe(bytes, body, 2));
            sound.channels = ReadLe(bytes, body + 2, 2);
            sound.rate = ReadLe(bytes, body + 4, 4);
            // The bit depth decides the sample width below. If no format chunk came before the
            // data, it stays 0 and the result is empty.
            bits = uint16_t(ReadLe(bytes, body + 14, 2));
            // The extensible form names the sample format in its sub-format.
            if (format == kExtensible && body + 26 <= bytes.size()) format = uint16_t(ReadLe(bytes, body + 24, 2));
        }
        if (id == "data") {
            const size_t width = bits / 8;
            if (width == 0 || sound.channels == 0) return CapturedSound{};
            // Reads to the end of the file rather than by the chunk's stated size, so a recording
            // whose header is not yet final can be read as well.
            for (size_t p = body; p + width <= bytes.size(); p += width) {
                const uint32_t raw = ReadLe(bytes, p, int(width));
                float value = 0.0f;
                // Float samples keep their bits. 16-bit samples are signed, so -16384 gives -0.5;
                // 8-bit samples are centred on 128, so 192 gives 0.5. Other formats give an empty
                // sound.
                if (format == kFloat && width == 4) std::memcpy(&value, &raw, 4);
                else if (format == kPcm && width == 2) value = float(int16_t(raw)) / 32768.0f;
                else if (format == kPcm && width == 1) value = (float(raw) - 128.0f) / 128.0f;
                else return CapturedSound{};
                sound.samples.push_back(value);
            }
            // Whole frames only: the writer may be half-way through one.
            sound.samples.resize(sound.samples.size() / sound.channels * sound.channels);
            return sound;
        }
        // Chunks are padded to an even length, so one of 17 bytes takes up 18.
        at = body + size + (size & 1);
    }
    return CapturedSound{};
}

float PeakBetween(const CapturedSound& sound, double fromSeconds, double toSeconds) {
    const auto [first, last] = FrameRange(sound, fromSeconds, toSeconds);
    float peak = 0.0f;
    // The frame range is scaled by the channel count, so the samples of all channels take part. An
    // empty range leaves the peak at 0.
    for (size_t i = first * sound.channels; i < last * sound.channels; ++i) peak = std::max(peak, std::fabs(sound.samples[i]));
    return peak;
}

float RmsBetween(const CapturedSound& sound, double fromSeconds, double toSeconds) {
    const auto [first, last] = FrameRange(sound, fromSeconds, toSeconds);
    // An empty range would otherwise divide by zero.
    if (last == first) return 0.0f;
    double sum = 0.0;
    for (size_t i = first * sound.channels; i < last * sound.channels; ++i) sum += double(sound.samples[i]) * sound.samples[i];
    return float(std::sqrt(sum / double((last - first) * sound.channels)));
}

double TonePitchHz(const CapturedSound& sound, double fromSeconds) {
    // The huge end time is clamped to the last frame, so the range runs to the end of the sound.
    const auto [first, last] = FrameRange(sound, fromSeconds, 1e9);
    const float peak = PeakBetween(sound, fromSeconds, 1e9);
    // Anything quieter than this counts as silence and has no pitch.
    if (peak < 0.01f) return 0.0;
    // The pitch is taken from the first channel, while the peak above covers all of them.
    auto at = [&](size_t frame) { return sound.samples[frame * sound.channels]; };
    // From the first to the last frame above half the peak: the tone at
    // full strength, without its fade in and out.
    size_t begin = first, end = last;
    while (begin < last && std::fabs(at(begin)) < peak / 2) ++begin;
    while (end > begin && std::fabs(at(end - 1)) < peak / 2) --end;
    size_t crossings = 0;
    // Counts changes of sign; a sample of exactly zero counts as positive.
    for (size_t i = begin + 1; i < end; ++i) crossings += (at(i - 1) < 0.0f) != (at(i) < 0.0f);
    const double seconds = double(end - begin) / sound.rate;
    // A tone crosses zero twice in a cycle: 440 crossings in half a second give 440 / 2 / 0.5 =
    // 440 Hz.
    return seconds > 0.0 ? crossings / 2.0 / seconds : 0.0;
}

// Half a second makes 11025 mono samples. An amplitude of 1.0 reaches the full 16-bit range, so
// larger values do not fit a sample.
bool WriteToneFile(const std::filesystem::path& file, double hz, double seconds, double amplitude) {
    constexpr unsigned kRate = 22050;
    std::vector<sf::Int16> samples(size_t(seconds * kRate));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = sf::Int16(amplitude * 32767.0 * std::sin(6.283185307179586 * hz * double(i) / kRate));
    sf::OutputSoundFile out;
    // SFML picks the format by the file's extension. The file is closed when out goes out of
    // scope, so it is complete once the call returns.
    if (!out.openFromFile(file.string(), kRate, 1)) return false;
    out.write(samples.data(), samples.size());
    return true;
}
