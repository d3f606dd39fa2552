// The entry point of every test program: it sets the environment the tests
// rely on (paths of the build and the sources, OpenAL Soft writing to a file
// instead of a sound card), then runs the tests.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    setenv("DREVIN_BUILD_DIR", DREVIN_TEST_BUILD_DIR, 0);
    setenv("DREVIN_SOURCE_DIR", DREVIN_TEST_SOURCE_DIR, 0);
    setenv("ALSOFT_CONF", DREVIN_TEST_SOURCE_DIR "/tests/support/alsoft-wave.conf", 0);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
