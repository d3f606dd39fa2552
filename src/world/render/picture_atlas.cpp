/*
 * Keeps copies of sheet pictures on a few large pages, with a map from each picture's description
 * to its spot. PlaceInAtlas first drops copies whose sources have changed, then answers from the
 * map; only on a miss does it find room, draw the copy and record it. Every hit or copy stamps the
 * page with the frame count that BeginAtlasFrame advances, and the stamps decide which page may be
 * emptied when room runs out. Spots name pages by index, so a page emptied for reuse keeps its
 * number.
 */
#include "world/render/picture_atlas.h"

#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <array>
#include <bit>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/kept_for_life.h"
#include "platform/lasting_render_texture.h"
#include "platform/render_texture_mirror.h"
#include "world/render/colorize.h"
#include "world/render/shelf_packing.h"
#include "world/shaders.h"
#include "world/texture_sheets.h"

namespace {
// A picture as the atlas tells pictures apart: its sheet and rectangle, and
// for a tinted one the tint, threshold and red rule.
struct AtlasKey {
    TextureSheetId sheet = SHEET_COUNT;
    bool tinted = false;
    bool preserveRed = false;
    PictureRect source;
    uint32_t tintBits[4] = {};  // r, g, b, threshold as bits: equal only when the same

    bool operator==(const AtlasKey&) const = default;
};

struct AtlasKeyHash {
    std::size_t operator()(const AtlasKey& k) const {
        uint64_t h = 1469598103934665603ull;
        auto mix = [&h](uint64_t v) { h = (h ^ v) * 1099511628211ull; };
        // The flags sit above the low eight bits, clear of the sheet number. Two keys with the
        // same hash would only cost time, since equality decides.
        mix(uint64_t(k.sheet) | uint64_t(k.tinted) << 8 | uint64_t(k.preserveRed) << 9);
        // Narrowed to 32 bits first: a negative left widened directly would fill the upper half as
        // well and drown out top.
        mix(uint64_t(uint32_t(k.source.left)) | uint64_t(uint32_t(k.source.top)) << 32);
        mix(uint64_t(uint32_t(k.source.width)) | uint64_t(uint32_t(k.source.height)) << 32);
        for (uint32_t bits : k.tintBits) mix(bits);
        return static_cast<std::size_t>(h);
    }
};

AtlasKey KeyOf(const SpriteCommand& c) {
    AtlasKey key;
    key.sheet = c.sheet;
    key.source = c.source;
    // An untinted command leaves the tint fields at their defaults, so stray tint values in it
    // cannot give one plain picture two copies.
    if (c.tinted) {
        key.tinted = true;
        key.preserveRed = c.preserveRed;
        key.tintBits[0] = std::bit_cast<uint32_t>(c.tint.colour.r);
        key.tintBits[1] = std::bit_cast<uint32_t>(c.tint.colour.g);
        key.tintBits[2] = std::bit_cast<uint32_t>(c.tint.colour.b);
        key.tintBits[3] = std::bit_cast<uint32_t>(c.tint.skipThreshold);
    }
    return key;
}

// Drawn into as a render texture, read from its mirror.
struct Page {
    MirroredRenderTexture picture;
    ShelfPacker places;
    uint64_t lastUsedFrame = 0;
};

struct Atlas {
    std::vector<Page> pages;
    std::unordered_map<AtlasKey, AtlasSpot, AtlasKeyHash> spots;
    // Starts past the 0 that a page holds until its first use is stamped.
    uint64_t frame = 1;
    uint64_t sheetsGeneration = 0;
    bool colorizedByShader = false;
};

Atlas& TheAtlas() {
    static auto& atlas = KeptForLife<Atlas>();
    return atlas;
}

void EmptyPage(Atlas& atlas, int index) {
    Page& page = atlas.pages[static_cast<std::size_t>(index)];
    // Packing, pixels and map entries have to go together. An entry left behind would send a later
    // lookup to a place that by then holds another picture.
    EmptyShelves(page.places);
    page.picture.texture->clear(sf::Color::Transparent);
    NoteWhollyDrawnInto(page.picture);
    std::erase_if(atlas.spots, [index](const auto& entry) { return entry.second.page == index; });
}

bool AddPage(Atlas& atlas) {
    if (static_cast<int>(atlas.pages.size()) >= kAtlasPageLimit) return false;
    if (sf::Texture::getMaximumSize() < kAtlasPageWidth) return false;
    std::unique_ptr<sf::RenderTexture> texture =
        MakeLastingRenderTexture(kAtlasPageWidth, kAtlasPageHeight, sf::Color::Transparent);
    if (!texture) return false;
    Page page;
    // The page joins the list only once its texture exists, so a failed attempt leaves the atlas
    // as it was.
    page.picture.texture = std::move(texture);
    MakeMirror(page.picture);
    page.places.width = static_cast<int32_t>(kAtlasPageWidth);
    page.places.height = static_cast<int32_t>(kAtlasPageHeight);
    atlas.pages.push_back(std::move(page));
    return true;
}

// A place for w x h: on a page with room, on a new page, or on the page idle
// longest, emptied; false when there is none.
bool FindPlace(Atlas& atlas, int32_t w, int32_t h, AtlasSpot& spot) {
    // Earlier pages are tried first, so gaps in them fill before a new page is made.
    for (std::size_t i = 0; i < atlas.pages.size(); ++i)
        if (TakeShelfPlace(atlas.pages[i].places, w, h, spot.left, spot.top)) {
            spot.page = static_cast<int>(i);
            return true;
        }
    if (AddPage(atlas)) {
        spot.page = static_cast<int>(atlas.pages.size()) - 1;
        return TakeShelfPlace(atlas.pages.back().places, w, h, spot.left, spot.top);
    }
    int idlest = -1;
    for (std::size_t i = 0; i < atlas.pages.size(); ++i)
        if (idlest < 0 || atlas.pages[i].lastUsedFrame < atlas.pages[static_cast<std::size_t>(idlest)].lastUsedFrame)
            idlest = static_cast<int>(i);
    // A page last used at frame 40 may go at frame 100 but not at 99. This also protects the spots
    // already handed out in the current frame, whose pages have an idle time of 0.
    if (idlest < 0 || atlas.frame - atlas.pages[static_cast<std::size_t>(idlest)].lastUsedFrame < kAtlasIdleFrames)
        return false;
    EmptyPage(atlas, idlest);
    spot.page = idlest;
    return TakeShelfPlace(atlas.pages[static_cast<std::size_t>(idlest)].places, w, h, spot.left, spot.top);
}

// The picture drawn onto the page at the spot, replacing what is there.
void CopyPicture(Page& page, const SpriteCommand& command, const AtlasSpot& spot) {
    sf::RenderTexture& texture = *page.picture.texture;
    if (command.tinted) {
        CopyColorizedPicture(texture, command, spot.left, spot.top);
    } else {
        const PictureRect& r = command.source;
        sf::Sprite sprite(GetSheetTexture(command.sheet), sf::IntRect(r.left, r.top, r.width, r.height));
        sprite.setPosition(static_cast<float>(spot.left), static_cast<float>(spot.top));
        // Without blending the texels replace what is there, alpha included; blending would weigh
        // half-transparent ones against the page's cleared background.
        texture.draw(sprite, sf::RenderStates(sf::BlendNone));
    }
    // Tells the mirror which rectangle changed, so that readers of the page get the new picture.
    NoteDrawnInto(page.picture, sf::IntRect(spot.left, spot.top, command.source.width, command.source.height));
}

// What the copies were made from has changed: the sheets, or whether tinting
// runs through the shader.
void ForgetStaleCopies(Atlas& atlas) {
    const uint64_t generation = TextureSheetsGeneration();
    const bool byShader = IsShaderReady(kColorizeShader);
    if (generation == atlas.sheetsGeneration && byShader == atlas.colorizedByShader) return;
    // Can happen at any placement, even in mid-frame; spots given out before it then refer to
    // pages that are gone.
    ClearPictureAtlas();
    atlas.sheetsGeneration = generation;
    atlas.colorizedByShader = byShader;
}
}  // namespace

void BeginAtlasFrame() { ++TheAtlas().frame; }

bool PlaceInAtlas(const SpriteCommand& command, AtlasSpot& spot) {
    Atlas& atlas = TheAtlas();
    ForgetStaleCopies(atlas);
    const AtlasKey key = KeyOf(command);
    const auto found = atlas.spots.find(key);
    if (found != atlas.spots.end()) {
        spot = found->second;
        atlas.pages[static_cast<std::size_t>(spot.page)].lastUsedFrame = atlas.frame;
        return true;
    }
    const PictureRect& r = command.source;
    // Tested only after a miss, which loses nothing: a picture refused here never enters the map.
    if (IsEmptyRect(r) || r.width > kAtlasMostPictureSize || r.height > kAtlasMostPictureSize) return false;
    const sf::Vector2u sheetSize = GetSheetTexture(command.sheet).getSize();
    if (sheetSize.x == 0 || sheetSize.y == 0) return false;
    if (!FindPlace(atlas, r.width, r.height, spot)) return false;
    // Taken only now because FindPlace may append a page, which can move the others in memory.
    Page& page = atlas.pages[static_cast<std::size_t>(spot.page)];
    CopyPicture(page, command, spot);
    page.lastUsedFrame = atlas.frame;
    // Recorded after FindPlace, since emptying a page erases every entry that points to it.
    atlas.spots.emplace(key, spot);
    return true;
}

const sf::Texture& AtlasPageTexture(int page) {
    // The index is not checked: it must come from a spot placed since the atlas was last cleared.
    return ReadableTexture(TheAtlas().pages[static_cast<std::size_t>(page)].picture);
}

int AtlasPageCount() { return static_cast<int>(TheAtlas().pages.size()); }
std::size_t AtlasPictureCount() { return TheAtlas().spots.size(); }

void ClearPictureAtlas() {
    Atlas& atlas = TheAtlas();
    // Map and pages go together because each entry points to a page. The frame count runs on.
    atlas.spots.clear();
    atlas.pages.clear();
}
