#pragma once
// The guild emblems "assets/Emblems/Emblem0.png" to "Emblem48.png", shown by
// the identification window, and the built-in list of guild names they belong to.
#include <string>

namespace sf { class Texture; }

inline constexpr int kGuildEmblemCount = 49;

// "assets/Emblems/Emblem<k>.png".
std::string GuildEmblemPath(int k);
// The lower-case guild name of emblem k (0 to 48); "" outside that range.
const char* GuildEmblemName(int k);

// Loads emblems 0 to 48 in ascending order; stops at the first failure (it and
// the later ones stay empty) and then returns false.
bool LoadGuildEmblems();
// Empties all 49 emblem textures.
void ReleaseGuildEmblems();

// The emblem of a guild: the name is lowered byte by byte (only A to Z change)
// and must then equal one list entry exactly; nullptr when none does. The
// texture may be empty (0 x 0) when its file did not load.
const sf::Texture* GuildEmblemTexture(const std::string& guildName);
