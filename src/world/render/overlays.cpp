/*
 * Turns the game's current state into overlay commands appended to a list, without drawing a pixel
 * itself. Labels, bubbles and bars are found by walking the visible cells, and message lines by
 * walking their own table of slots. Labels, bubbles and message lines measure or cut their text
 * with the glyph table of their role and size, then put a backdrop command before its text, so
 * list order is drawing order. Labels and bubbles work out the box and text together in frame
 * coordinates, push both inside the game area and round only when adding commands. Bubble measures
 * are kept with the bubbles between frames.
 */
#include "world/render/overlays.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "data/class_names.h"
#include "data/creature_names.h"
#include "data/layout_rects.h"
#include "data/screen_geometry.h"
#include "net/name_queries.h"
#include "state/game_options.h"
#include "state/game_state.h"
#include "state/object_names.h"
#include "state/speech_bubbles.h"
#include "world/font_settings.h"
#include "world/fonts.h"
#include "world/message_lines.h"
#include "world/render/bubble_text.h"
#include "world/render/creature_drawing.h"
#include "world/render/frame_plan.h"
#include "world/render/render_results.h"
#include "world/text_span.h"

namespace {
constexpr float kViewSize = kGameAreaSize;
constexpr float kViewMargin = 24;
constexpr float kInside = 2;  // boxes stay this far inside the game area
constexpr uint16_t kPlayerDrawType = 1;
constexpr uint16_t kLowDrawType = 22;  // drawn lower in its cell
constexpr int32_t kPlayerKind = 1;
constexpr uint8_t kFirstStaffClass = 8;
constexpr int kAttackMarkEntry = 30;
constexpr int kItemMarkEntry = 0;
constexpr int kLowHealthPercent = 20;
const sf::Color kWhite(255, 255, 255);
const sf::Color kOwnName(60, 255, 95);
const sf::Color kMarkedName(204, 255, 0);
const sf::Color kMagentaName(255, 0, 255);
const sf::Color kRedName(255, 0, 0);
const sf::Color kBlueName(0, 128, 255);
const sf::Color kClearTextBox(16, 16, 16);

// The cast checks nothing: a cell of -1 would become the largest index there is, so callers pass a
// cell already known to be in range.
std::size_t At(int cell) { return static_cast<std::size_t>(cell); }

// The edges of the game area in the frame's own coordinates, the ones PushInside is given after
// kInside is taken off each side.
struct ViewBox {
    float left, top, right, bottom;
};
ViewBox ViewOf(const FrameRenderState& frame) {
    // The area moves with the frame's offset: with offsetX 10 the left edge is 34 and the right
    // edge 34 + kViewSize.
    const float left = static_cast<float>(frame.offsetX) + kViewMargin;
    const float top = static_cast<float>(frame.offsetY) + kViewMargin;
    return {left, top, left + kViewSize, top + kViewSize};
}

// How far a span [low, high] must move to lie inside [least, most]: first
// right (or down) onto `least`, then left (or up) off `most`.
float PushInside(float low, float high, float least, float most) {
    // With limits 2 and 100, a span [-5, 20] gives 7 and [90, 110] gives -10. A span too long for
    // both limits ends flush with `most` and sticks out before `least`: [0, 200] gives 2, then
    // -100.
    float shift = 0;
    if (low < least) shift = least - low;
    if (high + shift > most) shift -= high + shift - most;
    return shift;
}

// Halves go away from zero, so 2.5 becomes 3 and -2.5 becomes -3.
float Round(float v) { return std::round(v); }

// The middle of a cell's rectangle in whole units, as the layers centre their
// pictures (the cells are 63 wide).
float CellCentreX(const PictureRect& cell) { return static_cast<float>(cell.left + cell.width / 2); }

StepOffset OffsetOf(int cell, const FrameRenderState& frame) {
    return CreatureStepOffset(cell, frame.offsetX, frame.offsetY);
}

GlyphTable& Glyphs(TextRole role, unsigned size) { return GetOverlaySeams().glyphs(role, size); }

// A label's box (2 units left of its text, 1 right) fits inside the game
// area's margins, on one line.
constexpr float kMostLabelRight = kViewSize - 2 * kInside - 3;
// A glyph's bounds end less than this right of its pen, at a character size
// (its width and any swash of the client's fonts): a line that keeps what
// reaches this far past an edge keeps every glyph whose pen lies before it.
float GlyphReach(float size) { return 4 * size; }

// Measured at the bubble's first frame and again only after its text, the
// bubble font or its size changed.
const BubbleTextMeasure& BubbleMeasure(const SpeechBubble& bubble, unsigned size) {
    const uint8_t font = GetBubbleFontChoice();
    const BubbleTextMeasure& kept = bubble.measure;
    // Only the font and the size are compared, so whatever changes a bubble's text must also clear
    // `measured`, or the old pieces would be cut from the new text.
    if (kept.measured && kept.font == font && kept.size == size) return kept;
    BubbleTextMeasure measure = MeasureBubbleText(Glyphs(TextRole::kBubble, size), bubble.text);
    measure.font = font;
    measure.size = size;
    SetSpeechBubbleMeasure(bubble.speakerId, std::move(measure));
    // Read back through the caller's reference, which relies on the setter having stored into this
    // same bubble, found by its speaker's id.
    return bubble.measure;
}

// The start of the text the place keeps, or the whole text.
std::string Kept(const std::string& text, const KeptText& kept) {
    return kept.bytes == text.size() ? text : text.substr(0, kept.bytes);
}

// A new command of the kind at (x, y), appended to the list.
OverlayCommand& AddCommand(OverlayList& target, OverlayKind kind, OverlayPart part, int16_t cell, float x, float y) {
    // The reference points into the list, and a further append may move the elements, so callers
    // finish filling the command before they add another.
    OverlayCommand& c = target.emplace_back();
    c.kind = kind;
    c.part = part;
    c.cell = cell;
    c.x = x;
    c.y = y;
    return c;
}

void AddText(OverlayList& target, OverlayPart part, int16_t cell, float x, float y, TextRole role, unsigned size,
             const std::string& text, sf::Color colour) {
    OverlayCommand& c = AddCommand(target, OverlayKind::kText, part, cell, x, y);
    c.role = role;
    c.size = size;
    c.text = text;
    c.colour = colour;
}

void AddRect(OverlayList& target, OverlayKind kind, OverlayPart part, int16_t cell, float x, float y, float w, float h,
             sf::Color colour) {
    OverlayCommand& c = AddCommand(target, kind, part, cell, x, y);
    c.w = w;
    c.h = h;
    c.colour = colour;
}

void AddPicture(OverlayList& target, OverlayPart part, int16_t cell, int entry, float x, float y) {
    OverlayCommand& c = AddCommand(target, OverlayKind::kPicture, part, cell, x, y);
    // The picture's size travels in `source`; w and h keep their defaults.
    c.sheet = SHEET_ICONS;
    c.source = ButtonStripRect(entry);
}

std::string RoleName(uint16_t role) {
    switch (role) {
        case 2: return "Guard";
        case 3:
        case 5: return "Brigand";
        case 4: return "Mercenary";
        case 6: return "Privateer";
        default: return "Human";
    }
}

bool SeesHiddenNames() {
    // Judged for the person playing, not for the creature being labelled: the flags are read from
    // the player's own cell.
    const VisibleCellTable& cells = GetVisibleCells();
    const auto own = At(kPlayerScreenCell);
    return GetPlayerState().classId >= kFirstStaffClass || cells.statusFlag8[own] || cells.gameMaster[own];
}

bool IsPlayerInOwnShape(int cell) {
    const VisibleCellTable& cells = GetVisibleCells();
    return cells.drawType[At(cell)] == kPlayerDrawType && !cells.morphed[At(cell)];
}
bool IsMorphedPlayer(int cell) {
    const VisibleCellTable& cells = GetVisibleCells();
    // The kind is tested here because a morphed player's draw type is that of the shape taken,
    // which CreatureLabel hands to CreatureName.
    return cells.morphed[At(cell)] && cells.kind[At(cell)] == kPlayerKind;
}

// The player's name when known; asks the server for it once otherwise.
const std::string* PlayerName(int cell) {
    const VisibleCellTable& cells = GetVisibleCells();
    const ObjectKey key = MakeObjectKey(cells.creatureId[At(cell)], cells.creatureKey[At(cell)]);
    const std::string* name = KnownObjectName(key);
    // Nothing here remembers that a request went out. The call is made again each time the name is
    // still missing, so holding it to one request is up to nw_AskObjectName.
    if (name == nullptr) nw_AskObjectName(key);
    return name;
}

// The first matching rule wins, so the order of the tests is the priority of the colours. The
// player's own character with statusFlag10 set is magenta even when the own-name colour is on.
sf::Color LabelColour(int cell) {
    const VisibleCellTable& cells = GetVisibleCells();
    const auto c = At(cell);
    const bool colourOwn = GetGameOptions().colorOwnName != 0;
    const bool own = cell == kPlayerScreenCell;
    if (IsPlayerInOwnShape(cell)) {
        if (cells.statusFlag10[c]) return kMagentaName;
        if (colourOwn && own) return kOwnName;
        if (cells.statusFlag8[c]) return kMarkedName;
        return kWhite;
    }
    if (IsMorphedPlayer(cell)) {
        if (cells.statusFlag10[c]) return kMagentaName;
        if (colourOwn && own) return kOwnName;
        // For a morphed player the marked colour follows gameMaster, where a player in its own
        // shape uses statusFlag8, and statusFlag4 can turn the name red.
        if (cells.gameMaster[c]) return kMarkedName;
        if (cells.statusFlag4[c]) return kRedName;
        return kWhite;
    }
    if (cells.statusFlag4[c]) return kRedName;
    // The option decides between two colours for statusFlag6: with it on the name takes the
    // own-name colour, with it off the next line makes it blue, as for statusFlag5.
    if (cells.statusFlag6[c] && colourOwn) return kOwnName;
    if (cells.statusFlag6[c] || cells.statusFlag5[c]) return kBlueName;
    return kWhite;
}

sf::Color HealthColour(int cell, int32_t percent) {
    const VisibleCellTable& cells = GetVisibleCells();
    const auto c = At(cell);
    // Low health outranks every flag: 20 percent is red whatever is set, 21 goes on to the flags.
    if (percent <= kLowHealthPercent) return {255, 0, 0};
    // The pair must be tested before either flag alone, or its colour could never be reached.
    if (cells.statusFlag7[c] && cells.statusFlag2[c]) return {125, 0, 50};
    if (cells.statusFlag7[c]) return {255, 0, 0};
    if (cells.statusFlag2[c]) return {255, 0, 255};
    if (cells.statusFlag3[c]) return {255, 154, 0};
    return {0, 255, 0};
}

// Clerics, Druids and Wizards (also as 11, 12 and 16).
bool IsSpellCaster(uint8_t classId) {
    const uint8_t c = ReducedClassId(classId);
    return c == 1 || c == 2 || c == 6;
}

float PointsWidth(uint8_t points, uint8_t most) {
    // A maximum of 0 gives an empty bar instead of a division by zero. Otherwise 50 of 200 points
    // give 7.5, and 120 of 100 are held at 30.
    if (most == 0) return 0;
    return std::min(30.0f, static_cast<float>(points) / static_cast<float>(most) * 30);
}
}  // namespace

void DrawNameBackdrop(OverlayList& target, OverlayPart part, int16_t cell, float x, float y, float w, float h) {
    if (GetGameOptions().clearText != 0) {
        AddRect(target, OverlayKind::kBox, part, cell, x, y, w, h, kClearTextBox);
    } else {
        AddRect(target, OverlayKind::kShade, part, cell, x, y, w, h, sf::Color::Black);
    }
}

std::string CreatureLabel(int cell) {
    // This one is called from outside too, so the range is checked before At turns the cell into
    // an index.
    if (cell < 0 || cell >= kScreenCellCount) return {};
    const VisibleCellTable& cells = GetVisibleCells();
    const auto c = At(cell);
    const uint16_t drawType = cells.drawType[c];
    if (drawType == 0) return {};
    if (IsPlayerInOwnShape(cell)) {
        const std::string* name = PlayerName(cell);
        if (name == nullptr) return {};
        return cells.hpPercent[c] == 0 ? "Ghost of " + *name : *name;
    }
    if (IsMorphedPlayer(cell)) {
        std::string label = CreatureName(drawType);
        const std::string* name = PlayerName(cell);
        // The name is looked up, and asked for if missing, before the viewer's right to see it is
        // tested. Without the name or the right, the label is the shape's name alone.
        if (name != nullptr && !name->empty() && SeesHiddenNames()) label += " (" + *name + ")";
        return label;
    }
    // These two draw types are named by the role in their appearance data, so role 4 reads
    // "Mercenary"; CreatureName is not consulted.
    if (drawType == 2 || drawType == 99) return RoleName(cells.appearance[c][kAppearanceNpcRole]);
    return CreatureName(drawType);
}

void DrawNameLabels(OverlayList& target, const FrameRenderState& frame) {
    const VisibleCellTable& cells = GetVisibleCells();
    const ViewBox view = ViewOf(frame);
    const unsigned size = GetNameFontSize();
    const auto s = static_cast<float>(size);
    GlyphTable& glyphs = Glyphs(TextRole::kName, size);
    for (int cell = 0; cell < kScreenCellCount; ++cell) {
        if (cells.drawType[At(cell)] == 0) continue;
        const std::string label = CreatureLabel(cell);
        if (label.empty()) continue;
        // Cutting the text here is what lets PushInside succeed: text reaching at most kViewSize -
        // 7 has a box 3 wider, kViewSize - 4, just the width between the two inner edges.
        const KeptText kept = KeepWithin(glyphs, label, kMostLabelRight, 1);
        if (kept.bytes == 0) continue;
        const std::string text = Kept(label, kept);
        // The text's right end measured from its origin, not its width alone: bounds starting at 1
        // and 40 wide give 41, and a box 44 wide.
        const float b = kept.bounds.left + kept.bounds.width;
        const PictureRect geometry = ScreenCellRect(cell);
        const StepOffset step = OffsetOf(cell, frame);
        const auto cy = static_cast<float>(geometry.top), ch = static_cast<float>(geometry.height);
        float x = CellCentreX(geometry) - b / 2 + static_cast<float>(step.dx);
        // The baseline, counted up from the cell's bottom edge: 17 units for most draw types, 8
        // for the low one.
        float baseY = cy + ch - (cells.drawType[At(cell)] == kLowDrawType ? 8 : 17) + static_cast<float>(step.dy);
        float x0 = x - 2, x1 = x + b + 1;
        // The box top rises with the font only above size 9: it is 8 over the baseline at size 9
        // and 11 at size 12.
        float y0 = baseY - 8 - std::max(s - 9, 0.0f), y1 = baseY + 1;
        const float dx = PushInside(x0, x1, view.left + kInside, view.right - kInside);
        const float dy = PushInside(y0, y1, view.top + kInside, view.bottom - kInside);
        // Text and box take the same shift, so the text keeps its place in the box when an edge
        // pushes them.
        x += dx;
        x0 += dx;
        x1 += dx;
        baseY += dy;
        y0 += dy;
        y1 += dy;
        const auto c = static_cast<int16_t>(cell);
        DrawNameBackdrop(target, OverlayPart::kNameBackdrop, c, Round(x0), Round(y0), Round(x1 - x0), Round(y1 - y0));
        // The command wants the top of the text while baseY is its baseline, hence the size taken
        // off.
        AddText(target, OverlayPart::kNameText, c, Round(x), Round(baseY - s + 1), TextRole::kName, size, text,
                LabelColour(cell));
    }
}

void DrawSpeechBubbles(OverlayList& target, const FrameRenderState& frame) {
    const VisibleCellTable& cells = GetVisibleCells();
    // Saves the walk over the cells when nobody is speaking.
    if (GetSpeechBubbles().empty()) return;
    const ViewBox view = ViewOf(frame);
    const unsigned size = GetBubbleFontSize();
    const auto s = static_cast<float>(size);
    for (int cell = 0; cell < kScreenCellCount; ++cell) {
        const uint16_t speaker = cells.creatureId[At(cell)];
        if (cells.drawType[At(cell)] == 0 || speaker == 0) continue;
        // Bubbles are looked up from the cells, so one whose speaker is in no visible cell is not
        // drawn, though it stays in the table.
        const SpeechBubble* bubble = FindSpeechBubble(speaker);
        if (bubble == nullptr) continue;
        const BubbleTextMeasure& measure = BubbleMeasure(*bubble, size);
        const float w = measure.width;
        const PictureRect geometry = ScreenCellRect(cell);
        const StepOffset step = OffsetOf(cell, frame);
        float x = CellCentreX(geometry) - w / 2 + static_cast<float>(step.dx);
        float y = static_cast<float>(geometry.top) - 25 + static_cast<float>(step.dy);
        // At size 12 over a cell whose top is 100, with no step, y is 75 and the box runs from 63
        // to 77. The text starts 2 units in from the left.
        const float left = x - 2, right = x + w + 2, top = y - s, bottom = top + s + 2;
        // A bubble wider than the game area stays centred on its speaker.
        if (right - left <= kViewSize - 4) x += PushInside(left, right, view.left + kInside, view.right - kInside);
        y += PushInside(top, bottom, view.top + kInside, view.bottom - kInside);
        const auto c = static_cast<int16_t>(cell);
        DrawNameBackdrop(target, OverlayPart::kBubbleBackdrop, c, Round(x - 2), Round(y - s), Round(w + 4), s + 2);
        const sf::Color colour = cells.drawType[At(cell)] == kPlayerDrawType ? kWhite : sf::Color(215, 215, 215);
        for (const BubbleTextPiece& piece : measure.pieces) {
            const bool whole = piece.start == 0 && piece.bytes == bubble->text.size();
            // Piece positions are added to the corner after it is rounded, so the pieces keep
            // their measured distances while the speaker moves by fractions.
            AddText(target, OverlayPart::kBubbleText, c, Round(x) + piece.x, Round(y - s) + piece.y, TextRole::kBubble,
                    size, whole ? bubble->text : bubble->text.substr(piece.start, piece.bytes), colour);
        }
    }
}

void DrawStatusBars(OverlayList& target) {
    const VisibleCellTable& cells = GetVisibleCells();
    const PlayerState& player = GetPlayerState();
    for (int cell = 0; cell < kScreenCellCount; ++cell) {
        const auto i = At(cell);
        // A cell without hit points is left out before the markers too, so it shows neither bar
        // nor attack mark.
        if (cells.drawType[i] == 0 || cells.hp[i] == 0) continue;
        const CellRect& bar = StatusBarRect()[i];
        const auto c = static_cast<int16_t>(cell);
        const auto x = static_cast<float>(bar.x), w = static_cast<float>(bar.w), h = static_cast<float>(bar.h);
        const auto y = static_cast<float>(bar.y + (cells.drawType[i] == kLowDrawType ? 10 : 0));
        if (player.isAttacking && player.targetCell == cell)
            AddPicture(target, OverlayPart::kAttackMark, c, kAttackMarkEntry, x - 12, y - 3);
        if (cell == kPlayerScreenCell && IsItemUnderPlayer())
            AddPicture(target, OverlayPart::kItemMark, c, kItemMarkEntry, x - 12, y - 3);
        // Bounded so that the fill never runs past its frame.
        const int32_t percent = std::clamp<int32_t>(cells.hpPercent[i], 0, 100);
        // A creature with any health shows at least one unit of colour: at width 30, 50 percent
        // fills 15 and 0 percent still fills 1.
        const float filled = std::max(1.0f, static_cast<float>(percent) / 100 * w);
        AddRect(target, OverlayKind::kBox, OverlayPart::kHealthBar, c, x, y, filled, h - 1, HealthColour(cell, percent));
        // Added after the fill so that the black outline lies over its edges.
        AddRect(target, OverlayKind::kFrame, OverlayPart::kBarFrame, c, x, y, w, h - 1, sf::Color::Black);
        if (cell != kPlayerScreenCell) continue;
        const bool magic = IsSpellCaster(player.classId);
        const float points = magic ? PointsWidth(player.magic, player.maxMagic)
                                   : PointsWidth(player.specialPoints, player.maxSpecialPoints);
        // Starts on the row where the health bar ends, y + h - 1, so the two bars touch without
        // overlapping. Unlike health, no points means a width of 0.
        AddRect(target, OverlayKind::kBox, OverlayPart::kPointsBar, c, x, y + h - 1, points, 4,
                magic ? sf::Color(100, 100, 255) : sf::Color(255, 200, 0));
        AddRect(target, OverlayKind::kFrame, OverlayPart::kBarFrame, c, x, y + h - 1, w, 4, sf::Color::Black);
    }
}

void DrawMessageLines(OverlayList& target, const FrameRenderState& frame, uint64_t nowMs) {
    const ViewBox view = ViewOf(frame);
    const unsigned size = GetMessageFontSize();
    const auto s = static_cast<float>(size);
    // Rows are at least 12 apart: size 9 still gets 12, size 15 gets 16.
    const float lineHeight = std::max(s + 1, 12.0f);
    // Fonts above size 15 lift the whole block by the excess, so size 20 starts from 501 below the
    // view's top instead of 506.
    const float base = view.top + 506 - std::max(s - 15, 0.0f);
    MessageLines& lines = GetMessageLines();
    for (int i = 0; i < kMessageLineCount; ++i) {
        MessageLine& line = lines[At(i)];
        if (line.shown == 0) continue;
        // An expiry of 0 means the line stays, and a line expiring exactly at nowMs is still shown
        // this once.
        if (line.expiryMs != 0 && line.expiryMs < nowMs) {
            // `line` refers into the shared table, so this frees the slot itself, not a copy.
            line = MessageLine{};
            continue;
        }
        if (line.text.empty()) continue;
        // The row depends on the slot alone: the last slot sits one line height above `base`, the
        // first kMessageLineCount heights above, and a skipped slot leaves its row blank.
        const float y = base - static_cast<float>(kMessageLineCount - i) * lineHeight;
        // Glyphs past the game area's right edge or lines below its bottom
        // cannot show; the backdrop reaches past the edge all the same.
        GlyphTable& glyphs = Glyphs(TextRole::kMessage, size);
        const float textX = Round(view.left + 3), textY = Round(y);
        // Counts the rows that begin above the game area's bottom, a partly visible one included:
        // 100 units at a spacing of 18 give 6. Here `lines` is this count and hides the message
        // table until the loop body ends.
        const int32_t lines =
            glyphs.lineSpacing > 0 ? static_cast<int32_t>((view.bottom - textY) / glyphs.lineSpacing) + 1 : 1;
        const KeptText kept = KeepWithin(glyphs, line.text, view.right - textX + GlyphReach(s), lines);
        if (kept.bytes == 0) continue;
        // Message lines belong to no creature, hence cell -1.
        DrawNameBackdrop(target, OverlayPart::kMessageBackdrop, -1, Round(view.left + 1), Round(y + 1),
                         Round(kept.bounds.left + kept.bounds.width + 4), Round(s + 3));
        AddText(target, OverlayPart::kMessageText, -1, textX, textY, TextRole::kMessage, size, Kept(line.text, kept),
                line.highlighted != 0 ? sf::Color(255, 0, 0) : kWhite);
    }
}
