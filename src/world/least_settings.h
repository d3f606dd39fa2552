#pragma once
// Least form of the world view window's place, until the world view window
// takes it over.
#include "ui/window_id.h"

// The world view window (window 0) is always open; only its place is set.
void SetWorldViewWindowPosition(float x, float y);
WindowRect GetWorldViewWindowRect();
