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
// One stand-in sound, as both "<id>.wav" and "<id>.ogg": the catalogue's
// kind decides which one the client reads.
bool WriteSound(const std::string& root, int id);
bool WriteMusicTrack(const std::string& root, int track);
// assets/Shaders/: the colorize, lighting and grayscale fragment shaders.
bool WriteShaders(const std::string& root);

// Every sound id the client can play without the server naming it directly:
// the members of the built-in sound groups and the sounds the client
// triggers itself (34, 141, 200, 201), with a few low ids besides.
std::vector<int> StandInSoundIds();
// Each sound is one steady tone of its own pitch, so that a test hearing the
// output can tell which sound played.
double StandInSoundPitchHz(int id);
inline constexpr double kStandInSoundSeconds = 0.25;
inline constexpr int kStandInMusicTracks[] = {1, 2, 3, 4, 5, 6, 7, 8};
