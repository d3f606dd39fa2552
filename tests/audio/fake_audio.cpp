/*
 * Stands in for the audio objects, the playback device and the clocks by pointing the seam table
 * at functions that read and change one shared FakeAudio. Nothing runs between calls: a voice
 * stores its offset and the clock at which it began to play, and whether it has ended is worked
 * out when someone looks it up. AudioTest installs this before it resets the players, so those
 * resets act on the fake; a test then sets files and flags, steps the clock and inspects the
 * voices.
 */
#include "fake_audio.h"

#include "audio/ambient_zones.h"
#include "audio/music.h"
#include "audio/music_regions.h"
#include "audio/playback_device.h"
#include "audio/sound_effects.h"
#include "shell/base/screen_mode.h"
#include "state/game_options.h"
#include "state/audio_lists.h"
#include "state/game_state.h"

namespace {
// Kept outside FakeAudio, so the reset in SetUp does not restart the count and a handle left from
// an earlier test cannot name a new voice.
int32_t g_nextHandle = 1;

// A voice resumed from 300 ms at clock 2000 is at 500 ms when the clock reads 2200. The result can
// exceed the length until Settle has run.
int64_t ElapsedMs(const FakeVoice& voice) {
    if (voice.status != VoiceStatus::Playing) return voice.offsetMs;
    return voice.offsetMs + static_cast<int64_t>(Fake().clockMs - voice.playingSinceMs);
}

// A playing voice whose length has passed has stopped, back at its start.
void Settle(FakeVoice& voice) {
    // The end itself counts as over: 500 ms started at clock 1000 has stopped at 1500, not at
    // 1501.
    if (voice.status == VoiceStatus::Playing && ElapsedMs(voice) >= voice.durationMs) {
        voice.status = VoiceStatus::Stopped;
        voice.offsetMs = 0;
    }
}

// The path is logged before the lookup, so failed loads show in bufferLoads too. Lengths are in
// milliseconds and buffers in microseconds: 500 becomes 500000.
int32_t LoadBuffer(const std::string& path) {
    Fake().bufferLoads.push_back(path);
    const auto file = Fake().files.find(path);
    if (file == Fake().files.end()) return kNoSoundObject;
    const int32_t handle = g_nextHandle++;
    Fake().buffers[handle] = FakeBuffer{path, file->second * 1000, false};
    return handle;
}

void FreeBuffer(int32_t buffer) { Fake().buffers[buffer].freed = true; }

int64_t BufferDurationUs(int32_t buffer) { return Fake().buffers[buffer].durationUs; }

// The length is copied here, so later changes to the buffer do not reach the voice.
int32_t MakeBufferVoice(int32_t buffer) {
    const int32_t handle = g_nextHandle++;
    FakeVoice& voice = Fake().voices[handle];
    voice.buffer = buffer;
    voice.durationMs = Fake().buffers[buffer].durationUs / 1000;
    return handle;
}

// Its length is 0 until a file is opened, so playing it before then ends at the next lookup.
int32_t MakeStreamVoice() {
    const int32_t handle = g_nextHandle++;
    Fake().voices[handle].streamed = true;
    return handle;
}

// The voice is stopped and its path cleared before the lookup, so a failed open does not leave the
// previous track playing.
bool OpenFile(int32_t handle, const std::string& path) {
    Fake().fileOpens.push_back(path);
    FakeVoice& voice = Voice(handle);
    voice.status = VoiceStatus::Stopped;
    voice.offsetMs = 0;
    voice.path.clear();
    const auto file = Fake().files.find(path);
    if (file == Fake().files.end()) return false;
    voice.path = path;
    voice.durationMs = file->second;
    return true;
}

// A paused voice goes on from its offset, while one already playing starts again at 0. The attempt
// is counted even when voicesStartPlaying keeps it from starting.
void Play(int32_t handle) {
    FakeVoice& voice = Voice(handle);
    ++voice.plays;
    if (!Fake().voicesStartPlaying) return;
    if (voice.status == VoiceStatus::Playing) voice.offsetMs = 0;
    voice.status = VoiceStatus::Playing;
    voice.playingSinceMs = Fake().clockMs;
}

void Pause(int32_t handle) {
    FakeVoice& voice = Voice(handle);
    if (voice.status != VoiceStatus::Playing) return;
    // Must come before the status changes, since ElapsedMs adds the clock only for a playing
    // voice.
    voice.offsetMs = ElapsedMs(voice);
    voice.status = VoiceStatus::Paused;
}

void Stop(int32_t handle) {
    FakeVoice& voice = Voice(handle);
    voice.status = VoiceStatus::Stopped;
    voice.offsetMs = 0;
}

VoiceStatus Status(int32_t handle) { return Voice(handle).status; }
void SetVolume(int32_t handle, float volume) { Voice(handle).volume = volume; }
int64_t DurationMs(int32_t handle) { return Voice(handle).durationMs; }
int64_t OffsetMs(int32_t handle) { return ElapsedMs(Voice(handle)); }
// The record stays in the map, so a test can still inspect a freed voice; LiveVoices leaves it
// out.
void FreeVoiceHandle(int32_t handle) { Voice(handle).freed = true; }

std::string DefaultDevice() { return Fake().defaultDevice; }
std::string DeviceInUse() { return Fake().deviceInUse; }
// A refused selection is logged as well, but the device in use stays as it was.
bool SelectDevice(const std::string& name) {
    Fake().selections.push_back(name);
    if (Fake().selectionSucceeds) Fake().deviceInUse = name;
    return Fake().selectionSucceeds;
}

bool DeviceOpen() { return Fake().deviceOpen; }
bool IsFolder(const std::string& path) { return path == kMusicFolder && Fake().musicFolder; }

uint64_t ClockMs() { return Fake().clockMs; }
// Built from the same clockMs as ClockMs, so times taken from either clock advance together.
std::chrono::steady_clock::time_point SteadyNow() {
    return std::chrono::steady_clock::time_point(std::chrono::milliseconds(Fake().clockMs));
}
}  // namespace

FakeAudio& Fake() {
    static FakeAudio fake;
    return fake;
}

// The reference stays valid while other voices are added, but not once the map is cleared or the
// fake is reset.
FakeVoice& Voice(int32_t handle) {
    auto found = Fake().voices.find(handle);
    if (found == Fake().voices.end()) {
        found = Fake().voices.emplace(handle, FakeVoice{}).first;
        found->second.streamed = true;
    }
    Settle(found->second);
    return found->second;
}

std::vector<int32_t> LiveVoices(bool streamed) {
    std::vector<int32_t> live;
    for (auto& [handle, voice] : Fake().voices) {
        // Without this, a voice whose length has passed would still count as playing if nobody had
        // looked it up since.
        Settle(voice);
        if (!voice.freed && voice.streamed == streamed && voice.status != VoiceStatus::Stopped) live.push_back(handle);
    }
    return live;
}

void InstallFakeAudio(AudioSeams& seams) {
    seams.loadSampleBuffer = LoadBuffer;
    seams.freeSampleBuffer = FreeBuffer;
    seams.sampleBufferDurationUs = BufferDurationUs;
    seams.createBufferVoice = MakeBufferVoice;
    seams.createStreamVoice = MakeStreamVoice;
    seams.openVoiceFile = OpenFile;
    seams.playVoice = Play;
    seams.pauseVoice = Pause;
    seams.stopVoice = Stop;
    seams.voiceStatus = Status;
    seams.setVoiceVolume = SetVolume;
    seams.voiceDurationMs = DurationMs;
    seams.voiceOffsetMs = OffsetMs;
    seams.freeVoice = FreeVoiceHandle;
    seams.defaultDeviceName = DefaultDevice;
    seams.deviceInUseName = DeviceInUse;
    seams.selectDevice = SelectDevice;
    seams.playbackDeviceOpen = DeviceOpen;
    seams.isFolder = IsFolder;
    seams.audioClockMs = ClockMs;
    seams.steadyNow = SteadyNow;
    seams.nowMs = ClockMs;
}

void AudioTest::SetUp() {
    Fake() = FakeAudio{};
    // Takes the real stream's handle out of the player before the fake is installed, so the resets
    // below never hand it to the fake.
    realMusicStream_ = SwapMusicStream(kNoSoundObject);
    InstallFakeAudio(GetAudioSeams());
    GameOptions& options = GetGameOptions();
    options.soundLevel = 8;
    options.musicLevel = 8;
    options.soundInBackground = 0;
    options.musicInBackground = 0;
    SetWindowFocused(true);
    SetScreenMode(kScreenLogin);
    SetSoundDefinitions({});
    AmbientZoneList().clear();
    SetMusicRegions({});
    GetPlayerState() = PlayerState{};
    // Fixed seeds make the random choices repeat from run to run.
    AudioRandomEngine().seed(7);
    MusicRandomEngine().seed(7);
    InitPlaybackDevice();
    ResetSoundEffects();
    InitMusic();
    // What the resets above did to the fake is not the test's.
    Fake().voices.clear();
    Fake().selections.clear();
}

void AudioTest::TearDown() {
    SetWindowFocused(true);
    // The fake is still installed here, as guard_ outlives TearDown, so these resets act on the
    // fake's voices and not on real ones.
    ResetSoundEffects();
    InitMusic();
    SwapMusicStream(realMusicStream_);  // the fake's stream is the fake's alone
    GetGameOptions() = GameOptions{};
    SetSoundDefinitions({});
    AmbientZoneList().clear();
    SetMusicRegions({});
}

void Frame() {
    UpdateSoundEffects();
    UpdateMusic();
    FollowPlaybackDevice();
}

// The clock moves first, so the frame sees the new time. However large the step, one frame runs:
// Advance(30000) is a single long frame.
void Advance(uint64_t ms) {
    Fake().clockMs += ms;
    Frame();
}

// Both files get the length whatever the kind. The list is copied and set again whole, which keeps
// the sounds defined earlier.
void DefineSound(uint16_t id, uint8_t kind, int64_t lengthMs) {
    Fake().files[SoundFilePath(id, kSoundWavBuffered)] = lengthMs;
    Fake().files[SoundFilePath(id, kSoundOggBuffered)] = lengthMs;
    std::vector<SoundDefinition> definitions = SoundDefinitionList();
    definitions.push_back(SoundDefinition{id, kind});
    SetSoundDefinitions(std::move(definitions));
}
