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
#include "platform/memory_return.h"

namespace {

std::array<sf::Texture, SHEET_COUNT>& Sheets() {
    static auto& sheets = KeptForLife<std::array<sf::Texture, SHEET_COUNT>>();
    return sheets;
}

// The decoded pixels of the sheets that loaded but are not textures yet.
std::array<DecodedPixels, SHEET_COUNT>& Waiting() {
    static auto& waiting = KeptForLife<std::array<DecodedPixels, SHEET_COUNT>>();
    return waiting;
}

// The processor copies of the sheets whose pixels the client reads.
std::array<std::unique_ptr<sf::Image>, SHEET_COUNT>& PixelCopies() {
    static auto& copies = KeptForLife<std::array<std::unique_ptr<sf::Image>, SHEET_COUNT>>();
    return copies;
}

// The texture made as the graphics library makes it from an image of these
// pixels; false (with its failure line written) when it cannot be.
bool MakeTexture(sf::Texture& texture, const DecodedPixels& pixels) {
    texture.setSrgb(false);
    if (!texture.create(pixels.width, pixels.height)) return false;
    texture.update(pixels.rgba.get());
    return true;
}

// Set once the last waiting sheet of a load is a texture.
bool g_allUploaded = false;

bool AnySheetWaiting() {
    for (const DecodedPixels& pixels : Waiting())
        if (pixels.rgba) return true;
    return false;
}

// The decoded pixels become the sheet's texture; a processor copy is kept
// when asked for, and the decoded pixels are freed. After the last sheet the
// memory the decoding threads' heaps held for the pixels goes back to the
// system, once.
void UploadSheet(TextureSheetId sheet, bool keepPixels) {
    DecodedPixels pixels = std::move(Waiting()[sheet]);
    if (!pixels.rgba) return;
    MakeTexture(Sheets()[sheet], pixels);
    if (keepPixels) {
        auto copy = std::make_unique<sf::Image>();
        copy->create(pixels.width, pixels.height, pixels.rgba.get());
        PixelCopies()[sheet] = std::move(copy);
    }
    pixels = DecodedPixels{};
    if (g_allUploaded || AnySheetWaiting()) return;
    g_allUploaded = true;
    ReturnFreedMemory();
}

unsigned NextPowerOfTwo(unsigned n) {
    unsigned p = 1;
    while (p < n && p != 0) p <<= 1;
    return p == 0 ? n : p;
}

// Whether a texture of this size can surely be made later (where the driver
// needs power-of-two sizes they are rounded up), so that its making cannot
// fail at a time when its failure could no longer stop the later sheets.
bool SurelyFitsInATexture(unsigned width, unsigned height) {
    const unsigned most = sf::Texture::getMaximumSize();
    return width > 0 && height > 0 && NextPowerOfTwo(width) <= most && NextPowerOfTwo(height) <= most;
}

// In load order: the first sheet that does not load stops the loading, and
// it and every later sheet stay as they are. The decoded pixels of the
// sheets before it wait for their textures.
bool TakeDecodedSheets(const std::vector<std::string>& paths, std::vector<DecodedPixels>& decoded) {
    for (int i = 0; i < SHEET_COUNT; ++i) {
        const auto sheet = TextureSheetId(i);
        sf::Texture& texture = Sheets()[sheet];
        DecodedPixels& pixels = decoded[sheet];
        if (!pixels.rgba) {
            // Loaded again here by the graphics library, which writes its
            // failure line at this point of the start-up as it always did
            // (or reads a file that libpng did not).
            if (LoadTextureFromFile(texture, paths[sheet].c_str())) continue;
            return false;
        }
        if (!SurelyFitsInATexture(pixels.width, pixels.height)) {
            // Made now, so that a failure stops the loading here.
            if (MakeTexture(texture, pixels)) continue;
            return false;
        }
        // The texture is made when the sheet is first used, or by the frame
        // loop before that, on the thread that owns the graphics context.
        Waiting()[sheet] = std::move(pixels);
    }
    return true;
}

uint64_t g_sheetsGeneration = 0;

}  // namespace

uint64_t TextureSheetsGeneration() { return g_sheetsGeneration; }

bool LoadTextureFromFile(sf::Texture& texture, const char* path) {
    // The narrow path goes through the file-system path type so that it is
    // read in the system's narrow encoding.
    const std::filesystem::path fsPath(path);
    texture.setSrgb(false);
    return texture.loadFromFile(fsPath.string());
}

bool LoadTextureSheets() {
    ++g_sheetsGeneration;
    g_allUploaded = false;
    for (int i = 0; i < SHEET_COUNT; ++i) {
        Waiting()[static_cast<size_t>(i)] = DecodedPixels{};
        PixelCopies()[static_cast<size_t>(i)].reset();
    }
    std::vector<std::string> paths;
    for (int i = 0; i < SHEET_COUNT; ++i) paths.push_back(TextureSheetPath(TextureSheetId(i)));
    // While the other threads decode, this one sets up the graphics context
    // the textures will need (the sheets' texture objects hold it from here
    // on), which takes about as long as a large sheet's decoding.
    std::vector<DecodedPixels> decoded = DecodeImagesAtOnce(paths, [] {
        Sheets();
        sf::Texture::getMaximumSize();
    });
    return TakeDecodedSheets(paths, decoded);
}

bool UploadNextTextureSheet() {
    for (int i = 0; i < SHEET_COUNT; ++i) {
        const auto sheet = TextureSheetId(i);
        if (!Waiting()[sheet].rgba) continue;
        UploadSheet(sheet, IsSheetReadByPixels(sheet));
        return true;
    }
    return false;
}

void ReleaseTextureSheets() {
    ++g_sheetsGeneration;
    for (int i = 0; i < SHEET_COUNT; ++i) {
        const auto sheet = TextureSheetId(i);
        if (IsSheetKeptAtRelease(sheet)) continue;
        Sheets()[sheet] = sf::Texture();
        Waiting()[sheet] = DecodedPixels{};
        PixelCopies()[sheet].reset();
    }
}

const sf::Texture& GetSheetTexture(TextureSheetId sheet) {
    if (sheet >= SHEET_COUNT) {
        static const sf::Texture& empty = KeptForLife<sf::Texture>();
        return empty;
    }
    if (Waiting()[sheet].rgba) UploadSheet(sheet, IsSheetReadByPixels(sheet));
    return Sheets()[sheet];
}

const sf::Image& GetSheetPixels(TextureSheetId sheet) {
    if (sheet >= SHEET_COUNT) {
        static const sf::Image& empty = KeptForLife<sf::Image>();
        return empty;
    }
    if (Waiting()[sheet].rgba) UploadSheet(sheet, true);
    std::unique_ptr<sf::Image>& copy = PixelCopies()[sheet];
    if (!copy) copy = std::make_unique<sf::Image>(Sheets()[sheet].copyToImage());
    return *copy;
}

void ForgetSheetPixels() {
    for (auto& copy : PixelCopies()) copy.reset();
}

const sf::Texture& GetLoginBackgroundTexture() { return GetSheetTexture(SHEET_LOGIN_WINDOW); }
