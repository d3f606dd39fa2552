// Short sine-tone sounds and small melodies for music, so that the audio
// code has real files to decode and stream.
#include "asset_writers.h"
#include "audio/music.h"

#include <SFML/Audio/OutputSoundFile.hpp>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr unsigned kSampleRate = 22050;
constexpr double kTwoPi = 6.283185307179586;

// A tone with a short attack and release, so that it does not click.
void AppendTone(std::vector<sf::Int16>& samples, double hz, double seconds, double volume) {
    const size_t count = size_t(seconds * kSampleRate);
    const size_t edge = kSampleRate / 100;
    for (size_t i = 0; i < count; ++i) {
        double envelope = 1.0;
        if (i < edge) envelope = double(i) / edge;
        else if (count - i < edge) envelope = double(count - i) / edge;
        samples.push_back(sf::Int16(volume * envelope * 32767.0 * std::sin(kTwoPi * hz * double(i) / kSampleRate)));
    }
}

bool WriteSamples(const std::string& path, const std::vector<sf::Int16>& samples) {
    sf::OutputSoundFile file;
    if (!file.openFromFile(path, kSampleRate, 1)) {
        std::fprintf(stderr, "drevin-assets: cannot write '%s'\n", path.c_str());
        return false;
    }
    file.write(samples.data(), samples.size());
    return true;
}

}  // namespace

bool WriteSounds(const std::string& root) {
    bool ok = true;
    for (int id : kStandInSoundIds) {
        std::vector<sf::Int16> samples;
        // Each id its own pitch, two short blips.
        const double hz = 300.0 + 37.0 * (id % 40);
        AppendTone(samples, hz, 0.12, 0.4);
        AppendTone(samples, hz * 1.5, 0.12, 0.4);
        // The sound catalogue decides per id whether the .wav or the .ogg file is used.
        const std::string stem = root + "/assets/Sounds/" + std::to_string(id);
        ok = WriteSamples(stem + ".wav", samples) && ok;
        ok = WriteSamples(stem + ".ogg", samples) && ok;
    }
    return ok;
}

bool WriteMusicTrack(const std::string& root, int track) {
    // A few seconds of a rising and falling arpeggio on the track's own root note.
    const double base = 196.0 * std::pow(2.0, (track % 12) / 12.0);
    const double steps[] = {1.0, 1.25, 1.5, 2.0, 1.5, 1.25};
    std::vector<sf::Int16> samples;
    for (int bar = 0; bar < 4; ++bar)
        for (double step : steps) AppendTone(samples, base * step, 0.2, 0.25);
    return WriteSamples(root + "/" + kMusicFolder + "/" + std::to_string(track) + ".ogg", samples);
}
