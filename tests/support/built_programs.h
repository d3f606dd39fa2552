#pragma once
// The programs the build leaves at the top of its folder (drevin-client,
// drevin-assets, drevin-local-server), for the tests that run them. Every
// test program has DREVIN_BUILD_DIR from its entry point.
#include <cstdlib>
#include <string>

inline std::string BuiltProgramPath(const char* name) {
    const char* build = std::getenv("DREVIN_BUILD_DIR");
    return std::string(build ? build : ".") + "/" + name;
}
