/*
 * Turns the stored answer to the last identify into pictures and text lines. DrawContent fetches
 * the answer, the guild's emblem and the player's ghost state at every draw and passes them to
 * BuildIdentificationWindowContent, which lays down the body and header and then adds either the
 * character or the creature lines. No part of the answer is kept here, so a new one shows at the
 * next draw.
 */
#include "ui/windows/identification_window.h"

#include <SFML/Graphics/Texture.hpp>

#include <array>

#include "data/creature_names.h"
#include "data/item_names.h"
#include "data/layout_rects.h"
#include "data/title_prefixes.h"
#include "state/game_state.h"
#include "ui/window_frame.h"
#include "world/guild_emblems.h"
#include "world/texture_sheets.h"

namespace {
// Declared ahead because g_window names both as hooks, while FitToBody itself needs g_window.
void FitToBody();
void DrawContent(sf::RenderTarget& target, float x, float y);

// The size follows the body picture: 238 x 563 under the title bar.
FramedWindow g_window{
    .id = kIdentificationWindow,
    .settingsWindow = kIdentificationSettingsWindow,
    .title = {.text = "Identification"},
    .place = {.rightMargin = 20, .centredHeight = 300, .yOffset = 35},
    .width = 238,
    .height = 563 + kTitleBarHeight,
    .hooks = {.resetContent = FitToBody, .draw = DrawContent},
};

// At layout, and again after a reset.
void FitToBody() { FitFramedWindowToBody(g_window, WindowPartRect(kStandardBodyPart)); }

constexpr int kHeaderStripPart = 2;  // on the headers sheet
constexpr uint16_t kCharacterKind = 1;
// The answer's status has two readings: for a character it is a rank, with 98 a ghost; for a
// creature 0 is wild, 3 shows no status, and any other value counts as tame.
constexpr uint8_t kGhostRank = 98;
constexpr uint8_t kWildCreature = 0;
constexpr uint8_t kCreatureWithoutStatus = 3;
constexpr float kLabelX = 6;
constexpr float kValueX = 11;
constexpr float kItemLineStep = 13;
// The text cut and the emblem are placed by these two numbers, while FitToBody sizes the frame
// from the body picture, so the two must agree.
constexpr float kBodyWidth = 238;
constexpr float kBodyHeight = 563;
// The worn items are listed weapon hand, shield hand, head, neck, torso,
// waist, legs, feet, arms, hands, then the two rings.
constexpr std::array<int, 12> kWornItemOrder = {1, 5, 2, 10, 3, 12, 4, 6, 7, 11, 8, 9};

// A title of the character's own, unless it is empty or reads "None" or
// "none" exactly; else the prefix of its rank.
std::string TitlePart(const IdentificationResult& r) {
    // The title gets its space here because AddCharacter joins the result straight to the name.
    if (!r.title.empty() && r.title != "None" && r.title != "none") return r.title + " ";
    return TitlePrefix(r.status, r.female != 0);
}

// Here y is the top of the body, not of the window: with the window at 100 and a title bar of 14,
// the name line stands at 114 + 96 = 210.
void AddCharacter(WindowContent& content, const IdentificationResult& r, float x, float y, sf::Color colour,
                  const sf::Texture* emblem) {
    const bool ghost = r.status == kGhostRank;
    DrawIdentificationText(content, "Creature Type:", x + kLabelX, y + 42, colour, true);
    DrawIdentificationText(content, ghost ? "Ghost" : (r.female != 0 ? "Human Female" : "Human Male"), x + kValueX,
                           y + 58, colour, false);
    DrawIdentificationText(content, "Identification:", x + kLabelX, y + 80, colour, true);
    DrawIdentificationText(content, "Name:  " + TitlePart(r) + r.name, x + kValueX, y + 96, colour, false);
    // A ghost's page ends with its name: no guild, worn items or emblem.
    if (ghost) return;
    DrawIdentificationText(content, "Guild:  " + r.guild, x + kValueX, y + 112, colour, false);
    DrawIdentificationText(content, "Currently Armed:", x + kLabelX, y + 134, colour, true);
    float lineY = y + 150;
    for (int slot : kWornItemOrder) {
        const uint16_t id = r.equipped[static_cast<std::size_t>(slot)];
        // An empty slot takes no line, so the list closes up: with only slots 1, 2 and 8 filled,
        // the lines stand at y + 150, 163 and 176.
        if (id == 0) continue;
        DrawIdentificationText(content, ItemName(id, kNameWithoutCount), x + kValueX, lineY, colour, false);
        lineY += kItemLineStep;
    }
    // The emblem fills the body's width and stands on its bottom edge, over
    // the lower part of the body.
    if (emblem == nullptr || emblem->getSize().x == 0) return;
    const float width = static_cast<float>(emblem->getSize().x);
    const float height = static_cast<float>(emblem->getSize().y);
    // The zero width was turned away above, so this cannot divide by zero. One scale for both
    // directions keeps the proportions: an emblem of 119 x 100 is doubled to 238 x 200 and starts
    // at y + 363.
    const float scale = kBodyWidth / width;
    content.Picture(emblem, PixelRect{0, 0, static_cast<int32_t>(width), static_cast<int32_t>(height)},
                    x + kBodyWidth / 2 - scale * width / 2, y + kBodyHeight - scale * height, scale, scale);
}

// For a creature, kind is the species and the guild field carries its own name.
void AddCreature(WindowContent& content, const IdentificationResult& r, float x, float y, sf::Color colour) {
    DrawIdentificationText(content, "Creature Type:", x + kLabelX, y + 42, colour, true);
    DrawIdentificationText(content, CreatureName(r.kind), x + kValueX, y + 58, colour, false);
    DrawIdentificationText(content, "Level " + std::to_string(r.level), x + kValueX, y + 74, colour, false);
    if (r.status == kCreatureWithoutStatus) {
        // Without a status block the name moves up to y + 90, and an unnamed creature gets no
        // line.
        if (!r.guild.empty()) DrawIdentificationText(content, "Name:  " + r.guild, x + kValueX, y + 90, colour, false);
        return;
    }
    const bool tame = r.status != kWildCreature;
    DrawIdentificationText(content, "Status:", x + kLabelX, y + 96, colour, true);
    DrawIdentificationText(content, tame ? "Tame" : "Wild", x + kValueX, y + 112, colour, false);
    // A tame creature gets its name line even when the name is empty; a wild one only when it has
    // a name.
    if (tame || !r.guild.empty()) DrawIdentificationText(content, "Name:  " + r.guild, x + kValueX, y + 128, colour, false);
}

void DrawContent(sf::RenderTarget& target, float x, float y) {
    // The emblem is looked up for creatures too, where guild is a name, but only AddCharacter
    // receives it.
    const IdentificationResult& result = GetIdentificationResult();
    DrawWindowContent(target, BuildIdentificationWindowContent(x, y, result, GetPlayerState().isGhost,
                                                               GuildEmblemTexture(result.guild)));
}
}  // namespace

void DrawIdentificationText(WindowContent& content, std::string text, float x, float y, sf::Color colour, bool bold) {
    content.Text(std::move(text), x, y, colour, bold);
}

WindowContent BuildIdentificationWindowContent(float x, float y, const IdentificationResult& result,
                                               bool playerIsGhost, const sf::Texture* guildEmblem) {
    WindowContent content;
    const float bodyY = y + kTitleBarHeight;
    content.Picture(SHEET_MAIN_WINDOWS, WindowPartRect(kStandardBodyPart), x, bodyY);
    content.Picture(SHEET_HEADERS, WindowPartRect(kHeaderStripPart), x, bodyY);
    content.CutTextsAt(x + kBodyWidth);
    // Without a valid answer the empty body and header are shown, and no other field of the result
    // is read.
    if (!result.valid) return content;
    const sf::Color colour = ContentInk(playerIsGhost);
    // Every kind other than 1 is taken as a creature's species.
    if (result.kind == kCharacterKind)
        AddCharacter(content, result, x, bodyY, colour, guildEmblem);
    else
        AddCreature(content, result, x, bodyY, colour);
    return content;
}

template <>
FramedWindow& FramedWindowRecord<kIdentificationWindow>() {
    return g_window;
}
