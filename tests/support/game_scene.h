#pragma once
// What the real-process tests of the game screen share: a creature to look
// at and click, pictures of one colour for the asset folder, the login typed
// and then what the game screen shows waited for, and the frames
// the loopback server received.
#include <SFML/Graphics/Color.hpp>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "data/graphics_tables.h"
#include "net/handlers/world_update_record.h"

// A Gaper (creature kind 3, drawn from sheet 5150) standing still on the
// screen cell, facing 2, with full health; its key is its id.
inline constexpr uint16_t kGaperKind = 3;
CreatureRecord StandingGaper(uint16_t cell, uint16_t creatureId);

// Where the renderer draws that Gaper on the screen cell, in the pixels of
// a window whose world view sits at (worldViewX, worldViewY) at UI scale 1:
// centred on its cell and standing on the cell's bottom edge.
PictureRect DrawnGaperRect(int cell, int worldViewX, int worldViewY);

// A picture of one colour, written at the path; false when it could not be.
bool WriteSolidPicture(const std::filesystem::path& path, unsigned width, unsigned height, sf::Color colour);

// The login form typed into and sent once it takes typing (as
// TypeLoginUntilSent), then the condition waited for; false when either
// did not come within timeoutMs.
bool LogInUntil(unsigned long window, const std::string& name, const std::string& password,
                const std::function<bool()>& shown, int timeoutMs);

// The first frame of the message type that the test server received after
// its first `from` frames, waiting at most timeoutMs; empty when none came.
std::vector<uint8_t> WaitForFrameOfType(uint16_t type, std::size_t from, int timeoutMs);
