#include "world/guild_emblems.h"

#include "shell/base/text_case.h"
#include "world/texture_sheets.h"

#include <SFML/Graphics/Texture.hpp>

namespace {

// Heap-held and never destroyed, like the sheets.
sf::Texture** Emblems() {
    static sf::Texture** emblems = [] {
        auto** all = new sf::Texture*[kGuildEmblemCount];
        for (int i = 0; i < kGuildEmblemCount; ++i) all[i] = new sf::Texture();
        return all;
    }();
    return emblems;
}

}  // namespace

std::string GuildEmblemPath(int k) { return "assets/Emblems/Emblem" + std::to_string(k) + ".png"; }

bool LoadGuildEmblems() {
    for (int k = 0; k < kGuildEmblemCount; ++k)
        if (!LoadTextureFromFile(*Emblems()[k], GuildEmblemPath(k).c_str())) return false;
    return true;
}

void ReleaseGuildEmblems() {
    for (int k = 0; k < kGuildEmblemCount; ++k) *Emblems()[k] = sf::Texture();
}

const sf::Texture* GuildEmblemTexture(const std::string& guildName) {
    // Nothing is trimmed: a blank before or after the name matches no entry.
    const std::string lowered = ToLower(guildName);
    for (int k = 0; k < kGuildEmblemCount; ++k)
        if (lowered == GuildEmblemName(k)) return Emblems()[k];
    return nullptr;
}
