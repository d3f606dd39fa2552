// The tests find the build, the sources and the sound configuration through
// the environment that ctest gives them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

TEST(TestEnvironment, CtestPassesEveryVariable) {
    for (const char* name : {"DREVIN_BUILD_DIR", "DREVIN_SOURCE_DIR", "ALSOFT_CONF"}) {
        const char* value = std::getenv(name);
        ASSERT_NE(value, nullptr) << name;
        EXPECT_TRUE(std::filesystem::exists(value)) << name << "=" << value;
    }
}
