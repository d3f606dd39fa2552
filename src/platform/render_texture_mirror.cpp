/*
 * Drawing code reports the areas it touched, they grow into one bounding rectangle, and the next
 * read copies just that rectangle from the render texture into the plain mirror before handing the
 * mirror out. The flag `drawn` and the rectangle in the picture carry this between calls: noting
 * an area sets them, reading clears the flag. The copy is a frame buffer blit through driver calls
 * that are looked up once. When a copy fails the mirror is dropped, and reads use the render
 * texture's own texture until MakeMirror runs again.
 */
#include "platform/render_texture_mirror.h"

#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/OpenGL.hpp>
#include <SFML/Window/Context.hpp>

#include <algorithm>

namespace {
// The frame buffer calls of OpenGL 3.0 (and ARB_framebuffer_object), taken
// from the driver, as the graphics library takes them.
constexpr GLenum kReadFramebuffer = 0x8CA8;
constexpr GLenum kDrawFramebuffer = 0x8CA9;
constexpr GLenum kReadFramebufferBinding = 0x8CAA;
constexpr GLenum kDrawFramebufferBinding = 0x8CA6;
constexpr GLenum kColorAttachment0 = 0x8CE0;
constexpr GLenum kFramebufferComplete = 0x8CD5;

struct FramebufferCalls {
    void (*genFramebuffers)(GLsizei, GLuint*) = nullptr;
    void (*deleteFramebuffers)(GLsizei, const GLuint*) = nullptr;
    void (*bindFramebuffer)(GLenum, GLuint) = nullptr;
    void (*framebufferTexture2D)(GLenum, GLenum, GLenum, GLuint, GLint) = nullptr;
    GLenum (*checkFramebufferStatus)(GLenum) = nullptr;
    void (*blitFramebuffer)(GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLbitfield, GLenum) = nullptr;
    void (*getIntegerv)(GLenum, GLint*) = nullptr;
    // The copy needs every one of these calls, so a single null pointer is enough to refuse it.
    bool Complete() const {
        return genFramebuffers && deleteFramebuffers && bindFramebuffer && framebufferTexture2D &&
               checkFramebufferStatus && blitFramebuffer && getIntegerv;
    }
};

template <typename F>
void Take(F& call, const char* name) {
    call = reinterpret_cast<F>(sf::Context::getFunction(name));
}

// Taken in the first context that copies; the driver's calls serve every
// context of the process.
const FramebufferCalls& Calls() {
    // The lookup needs an active context, so MirrorRenderTextureArea activates the render texture
    // before it first comes here.
    static const FramebufferCalls calls = [] {
        FramebufferCalls c;
        Take(c.genFramebuffers, "glGenFramebuffers");
        Take(c.deleteFramebuffers, "glDeleteFramebuffers");
        Take(c.bindFramebuffer, "glBindFramebuffer");
        Take(c.framebufferTexture2D, "glFramebufferTexture2D");
        Take(c.checkFramebufferStatus, "glCheckFramebufferStatus");
        Take(c.blitFramebuffer, "glBlitFramebuffer");
        Take(c.getIntegerv, "glGetIntegerv");
        return c;
    }();
    return calls;
}
}  // namespace

bool MirrorRenderTextureArea(sf::RenderTexture& from, const sf::IntRect& area, sf::Texture& to) {
    const sf::Vector2u size = from.getSize();
    if (to.getSize().x < size.x || to.getSize().y < size.y) return false;
    // Clips the area to the picture: left -5 with width 20 on a picture 100 wide becomes 0 to 15.
    const int left = std::max(area.left, 0), top = std::max(area.top, 0);
    const int right = std::min(area.left + area.width, static_cast<int>(size.x));
    const int bottom = std::min(area.top + area.height, static_cast<int>(size.y));
    // Nothing to copy counts as success; false would make ReadableTexture drop the mirror.
    if (right <= left || bottom <= top) return true;
    // The render texture's frame buffer, bound in the current context.
    if (!from.setActive(true)) return false;
    const FramebufferCalls& gl = Calls();
    if (!gl.Complete()) return false;
    // Both bindings are kept so that the render texture is the target again afterwards; the draw
    // binding also names the frame buffer to copy from.
    GLint read = 0, draw = 0;
    gl.getIntegerv(kReadFramebufferBinding, &read);
    gl.getIntegerv(kDrawFramebufferBinding, &draw);
    GLuint mirror = 0;
    gl.genFramebuffers(1, &mirror);
    gl.bindFramebuffer(kDrawFramebuffer, mirror);
    gl.framebufferTexture2D(kDrawFramebuffer, kColorAttachment0, GL_TEXTURE_2D, to.getNativeHandle(), 0);
    // When the driver will not draw into the texture the blit is skipped, but the restoring and
    // deleting below still run.
    const bool ready = gl.checkFramebufferStatus(kDrawFramebuffer) == kFramebufferComplete;
    if (ready) {
        gl.bindFramebuffer(kReadFramebuffer, static_cast<GLuint>(draw));
        // A render texture's rows lie bottom first, a plain texture's top
        // first: the copy turns them over, whole pixels to whole pixels.
        const auto height = static_cast<GLint>(size.y);
        // With height 100, top 10 and bottom 30, source rows 90 down to 70 land on rows 10 up to
        // 30; giving the source edges in falling order is what turns the picture over.
        gl.blitFramebuffer(left, height - top, right, height - bottom, left, top, right, bottom, GL_COLOR_BUFFER_BIT,
                           GL_NEAREST);
    }
    // Restored before the deletion, because deleting a bound frame buffer would leave the default
    // one bound.
    gl.bindFramebuffer(kReadFramebuffer, static_cast<GLuint>(read));
    gl.bindFramebuffer(kDrawFramebuffer, static_cast<GLuint>(draw));
    gl.deleteFramebuffers(1, &mirror);
    return ready;
}

void MakeMirror(MirroredRenderTexture& picture) {
    const sf::Vector2u size = picture.texture->getSize();
    picture.mirror = std::make_unique<sf::Texture>();
    if (!picture.mirror->create(size.x, size.y)) {
        picture.mirror.reset();
        return;
    }
    // Taken over once, here: a later change of the render texture's smoothness does not reach the
    // mirror.
    picture.mirror->setSmooth(picture.texture->isSmooth());
    // A newly created texture has no defined contents, so the first read must copy the whole
    // picture.
    NoteWhollyDrawnInto(picture);
}

void NoteDrawnInto(MirroredRenderTexture& picture, const sf::IntRect& area) {
    // An empty area must not stretch the rectangle out to its corner.
    if (area.width <= 0 || area.height <= 0) return;
    sf::IntRect& all = picture.drawnInto;
    if (!picture.drawn) {
        // The rectangle still holds what the last read copied, so the first area after a read
        // replaces it instead of joining it.
        all = area;
        picture.drawn = true;
        return;
    }
    // Areas (0, 0, 10, 10) and (50, 20, 5, 5) join to (0, 0, 55, 25); the untouched pixels between
    // them are copied too.
    const int left = std::min(all.left, area.left), top = std::min(all.top, area.top);
    const int right = std::max(all.left + all.width, area.left + area.width);
    const int bottom = std::max(all.top + all.height, area.top + area.height);
    all = sf::IntRect(left, top, right - left, bottom - top);
}

void NoteWhollyDrawnInto(MirroredRenderTexture& picture) {
    const sf::Vector2u size = picture.texture->getSize();
    NoteDrawnInto(picture, sf::IntRect(0, 0, static_cast<int>(size.x), static_cast<int>(size.y)));
}

// The display call must come before the copy, as it completes the drawing. The flag is cleared
// even when the copy fails, since the render texture itself is then read and is up to date. The
// reference may dangle after a later call that drops or replaces the mirror, so fetch it anew for
// each use.
const sf::Texture& ReadableTexture(MirroredRenderTexture& picture) {
    if (picture.drawn) {
        picture.texture->display();
        if (picture.mirror && !MirrorRenderTextureArea(*picture.texture, picture.drawnInto, *picture.mirror))
            picture.mirror.reset();
        picture.drawn = false;
    }
    return picture.mirror ? *picture.mirror : picture.texture->getTexture();
}
