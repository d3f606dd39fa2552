#include "support/stand_in_assets.h"

#include <cstdlib>

#include "support/built_programs.h"

std::string StandInAssetsToolPath() { return BuiltProgramPath("drevin-assets"); }

bool IsStandInAssetsToolBuilt() { return std::filesystem::exists(StandInAssetsToolPath()); }

bool WriteStandInAssets(const std::filesystem::path& folder) {
    // The paths come from the build and the test's own temporary folder;
    // quoted, since nothing else goes into the command line.
    const std::string command = "'" + StandInAssetsToolPath() + "' '" + folder.string() + "'";
    return std::system(command.c_str()) == 0;
}
