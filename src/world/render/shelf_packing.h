// Places rectangles on a texture row by row ("shelves"): a rectangle
// goes on the first shelf as high as it or a little higher that has room
// left, else on a new shelf below the others. Rectangles stand a pixel apart.
#pragma once

#include <cstdint>
#include <vector>

struct ShelfPacker {
    struct Shelf {
        int32_t top = 0;
        int32_t height = 0;
        int32_t used = 0;
    };
    int32_t width = 0;  // the texture's size
    int32_t height = 0;
    std::vector<Shelf> shelves;
    int32_t bottom = 0;  // the first row below every shelf
};

// The top-left corner of a free w x h place, taken; false when there is none.
bool TakeShelfPlace(ShelfPacker& packer, int32_t w, int32_t h, int32_t& left, int32_t& top);
// Every place free again.
void EmptyShelves(ShelfPacker& packer);
