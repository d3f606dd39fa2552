// Every text of the server's that a window shows (a corpse's title, the
// trader's offer, party members', pets' and identified names, titles and
// guilds), as long as a message keeps it, ends at its window's edge: what
// the builder returns leaves it no more room than the window, and drawn
// under Xvfb the frame outside the window's rectangle is the frame without
// the window, while the text still reaches the edge inside.
#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderTexture.hpp>

#include <string>
#include <vector>

#include "data/graphics_tables.h"
#include "net/message_type.h"
#include "state/game_state.h"
#include "state/identification_result.h"
#include "state/item_list_rules.h"
#include "state/party_list.h"
#include "state/window_families.h"
#include "support/drawing_assets.h"
#include "support/handler_test_fixture.h"
#include "support/pixel_region.h"
#include "support/stand_in_assets.h"
#include "support/window_content_reading.h"
#include "support/x_display_hold.h"
#include "ui/windows/custom_trade_window.h"
#include "ui/windows/identification_window.h"
#include "ui/windows/party_window.h"
#include "ui/windows/pets_window.h"
#include "ui/windows/pickup_inventory_window.h"
#include "world/texture_sheets.h"

namespace {
// Every window at (280, 60) on an 800 x 700 frame: room on both sides.
constexpr float kX = 280;
constexpr float kY = 60;
const sf::Color kClear(10, 60, 20);
const std::string kShort = "Gaper";
// As long as a message keeps a text: one line of 4 KiB, and 4 KiB of short
// lines.
const std::string kLongLine(4096, 'W');
std::string ManyLines() {
    std::string text;
    while (text.size() < 4096) text += "Wolf of the North\n";
    return text.substr(0, 4096);
}

NetworkMessage CorpseTitled(const std::string& title) {
    Body body(MsgPickupContents);
    body.Text(title).Bool(false);
    for (int slot = 0; slot < kItemSlotCount; ++slot) body.U16(0).U16(0).U8(0);
    return body;
}
NetworkMessage ForetellerOffer(const std::string& text) { return Body(MsgForetellerOffer).Text(text).U32(50); }
NetworkMessage RingTraderOffer(const std::string& text) { return Body(MsgRingTraderOffer).Text(text); }
// Slot 0, the window opened by the message; with the magic resistance mark
// and a strength trend, or absent.
NetworkMessage PresentMember(const std::string& name) {
    return Body(MsgPartyMember).Bool(true).U8(0).Text(name).Bool(true).Bool(true).Bool(false).U8(3).U8(0).U8(0);
}
NetworkMessage AbsentMember(const std::string& name) {
    return Body(MsgPartyMember).Bool(true).U8(0).Text(name).Bool(false).Bool(false).Bool(false).U8(0).U8(0).U8(0);
}
NetworkMessage PetNamed(const std::string& name) { return Body(MsgPetNames).TextArray({name}); }
// The answer opens the window. A character of rank 5 titled, named and of a
// guild all the text; a tame wolf named it.
NetworkMessage Identified(uint16_t kind, uint8_t status, const std::string& text) {
    Body body(MsgIdentificationResult);
    body.U16(kind).U8(status).U8(0).Text(text).Text(text).Text(text).U8(0).U8(1);
    for (int slot = 0; slot < kIdentifiedEquipmentCount; ++slot) body.U16(0);
    return body.U8(0);
}
NetworkMessage IdentifiedCharacter(const std::string& text) { return Identified(1, 5, text); }
NetworkMessage IdentifiedCreature(const std::string& text) { return Identified(9, 1, text); }

void Nothing() {}
void AWolfInTheFirstPetSlot() { GetPetSlots().species[0] = 9; }

// The content each window's draw renders, the window at (kX, kY).
WindowContent PickupContent() {
    BuildPickupRows();
    return BuildPickupContent();
}
WindowContent PartyContent() { return BuildPartyWindowContent(kX, kY, GetPartyList(), false); }
WindowContent PetsContent() { return BuildPetsWindowContent(kX, kY, GetPetSlots(), false, true); }
WindowContent IdentificationContent() {
    return BuildIdentificationWindowContent(kX, kY, GetIdentificationResult(), false, nullptr);
}

struct TextCase {
    const char* what;
    WindowId window;
    NetworkMessage (*message)(const std::string& text);
    void (*stage)();  // what else the window needs to show the text
    WindowContent (*content)();
    // The lines that carry the text: their tops from the window's top, and
    // their height.
    std::vector<float> lineTops;
    float lineHeight;
    bool centred;
};

const TextCase kCases[] = {
    {"a corpse's title", kPickupInventoryWindow, CorpseTitled, Nothing, PickupContent, {56}, 13, true},
    {"the foreteller's offer", kCustomTradeWindow, ForetellerOffer, Nothing, BuildCustomTradeContent, {22}, 24,
     true},
    {"the rings trader's offer", kCustomTradeWindow, RingTraderOffer, Nothing, BuildCustomTradeContent, {22}, 24,
     true},
    {"a present party member", kPartyWindow, PresentMember, Nothing, PartyContent, {56}, 13, false},
    {"an absent party member", kPartyWindow, AbsentMember, Nothing, PartyContent, {56}, 13, false},
    {"a pet's name", kPetsWindow, PetNamed, AWolfInTheFirstPetSlot, PetsContent, {56}, 13, false},
    {"an identified character's title, name and guild", kIdentificationWindow, IdentifiedCharacter, Nothing,
     IdentificationContent, {14 + 96, 14 + 112}, 13, false},
    {"an identified creature's name", kIdentificationWindow, IdentifiedCreature, Nothing, IdentificationContent,
     {14 + 128}, 13, false},
};

// The case's window at (kX, kY) after the server's message with the text.
void Receive(const TextCase& c, const std::string& text) {
    c.stage();
    ASSERT_TRUE(Dispatch(c.message(text)));
    const WindowFamily& window = GetWindowFamily(c.window);
    window.setPosition(kX, kY);
    window.setOpen(true);
}

class ServerTextsInWindows : public HandlerTest {
protected:
    void SetUp() override {
        HandlerTest::SetUp();
        InitPictureTables(0, 0, 0);
        SetWorldStateReceived(true);
    }
    void TearDown() override {
        for (const TextCase& c : kCases) GetWindowFamily(c.window).setOpen(false);
        HandlerTest::TearDown();
    }
};
}  // namespace

// The builder gives each text that carries the server's one the window's
// room and no more: a text from its x to the window's right edge, a centred
// one from edge to edge.
TEST_F(ServerTextsInWindows, EachServerTextMayTakeNoMoreThanItsWindow) {
    for (const TextCase& c : kCases) {
        SCOPED_TRACE(c.what);
        Receive(c, kLongLine);
        const WindowRect rect = GetWindowFamily(c.window).getRect();
        int carrying = 0;
        for (const ContentText& text : TextsOf(c.content())) {
            if (text.text.find(kLongLine) == std::string::npos) continue;
            ++carrying;
            SCOPED_TRACE(text.y);
            EXPECT_EQ(text.anchor, c.centred ? TextAnchor::Centre : TextAnchor::Left);
            const float left = c.centred ? text.x - text.fitWidth / 2 : text.x;
            if (c.centred) {
                EXPECT_FLOAT_EQ(left, rect.x);
            }
            EXPECT_GE(left, rect.x);
            EXPECT_FLOAT_EQ(left + text.fitWidth, rect.x + rect.width);
        }
        EXPECT_EQ(carrying, int(c.lineTops.size()));
    }
}

namespace {
class ServerTextsInWindowsDrawn : public ServerTextsInWindows {
protected:
    static void SetUpTestSuite() { ready_ = assets_.Load({SHEET_HEADERS, SHEET_MAIN_WINDOWS, SHEET_ICONS}); }
    static void TearDownTestSuite() { assets_.Release(); }

    void SetUp() override {
        if (!HoldXDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
        if (!IsStandInAssetsToolBuilt()) GTEST_SKIP() << "needs build/drevin-assets";
        ASSERT_TRUE(ready_) << "the stand-in assets did not load";
        ServerTextsInWindows::SetUp();
        ASSERT_TRUE(target_.create(800, 700));
    }

    // The frame with the case's window showing the text, or without it.
    sf::Image Frame(const TextCase* c, const std::string& text = {}) {
        target_.clear(kClear);
        if (c != nullptr) {
            Receive(*c, text);
            GetWindowFamily(c->window).draw(target_);
            GetWindowFamily(c->window).setOpen(false);
        }
        return ReadPixels(target_);
    }

    sf::RenderTexture target_;
    static inline StandInDrawingAssets assets_;
    static inline bool ready_ = false;
};
}  // namespace

TEST_F(ServerTextsInWindowsDrawn, EachLongServerTextEndsAtItsWindowsEdge) {
    // Within a glyph of the edge: the text reaches it.
    constexpr float kReach = 24;
    const sf::Image bare = Frame(nullptr);
    const std::string manyLines = ManyLines();
    for (const TextCase& c : kCases) {
        SCOPED_TRACE(c.what);
        const sf::Image shortText = Frame(&c, kShort);
        const WindowRect window = GetWindowFamily(c.window).getRect();
        const AreaRect rect{window.x, window.y, window.width, window.height};
        EXPECT_TRUE(SameOutside(shortText, bare, rect));

        const sf::Image longLine = Frame(&c, kLongLine);
        EXPECT_TRUE(SameOutside(longLine, bare, rect));
        for (const float top : c.lineTops) {
            SCOPED_TRACE(top);
            const PixelBox drawn = FindChanges(longLine, shortText, {rect.left, rect.top + top, rect.width, c.lineHeight});
            ASSERT_FALSE(drawn.Empty());
            EXPECT_GE(drawn.right, rect.left + rect.width - kReach);
            if (c.centred) {
                EXPECT_LE(drawn.left, rect.left + kReach);
            }
        }

        // One line of them is shown, within the window.
        const sf::Image lines = Frame(&c, manyLines);
        EXPECT_TRUE(SameOutside(lines, bare, rect));
        for (const float top : c.lineTops)
            EXPECT_FALSE(FindChanges(lines, shortText, {rect.left, rect.top + top, rect.width, c.lineHeight}).Empty());
    }
}
