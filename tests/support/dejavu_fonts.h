#pragma once
// The client's nine fonts all as Debian's DejaVu Sans: the files written
// into a folder of the test's, or loaded once for the whole test process
// (the fonts are held for the process's life).
#include <filesystem>

// Every font file of the client below root (assets/Fonts), each a copy of
// DejaVu Sans, overwriting what is there.
void WriteDejaVuFonts(const std::filesystem::path& root);
// False when DejaVu Sans is missing or a font does not load.
bool LoadDejaVuFonts();
