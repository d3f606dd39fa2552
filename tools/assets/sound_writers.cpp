// Short sine-tone sounds and small melodies for music, so that the audio
// code has real files to decode and stream.
#include "asset_writers.h"
#include "audio/music_regions.h"
#include "audio/sound_effects.h"
#include "data/sound_groups.h"

#include <SFML/Audio/OutputSoundFile.hpp>

#include <cmath>
#include <cstdio>
#include <set>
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

std::vector<int> StandInSoundIds() {
    std::set<int> ids = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 34, 141, 200, 201};
    for (uint16_t group = kFirstSoundGroup; group <= kLastSoundGroup; ++group)
        for (uint16_t id : SoundGroupMembers(group)) ids.insert(id);
    return {ids.begin(), ids.end()};
}

// 3 Hz apart from one id to the next: 103 Hz for id 1, 1231 Hz for id 377.
double StandInSoundPitchHz(int id) { return 100.0 + 3.0 * id; }

bool WriteSound(const std::string& root, int id) {
    std::vector<sf::Int16> samples;
    AppendTone(samples, StandInSoundPitchHz(id), kStandInSoundSeconds, 0.4);
    const std::string stem = root + "/" + kSoundsFolder + "/" + std::to_string(id);
    const bool wav = WriteSamples(stem + ".wav", samples);
    const bool ogg = WriteSamples(stem + ".ogg", samples);
    return wav && ogg;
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
