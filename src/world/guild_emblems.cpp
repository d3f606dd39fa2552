/*
 * Keeps one texture per emblem number and finds a guild's emblem by its name's position in the
 * list. Releasing puts empty textures in the same slots, so a pointer handed out earlier stays
 * valid but then shows an empty texture.
 */
#include "world/guild_emblems.h"

#include <SFML/Graphics/Texture.hpp>
#include <array>

#include "platform/kept_for_life.h"
#include "shell/base/text_case.h"
#include "world/texture_sheets.h"

namespace {

std::array<sf::Texture, kGuildEmblemCount>& Emblems() {
    static auto& emblems = KeptForLife<std::array<sf::Texture, kGuildEmblemCount>>();
    return emblems;
}

}  // namespace

std::string GuildEmblemPath(int k) { return "assets/Emblems/Emblem" + std::to_string(k) + ".png"; }

bool LoadGuildEmblems() {
    for (int k = 0; k < kGuildEmblemCount; ++k)
        if (!LoadTextureFromFile(Emblems()[static_cast<size_t>(k)], GuildEmblemPath(k).c_str())) return false;
    return true;
}

void ReleaseGuildEmblems() {
    for (sf::Texture& emblem : Emblems()) emblem = sf::Texture();
}

const sf::Texture* GuildEmblemTexture(const std::string& guildName) {
    // Nothing is trimmed: a blank before or after the name matches no entry.
    const std::string lowered = ToLower(guildName);
    // Whole names are compared: "Black Hand" is lowered and gives emblem 38, while "The Black
    // Hand" gives 37.
    for (int k = 0; k < kGuildEmblemCount; ++k)
        if (lowered == GuildEmblemName(k)) return &Emblems()[static_cast<size_t>(k)];
    return nullptr;
}
