#include "world/texture_sheets.h"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/image_decoding.h"
#include "platform/kept_for_life.h"

namespace {

using SheetImages = std::array<std::unique_ptr<sf::Image>, SHEET_COUNT>;

std::array<sf::Texture, SHEET_COUNT>& Sheets() {
    static auto& sheets = KeptForLife<std::array<sf::Texture, SHEET_COUNT>>();
    return sheets;
}

// The decoded pixels of the sheets that loaded but are not textures yet.
SheetImages& Waiting() {
    static auto& waiting = KeptForLife<SheetImages>();
    return waiting;
}

// The processor copies of the sheets whose pixels the client reads.
SheetImages& PixelCopies() {
    static auto& copies = KeptForLife<SheetImages>();
    return copies;
}

// The decoded pixels become the sheet's texture; they are kept as its
// processor copy when asked to, else freed.
void UploadSheet(TextureSheetId sheet, bool keepPixels) {
    std::unique_ptr<sf::Image> image = std::move(Waiting()[sheet]);
    if (!image) return;
    sf::Texture& texture = Sheets()[sheet];
    texture.setSrgb(false);
    texture.loadFromImage(*image);
    if (keepPixels) PixelCopies()[sheet] = std::move(image);
    image.reset();  // unless kept, the pixels are freed here
}

unsigned NextPowerOfTwo(unsigned n) {
    unsigned p = 1;
    while (p < n && p != 0) p <<= 1;
    return p == 0 ? n : p;
}

// Whether a texture of this size can surely be made later (where the driver
// needs power-of-two sizes they are rounded up), so that its upload cannot
// fail at a time when its failure could no longer stop the later sheets.
bool SurelyFitsInATexture(const sf::Vector2u& size) {
    const unsigned most = sf::Texture::getMaximumSize();
    return size.x > 0 && size.y > 0 && NextPowerOfTwo(size.x) <= most && NextPowerOfTwo(size.y) <= most;
}

}  // namespace

bool LoadTextureFromFile(sf::Texture& texture, const char* path) {
    // The narrow path goes through the file-system path type so that it is
    // read in the system's narrow encoding.
    const std::filesystem::path fsPath(path);
    texture.setSrgb(false);
    return texture.loadFromFile(fsPath.string());
}

namespace {

// In load order: the first sheet that does not load stops the loading, and
// it and every later sheet stay as they are. The decoded pixels of the
// sheets before it wait for their textures.
bool TakeDecodedSheets(const std::vector<std::string>& paths, const std::vector<bool>& decoded,
                       std::vector<std::unique_ptr<sf::Image>>& images) {
    for (int i = 0; i < SHEET_COUNT; ++i) {
        const auto sheet = TextureSheetId(i);
        sf::Texture& texture = Sheets()[sheet];
        if (!decoded[sheet]) {
            // Loaded again here, so that the graphics library writes its
            // failure line at this point of the start-up, as it always did.
            if (LoadTextureFromFile(texture, paths[sheet].c_str())) continue;
            return false;
        }
        if (!SurelyFitsInATexture(images[sheet]->getSize())) {
            // Made now, so that a failure stops the loading here.
            texture.setSrgb(false);
            if (texture.loadFromImage(*images[sheet])) continue;
            return false;
        }
        // The texture is made when the sheet is first used, or by the frame
        // loop before that, on the thread that owns the graphics context.
        Waiting()[sheet] = std::move(images[sheet]);
    }
    return true;
}

}  // namespace

bool LoadTextureSheets() {
    for (int i = 0; i < SHEET_COUNT; ++i) {
        Waiting()[static_cast<size_t>(i)].reset();
        PixelCopies()[static_cast<size_t>(i)].reset();
    }
    std::vector<std::string> paths;
    std::vector<std::unique_ptr<sf::Image>> images;
    for (int i = 0; i < SHEET_COUNT; ++i) {
        paths.push_back(TextureSheetPath(TextureSheetId(i)));
        images.push_back(std::make_unique<sf::Image>());
    }
    const std::vector<bool> decoded = DecodeImagesAtOnce(paths, images);
    return TakeDecodedSheets(paths, decoded, images);
}

bool UploadNextTextureSheet() {
    for (int i = 0; i < SHEET_COUNT; ++i) {
        const auto sheet = TextureSheetId(i);
        if (!Waiting()[sheet]) continue;
        UploadSheet(sheet, IsSheetReadByPixels(sheet));
        return true;
    }
    return false;
}

void ReleaseTextureSheets() {
    for (int i = 0; i < SHEET_COUNT; ++i) {
        const auto sheet = TextureSheetId(i);
        if (IsSheetKeptAtRelease(sheet)) continue;
        Sheets()[sheet] = sf::Texture();
        Waiting()[sheet].reset();
        PixelCopies()[sheet].reset();
    }
}

const sf::Texture& GetSheetTexture(TextureSheetId sheet) {
    if (sheet >= SHEET_COUNT) {
        static const sf::Texture& empty = KeptForLife<sf::Texture>();
        return empty;
    }
    if (Waiting()[sheet]) UploadSheet(sheet, IsSheetReadByPixels(sheet));
    return Sheets()[sheet];
}

const sf::Image& GetSheetPixels(TextureSheetId sheet) {
    if (sheet >= SHEET_COUNT) {
        static const sf::Image& empty = KeptForLife<sf::Image>();
        return empty;
    }
    if (Waiting()[sheet]) UploadSheet(sheet, true);
    std::unique_ptr<sf::Image>& copy = PixelCopies()[sheet];
    if (!copy) copy = std::make_unique<sf::Image>(Sheets()[sheet].copyToImage());
    return *copy;
}

void ForgetSheetPixels() {
    for (auto& copy : PixelCopies()) copy.reset();
}

const sf::Texture& GetLoginBackgroundTexture() { return GetSheetTexture(SHEET_LOGIN_WINDOW); }
