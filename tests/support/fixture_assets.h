#pragma once
// The few asset files the shell's window tests need, written into a test's
// own folder (see support/temp_folder.h).
#include <filesystem>

// The login background: 512 x 512, four opaque quadrants, red top-left,
// green top-right, blue bottom-left, white bottom-right; and a 32 x 32 icon.
void WriteLoginBackground(const std::filesystem::path& assetRoot);
