#pragma once
// PNG files decoded into 8-bit RGBA pixels in processor memory, silently and
// safely on any thread: the decoder writes no message of its own and shares
// no state between calls. Palettes, grey and transparency keys are expanded,
// 16-bit samples cut to their high byte and pictures without alpha made
// opaque; no gamma or colour profile is applied, and checksums are not
// checked, so the pixels are the ones the graphics library's own loader
// gives for the same file.
#include <cstdint>
#include <memory>
#include <string>

struct DecodedPixels {
    unsigned width = 0;
    unsigned height = 0;
    std::unique_ptr<uint8_t[]> rgba;  // width x height x 4 bytes, rows from the top
};

// False when the file cannot be opened or is not a PNG picture libpng reads
// (the pixels are then empty).
bool DecodePngFile(const std::string& path, DecodedPixels& out);
