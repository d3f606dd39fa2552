#pragma once
// The stand-in asset folder of build/drevin-assets, for tests that need the
// client's real asset files: every sheet, emblem and font, the world map,
// and a distinct sound and music track for every id the client plays.
#include <filesystem>
#include <string>

// The built tool (DREVIN_BUILD_DIR/drevin-assets).
std::string StandInAssetsToolPath();
bool IsStandInAssetsToolBuilt();
// Runs the tool on the folder (writing folder/assets); true when it ended
// with status 0. For the tests of the tool itself.
bool RunStandInAssetsTool(const std::filesystem::path& folder);
// The same files in folder/assets, copied from the folder the build wrote
// with the tool (DREVIN_BUILD_DIR/stand-in-assets), overwriting what is
// there; the tool is run when the build wrote none. False when either failed.
bool WriteStandInAssets(const std::filesystem::path& folder);
// One file of that folder (its path below the folder, "assets/..."), copied
// to the same path below folder; the tool writes the whole folder into a
// folder of its own first when the build wrote none. False when either failed.
bool WriteStandInAsset(const std::string& relative, const std::filesystem::path& folder);
