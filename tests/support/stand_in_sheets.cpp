/*
 * Loads the sheet images out of a freshly written asset folder, and turns the sheet numbers of
 * character tables into sheet ids by comparing them, as text, with the sheets' file stems.
 */
#include "support/stand_in_sheets.h"

#include <string>

#include "support/stand_in_assets.h"
#include "support/temp_folder.h"

bool ReadStandInSheets(SheetImages& sheets) {
    TempWorkingFolder folder;
    if (!WriteStandInAssets(folder.Path())) return false;
    bool read = true;
    // The load stands before the &&, so the remaining sheets are still read after one has failed.
    for (int i = 0; i < SHEET_COUNT; ++i) read = sheets[size_t(i)].loadFromFile(TextureSheetPath(TextureSheetId(i))) && read;
    return read;
}

bool SheetOfStem(const std::string& stem, TextureSheetId& sheet) {
    for (int i = 0; i < SHEET_COUNT; ++i)
        if (stem == TextureSheetStem(TextureSheetId(i))) {
            sheet = TextureSheetId(i);
            return true;
        }
    return false;
}

std::vector<TextureSheetId> SheetsOfCharacterTable(const CharacterLayerTable& table) {
    if (table.sheet == 1) return {SHEET_1, SHEET_2, SHEET_3, SHEET_4, SHEET_5, SHEET_6};
    std::vector<TextureSheetId> sheets;
    TextureSheetId sheet;
    // A number that is no sheet's stem is left out, so the list can be empty.
    if (SheetOfStem(std::to_string(table.sheet), sheet)) sheets.push_back(sheet);
    if (table.altSheet != 0 && SheetOfStem(std::to_string(table.altSheet), sheet)) sheets.push_back(sheet);
    return sheets;
}
