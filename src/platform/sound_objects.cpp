/*
 * Plays sounds through integer handles over SFML buffers and voices, and can drop every SFML
 * object and build it again on another output device. A handle names a slot that outlives its SFML
 * object: while the object is released, calls read and change the state saved in the slot. Loading
 * a buffer or creating a voice opens the device on first use, while calls on an existing handle
 * just look it up. ReopenPlaybackDevice releases voices before buffers and remakes buffers before
 * voices. Nothing here locks the shared lists, so calls must not overlap between threads.
 */
#include "platform/sound_objects.h"

#include <SFML/Audio/Music.hpp>
#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>

#include <memory>
#include <vector>

#include "platform/audio_library_logs.h"
#include "platform/kept_for_life.h"
#include "platform/openal_devices.h"

namespace {
struct BufferSlot {
    bool used = false;
    std::unique_ptr<sf::SoundBuffer> buffer;  // none while released
    // The decoded samples, kept only while the buffer is released.
    std::vector<sf::Int16> samples;
    // The channel count and rate are filled in at release, for rebuilding from the samples; the
    // duration is set at loading, so it can be asked for at any time.
    unsigned channels = 0;
    unsigned sampleRate = 0;
    int64_t durationUs = 0;
};

// A live voice has either a sound or a music object, as `streamed` decides; a released one has
// neither, and the saved fields speak for it.
struct VoiceSlot {
    bool used = false;
    bool streamed = false;
    int32_t buffer = kNoSoundObject;  // what a buffer voice plays
    std::string path;                 // the file a stream voice has open; empty for none
    std::unique_ptr<sf::Sound> sound;
    std::unique_ptr<sf::Music> music;
    float volume = 100.0f;
    // What the voice did when it was released, restored when it is made again.
    VoiceStatus savedStatus = VoiceStatus::Stopped;
    int64_t savedOffsetUs = 0;
    int64_t savedDurationMs = 0;
};

struct SoundObjects {
    std::vector<BufferSlot> buffers;  // handle = index + 1
    std::vector<VoiceSlot> voices;
    // A voice without a buffer that plays nothing: while it lives SFML keeps
    // the device open, even when no other object exists.
    std::unique_ptr<sf::Sound> deviceHold;
    // Says that opening was tried, not that it worked, so a missing device is not looked for again
    // at each call; ReopenPlaybackDevice tries anew.
    bool opened = false;
    bool deviceOpen = false;
};

// The process ends without tearing the audio down.
SoundObjects& Objects() {
    static SoundObjects& objects = KeptForLife<SoundObjects>();
    return objects;
}

void OpenDevice(SoundObjects& objects) {
    objects.opened = true;
    objects.deviceOpen = false;
    // Without a device SFML reports every call it makes on standard error,
    // so no object is made unless OpenAL can open one.
    if (!CanOpenDefaultPlaybackDevice()) {
        ReportNoSoundDevice();
        return;
    }
    objects.deviceHold = std::make_unique<sf::Sound>();
    // Asked after the hold is made, because creating that object is what makes SFML open the
    // device.
    objects.deviceOpen = !OpenAlPlaybackDeviceInUse().empty();
}

SoundObjects& OpenedObjects() {
    SoundObjects& objects = Objects();
    if (!objects.opened) OpenDevice(objects);
    return objects;
}

template <typename Slot>
Slot* FindSlot(std::vector<Slot>& slots, int32_t handle) {
    // Handle 1 is index 0; zero and negative handles are refused before the subtraction.
    if (handle <= 0 || static_cast<size_t>(handle) > slots.size()) return nullptr;
    Slot& slot = slots[static_cast<size_t>(handle - 1)];
    return slot.used ? &slot : nullptr;
}

BufferSlot* FindBuffer(int32_t handle) { return FindSlot(Objects().buffers, handle); }
VoiceSlot* FindVoice(int32_t handle) { return FindSlot(Objects().voices, handle); }

// Reuses the lowest free slot, so with 1 and 3 in use the next handle is 2. A freed handle can
// thus come to name a new object, and its holder must forget it.
template <typename Slot>
int32_t TakeSlot(std::vector<Slot>& slots) {
    for (size_t i = 0; i < slots.size(); ++i)
        if (!slots[i].used) {
            slots[i] = Slot{};
            slots[i].used = true;
            return static_cast<int32_t>(i + 1);
        }
    // Growing the list may move its slots, so pointers from FindSlot into the same list do not
    // survive this call.
    slots.emplace_back();
    slots.back().used = true;
    return static_cast<int32_t>(slots.size());
}

// Null means the voice is released; callers then turn to the saved fields.
sf::SoundSource* Source(VoiceSlot& voice) {
    if (voice.sound) return voice.sound.get();
    if (voice.music) return voice.music.get();
    return nullptr;
}

VoiceStatus FromSfml(sf::SoundSource::Status status) {
    switch (status) {
        case sf::SoundSource::Playing: return VoiceStatus::Playing;
        case sf::SoundSource::Paused: return VoiceStatus::Paused;
        default: return VoiceStatus::Stopped;
    }
}

// A stream with no file open and a sound without a buffer both last 0; a released voice gives the
// duration noted at its release.
int64_t LiveDurationMs(const VoiceSlot& voice) {
    if (voice.music) return voice.path.empty() ? 0 : voice.music->getDuration().asMilliseconds();
    if (voice.sound) {
        const sf::SoundBuffer* buffer = voice.sound->getBuffer();
        return buffer != nullptr ? buffer->getDuration().asMilliseconds() : 0;
    }
    return voice.savedDurationMs;
}

bool HasSomethingToPlay(const VoiceSlot& voice) { return voice.streamed ? !voice.path.empty() : voice.buffer != kNoSoundObject; }

void SaveAndRelease(VoiceSlot& voice) {
    // A voice that is already released keeps what was saved earlier, so its state survives several
    // failed reopenings in a row.
    if (sf::SoundSource* source = Source(voice)) {
        // Status and offset are read before the stop, which would reset both.
        voice.savedStatus = FromSfml(source->getStatus());
        voice.savedOffsetUs = voice.sound ? voice.sound->getPlayingOffset().asMicroseconds()
                                          : voice.music->getPlayingOffset().asMicroseconds();
        voice.savedDurationMs = LiveDurationMs(voice);
        source->stop();
    }
    voice.sound.reset();
    voice.music.reset();
}

void SaveAndRelease(BufferSlot& slot) {
    // Already released: the samples held in the slot are the only copy and must stay.
    if (!slot.buffer) return;
    const sf::Int16* samples = slot.buffer->getSamples();
    slot.samples.assign(samples, samples + slot.buffer->getSampleCount());
    slot.channels = slot.buffer->getChannelCount();
    slot.sampleRate = slot.buffer->getSampleRate();
    slot.buffer.reset();
}

void Remake(BufferSlot& slot) {
    if (slot.buffer || slot.samples.empty()) return;
    auto buffer = std::make_unique<sf::SoundBuffer>();
    if (buffer->loadFromSamples(slot.samples.data(), slot.samples.size(), slot.channels, slot.sampleRate))
        slot.buffer = std::move(buffer);
    // The samples go whether or not the rebuild worked, and clearing alone would keep their
    // memory.
    slot.samples.clear();
    slot.samples.shrink_to_fit();
}

// Pausing has no effect on a source that is not playing, so a paused voice is started first and
// then paused.
void ResumeAs(sf::SoundSource& source, VoiceStatus status) {
    if (status == VoiceStatus::Stopped) return;
    source.play();
    if (status == VoiceStatus::Paused) source.pause();
}

void Remake(VoiceSlot& voice) {
    if (Source(voice) != nullptr) return;
    const sf::Time offset = sf::microseconds(voice.savedOffsetUs);
    if (voice.streamed) {
        auto music = std::make_unique<sf::Music>();
        // The file is opened again from its path; if that fails the voice stays but has nothing to
        // play.
        if (!voice.path.empty() && !music->openFromFile(voice.path)) voice.path.clear();
        music->setVolume(voice.volume);
        if (!voice.path.empty() && voice.savedStatus != VoiceStatus::Stopped) {
            // A stopped stream takes the offset as where its next play begins.
            music->setPlayingOffset(offset);
            ResumeAs(*music, voice.savedStatus);
        }
        voice.music = std::move(music);
    } else {
        BufferSlot* buffer = FindBuffer(voice.buffer);
        auto sound = std::make_unique<sf::Sound>();
        // The buffer may have been freed or not rebuilt; the voice then remains valid, without
        // anything to play.
        if (buffer != nullptr && buffer->buffer) sound->setBuffer(*buffer->buffer);
        else voice.buffer = kNoSoundObject;
        sound->setVolume(voice.volume);
        if (voice.buffer != kNoSoundObject && voice.savedStatus != VoiceStatus::Stopped) {
            // The order is the reverse of the stream's: SFML ignores an offset set on a stopped
            // sound, as playing starts it from the beginning.
            ResumeAs(*sound, voice.savedStatus);
            sound->setPlayingOffset(offset);
        }
        voice.sound = std::move(sound);
    }
    // From here the live object answers, so the saved state must not start the voice again at a
    // later release.
    voice.savedStatus = VoiceStatus::Stopped;
    voice.savedOffsetUs = 0;
}
}  // namespace

int32_t LoadSampleBuffer(const std::string& path) {
    SoundObjects& objects = OpenedObjects();
    if (!objects.deviceOpen) return kNoSoundObject;
    auto buffer = std::make_unique<sf::SoundBuffer>();
    if (!buffer->loadFromFile(path)) return kNoSoundObject;
    // The slot is taken after the file has loaded, so a failed load uses up no handle.
    const int32_t handle = TakeSlot(objects.buffers);
    BufferSlot& slot = objects.buffers[static_cast<size_t>(handle - 1)];
    slot.durationUs = buffer->getDuration().asMicroseconds();
    slot.buffer = std::move(buffer);
    return handle;
}

void FreeSampleBuffer(int32_t buffer) {
    // SFML stops and detaches sounds that still use the buffer when it is destroyed.
    if (BufferSlot* slot = FindBuffer(buffer)) *slot = BufferSlot{};
}

int64_t SampleBufferDurationUs(int32_t buffer) {
    const BufferSlot* slot = FindBuffer(buffer);
    return slot != nullptr ? slot->durationUs : 0;
}

int32_t CreateBufferVoice(int32_t buffer) {
    SoundObjects& objects = OpenedObjects();
    BufferSlot* source = FindBuffer(buffer);
    // A released buffer is refused too, since the sound needs a live one to attach to.
    if (!objects.deviceOpen || source == nullptr || !source->buffer) return kNoSoundObject;
    const int32_t handle = TakeSlot(objects.voices);
    VoiceSlot& voice = objects.voices[static_cast<size_t>(handle - 1)];
    voice.buffer = buffer;
    voice.sound = std::make_unique<sf::Sound>(*source->buffer);
    return handle;
}

// The voice starts without a file, and PlayVoice does nothing until OpenVoiceFile succeeds.
int32_t CreateStreamVoice() {
    SoundObjects& objects = OpenedObjects();
    if (!objects.deviceOpen) return kNoSoundObject;
    const int32_t handle = TakeSlot(objects.voices);
    VoiceSlot& voice = objects.voices[static_cast<size_t>(handle - 1)];
    voice.streamed = true;
    voice.music = std::make_unique<sf::Music>();
    return handle;
}

bool OpenVoiceFile(int32_t handle, const std::string& path) {
    VoiceSlot* voice = FindVoice(handle);
    if (voice == nullptr || !voice->streamed) return false;
    // Forgotten before the attempt, so after a failed open the voice has nothing to play instead
    // of its former file.
    voice->path.clear();
    voice->savedStatus = VoiceStatus::Stopped;
    // A released voice waits for a device and cannot open files meanwhile.
    if (!voice->music || !voice->music->openFromFile(path)) return false;
    voice->path = path;
    return true;
}

void PlayVoice(int32_t handle) {
    VoiceSlot* voice = FindVoice(handle);
    if (voice == nullptr || !HasSomethingToPlay(*voice)) return;
    // A released voice just notes the wish, and the next successful ReopenPlaybackDevice starts it
    // from its saved offset.
    if (sf::SoundSource* source = Source(*voice)) source->play();
    else voice->savedStatus = VoiceStatus::Playing;
}

void PauseVoice(int32_t handle) {
    VoiceSlot* voice = FindVoice(handle);
    if (voice == nullptr) return;
    if (sf::SoundSource* source = Source(*voice)) source->pause();
    else if (voice->savedStatus == VoiceStatus::Playing) voice->savedStatus = VoiceStatus::Paused;
}

void StopVoice(int32_t handle) {
    VoiceSlot* voice = FindVoice(handle);
    if (voice == nullptr) return;
    if (sf::SoundSource* source = Source(*voice)) source->stop();
    // Matters for a released voice: it will be remade silent and, when played, start from the
    // beginning.
    voice->savedStatus = VoiceStatus::Stopped;
    voice->savedOffsetUs = 0;
}

VoiceStatus GetVoiceStatus(int32_t handle) {
    VoiceSlot* voice = FindVoice(handle);
    if (voice == nullptr) return VoiceStatus::Stopped;
    if (sf::SoundSource* source = Source(*voice)) return FromSfml(source->getStatus());
    return voice->savedStatus;
}

void SetVoiceVolume(int32_t handle, float volume) {
    VoiceSlot* voice = FindVoice(handle);
    if (voice == nullptr) return;
    // Kept in the slot as well, because Remake gives it to the new object.
    voice->volume = volume;
    if (sf::SoundSource* source = Source(*voice)) source->setVolume(volume);
}

int64_t VoiceDurationMs(int32_t handle) {
    VoiceSlot* voice = FindVoice(handle);
    return voice != nullptr ? LiveDurationMs(*voice) : 0;
}

int64_t VoiceOffsetMs(int32_t handle) {
    VoiceSlot* voice = FindVoice(handle);
    if (voice == nullptr) return 0;
    if (voice->music) return voice->music->getPlayingOffset().asMilliseconds();
    if (voice->sound) return voice->sound->getPlayingOffset().asMilliseconds();
    // Whole milliseconds, cut down: 1234567 microseconds give 1234.
    return voice->savedOffsetUs / 1000;
}

void FreeVoice(int32_t handle) {
    if (VoiceSlot* voice = FindVoice(handle)) {
        if (sf::SoundSource* source = Source(*voice)) source->stop();
        *voice = VoiceSlot{};
    }
}

bool ReopenPlaybackDevice() {
    // Taken without opening, since a device opened here would be closed again a moment later.
    SoundObjects& objects = Objects();
    // Voices first: a buffer must not go while a sound still refers to it.
    for (VoiceSlot& voice : objects.voices)
        if (voice.used) SaveAndRelease(voice);
    for (BufferSlot& slot : objects.buffers)
        if (slot.used) SaveAndRelease(slot);
    // With its last object gone SFML closes the device; the next object it
    // makes opens the system's default device afresh.
    objects.deviceHold.reset();
    OpenDevice(objects);
    // Everything stays released with its state saved, so a later call that finds a device can
    // still bring it all back.
    if (!objects.deviceOpen) return false;
    // Buffers come first, because a voice attaches to its live buffer while being remade and loses
    // it if there is none.
    for (BufferSlot& slot : objects.buffers)
        if (slot.used) Remake(slot);
    for (VoiceSlot& voice : objects.voices)
        if (voice.used) Remake(voice);
    return true;
}

// Asking opens the device if that has not been tried yet.
bool IsPlaybackDeviceOpen() { return OpenedObjects().deviceOpen; }
