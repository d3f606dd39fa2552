// The world map file: read whole into the world grid at start-up.
#pragma once

inline constexpr char kWorldMapPath[] = "assets/Drevin World";

// Reads "assets/Drevin World" (raw big-endian u16 tile ids, row 0 first) into
// WorldGrid. False, with "Failed to open 'assets/Drevin World'" written to
// stderr, when the file cannot be opened or holds fewer than 18,000,000 bytes;
// start-up then ends. Bytes past the grid are ignored.
bool LoadWorldMap();
