#pragma once
// A plain texture that mirrors a render texture, for pictures drawn into the
// render texture once and read by many frames. The software graphics driver
// (Mesa's llvmpipe) holds up a draw that reads a render texture's own
// texture until all its drawing threads are idle (about half a millisecond
// each time): the first such draw of a frame, or every one when the render
// texture was drawn into in another context; it reads a plain texture at
// once. So the pictures are drawn into the render texture and the area drawn
// into is copied into the plain texture, which the frames read.
#include <SFML/Graphics/Rect.hpp>

#include <memory>

namespace sf {
class RenderTexture;
class Texture;
}  // namespace sf

// Copies `area` of the render texture's picture into `to` at the same place
// (both as the graphics library's pictures are read, from the top-left
// corner), on the graphics card. False, and nothing copied, when the driver
// cannot copy between frame buffers or `to` is smaller than the render
// texture. Leaves the render texture the active target.
bool MirrorRenderTextureArea(sf::RenderTexture& from, const sf::IntRect& area, sf::Texture& to);

// A render texture drawn into now and then, read from its mirror.
struct MirroredRenderTexture {
    std::unique_ptr<sf::RenderTexture> texture;
    std::unique_ptr<sf::Texture> mirror;  // null when it could not be made or copied into
    sf::IntRect drawnInto;                // drawn into since it was last read
    bool drawn = false;
};

// Makes the mirror of a texture that exists, as smooth as it (or none, when
// the driver cannot make it); the whole texture counts as drawn into.
void MakeMirror(MirroredRenderTexture& picture);
// The area was drawn into.
void NoteDrawnInto(MirroredRenderTexture& picture, const sf::IntRect& area);
// The whole render texture was drawn into (it must exist).
void NoteWhollyDrawnInto(MirroredRenderTexture& picture);
// What the frames read: the mirror, brought up to date with what was drawn
// since the last read; the render texture's own texture when there is no
// mirror. The render texture must exist.
const sf::Texture& ReadableTexture(MirroredRenderTexture& picture);
