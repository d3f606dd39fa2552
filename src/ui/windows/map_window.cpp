/*
 * Each drawn frame runs DrawContent, which turns the player's state, the known area and the world
 * grid into a pixel buffer, uploads that to a texture and hands it with the cut-out body picture
 * to BuildMapWindowContent. That function stacks the layers and places the marks by the same
 * diagonal projection the pixels use, so the offsets for both must stay in step. The two textures,
 * their flags and the pixel buffer are shared between frames; ForgetTextures empties the textures
 * and clears their flags together, and the next frame with a received world state makes them
 * again.
 */
#include "ui/windows/map_window.h"

#include <SFML/Graphics/Texture.hpp>

#include <algorithm>
#include <cmath>

#include "data/layout_rects.h"
#include "data/tile_defs.h"
#include "platform/kept_for_life.h"
#include "shell/base/clock.h"
#include "ui/window_frame.h"
#include "world/render/picture_sheets.h"
#include "world/texture_sheets.h"
#include "world/world_grid.h"

namespace {
void ForgetTextures();
void DrawContent(sf::RenderTarget& target, float x, float y);

FramedWindow g_window{
    .id = kMapWindow,
    .settingsWindow = kMapSettingsWindow,
    .title = {.text = "Map", .size = 10},
    .place = {.rightMargin = 60, .centredHeight = 145, .yOffset = 0},
    .width = 146,
    .height = 131 + kTitleBarHeight,
    .hooks = {.resetContent = ForgetTextures, .draw = DrawContent},
};

// The textures live as long as the process: they belong to the graphics
// context, which is not there any more when static objects are destroyed.
struct MapTextures {
    sf::Texture minimap;
    bool created = false;  // the minimap texture has its 150 x 150 size
    sf::Texture overlay;
    bool built = false;    // the overlay was cut from the sheet
};
// The reference is taken once and stays the same, so DrawContent and ForgetTextures work on the
// same textures and flags.
MapTextures& Textures() {
    static MapTextures& textures = KeptForLife<MapTextures>();
    return textures;
}
// One buffer of 150 * 150 * 4 = 90,000 bytes is reused by every frame, so BuildMiniMapImage has to
// clear it before writing.
MiniMapImage& Image() {
    static MiniMapImage& image = KeptForLife<MiniMapImage>();
    return image;
}

// One less than kMiniMapGridCentre, so the sweeps write grid indices 37 - 36 = 1 to 37 + 36 = 73
// and the outermost ring keeps its black fill.
constexpr int kSweepReach = 36;
constexpr int kPlayerOffset = 13;        // the player stands on (row + 13, col + 13)
constexpr int kTrackingRowOffset = 15;   // the marks' row is measured from row + 15
constexpr int kTrackingReach = 27;
constexpr uint8_t kNearBlack = 15;
// The part of the minimap image under the body picture.
constexpr PixelRect kMiniMapShown{1, 9, 146, 131};
// The player's place on the map, from the window's top-left corner.
constexpr float kPlayerX = 73;
// Follows from the image: the player's cell is pixel (74, 75) and the shown part starts at (1, 9),
// which leaves (73, 66) below the title bar. A change to kMiniMapShown or to the projection must
// be carried over here.
constexpr float kPlayerY = kTitleBarHeight + 66;

const sf::Color kBlack(0, 0, 0, 255);
const sf::Color kWhite(255, 255, 255, 255);
const sf::Color kYellow(255, 255, 0, 255);

bool InsideKnownArea(int32_t row, int32_t col, const KnownAreaBounds& known) {
    return row >= known.minRow && row <= known.maxRow && col >= known.minCol && col <= known.maxCol;
}

// Has no range check of its own: x and y must already lie in 0 to 149, which BuildMiniMapImage
// tests before the call. Pixel (74, 75), for example, starts at byte (75 * 150 + 74) * 4 = 45,296.
void SetPixel(MiniMapImage& image, int x, int y, sf::Color c) {
    uint8_t* p = &image.pixels[static_cast<std::size_t>((y * kMiniMapSize + x) * 4)];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

// An unlisted kind gets white, the colour of the player's own marker. Marks with either flag set
// never come here, as AddTrackingMarks sends them to DrawHMarker.
sf::Color MarkColour(uint8_t kind) {
    switch (kind) {
        case 1: return sf::Color(203, 144, 79, 255);
        case 2: return sf::Color(0, 0, 255, 255);
        case 3: return sf::Color(255, 0, 0, 255);
        default: return kWhite;
    }
}

// A mark with a flag: a 5 x 5 square, yellow in its two side columns and its
// middle row, black elsewhere.
void DrawHMarker(WindowContent& content, float x, float y) {
    for (int b = -2; b <= 2; ++b)
        for (int a = -2; a <= 2; ++a)
            DrawMinimapDot(content, x + static_cast<float>(a), y + static_cast<float>(b),
                           (a == -2 || a == 2 || b == 0) ? kYellow : kBlack);
}

void AddTrackingMarks(WindowContent& content, float x, float y, const PlayerState& player, const TrackingMarks& marks,
                      uint64_t now) {
    if (!TrackingMarksShownAt(marks, now)) return;
    // The clamp keeps k inside the marks array whatever count is stored; a negative count draws
    // nothing.
    const int count = std::clamp(marks.markCount, 0, kMaxTrackingMarks);
    for (int k = 0; k < count; ++k) {
        const TrackingMark& mark = marks.marks[static_cast<std::size_t>(k)];
        // Both differences are player minus mark, the opposite sign of the cell distances in the
        // image, so dr - dc and dr + dc below match its projection. With dr = 10 and dc = 4 the
        // mark lands 6 to the right of the player's marker and 14 below it.
        const int dr = player.row + kTrackingRowOffset - mark.row;
        const int dc = player.col + kPlayerOffset - mark.col;
        // With both differences at most 27, a mark's centre is at most 54 from the player's place
        // on either axis: 19 to 127 across and 12 to 120 down. Even with 2 more for its arms it
        // stays within the 146 x 131 area.
        if (std::abs(dr) > kTrackingReach || std::abs(dc) > kTrackingReach) continue;
        const float px = std::round(x + kPlayerX + static_cast<float>(dr - dc));
        const float py = std::round(y + kPlayerY + static_cast<float>(dr + dc));
        if (mark.flagA || mark.flagB)
            DrawHMarker(content, px, py);
        else
            DrawMinimapMarker(content, px, py, MarkColour(mark.kind));
    }
}

// Cuts the sheet once; later frames skip it until ForgetTextures clears the flag.
void BuildOverlayTexture(MapTextures& textures) {
    textures.overlay = sf::Texture();
    textures.overlay.loadFromImage(BuildFrameOverlay(GetSheetPixels(SHEET_MAIN_WINDOWS)));
    textures.built = true;
}

void DrawContent(sf::RenderTarget& target, float x, float y) {
    MapTextures& textures = Textures();
    TrackingMarks& marks = GetTrackingMarks();
    const uint64_t now = NowMs();
    const bool received = IsWorldStateReceived();
    if (received) {
        if (!textures.built) BuildOverlayTexture(textures);
        BuildMiniMapImage(Image(), GetPlayerState());
        // A failed create leaves the flag false, so it is tried again on the next frame, and
        // update is not called before the texture has room for the whole buffer.
        if (!textures.created) textures.created = textures.minimap.create(kMiniMapSize, kMiniMapSize);
        if (textures.created) textures.minimap.update(Image().pixels.data());
        // Zero stands for no marks, so an expired answer is put out for good here. The content
        // function takes the marks as const and cannot do this itself.
        if (marks.expiryMs != 0 && now >= marks.expiryMs) marks.expiryMs = 0;
    }
    DrawWindowContent(target, BuildMapWindowContent(x, y, GetPlayerState(), marks, now, received, &textures.minimap,
                                                    &textures.overlay));
}

// The flags must fall with the textures: if created stayed true, DrawContent would update an empty
// texture and the terrain would not come back.
void ForgetTextures() {
    MapTextures& textures = Textures();
    textures.minimap = sf::Texture();
    textures.overlay = sf::Texture();
    textures.created = false;
    textures.built = false;
}
}  // namespace

sf::Color MiniMapImage::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= kMiniMapSize || y >= kMiniMapSize) return sf::Color::Transparent;
    const uint8_t* p = &pixels[static_cast<std::size_t>((y * kMiniMapSize + x) * 4)];
    return sf::Color(p[0], p[1], p[2], p[3]);
}

// The bounds test comes first, so the tile of an unknown cell is not even looked up. The class
// colour is packed as 0xRRGGBB and each cast keeps the low byte: 0x336699 gives 51, 102, 153.
sf::Color TerrainColour(int32_t row, int32_t col, const KnownAreaBounds& known) {
    if (!InsideKnownArea(row, col, known)) return kBlack;
    const uint32_t rgb = TerrainClassColour(GetTileDef(GetWorldTile(row, col)).terrain);
    return sf::Color(static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb), 255);
}

void BuildMiniMapImage(MiniMapImage& image, const PlayerState& player) {
    // Cleared before the early return below, so a player outside the known area leaves no terrain
    // from the previous frame.
    image.pixels.fill(0);
    const int pr = player.row + kPlayerOffset;
    const int pc = player.col + kPlayerOffset;
    const KnownAreaBounds& known = player.knownArea;
    if (!InsideKnownArea(pr, pc, known)) return;

    std::array<sf::Color, kMiniMapGridSize * kMiniMapGridSize> grid;
    grid.fill(kBlack);
    // Four quadrant sweeps out from the player's cell; a sweep ends at the
    // first row outside the known area, a row at the first column outside it.
    constexpr int kSweeps[4][2] = {{1, -1}, {1, 1}, {-1, -1}, {-1, 1}};
    // Breaking at the first cell outside loses nothing, because the known area is a rectangle and
    // the sweep starts inside it. The sweeps share the player's row and column, where the same
    // colour is simply written again.
    for (const auto& sweep : kSweeps) {
        for (int i = 0; i <= kSweepReach; ++i) {
            const int row = pr + sweep[0] * i;
            if (row < known.minRow || row > known.maxRow) break;
            for (int j = 0; j <= kSweepReach; ++j) {
                const int col = pc + sweep[1] * j;
                if (col < known.minCol || col > known.maxCol) break;
                const int r = kMiniMapGridCentre + sweep[0] * i;
                const int c = kMiniMapGridCentre + sweep[1] * j;
                grid[static_cast<std::size_t>(r * kMiniMapGridSize + c)] = TerrainColour(row, col, known);
            }
        }
    }
    for (int r = 0; r < kMiniMapGridSize; ++r)
        for (int c = 0; c < kMiniMapGridSize; ++c) {
            // Going up one row moves a pixel left and up, going up one column moves it right and
            // up: r = c = 37 gives (74, 75), r = 38 gives (73, 74). The sum x + y = 223 - 2r is
            // always odd, so the pixels with an even sum stay transparent.
            const int x = kMiniMapGridCentre * 2 - r + c;
            const int y = kMiniMapSize - 1 - r - c;
            // At the present sizes x runs from 0 to 148 and y from 1 to 149, so no cell is
            // dropped; the test protects SetPixel if the sizes change.
            if (x < 0 || x >= kMiniMapSize || y < 0 || y >= kMiniMapSize) continue;
            sf::Color colour = grid[static_cast<std::size_t>(r * kMiniMapGridSize + c)];
            colour.a = 255;
            SetPixel(image, x, y, colour);
        }
}

sf::Image BuildFrameOverlay(const sf::Image& sheet) {
    const PictureRect body = WindowPartRect(kMapBodyPart);
    sf::Image overlay;
    // At least 1 x 1, so that an empty body rectangle still yields an image; the loops then write
    // nothing.
    overlay.create(static_cast<unsigned>(std::max(body.width, 1)), static_cast<unsigned>(std::max(body.height, 1)),
                   kBlack);
    const sf::Vector2u size = sheet.getSize();
    for (int j = 0; j < body.height; ++j)
        for (int i = 0; i < body.width; ++i) {
            const int sx = body.left + i;
            const int sy = body.top + j;
            sf::Color pixel = sf::Color::Transparent;
            // sf::Image::getPixel does not check its coordinates, so they are tested here, the
            // signs before the casts to unsigned.
            if (sx >= 0 && sy >= 0 && static_cast<unsigned>(sx) < size.x && static_cast<unsigned>(sy) < size.y)
                pixel = sheet.getPixel(static_cast<unsigned>(sx), static_cast<unsigned>(sy));
            if (pixel.r < kNearBlack && pixel.g < kNearBlack && pixel.b < kNearBlack) pixel.a = 0;
            overlay.setPixel(static_cast<unsigned>(i), static_cast<unsigned>(j), pixel);
        }
    return overlay;
}

// Counting down from 2000, the marks show until 1601, hide from 1600 to 1200, show from 1199 to
// 801, hide from 800 to 400 and show again to the end.
bool TrackingMarksShown(uint64_t remainingMs) {
    return remainingMs < 400 || (remainingMs >= 801 && remainingMs <= 1199) || remainingMs > 1600;
}

// The comparison must precede the subtraction: the times are unsigned, and a past expiry would
// wrap to a huge remainder that counts as shown.
bool TrackingMarksShownAt(const TrackingMarks& marks, uint64_t nowMs) {
    return marks.expiryMs != 0 && nowMs < marks.expiryMs && TrackingMarksShown(marks.expiryMs - nowMs);
}

void DrawMinimapDot(WindowContent& content, float x, float y, sf::Color colour) { content.Rect(x, y, 1, 1, colour); }

void DrawMinimapMarker(WindowContent& content, float x, float y, sf::Color colour) {
    for (int b = -2; b <= 2; ++b)
        for (int a = -2; a <= 2; ++a) {
            // The sum reaches 4 only at the corners, which leaves 21 dots: 5 in the colour and 16
            // black.
            const int reach = std::abs(a) + std::abs(b);
            if (reach == 4) continue;
            const bool plus = (a == 0 && b >= -1 && b <= 1) || (b == 0 && (a == -1 || a == 1));
            DrawMinimapDot(content, x + static_cast<float>(a), y + static_cast<float>(b), plus ? colour : kBlack);
        }
}

WindowContent BuildMapWindowContent(float x, float y, const PlayerState& player, const TrackingMarks& marks,
                                    uint64_t nowMs, bool worldReceived, const sf::Texture* minimap,
                                    const sf::Texture* overlay) {
    WindowContent content;
    const float bodyY = y + kTitleBarHeight;
    const PictureRect body = WindowPartRect(kMapBodyPart);
    content.Picture(SHEET_MAIN_WINDOWS, body, x, bodyY);
    if (!worldReceived) return content;
    // The order is the stacking: the overlay covers the terrain except where its pixels were
    // cleared, and the player's marker comes last so that no mark hides it.
    content.Picture(minimap, kMiniMapShown, x, bodyY);
    content.Picture(overlay, PixelRect{0, 0, body.width, body.height}, x, bodyY);
    AddTrackingMarks(content, x, y, player, marks, nowMs);
    DrawMinimapMarker(content, std::round(x + kPlayerX), std::round(y + kPlayerY), kWhite);
    return content;
}

template <>
FramedWindow& FramedWindowRecord<kMapWindow>() {
    return g_window;
}
