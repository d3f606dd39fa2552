// The entry point of every test program: it sets the environment the tests
// rely on (paths of the build and the sources, OpenAL Soft writing to a file
// instead of a sound card), then runs the tests.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>

#include <string>

namespace {
// In the sanitizer build the software graphics driver of the virtual display
// is loaded before any test and never unloaded. The driver keeps blocks of
// its one-time set-up in statics of its own; when a test lets go of its last
// texture, the window library closes its display and the driver would be
// unloaded, and the leak check at the exit would then report those blocks
// from a module that is gone. Loaded so, its statics stay and the blocks
// stay reachable.
void KeepGraphicsDriverLoaded() {
    const char* folder = std::getenv("LIBGL_DRIVERS_PATH");
    const std::string path = std::string(folder != nullptr ? folder : "/usr/lib/x86_64-linux-gnu/dri") + "/swrast_dri.so";
    dlopen(path.c_str(), RTLD_LAZY | RTLD_NODELETE);  // no driver there: nothing to keep
}
}  // namespace
#endif

int main(int argc, char** argv) {
#if defined(__SANITIZE_ADDRESS__)
    KeepGraphicsDriverLoaded();
#endif
    setenv("DREVIN_BUILD_DIR", DREVIN_TEST_BUILD_DIR, 0);
    setenv("DREVIN_SOURCE_DIR", DREVIN_TEST_SOURCE_DIR, 0);
    setenv("ALSOFT_CONF", DREVIN_TEST_SOURCE_DIR "/tests/support/alsoft-wave.conf", 0);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
