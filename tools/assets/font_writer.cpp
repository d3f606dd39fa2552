#include "asset_writers.h"
#include "world/fonts.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace {

// Debian's fonts-dejavu-core stands in for the nine fonts; the faces alternate
// so that the text roles look different on screen. FreeType tells TrueType
// from OpenType by content, so a .ttf under the .otf name opens as well. The
// screen font (4) is the plain face: in the bold one, the widest of the
// creation form's skill names run into their skills' marks and the terms
// line under the Create button, at the places and sizes the form has.
constexpr const char* kDejaVuFolder = "/usr/share/fonts/truetype/dejavu/";
constexpr const char* kSourceFaces[kFontCount] = {
    "DejaVuSans.ttf",       // 1 DejaVu Sans
    "DejaVuSansMono.ttf",   // 2 Lato Regular
    "DejaVuSerif.ttf",      // 3 Raleway
    "DejaVuSans.ttf",       // 4 Raleway Bold
    "DejaVuSerif-Bold.ttf", // 5 Apple Chancery
    "DejaVuSansMono-Bold.ttf",  // 6 Geneva
    "DejaVuSans.ttf",       // 7 Noto Sans JP
    "DejaVuSerif.ttf",      // 8 Yuji Boku
    "DejaVuSerif-Bold.ttf", // 9 Yuji Syuku
};

}  // namespace

bool WriteFonts(const std::string& root) {
    bool ok = true;
    for (int id = 1; id <= kFontCount; ++id) {
        const std::filesystem::path from = std::string(kDejaVuFolder) + kSourceFaces[id - 1];
        const std::filesystem::path to = root + "/" + FontFilePath(id);
        std::error_code error;
        std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, error);
        if (error) {
            std::fprintf(stderr, "drevin-assets: cannot copy '%s' to '%s': %s (install fonts-dejavu-core)\n",
                         from.c_str(), to.c_str(), error.message().c_str());
            ok = false;
        }
    }
    return ok;
}
