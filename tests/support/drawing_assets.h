#pragma once
// The stand-in asset folder for a suite of drawing tests: written once into
// a working folder of the suite's own, with the fonts, the sheets it names
// and (when asked) the guild emblems loaded from it, and everything let go
// at the suite's end. And the check that a picture of the "icons" sheet's
// button strip is drawn where a test expects it.
#include <SFML/Graphics/Image.hpp>
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

#include "support/temp_folder.h"
#include "world/texture_sheets.h"

class StandInDrawingAssets {
public:
    // True when the display, the folder and every file loaded; false (with
    // nothing to release beyond what did load) otherwise.
    bool Load(std::initializer_list<TextureSheetId> sheets, bool emblems = false);
    void Release();

private:
    std::unique_ptr<TempWorkingFolder> folder_;
    std::vector<TextureSheetId> sheets_;
    bool emblems_ = false;
};

// The centre pixel of a button-strip picture (ButtonStripRect(entry) of the
// "icons" sheet).
sf::Color ButtonPictureCentre(int entry);
// That picture is what is drawn with its top-left corner at (x, y), one to
// one: the centre pixels agree.
::testing::AssertionResult ShowsButtonPicture(const sf::Image& image, float x, float y, int entry);
