#include "world/render/overlay_commands.h"

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Graphics/Vertex.hpp>

#include <algorithm>
#include <cmath>

#include "platform/kept_for_life.h"
#include "world/fonts.h"
#include "world/utf8_text.h"

namespace {
const sf::Font& FontOf(TextRole role) {
    switch (role) {
        case TextRole::kBubble: return GetBubbleFont();
        case TextRole::kMessage: return GetMessageFont();
        case TextRole::kName: break;
    }
    return GetNameFont();
}

// One sf::Text reused for every overlay text: setting its string is cheaper
// than making a new one each time.
sf::Text& SharedText() {
    static auto& text = KeptForLife<sf::Text>();
    return text;
}

sf::Text& SetText(TextRole role, unsigned size, const std::string& utf8) {
    sf::Text& text = SharedText();
    text.setFont(FontOf(role));
    text.setCharacterSize(size);
    text.setString(ToSfString(utf8));
    return text;
}

TextExtent MeasureWithFont(TextRole role, unsigned size, const std::string& utf8) {
    const sf::FloatRect bounds = SetText(role, size, utf8).getLocalBounds();
    return {bounds.left, bounds.width};
}

// Quads waiting to go out in one vertex array.
std::vector<sf::Vertex>& Batch() {
    static auto& vertices = KeptForLife<std::vector<sf::Vertex>>();
    return vertices;
}

void AddQuad(float x, float y, float w, float h, sf::Color colour) {
    std::vector<sf::Vertex>& out = Batch();
    out.emplace_back(sf::Vector2f(x, y), colour);
    out.emplace_back(sf::Vector2f(x + w, y), colour);
    out.emplace_back(sf::Vector2f(x + w, y + h), colour);
    out.emplace_back(sf::Vector2f(x, y + h), colour);
}

void Flush(sf::RenderTarget& target) {
    std::vector<sf::Vertex>& out = Batch();
    if (!out.empty()) target.draw(out.data(), out.size(), sf::Quads, sf::RenderStates(sf::BlendAlpha));
    out.clear();
}

std::vector<ShadeStrip>& Strips() {
    static auto& strips = KeptForLife<std::vector<ShadeStrip>>();
    return strips;
}
}  // namespace

void ClearOverlays(OverlayList& list) { list.clear(); }

OverlaySeams& GetOverlaySeams() {
    static OverlaySeams seams{MeasureWithFont};
    return seams;
}

void NameBackdropRows(float x, float y, float w, float h, std::vector<ShadeStrip>& out) {
    out.clear();
    const auto top = static_cast<int32_t>(std::floor(y - 5));
    const auto bottom = static_cast<int32_t>(std::ceil(y + h + 8));
    const float width = w + 10;
    const float edge = std::min(width / 2, 3.0f);
    const float middle = std::max(width - 2 * edge, 0.0f);
    const int32_t rows = bottom - top + 1;
    const int32_t half = std::max(rows, 1) / 2;
    const double step = 50.0 / std::max(half, 1) / 100;
    constexpr double kFaintest = 0.93;
    double o = kFaintest;
    double change = -step;
    for (int32_t row = top; row <= bottom; ++row) {
        const double c = std::clamp(o, 0.0, 1.0);
        const auto middleAlpha = static_cast<uint8_t>(std::lround((1 - c) * 255));
        const auto edgeAlpha = static_cast<uint8_t>(std::lround((1 - std::min(1.2 * c, 1.0)) * 255));
        const auto rowY = static_cast<float>(row);
        out.push_back({x - 5, rowY, edge, edgeAlpha});
        out.push_back({x - 5 + edge, rowY, middle, middleAlpha});
        out.push_back({x + w + 5 - edge, rowY, edge, edgeAlpha});
        o += change;
        if (o <= 0.5) change = step;
        o = std::min(o, kFaintest);
    }
}

void SubmitOverlays(sf::RenderTarget& target, const OverlayList& list) {
    Batch().clear();
    for (const OverlayCommand& c : list) {
        switch (c.kind) {
            case OverlayKind::kShade:
                NameBackdropRows(c.x, c.y, c.w, c.h, Strips());
                for (const ShadeStrip& s : Strips())
                    if (s.w > 0) AddQuad(s.x, s.y, s.w, 1, sf::Color(0, 0, 0, s.alpha));
                break;
            case OverlayKind::kBox: AddQuad(c.x, c.y, c.w, c.h, c.colour); break;
            case OverlayKind::kFrame: {
                const sf::Color black = sf::Color::Black;
                AddQuad(c.x, c.y, c.w, 1, black);
                AddQuad(c.x, c.y + c.h - 1, c.w, 1, black);
                AddQuad(c.x, c.y + 1, 1, c.h - 2, black);
                AddQuad(c.x + c.w - 1, c.y + 1, 1, c.h - 2, black);
                break;
            }
            case OverlayKind::kText: {
                Flush(target);
                sf::Text& text = SetText(c.role, c.size, c.text);
                text.setFillColor(c.colour);
                text.setPosition(c.x, c.y);
                target.draw(text);
                break;
            }
            case OverlayKind::kPicture: {
                const sf::Texture& sheet = GetSheetTexture(c.sheet);
                if (sheet.getSize().x == 0 || c.source.width <= 0 || c.source.height <= 0) break;
                Flush(target);
                sf::Sprite sprite(sheet, sf::IntRect(c.source.left, c.source.top, c.source.width, c.source.height));
                sprite.setPosition(c.x, c.y);
                target.draw(sprite);
                break;
            }
        }
    }
    Flush(target);
}
