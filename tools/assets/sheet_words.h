#pragma once
// The words of the pictures that carry words in the game's art: the login
// screen's field labels, buttons and create-account line, the statistics
// window's labels, the character window's body parts, the calendar's labels
// and the list windows' header strips naming their row buttons, each painted where the client draws the value or hit-tests the
// button, so that nothing the client draws moves or changes.
#include "canvas.h"
#include "world/texture_sheets.h"

void PaintSheetWords(Canvas& canvas, TextureSheetId sheet);
