#pragma once
// Image files decoded into processor memory on every core at once. Decoding
// needs no graphics context, so it runs off the main thread; turning the
// pixels into textures stays with the thread that owns the context.
#include <string>
#include <vector>

#include "platform/png_decoding.h"

// Each PNG file decoded as DecodePngFile does, at the same position of the
// result; a file that did not decode has no pixels (a caller that reports
// such a failure loads that file again with the graphics library, which
// writes its line and may read what libpng did not). The calling thread
// first runs meanwhile (work that must stay on it) and then decodes too.
// The pixels come from the decoding threads' own heaps: once the caller has
// freed them, ReturnFreedMemory hands that memory back to the system.
std::vector<DecodedPixels> DecodeImagesAtOnce(const std::vector<std::string>& paths, void (*meanwhile)());
