#pragma once
// The audio objects of SFML 2.5.1 behind plain handles: decoded sample
// buffers, voices that play a buffer, and voices that stream a file.
//
// SFML opens OpenAL's default playback device when its first audio object is
// made and closes it when its last one is gone; it has no way to choose or
// change the device. This layer keeps one silent object alive for the whole
// run so that the device stays open, and moves to the system's current
// default device by releasing every object it holds (which closes the old
// device) and making them again on the newly opened one: buffers from their
// kept samples, voices at the offset, volume and status they had. A handle
// stays valid across the move.
//
// While no device could be opened, nothing new is made (the calls that make
// objects fail, and no SFML object exists to complain about the missing
// device) and the existing objects wait, silent, for the next move.
// Main thread only.
#include <cstdint>
#include <string>

inline constexpr int32_t kNoSoundObject = 0;

enum class VoiceStatus : uint8_t { Stopped, Paused, Playing };

// Decodes a sound file into a buffer; kNoSoundObject when the file cannot be
// read or decoded, or no device is open.
int32_t LoadSampleBuffer(const std::string& path);
void FreeSampleBuffer(int32_t buffer);
// 0 for an unknown buffer.
int64_t SampleBufferDurationUs(int32_t buffer);

// A stopped voice on a buffer; kNoSoundObject for an unknown buffer or
// without a device. The buffer must outlive the voice.
int32_t CreateBufferVoice(int32_t buffer);
// A stopped voice with no file yet; kNoSoundObject without a device.
int32_t CreateStreamVoice();
// Opens a file in a stream voice (stopping what it played); false when the
// file cannot be opened, which leaves the voice with no file.
bool OpenVoiceFile(int32_t voice, const std::string& path);

void PlayVoice(int32_t voice);
void PauseVoice(int32_t voice);
void StopVoice(int32_t voice);
VoiceStatus GetVoiceStatus(int32_t voice);
// On SFML's scale, 0 silent to 100 full.
void SetVoiceVolume(int32_t voice, float volume);
// The length of what the voice plays and how far it has got, in whole
// milliseconds; 0 for an unknown voice.
int64_t VoiceDurationMs(int32_t voice);
int64_t VoiceOffsetMs(int32_t voice);
void FreeVoice(int32_t voice);

// Releases every object, lets SFML open the system's default playback device
// and makes the objects again on it. True when a device is open afterwards.
bool ReopenPlaybackDevice();
// True when the last opening found a device; the first call opens it.
bool IsPlaybackDeviceOpen();
