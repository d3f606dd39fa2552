#include "ui/windows/world_view_window.h"

#include <memory>

#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Graphics/View.hpp>

#include "data/screen_geometry.h"
#include "platform/kept_for_life.h"
#include "platform/view_mapping.h"
#include "platform/window_event.h"
#include "state/game_state.h"
#include "state/walk_timers.h"
#include "ui/game_view.h"
#include "ui/window_chrome.h"
#include "ui/window_frame.h"
#include "ui/windows/world_view_input.h"
#include "ui/windows/world_view_walking.h"
#include "world/chat_input_line.h"
#include "world/fonts.h"
#include "world/render/lighting.h"
#include "world/render/render_world.h"

namespace {
constexpr float kViewMargin = 24;  // the game area shows view space from 24 units in
const sf::Color kFrameGrey(128, 128, 128);
const sf::Color kGroundColour(kGameAreaGround.r, kGameAreaGround.g, kGameAreaGround.b);
const sf::Color kActiveLine(192, 192, 192);
const sf::Color kInactiveLine(160, 160, 160);

WindowState g_state;

// The game area's picture: made at the first drawing after a layout or reset.
std::unique_ptr<sf::RenderTexture>& WorldTexture() {
    static auto& texture = KeptForLife<std::unique_ptr<sf::RenderTexture>>();
    return texture;
}

void FillRect(sf::RenderTarget& target, float x, float y, float w, float h, const sf::Color& colour) {
    sf::RectangleShape shape(sf::Vector2f(w, h));
    shape.setPosition(x, y);
    shape.setFillColor(colour);
    target.draw(shape);
}

// A region of the window placed at (x, y).
void FillRegion(sf::RenderTarget& target, float x, float y, const AreaRect& region, const sf::Color& colour) {
    FillRect(target, x + region.left, y + region.top, region.width, region.height, colour);
}

// A region of the window at its place, edges inclusive.
bool InRegion(const AreaRect& region, ViewPoint point) {
    return point.x >= g_state.x + region.left && point.x <= g_state.x + (region.left + region.width) &&
           point.y >= g_state.y + region.top && point.y <= g_state.y + (region.top + region.height);
}

// The game area's picture is drawn again only when it changes: when its
// texture is new, when the first world update arrives, or when the frame's
// plan differs from the one drawn last. A change of the torches' flicker
// alone waits until kFlickerFrames frames have passed since the last
// drawing: each flicker value holds that many frames at least, so every
// value is still shown, at most two frames late, while several torches
// (each changing on frames of its own) no longer redraw nearly every frame.
constexpr int kFlickerFrames = 3;

struct GameAreaPicture {
    bool stale = true;
    bool flickerWaits = false;  // a flicker change not drawn yet
    bool showsWorld = false;    // the world, or the black before the first world update
    bool prepared = false;      // this frame's plan is built (by the update)
    int framesSinceDrawn = 0;
};
GameAreaPicture g_area;

void PrepareGameArea() {
    const StepScroll& scroll = GetStepScroll();
    switch (PrepareWorldFrame(scroll.offsetX, scroll.offsetY)) {
        case FrameChange::kChanged: g_area.stale = true; break;
        case FrameChange::kFlickerOnly: g_area.flickerWaits = true; break;
        case FrameChange::kNone: g_area.flickerWaits = false; break;
    }
    if (g_area.flickerWaits && g_area.framesSinceDrawn >= kFlickerFrames) g_area.stale = true;
    g_area.prepared = true;
}

void DrawGameArea(sf::RenderTarget& target, float x, float y) {
    std::unique_ptr<sf::RenderTexture>& texture = WorldTexture();
    if (!texture) {
        texture = std::make_unique<sf::RenderTexture>();
        if (!texture->create(kGameAreaSize, kGameAreaSize)) return;
        g_area.stale = true;
    }
    const bool received = IsWorldStateReceived();
    // Drawn without the frame's update: the frame is built here.
    if (received && !g_area.prepared) PrepareGameArea();
    if (received != g_area.showsWorld) g_area.stale = true;
    if (g_area.stale) {
        if (received) {
            texture->clear(kGroundColour);
            const StepScroll& scroll = GetStepScroll();
            texture->setView(sf::View(sf::FloatRect(static_cast<float>(scroll.offsetX) + kViewMargin,
                                                    static_cast<float>(scroll.offsetY) + kViewMargin, kGameAreaSize,
                                                    kGameAreaSize)));
            DrawPreparedWorldFrame(*texture);
        } else {
            texture->clear(sf::Color::Black);  // nothing is shown before the first world update
        }
        texture->display();
        g_area.stale = false;
        g_area.flickerWaits = false;
        g_area.showsWorld = received;
        g_area.framesSinceDrawn = 0;
    }
    g_area.prepared = false;
    sf::Sprite picture(texture->getTexture());
    picture.setPosition(x + kWorldViewGameArea.left, y + kWorldViewGameArea.top);
    // The game area's picture is opaque in every pixel: drawn without
    // blending, the same pixels for less of the graphics driver's work.
    target.draw(picture, sf::RenderStates(sf::BlendNone));
}

void DrawChatInput(sf::RenderTarget& target, float x, float y) {
    ScrollChatInput();
    ChatInputLine& line = GetChatInputLine();
    const bool active = ChatLineTakesInput();
    FillRegion(target, x, y, kWorldViewChatLine, active ? kActiveLine : kInactiveLine);
    FillRect(target, x + kWorldViewChatLine.left, y + kWorldViewChatLine.top, kWorldViewChatLine.width, 1,
             sf::Color::Black);

    // The text is clipped to its box: a view over the box's own screen area.
    const sf::View previous = target.getView();
    target.setView(ClipViewWithin(previous, AreaRect{x + kWorldViewChatTextBox.left, y + kWorldViewChatTextBox.top,
                                                     kWorldViewChatTextBox.width, kWorldViewChatTextBox.height}));
    sf::Text text(line.text, GetWindowFont(), kChatTextSize);
    text.setFillColor(sf::Color::Black);
    text.setPosition(x + 3 - line.scroll, y + 530);
    target.draw(text);
    if (active) {
        AdvanceChatCaretBlink();
        if (line.caretVisible) FillRect(target, x + 3 + ChatCaretX(line.caret) - line.scroll, y + 529, 1, 15, sf::Color::Black);
    }
    target.setView(previous);
}
}  // namespace

void LayoutWorldViewWindow(float screenW, float screenH) {
    ResetWorldViewWindow();
    g_state.x = (screenW - kWorldViewWindowWidth) / 2;
    g_state.y = (screenH - kWorldViewWindowHeight) / 2;
    ClampWorldViewWindow(screenW, screenH);
    AddWindowRectEntry({kWorldViewWindow, nullptr, GetWorldViewWindowRect});
}

void HandleWorldViewWindowEvent(sf::RenderWindow&, const WindowEvent& event) {
    switch (event.kind) {
        case WindowEventKind::Resized: {
            const GameViewSize size = ResizedViewSize(event.width, event.height);
            ClampWorldViewWindow(size.width, size.height);
            return;
        }
        case WindowEventKind::MouseButtonPressed: {
            const ViewPoint point = MapToGameView(event.x, event.y);
            if (event.button == kMouseLeft) {
                if (IsOnTitleBar(g_state, kWorldViewWindowWidth, point)) {
                    BeginWindowDrag(g_state, kWorldViewWindow, point);
                } else {
                    WorldViewLeftPressed(point);
                }
            } else if (event.button == kMouseRight) {
                WorldViewRightPressed(point);
            }
            return;
        }
        case WindowEventKind::MouseButtonReleased:
            WorldViewButtonReleased();
            if (g_state.dragging) EndWindowDrag(g_state, kWorldViewWindowWidth);
            return;
        case WindowEventKind::MouseMoved:
            if (g_state.dragging)
                FollowWindowDrag(g_state, kWorldViewWindow, kWorldViewWindowWidth, kWorldViewWindowHeight,
                                 MapToGameView(event.x, event.y));
            return;
        case WindowEventKind::KeyPressed:
            WorldViewKeyPressed(event.key);
            return;
        case WindowEventKind::TextEntered:
            WorldViewTextEntered(event.codePoint);
            return;
        default:
            return;
    }
}

void DrawWorldViewWindow(sf::RenderTarget& target) {
    const float x = g_state.x;
    const float y = g_state.y;
    DrawTitleBar(target, WindowRect{x, y, kWorldViewWindowWidth, kTitleBarHeight});
    FillRegion(target, x, y, kWorldViewFrame, kFrameGrey);
    DrawGameArea(target, x, y);
    DrawChatInput(target, x, y);
}

void DrawWorldViewWindowSnapPreview(sf::RenderTarget& target) {
    float x = 0;
    float y = 0;
    if (SnapPreviewPlace(g_state, x, y))
        DrawSnapPreview(target, WindowRect{x, y, kWorldViewWindowWidth, kWorldViewWindowHeight});
}

void SetWorldViewWindowPosition(float x, float y) {
    g_state.x = x;
    g_state.y = y;
}

WindowRect GetWorldViewWindowRect() {
    return WindowRect{g_state.x, g_state.y, kWorldViewWindowWidth, kWorldViewWindowHeight};
}

bool WorldViewWindowContains(ViewPoint point) {
    return point.x >= g_state.x && point.x <= g_state.x + kWorldViewWindowWidth && point.y >= g_state.y &&
           point.y <= g_state.y + kWorldViewWindowHeight;
}

void ClampWorldViewWindow(float screenW, float screenH) {
    ClampWindowState(g_state, kWorldViewWindowWidth, screenW, screenH);
}

bool IsInGameArea(ViewPoint point) { return InRegion(kWorldViewGameArea, point); }

ViewPoint GameAreaOrigin() { return ViewPoint{g_state.x + kWorldViewGameArea.left, g_state.y + kWorldViewGameArea.top}; }

ViewPoint InGameArea(ViewPoint point) {
    const ViewPoint origin = GameAreaOrigin();
    return ViewPoint{point.x - origin.x, point.y - origin.y};
}

bool IsOnChatInputLine(ViewPoint point) { return InRegion(kWorldViewChatLine, point); }

bool IsWorldViewWindowDragging() { return g_state.dragging; }

bool UpdateWorldViewWindow() {
    const bool caretFlipped = ChatLineTakesInput() && AdvanceChatCaretBlink();
    const bool received = IsWorldStateReceived();
    ++g_area.framesSinceDrawn;
    if (received) PrepareGameArea();
    if (received != g_area.showsWorld) g_area.stale = true;
    return caretFlipped || g_area.stale;
}

void ResetWorldViewWindow() {
    g_state = WindowState{};
    g_area = GameAreaPicture{};
    EndMouseWalkHold();
    ResetChatInputLine();
    GetWalkRepeatTimers() = WalkRepeatTimers{};
    WorldTexture().reset();
    ReleaseLightingTarget();  // the lighting pass's texture goes with the world's
}

namespace {
bool AlwaysOpen() { return true; }

// A release that will not come: the held walk stops, and a drag by the
// title bar ends where the window is.
void EndWorldViewPress() {
    EndMouseWalkHold();
    EndDragWhereItIs(g_state, kWorldViewWindow);
}
}  // namespace

WindowFamily WorldViewWindowFamily() {
    return {
        .layout = LayoutWorldViewWindow,
        .handleEvent = HandleWorldViewWindowEvent,
        .draw = DrawWorldViewWindow,
        .drawSnapPreview = DrawWorldViewWindowSnapPreview,
        .isOpen = AlwaysOpen,
        .setOpen = nullptr,
        .setPosition = SetWorldViewWindowPosition,
        .getRect = GetWorldViewWindowRect,
        .contains = WorldViewWindowContains,
        .clamp = ClampWorldViewWindow,
        .endPress = EndWorldViewPress,
        .reset = ResetWorldViewWindow,
        .settingsWindow = kPlaySettingsWindow,
    };
}
