#pragma once
// What the audio libraries write to the error stream by themselves. Without
// a sound device, OpenAL Soft logs every failed attempt to open one and ALSA
// every failed look-up of a card, and the device follower tries again several
// times a second: the client's own lines would drown. So both libraries are
// quietened before the first OpenAL call, and the client says once per run
// that it found no device. Main thread only.

// Sets OpenAL Soft's log level to none (ALSOFT_LOGLEVEL, unless the player set
// a level of their own) and gives ALSA an error handler that drops its
// messages. Only the first call acts; it must come before OpenAL is first
// used, since OpenAL Soft reads its log level once.
void QuietAudioLibraryLogs();

// Writes "No sound device could be opened: the client plays no sound until
// one can" to the error stream, the first time only.
void ReportNoSoundDevice();
