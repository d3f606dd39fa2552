#include "support/dejavu_fonts.h"

#include <filesystem>

#include "support/temp_folder.h"
#include "world/fonts.h"

bool LoadDejaVuFonts() {
    static const bool loaded = [] {
        TempWorkingFolder folder;
        std::filesystem::create_directories("assets/Fonts");
        for (int font = 1; font <= kFontCount; ++font)
            std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", FontFilePath(font));
        return LoadFonts();
    }();
    return loaded;
}
