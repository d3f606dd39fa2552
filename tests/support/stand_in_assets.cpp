#include "support/stand_in_assets.h"

#include <cstdlib>

std::string StandInAssetsToolPath() {
    const char* build = std::getenv("DREVIN_BUILD_DIR");
    return std::string(build ? build : ".") + "/drevin-assets";
}

bool IsStandInAssetsToolBuilt() { return std::filesystem::exists(StandInAssetsToolPath()); }

bool WriteStandInAssets(const std::filesystem::path& folder) {
    // The paths come from the build and the test's own temporary folder;
    // quoted, since nothing else goes into the command line.
    const std::string command = "'" + StandInAssetsToolPath() + "' '" + folder.string() + "'";
    return std::system(command.c_str()) == 0;
}
