// The world map file: read whole into the world grid at start-up.
#pragma once

inline constexpr char kWorldMapPath[] = "assets/Drevin World";

// Reads "assets/Drevin World" (raw big-endian u16 tile ids, row 0 first) into
// WorldGrid. False, with "Failed to open 'assets/Drevin World'" written to
// stderr, when it is no regular file or cannot be opened; start-up then
// ends. A file of another size than 18,000,000 bytes is accepted with one
// line on stderr giving its size: the cells past its end read 0, and bytes
// past the grid are ignored.
bool LoadWorldMap();
// The same for the map file at path (the development server reads the
// client's map from the client's folder); the lines on stderr name path.
bool LoadWorldMapFile(const char* path);
