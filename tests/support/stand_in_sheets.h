#pragma once
// The image sheets of the stand-in asset folder read back as images, for the
// tests that measure what drevin-assets painted where the client's tables
// cut; and the sheets a character table lies on, as the renderer picks them.
#include <SFML/Graphics/Image.hpp>

#include <array>
#include <string>
#include <vector>

#include "data/sprite_frames.h"
#include "world/texture_sheets.h"

using SheetImages = std::array<sf::Image, SHEET_COUNT>;

// Writes the stand-in folder into a temporary working folder, reads every
// sheet of it and removes the folder again; false when the folder could not
// be written or a sheet not read.
bool ReadStandInSheets(SheetImages& sheets);

// Its sheet and, where it names one, its second sheet; a table on figure
// sheet 1 lies on all six figure sheets, of which the robe worn picks one.
std::vector<TextureSheetId> SheetsOfCharacterTable(const CharacterLayerTable& table);

// The sheet whose file stem is the text; false for none.
bool SheetOfStem(const std::string& stem, TextureSheetId& sheet);
