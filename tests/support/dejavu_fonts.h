#pragma once
// The client's nine fonts all loaded from Debian's DejaVu Sans, once for the
// whole test process (the fonts are held for the process's life).
bool LoadDejaVuFonts();
