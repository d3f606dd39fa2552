// The world map as the server knows it: the map file the client reads
// ("assets/Drevin World" under the working folder, which ./run.sh makes
// run/), with the house of the building answer stamped where the client
// stamps it. A cell blocks a step when an object stands on it (a wall, a
// tree, a rock, furniture) that is not a door: what the renderer draws
// standing on the cell rather than as its floor.
#pragma once

#include "dev_world.h"

// Reads the map file into the world grid and stamps the house; false, with
// a line on stderr, when there is no map to read: then nothing on the map
// blocks a step.
bool LoadServerWorldMap(WorldCell start);
// The cell's tile blocks a step; tile 0 (no map read) never does.
bool IsBlockedOnTheMap(WorldCell at);
