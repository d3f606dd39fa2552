#pragma once
// Image files decoded into processor memory on every core at once. Decoding
// needs no graphics context, so it may run off the main thread; turning the
// pixels into textures stays with the thread that owns the context.
#include <memory>
#include <string>
#include <vector>

namespace sf {
class Image;
}

// Decodes each file into the image at the same position (the vectors have
// the same length; every image exists). The result is true where the file
// decoded; a failed image is left empty. The graphics library's failure
// lines are not written meanwhile: a caller that must report a failure loads
// that file again on its own thread, which writes the library's line as a
// single load would. Call it while no other thread writes to the library's
// error stream.
std::vector<bool> DecodeImagesAtOnce(const std::vector<std::string>& paths,
                                     const std::vector<std::unique_ptr<sf::Image>>& images);
