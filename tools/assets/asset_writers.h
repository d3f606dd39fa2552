#pragma once
// The writers of the stand-in asset folder; each writes its files under
// root/assets/ (overwriting) and prints a line for every file it could not
// write. All return false on any failure.
#include <string>
#include <vector>

#include "table_pictures.h"

// Sheet sheetIndex with the pictures the data tables cut from it.
bool WriteTextureSheet(const std::string& root, int sheetIndex, const std::vector<TablePicture>& pictures);
bool WriteGuildEmblem(const std::string& root, int emblem);
bool WriteFonts(const std::string& root);
bool WriteWorldMap(const std::string& root);
bool WriteSounds(const std::string& root);
bool WriteMusicTrack(const std::string& root, int track);
// assets/Shaders/: the colorize, lighting and grayscale fragment shaders.
bool WriteShaders(const std::string& root);

// The sound and music ids the tool writes.
inline constexpr int kStandInSoundIds[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 34, 141, 200, 201};
inline constexpr int kStandInMusicTracks[] = {1, 2, 3, 4, 5, 6, 7, 8};
