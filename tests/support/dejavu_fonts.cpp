/*
 * Copies one installed font under every font number's path and loads the set from a temporary
 * folder, at most once per process.
 */
#include "support/dejavu_fonts.h"

#include <filesystem>

#include "support/temp_folder.h"
#include "world/fonts.h"

void WriteDejaVuFonts(const std::filesystem::path& root) {
    std::filesystem::create_directories(root / "assets/Fonts");
    for (int font = 1; font <= kFontCount; ++font)
        std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", root / FontFilePath(font),
                                   std::filesystem::copy_options::overwrite_existing);
}

// The static keeps the first result, failure included. LoadFonts runs inside the lambda, while the
// temporary folder still exists.
bool LoadDejaVuFonts() {
    static const bool loaded = [] {
        TempWorkingFolder folder;
        try {
            WriteDejaVuFonts(folder.Path());
        } catch (const std::filesystem::filesystem_error&) {
            return false;  // no DejaVu Sans on this machine (fonts-dejavu-core)
        }
        return LoadFonts();
    }();
    return loaded;
}
