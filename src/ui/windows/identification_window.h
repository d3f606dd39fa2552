#pragma once
// The identification window (window 3): the answer to the player's last
// identify. For a character its sex, its name with its title or the title
// prefix of its rank, its guild with the guild's emblem and the items it
// wears; for a creature its species, level, tame or wild status and name.
// The answer's handler stores the record and opens the window; the window
// handles no click of its own and sends nothing. It is never opened from the
// settings.
#include <string>

#include "platform/view_mapping.h"
#include "state/identification_result.h"
#include "state/window_id.h"
#include "ui/framed_window_family.h"
#include "ui/window_content.h"

namespace sf {
class Texture;
}  // namespace sf

// One content line in the window font at the window text size with its
// top-left at (x, y), bold when asked.
void DrawIdentificationText(WindowContent& content, std::string text, float x, float y, sf::Color colour, bool bold);

// The content of the window whose top-left corner is (x, y): the body and the
// header strip, and, for a valid answer, its lines (black, grey while the
// player is a ghost) and for a living character the emblem of its guild
// (the draw passes GuildEmblemTexture of the answer's guild), when there is
// one with a size, filling the body's width and standing on its bottom edge.
WindowContent BuildIdentificationWindowContent(float x, float y, const IdentificationResult& result, bool playerIsGhost,
                                               const sf::Texture* guildEmblem);

// The family from the window's frame (ui/framed_window_family.h), by the
// names other modules call.
template <>
FramedWindow& FramedWindowRecord<kIdentificationWindow>();
inline constexpr auto& DrawIdentificationWindow = FramedDraw<kIdentificationWindow>;
inline constexpr auto& IsIdentificationWindowOpen = FramedIsOpen<kIdentificationWindow>;
inline constexpr auto& SetIdentificationWindowOpen = FramedSetOpen<kIdentificationWindow>;
inline constexpr auto& SetIdentificationWindowPosition = FramedSetPosition<kIdentificationWindow>;
inline constexpr auto& GetIdentificationWindowRect = FramedGetRect<kIdentificationWindow>;
