#include "world/texture_sheets.h"

#include <SFML/Graphics/Texture.hpp>

#include <filesystem>
#include <string>

namespace {

// Heap-held and never destroyed: the process ends without running the
// destructors of graphics objects, which could otherwise outlive their context.
sf::Texture** Sheets() {
    static sf::Texture** sheets = [] {
        auto** all = new sf::Texture*[SHEET_COUNT];
        for (int i = 0; i < SHEET_COUNT; ++i) all[i] = new sf::Texture();
        return all;
    }();
    return sheets;
}

}  // namespace

bool LoadTextureFromFile(sf::Texture& texture, const char* path) {
    // The narrow path goes through the file-system path type so that it is
    // read in the system's narrow encoding.
    const std::filesystem::path fsPath(path);
    texture.setSrgb(false);
    return texture.loadFromFile(fsPath.string());
}

bool LoadTextureSheets() {
    for (int i = 0; i < SHEET_COUNT; ++i)
        if (!LoadTextureFromFile(*Sheets()[i], TextureSheetPath(TextureSheetId(i)).c_str())) return false;
    return true;
}

void ReleaseTextureSheets() {
    for (int i = 0; i < SHEET_COUNT; ++i)
        if (!IsSheetKeptAtRelease(TextureSheetId(i))) *Sheets()[i] = sf::Texture();
}

const sf::Texture& GetSheetTexture(TextureSheetId sheet) {
    if (sheet >= SHEET_COUNT) {
        static const sf::Texture* empty = new sf::Texture();
        return *empty;
    }
    return *Sheets()[sheet];
}

const sf::Texture& GetLoginBackgroundTexture() { return GetSheetTexture(SHEET_LOGIN_WINDOW); }
