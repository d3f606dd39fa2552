/*
 * Draws the world's pictures, lights them, then adds the markers and overlays, which keep their
 * own brightness because they come after the light, and greys the finished picture last. Lighting
 * and grey take the picture drawn so far as their input, so each reads it out, works on it and
 * writes it back without blending. Both switch the target to a view of one unit per pixel for
 * that; the lighting puts the world view back for what follows, the grey does not. Tinting,
 * lighting and grey each check for their shader when drawing and otherwise work on the processor.
 */
#include "reference_frame.h"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Shader.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Graphics/Vertex.hpp>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "world/fonts.h"
#include "world/render/colorize.h"
#include "world/render/effect_shapes.h"
#include "world/render/lighting.h"
#include "world/render/overlay_commands.h"
#include "world/shaders.h"
#include "world/texture_sheets.h"
#include "world/utf8_text.h"

namespace {
sf::IntRect RectOf(const PictureRect& r) { return {r.left, r.top, r.width, r.height}; }

// An sf::Texture that was never filled measures 0 by 0, which is how a sheet that did not load is
// recognised.
bool Drawable(const sf::Texture& texture) { return texture.getSize().x != 0 && texture.getSize().y != 0; }

// The tinted picture cut out of its sheet and recoloured (black where the
// rectangle leaves the sheet).
std::unique_ptr<sf::Texture> RecolouredPicture(const SpriteCommand& c) {
    const sf::Image& sheet = GetSheetPixels(c.sheet);
    sf::Image picture;
    picture.create(unsigned(c.source.width), unsigned(c.source.height), sf::Color::Black);
    for (int y = 0; y < c.source.height; ++y)
        for (int x = 0; x < c.source.width; ++x) {
            const int sx = c.source.left + x, sy = c.source.top + y;
            // getPixel does not check its coordinates, so this test has to come first. With
            // source.left at -2, columns 0 and 1 keep the black fill and column 2 takes the
            // sheet's column 0.
            if (sx < 0 || sy < 0 || sx >= int(sheet.getSize().x) || sy >= int(sheet.getSize().y)) continue;
            picture.setPixel(unsigned(x), unsigned(y), sheet.getPixel(unsigned(sx), unsigned(sy)));
        }
    ColorizeImage(picture, c.tint.colour, c.tint.skipThreshold, c.preserveRed);
    auto texture = std::make_unique<sf::Texture>();
    texture->loadFromImage(picture);
    return texture;
}

// Takes one of three ways: untinted straight from the sheet, tinted by the shader, or tinted on
// the processor from a cut-out copy. The blend mode is chosen before they part, so it holds for
// all three.
void DrawPicture(sf::RenderTarget& target, const SpriteCommand& c) {
    const sf::Texture& sheet = GetSheetTexture(c.sheet);
    if (!Drawable(sheet) || IsEmptyRect(c.source)) return;
    sf::RenderStates states(c.blend == SpriteBlend::kAdditive ? sf::BlendAdd : sf::BlendAlpha);
    if (!c.tinted) {
        sf::Sprite sprite(sheet, RectOf(c.source));
        sprite.setPosition(float(c.x), float(c.y));
        target.draw(sprite, states);
        return;
    }
    if (IsShaderReady(kColorizeShader)) {
        sf::Shader& shader = GetShader(kColorizeShader);
        // The shader object is shared and keeps its uniforms between draws, so all three are set
        // for each picture; otherwise a picture would take over the tint of the one before.
        shader.setUniform("uTint", sf::Glsl::Vec3(c.tint.colour.r, c.tint.colour.g, c.tint.colour.b));
        shader.setUniform("uSkipThreshold", c.tint.skipThreshold);
        shader.setUniform("uPreserveRed", c.preserveRed);
        states.shader = &shader;
        sf::Sprite sprite(sheet, RectOf(c.source));
        sprite.setPosition(float(c.x), float(c.y));
        target.draw(sprite, states);
        return;
    }
    // The sprite holds only a pointer to its texture, so the picture must stay alive until the
    // draw below is done.
    const std::unique_ptr<sf::Texture> picture = RecolouredPicture(c);
    sf::Sprite sprite(*picture);
    sprite.setPosition(float(c.x), float(c.y));
    target.draw(sprite, states);
}

// Each shape in its own draw.
void DrawEffectShapes(sf::RenderTarget& target, const EffectShapes& shapes, EffectShapeRange range) {
    // The range is cut off at the end of the shape list: first 4 and count 3 with five shapes held
    // draws shape 4 alone.
    for (uint32_t i = range.first; i < range.first + range.count && i < shapes.shapes.size(); ++i) {
        const EffectShape& shape = shapes.shapes[i];
        if (shape.count == 0) continue;
        sf::RenderStates states(shape.additive ? sf::BlendAdd : sf::BlendAlpha);
        // SHEET_COUNT stands for no sheet: the shape is then drawn in its vertex colours alone. A
        // shape that names an empty sheet is left out instead, as it would otherwise appear as a
        // plain coloured patch.
        if (shape.sheet != SHEET_COUNT) {
            const sf::Texture& texture = GetSheetTexture(shape.sheet);
            if (!Drawable(texture)) continue;
            states.texture = &texture;
        }
        target.draw(ShapeVertices(shapes, shape), shape.count, shape.primitive, states);
    }
}

void DrawPictures(sf::RenderTarget& target, const FramePlan& plan, const std::vector<SpriteCommand>& list) {
    for (const SpriteCommand& c : list) {
        if (c.part != SpritePart::kEffect) {
            DrawPicture(target, c);
            continue;
        }
        // For an effect, source.left is no coordinate but an index into effectDrawn. A negative
        // one turns into a huge unsigned number and fails the bounds test. The effect is drawn at
        // its turn in the list, so pictures before it lie under it and later ones over it.
        const auto index = std::size_t(c.source.left);
        if (index < plan.effectDrawn.size()) DrawEffectShapes(target, plan.effectShapes, plan.effectDrawn[index]);
    }
}

// With this view a sprite at (0, 0) covers the target pixel for pixel, whatever world offset the
// target had before.
sf::View PixelView(const sf::RenderTexture& target) {
    return sf::View(sf::FloatRect(0, 0, float(target.getSize().x), float(target.getSize().y)));
}

// The picture replaced by what `pass` makes of a copy of it.
template <typename Pass>
void ThroughScratch(sf::RenderTexture& target, Pass pass) {
    // display() finishes the drawing so far; before it the texture need not hold it. The scratch
    // target is needed because a texture cannot be read reliably while it is being drawn into.
    target.display();
    sf::RenderTexture scratch;
    scratch.create(target.getSize().x, target.getSize().y);
    scratch.setView(PixelView(scratch));
    scratch.clear(sf::Color::Black);
    pass(scratch, target.getTexture());
    scratch.display();
    target.setView(PixelView(target));
    target.clear(sf::Color::Black);
    // BlendNone writes the result's colour and alpha as they are, so nothing of the old picture
    // mixes in.
    target.draw(sf::Sprite(scratch.getTexture()), sf::RenderStates(sf::BlendNone));
}

// The picture replaced by what `pass` makes of its pixels.
void ThroughPixels(sf::RenderTexture& target, void (*pass)(sf::Image&, const FramePlan&), const FramePlan& plan) {
    target.display();
    sf::Image image = target.getTexture().copyToImage();
    pass(image, plan);
    sf::Texture picture;
    picture.loadFromImage(image);
    target.setView(PixelView(target));
    target.clear(sf::Color::Black);
    target.draw(sf::Sprite(picture), sf::RenderStates(sf::BlendNone));
}

void LightPicture(sf::Image& image, const FramePlan& plan) {
    // LightPixels changes the bytes in place. getPixelsPtr hands out a const pointer, but the
    // image itself is not const, so the cast is allowed.
    LightPixels(const_cast<uint8_t*>(image.getPixelsPtr()), int(image.getSize().x), int(image.getSize().y),
                plan.lighting, plan.lights, plan.lightFlicker, plan.offsetX, plan.offsetY);
}
// The plan is not used; the parameter is there to fit the function pointer that ThroughPixels
// takes.
void GrayPicture(sf::Image& image, const FramePlan&) {
    GrayPixels(const_cast<uint8_t*>(image.getPixelsPtr()), int(image.getSize().x), int(image.getSize().y));
}

void Light(sf::RenderTexture& target, const FramePlan& plan) {
    if (!plan.lighting.apply) return;
    // Both ways below leave the target in its pixel view. Without this saved view the markers and
    // overlays would land shifted by the scroll offset and the 24 pixel border.
    const sf::View world = target.getView();
    if (!IsShaderReady(kLightingShader)) {
        ThroughPixels(target, LightPicture, plan);
        target.setView(world);
        return;
    }
    ThroughScratch(target, [&](sf::RenderTexture& scratch, const sf::Texture& picture) {
        sf::Shader& shader = GetShader(kLightingShader);
        shader.setUniform("uAmbient", plan.lighting.ambient);
        shader.setUniform("uAmbientColor", sf::Glsl::Vec3(1, 1, 1));
        shader.setUniform("uTargetSize", sf::Glsl::Vec2(float(picture.getSize().x), float(picture.getSize().y)));
        shader.setUniform("uGameTime", int(plan.lighting.phase));
        // Lights past the limit are dropped from the end of the list, so the plan's order decides
        // which ones the shader shows.
        const int count = std::min(int(plan.lights.size()), kShaderLightLimit);
        shader.setUniform("uLightCount", count);
        for (int i = 0; i < count; ++i) {
            const LightSource& l = plan.lights[std::size_t(i)];
            // Completes the name of an array element: for i = 3, "uLightPos[" becomes
            // "uLightPos[3]".
            const std::string k = std::to_string(i) + "]";
            // Lights are placed in view space, while the shader gets picture pixels. A light at
            // (300, 200) with offsets 16 and 0 goes to (260, 176). The flicker list runs parallel
            // to the lights and shares their index.
            shader.setUniform("uLightPos[" + k, sf::Glsl::Vec2(float(l.x - plan.offsetX - 24), float(l.y - plan.offsetY - 24)));
            shader.setUniform("uLightRadius[" + k, float(l.radius));
            shader.setUniform("uLightFlicker[" + k, plan.lightFlicker[std::size_t(i)]);
        }
        sf::RenderStates states(sf::BlendNone);
        states.shader = &shader;
        scratch.draw(sf::Sprite(picture), states);
    });
    target.setView(world);
}

void Gray(sf::RenderTexture& target, bool ghost) {
    if (!ghost) return;
    if (!IsShaderReady(kGrayscaleShader)) {
        // An empty plan will do, as GrayPicture does not look at it.
        ThroughPixels(target, GrayPicture, FramePlan{});
        return;
    }
    ThroughScratch(target, [](sf::RenderTexture& scratch, const sf::Texture& picture) {
        sf::Shader& shader = GetShader(kGrayscaleShader);
        shader.setUniform("uGrayAmount", 1.0f);
        shader.setUniform("uContrast", 0.9f);
        sf::RenderStates states(sf::BlendNone);
        states.shader = &shader;
        scratch.draw(sf::Sprite(picture), states);
    });
}

void Quad(sf::RenderTarget& target, float x, float y, float w, float h, sf::Color colour) {
    const sf::Vertex quad[] = {{{x, y}, colour}, {{x + w, y}, colour}, {{x + w, y + h}, colour}, {{x, y + h}, colour}};
    target.draw(quad, 4, sf::Quads);
}

const sf::Font& FontOf(TextRole role) {
    if (role == TextRole::kBubble) return GetBubbleFont();
    if (role == TextRole::kMessage) return GetMessageFont();
    return GetNameFont();
}

void DrawOverlay(sf::RenderTarget& target, const OverlayCommand& c) {
    switch (c.kind) {
        case OverlayKind::kShade: {
            std::vector<ShadeStrip> strips;
            // The backdrop comes as strips one pixel high, each with its own width and alpha;
            // strips without width are passed over.
            NameBackdropRows(c.x, c.y, c.w, c.h, strips);
            for (const ShadeStrip& s : strips)
                if (s.w > 0) Quad(target, s.x, s.y, s.w, 1, sf::Color(0, 0, 0, s.alpha));
            return;
        }
        case OverlayKind::kBox: Quad(target, c.x, c.y, c.w, c.h, c.colour); return;
        case OverlayKind::kFrame:
            Quad(target, c.x, c.y, c.w, 1, sf::Color::Black);
            Quad(target, c.x, c.y + c.h - 1, c.w, 1, sf::Color::Black);
            // The sides leave out the top and bottom rows: with h = 10 they fill rows 1 to 8,
            // between the bars on rows 0 and 9. The frame thus stays inside its w by h box.
            Quad(target, c.x, c.y + 1, 1, c.h - 2, sf::Color::Black);
            Quad(target, c.x + c.w - 1, c.y + 1, 1, c.h - 2, sf::Color::Black);
            return;
        case OverlayKind::kText: {
            sf::Text text(ToSfString(c.text), FontOf(c.role), c.size);
            text.setFillColor(c.colour);
            text.setPosition(c.x, c.y);
            target.draw(text);
            return;
        }
        case OverlayKind::kPicture: {
            const sf::Texture& sheet = GetSheetTexture(c.sheet);
            if (!Drawable(sheet) || IsEmptyRect(c.source)) return;
            sf::Sprite sprite(sheet, RectOf(c.source));
            sprite.setPosition(c.x, c.y);
            target.draw(sprite);
            return;
        }
    }
}
}  // namespace

// Does not call display() at the end, so the caller must do so before reading the picture. After a
// grey frame the target is left in the pixel view, and the world view has to be set again before
// more is drawn.
void DrawReferenceFrame(sf::RenderTexture& target, const FramePlan& plan) {
    DrawPictures(target, plan, plan.world);
    Light(target, plan);
    DrawPictures(target, plan, plan.markers);
    for (const OverlayCommand& c : plan.overlays) DrawOverlay(target, c);
    Gray(target, plan.grayscale);
}
