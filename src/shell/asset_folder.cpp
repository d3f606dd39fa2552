#include "shell/asset_folder.h"

#include <filesystem>
#include <iostream>
#include <system_error>

namespace {
constexpr char kAssetFolderName[] = "assets";
}  // namespace

bool FindAssetFolder() {
    std::error_code error;
    if (std::filesystem::is_directory(kAssetFolderName, error)) return true;
    // A working folder that has been removed has no path to name; "." still
    // says where the client looked.
    std::filesystem::path here = std::filesystem::current_path(error);
    if (error) here = ".";
    std::cerr << "Cannot start: no assets folder in '" << here.string() << "' (expected '"
              << (here / kAssetFolderName).string() << "')" << std::endl;
    return false;
}
