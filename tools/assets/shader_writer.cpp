// The three fragment shaders, copied from the sources beside this tool.
#include "asset_writers.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

bool WriteShaders(const std::string& root) {
    const std::filesystem::path from = DREVIN_SHADER_SOURCE_DIR;
    const std::filesystem::path to = std::filesystem::path(root) / "assets/Shaders";
    std::error_code error;
    std::filesystem::create_directories(to, error);
    // A folder that cannot be made fails the result, yet the copies are still tried.
    bool ok = !error;
    for (const char* name : {"colorize.frag", "lighting.frag", "grayscale.frag"}) {
        // With an error code the copy reports failure without throwing and clears the code on
        // success, so one file's error does not carry over to the next.
        std::filesystem::copy_file(from / name, to / name, std::filesystem::copy_options::overwrite_existing, error);
        if (!error) continue;
        std::fprintf(stderr, "drevin-assets: cannot write '%s': %s\n", (to / name).c_str(), error.message().c_str());
        ok = false;
    }
    return ok;
}
