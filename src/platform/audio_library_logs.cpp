#include "platform/audio_library_logs.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace {
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format,
                                  ...);

void DropAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

// OpenAL Soft loads libasound itself when it tries its ALSA backend; loading
// the same library here reaches the one handler both share. Without
// libasound there is nothing to quieten. The library stays loaded.
void QuietAlsa() {
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (alsa == nullptr) return;
    using SetHandler = int (*)(AlsaErrorHandler);
    auto setHandler = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
    if (setHandler != nullptr) setHandler(DropAlsaMessage);
}
}  // namespace

void QuietAudioLibraryLogs() {
    static const bool quiet = [] {
        setenv("ALSOFT_LOGLEVEL", "0", 0);
        QuietAlsa();
        return true;
    }();
    (void)quiet;
}

void ReportNoSoundDevice() {
    static bool reported = false;
    if (reported) return;
    reported = true;
    std::fputs("No sound device could be opened: the client plays no sound until one can\n", stderr);
}
