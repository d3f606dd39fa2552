#include "sheet_words.h"

#include <algorithm>

#include "data/layout_rects.h"
#include "sheet_plans.h"
#include "shell/login/login_layout.h"
#include "text_painter.h"

namespace {
constexpr Rgba kInk{70, 52, 36, 255};        // labels on paper, lighter than the client's black values
constexpr Rgba kButtonWords{245, 235, 215, 255};
constexpr Rgba kLinkWords{150, 200, 240, 255};

PixelRect Part(int entry) {
    const PictureRect r = WindowPartRect(entry);
    return {r.left, r.top, r.width, r.height};
}

void LoginWords(Canvas& c) {
    const PixelRect name = FromArea(kLoginNameField), password = FromArea(kLoginPasswordField);
    // The labels sit in the fields' left part; the typed text starts at x 195.
    constexpr int kLabelX = 56;
    PaintWords(c, kLabelX, name.top + 9, "Account name", 12, kLinkWords);
    PaintWords(c, kLabelX, password.top + 9, "Password", 12, kLinkWords);
    PaintWordsCentred(c, FromArea(kLoginCreateAccountLine), "Create a new character", 14, kLinkWords);
    PaintWordsCentred(c, FromArea(kLoginSubmitButton), "Login", 18, kButtonWords);
    PaintWordsCentred(c, FromArea(kLoginQuitButton), "Quit", 18, kButtonWords);
    const PixelRect title = kLoginTitlePanel;
    PaintWordsCentred(c, {title.left, title.top + 20, title.width, 70}, "Drevin", 44, {230, 200, 140, 255});
    PaintWordsCentred(c, {title.left, title.top + 95, title.width, 30}, "stand-in art for development", 11,
                      {200, 185, 160, 255});
}

struct Label {
    int x, y;
    const char* text;
};

void Labels(Canvas& c, PixelRect body, std::initializer_list<Label> labels, int size) {
    for (const Label& l : labels) PaintWords(c, body.left + l.x, body.top + l.y, l.text, size, kInk);
}

// The statistics: values right-aligned at 115 and 232, on the rows 24, 46,
// 68 and 90; the labels start at the columns' left edges.
void StatsWords(Canvas& c, int part, const char* points) {
    const PixelRect body = Part(part);
    PaintPaper(c, body);
    Labels(c, body,
           {{6, 26, "Strength"}, {6, 48, "Intelligence"}, {6, 70, "Dexterity"}, {6, 92, "Value B"},
            {122, 26, "Value A"}, {122, 48, points}, {122, 70, "Weight"}, {122, 92, "Hunger"}},
           9);
}

// The calendar: values at 40 on the rows 27, 45, 63 and 81.
void CalendarWords(Canvas& c) {
    const PixelRect body = Part(kCalendarBodyPart);
    PaintPaper(c, body);
    Labels(c, body, {{6, 29, "Year"}, {6, 47, "Moon"}, {6, 65, "Day"}, {6, 83, "Time"}}, 8);
}

// The character's body parts where their icons are drawn (39 x 39 each).
void CharacterWords(Canvas& c) {
    const PixelRect body = Part(kCharacterBodyPart);
    PaintPaper(c, body);
    constexpr int kIcon = 39;
    constexpr Label kPlaces[] = {{155, 159, "Weapon"}, {96, 5, "Head"},   {99, 72, "Torso"},  {99, 192, "Legs"},
                                 {33, 122, "Shield"},  {93, 260, "Feet"}, {171, 85, "Arms"},  {167, 209, "Ring"},
                                 {11, 174, "Ring"},    {161, 14, "Neck"}, {32, 64, "Hands"},  {96, 126, "Waist"}};
    for (const Label& place : kPlaces) {
        const PixelRect box{body.left + place.x, body.top + place.y, kIcon, kIcon};
        OutlineRect(c, box, Blend(kPaperColour, kInk, 40));
        PaintWordsCentred(c, box, place.text, 8, kInk);
    }
}
// A header strip names the columns of the list below it: each button's
// word on one of two lines with a tick down to the button's column, the
// item's name and the price where the rows show them (the inventory's
// below, with three buttons side by side).
struct Column {
    int x;           // the button's centre, or the text's left edge
    const char* word;
    int line;        // 0 upper, 1 lower
    bool tick;       // a button: centred over a tick
};

constexpr int kHeaderWordsSize = 8;

PixelRect PaintHeaderStrip(Canvas& c, int part) {
    const PixelRect strip = Part(part);
    FillRect(c, strip, {200, 185, 155, 255});
    OutlineRect(c, strip, kPaperBorder);
    return strip;
}

void HeaderWords(Canvas& c, int part, std::initializer_list<Column> columns, const char* right = nullptr) {
    const PixelRect strip = PaintHeaderStrip(c, part);
    constexpr int kSize = kHeaderWordsSize, kLineTop = 8, kLinePitch = 12;
    for (const Column& col : columns) {
        const int top = strip.top + kLineTop + col.line * kLinePitch;
        const int width = WordsWidth(col.word, kSize);
        const int left = col.tick ? std::max(strip.left + 2, strip.left + col.x - width / 2) : strip.left + col.x;
        PaintWords(c, left, top, col.word, kSize, kInk);
        if (col.tick) FillRect(c, {strip.left + col.x, top + kSize, 1, strip.top + strip.height - 1 - (top + kSize)}, kInk);
    }
    if (right != nullptr) {
        const int width = WordsWidth(right, kSize);
        PaintWords(c, strip.left + strip.width - 6 - width, strip.top + kLineTop + kLinePitch, right, kSize, kInk);
    }
}

// The inventory's rows have three buttons side by side, each 12 wide: the
// drop and give buttons and the use button, which shows the item's
// picture. Each button's word stands on its side over its column, too
// narrow for a word across, and "Item" across over the names at 48, all
// ending a little above the strip's foot, where the rows begin.
void InventoryHeaderWords(Canvas& c) {
    const PixelRect strip = PaintHeaderStrip(c, 8);
    constexpr int kCapitals = kHeaderWordsSize * 3 / 4;
    const int foot = strip.top + strip.height - 4;
    struct Button {
        int centre;  // of the button's column
        const char* word;
    };
    for (const Button& b : {Button{12, "Drop"}, Button{26, "Give"}, Button{40, "Use"}})
        PaintWordsUp(c, strip.left + b.centre - kCapitals / 2, foot, b.word, kHeaderWordsSize, kInk);
    PaintWords(c, strip.left + 48, foot - kCapitals, "Item", kHeaderWordsSize, kInk);
}

// The header strips of the list windows, by their part of the headers sheet.
void ListHeaders(Canvas& c) {  // inventory first
    InventoryHeaderWords(c);
    // The bank's buttons withdraw a row and send it to another player's account.
    HeaderWords(c, 5, {{12, "Take", 0, true}, {26, "Send", 1, true}, {38, "Item", 0, false}});
    HeaderWords(c, 6, {{12, "Take", 0, true}, {20, "Item", 1, false}});              // Get
    HeaderWords(c, 4, {{12, "Buy", 0, true}, {20, "Item", 1, false}}, "Price");      // shop buy
    HeaderWords(c, 3, {{12, "Sell", 0, true}, {20, "Item", 1, false}}, "Price");     // shop sell
}
}  // namespace

void PaintSheetWords(Canvas& canvas, TextureSheetId sheet) {
    if (sheet == SHEET_LOGIN_WINDOW) LoginWords(canvas);
    if (sheet == SHEET_HEADERS) ListHeaders(canvas);
    if (sheet != SHEET_MAIN_WINDOWS) return;
    StatsWords(canvas, kFighterStatsBodyPart, "Special");
    StatsWords(canvas, kStatsBodyPart, "Magic");
    CalendarWords(canvas);
    CharacterWords(canvas);
}
