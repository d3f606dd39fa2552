#include "support/stand_in_assets.h"

#include <cstdlib>
#include <optional>
#include <system_error>

#include "support/built_programs.h"
#include "support/temp_folder.h"

std::string StandInAssetsToolPath() { return BuiltProgramPath("drevin-assets"); }

bool IsStandInAssetsToolBuilt() { return std::filesystem::exists(StandInAssetsToolPath()); }

bool RunStandInAssetsTool(const std::filesystem::path& folder) {
    // The paths come from the build and the test's own temporary folder;
    // quoted, since nothing else goes into the command line.
    const std::string command = "'" + StandInAssetsToolPath() + "' '" + folder.string() + "'";
    return std::system(command.c_str()) == 0;
}

bool WriteStandInAssets(const std::filesystem::path& folder) {
    const std::filesystem::path written = BuiltProgramPath("stand-in-assets");
    // The build marks the folder whole once the tool has ended well.
    if (!std::filesystem::exists(written / "written")) return RunStandInAssetsTool(folder);
    std::error_code error;
    // The recursive copy makes folder/assets itself when it is absent, but not the folder above
    // it, so the given folder must exist.
    std::filesystem::copy(written / "assets", folder / "assets",
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing,
                          error);
    return !error;
}

bool WriteStandInAsset(const std::string& relative, const std::filesystem::path& folder) {
    std::filesystem::path from = BuiltProgramPath("stand-in-assets");
    // Declared outside the if so that the temporary folder lives until the copy below is done.
    std::optional<TempFolder> whole;
    if (!std::filesystem::exists(from / "written")) {
        whole.emplace();
        if (!RunStandInAssetsTool(whole->Path())) return false;
        // Both sources hold an assets folder directly below them, so the same relative path serves
        // for either.
        from = whole->Path();
    }
    std::error_code error;
    // copy_file makes no folders, so the target's parents have to come first.
    std::filesystem::create_directories((folder / relative).parent_path(), error);
    if (!error)
        std::filesystem::copy_file(from / relative, folder / relative,
                                   std::filesystem::copy_options::overwrite_existing, error);
    return !error;
}
