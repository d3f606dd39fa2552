#include "world/texture_sheets.h"

#include <SFML/Graphics/Texture.hpp>
#include <array>
#include <filesystem>
#include <string>

#include "platform/kept_for_life.h"

namespace {

std::array<sf::Texture, SHEET_COUNT>& Sheets() {
    static auto& sheets = KeptForLife<std::array<sf::Texture, SHEET_COUNT>>();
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
        if (!LoadTextureFromFile(Sheets()[static_cast<size_t>(i)], TextureSheetPath(TextureSheetId(i)).c_str()))
            return false;
    return true;
}

void ReleaseTextureSheets() {
    for (int i = 0; i < SHEET_COUNT; ++i)
        if (!IsSheetKeptAtRelease(TextureSheetId(i))) Sheets()[static_cast<size_t>(i)] = sf::Texture();
}

const sf::Texture& GetSheetTexture(TextureSheetId sheet) {
    if (sheet >= SHEET_COUNT) {
        static const sf::Texture& empty = KeptForLife<sf::Texture>();
        return empty;
    }
    return Sheets()[sheet];
}

const sf::Texture& GetLoginBackgroundTexture() { return GetSheetTexture(SHEET_LOGIN_WINDOW); }
