/*
 * Draws a slice of the text log's rows and turns presses, pointer moves and the wheel into
 * scrolling. The scroll position and the held parts live in the shared TextLogView, not in this
 * window. A press on an arrow or the thumb takes the pointer hold, moves drag the thumb, and the
 * release or the endPress hook clears everything held. Drawing also does work: it continues the
 * rewrap and repeats a held arrow before it reads which rows to show.
 */
#include "ui/windows/text_log_window.h"

#include <algorithm>

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Text.hpp>

#include "data/layout_rects.h"
#include "platform/sprite_draw.h"
#include "platform/window_event.h"
#include "ui/game_view.h"
#include "ui/window_frame.h"
#include "world/fonts.h"
#include "world/texture_sheets.h"
#include "world/utf8_text.h"

namespace {
constexpr float kWidth = 238;
constexpr float kRowLeft = 6;
// Counted from the window's top, title bar included. Forty rows of 13 units take 520, so they end
// at 576, just inside the height of 577.
constexpr float kFirstRowTop = 56;
constexpr float kRowHeight = 13;

void PressContent(sf::RenderWindow& window, ViewPoint point);
void MoveContent(sf::RenderWindow& window, ViewPoint point);
void ReleaseContent(sf::RenderWindow& window, ViewPoint point);
void OtherEvent(sf::RenderWindow& window, const WindowEvent& event);
void DrawContent(sf::RenderTarget& target, float x, float y);
void ResetView();
void LetGoOfTheScrollBar();

// The height follows the body picture; 577 from program start.
FramedWindow g_window{
    .id = kTextLogWindow,
    .settingsWindow = kTextLogSettingsWindow,
    .resetWithSession = false,
    .title = {.text = "Log"},
    .place = {.rightMargin = 20, .centredHeight = 300, .yOffset = 50},
    .width = kWidth,
    .height = 563 + kTitleBarHeight,
    .hooks = {
        .resetContent = ResetView,
        .endPress = LetGoOfTheScrollBar,
        .press = PressContent,
        .move = MoveContent,
        .release = ReleaseContent,
        .event = OtherEvent,
        .draw = DrawContent,
    },
};

// Takes the window's left edge as x. The arrows and the thumb share this column, so one test
// serves all three; both edges count as inside.
bool InArrowColumn(float x, ViewPoint point) {
    return point.x >= x + kTextLogArrowLeft && point.x <= x + kTextLogArrowLeft + kTextLogArrowSize;
}

void PressContent(sf::RenderWindow&, ViewPoint point) {
    const float x = g_window.state.x;
    const float y = g_window.state.y;
    if (!InArrowColumn(x, point)) return;
    if (point.y >= y + kTextLogUpArrowTop && point.y <= y + kTextLogUpArrowTop + kTextLogArrowSize) {
        PressTextLogArrow(-1);
    } else if (point.y >= y + kTextLogDownArrowTop && point.y <= y + kTextLogDownArrowTop + kTextLogArrowSize) {
        PressTextLogArrow(1);
    } else {
        // The argument is the body's top, not the window's, as in DrawContent, so both use the
        // same thumb position. A press elsewhere in the column returns before the pointer hold is
        // taken.
        const float thumb = TextLogThumbY(y + kTitleBarHeight);
        if (point.y < thumb || point.y > thumb + kTextLogThumbHeight) return;
        TextLogView& view = GetTextLogView();
        view.thumbDragging = true;
        // The press height and the top row of this moment are the starting point of the drag.
        view.thumbStartY = point.y;
        view.thumbStartTop = view.topRow;
    }
    // Held until the release, or until every press ends without one.
    HoldPointerFor(kTextLogWindow);
}

// A drag of the whole window comes first: while it lasts, the thumb does not follow the pointer.
void MoveContent(sf::RenderWindow&, ViewPoint point) {
    if (g_window.state.dragging || !GetTextLogView().thumbDragging) return;
    // The close button's hover keeps its value while the thumb is dragged,
    // and the pointer was on the thumb when the drag began.
    g_window.state.closeHover = false;
    DragTextLogThumb(point.y);
}

void ReleaseContent(sf::RenderWindow&, ViewPoint) { LetGoOfTheScrollBar(); }

// Reached from both the release and the endPress hook, so it clears all three flags without asking
// which part was pressed, and then gives up the hold taken in PressContent.
void LetGoOfTheScrollBar() {
    TextLogView& view = GetTextLogView();
    view.upHeld = false;
    view.downHeld = false;
    view.thumbDragging = false;
    EndPointerHold(kTextLogWindow);
}

void OtherEvent(sf::RenderWindow&, const WindowEvent& event) {
    if (event.kind != WindowEventKind::MouseWheelScrolled) return;
    // The event's position is mapped to the game view first, because the window's rectangle is in
    // those units. The wheel scrolls the log only while the pointer is over this window.
    const ViewPoint point = MapToGameView(event.x, event.y);
    if (!FramedWindowContains(g_window, point)) return;
    ScrollTextLogWheel(event.wheelDelta);
}

sf::Color RowColour(TextLogKind kind) {
    if (kind == 1) return sf::Color(0, 0, 255, 255);
    if (kind == 2) return sf::Color(255, 0, 0, 255);
    return sf::Color(0, 0, 0, 255);
}

void DrawContent(sf::RenderTarget& target, float x, float y) {
    DrawTextureRect(target, GetSheetTexture(SHEET_MAIN_WINDOWS), WindowPartRect(kTextLogBodyPart),
                    SpriteDraw{x, y + kTitleBarHeight});
    // The rewrap comes before the rows are fetched and the arrow repeat before topRow is read, so
    // what they change already shows in this frame.
    ContinueTextLogRewrap();
    const TextLogRowList& rows = GetTextLogRows();
    RepeatTextLogArrow();
    const TextLogView& view = GetTextLogView();
    const int32_t count = static_cast<int32_t>(rows.size());
    // Stops at the end of the log: with 100 rows and topRow 70 the limit is min(100, 110) = 100,
    // so 30 rows are drawn. An empty log gives 0 and the loop does not run.
    const int32_t last = std::min(count, view.topRow + kTextLogVisibleRows);
    sf::Text text;
    text.setFont(GetWindowFont());
    text.setCharacterSize(GetWindowFontSize());
    for (int32_t i = std::max(view.topRow, 0); i < last; ++i) {
        const TextLogLine& row = rows[static_cast<std::size_t>(i)];
        text.setString(ToSfString(row.text));
        text.setFillColor(RowColour(row.kind));
        // Placed relative to topRow: with topRow 70, row 70 lies at y + 56 and row 71 at y + 69.
        text.setPosition(x + kRowLeft, y + kFirstRowTop + kRowHeight * static_cast<float>(i - view.topRow));
        target.draw(text);
    }
    const sf::Texture& icons = GetSheetTexture(SHEET_ICONS);
    if (view.upHeld)
        DrawTextureRect(target, icons, ButtonStripRect(kTextLogUpArrowPressedPicture),
                        SpriteDraw{x + kTextLogArrowLeft, y + kTextLogUpArrowTop});
    if (view.downHeld)
        DrawTextureRect(target, icons, ButtonStripRect(kTextLogDownArrowPressedPicture),
                        SpriteDraw{x + kTextLogArrowLeft, y + kTextLogDownArrowTop});
    // With 40 rows or fewer everything fits and no thumb is drawn.
    if (count > kTextLogVisibleRows) {
        DrawTextureRect(target, icons,
                        ButtonStripRect(view.thumbDragging ? kTextLogThumbDraggedPicture : kTextLogThumbPicture),
                        SpriteDraw{x + kTextLogArrowLeft, TextLogThumbY(y + kTitleBarHeight)});
    }
}

// At layout: the scroll position goes back to the top; the lines and rows stay.
void ResetView() {
    FitFramedWindowToBody(g_window, WindowPartRect(kTextLogBodyPart));
    TextLogView& view = GetTextLogView();
    view.topRow = 0;
    view.upHeld = false;
    view.downHeld = false;
    view.thumbDragging = false;
    // The counters are cleared along with the position, so that no part of an earlier arrow hold
    // or wheel turn carries over into the fresh view.
    view.arrowSteps = 0;
    view.wheelAccumulator = 0;
    view.edgeDirection = 0;
}
}  // namespace

// Gives the frame's templates this window's single record; the handlers above read its position
// and drag state from the same object.
template <>
FramedWindow& FramedWindowRecord<kTextLogWindow>() {
    return g_window;
}
