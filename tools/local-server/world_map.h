// The world map as the server knows it: the map file the client reads
// ("assets/Drevin World" under the client's folder, run/ for ./run.sh), with
// the house of the building answer stamped where the client stamps it. A cell blocks a step when an object stands on it (a wall, a
// tree, a rock, furniture) that is not a door: what the renderer draws
// standing on the cell rather than as its floor.
#pragma once

#include <filesystem>
#include <string>

#include "dev_world.h"

// The folder whose map the server plays: the one its pin file lies in,
// which is the client's folder (run/local-server.pin: run/, whether the
// server is started there, as ./run.sh starts it, or from the repository
// root, as by hand); without a pin file the working folder.
std::filesystem::path WorldMapFolder(const std::string& pinFile);
// Reads "assets/Drevin World" under the folder into the world grid and
// stamps the house; false, with a line on stderr naming the folder, when
// there is no map to read: then nothing on the map blocks a step.
bool LoadServerWorldMap(WorldCell start, const std::filesystem::path& folder);
// The cell's tile blocks a step; tile 0 (no map read) never does.
bool IsBlockedOnTheMap(WorldCell at);
