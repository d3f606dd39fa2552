// The development world as a newcomer plays it: build/drevin-local-server
// and the built client, each its own process, the client under Xvfb with the
// stand-in assets, driven by X key presses and clicks. What the server
// received is read from its request log, what the client shows from its
// window. One road each: the server restarted under a client in play, and
// restarted by hand from the repository root with the world and the party
// it has (its walls block, the party is empty), Get on the pouch at the
// start, a purchase from the shop keeper, a katana bought with the bank's
// gold, a deposit at the banker, a character created and then logged in, the town's service
// people wearing their names while a dropped log lies where it fell, the
// pouch drawn as what is left in it after its gold was taken, and a click
// into a house's wall that leaves the player beside it.
#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <SFML/Graphics/Image.hpp>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <functional>
#include <string>
#include <vector>

#include "data/screen_geometry.h"
#include "data/sprite_frames.h"
#include "net/message_type.h"
#include "net/requests_actions.h"
#include "support/built_programs.h"
#include "support/client_process.h"
#include "support/client_session.h"
#include "support/game_scene.h"
#include "support/local_server_process.h"
#include "support/menu_bar_clicks.h"
#include "support/pixel_region.h"
#include "support/stand_in_assets.h"
#include "support/temp_folder.h"
#include "support/wait_until.h"
#include "support/x11_input.h"
#include "support/x11_probe.h"
#include "support/x_display_hold.h"
#include "tools/dev_world_ground.h"
#include "tools/local-server/ground_codes.h"
#include "tools/town_keepers.h"
#include "ui/screen/menu_bar_model.h"
#include "world/fonts.h"
#include "world/render/picture_sheets.h"
#include "world/texture_sheets.h"
#include "world/render/overlay_commands.h"
#include "world/text_span.h"

namespace {
constexpr int kWaitMs = 20000;
// Where the settings put the list windows (UI scale 1: pixels).
constexpr int kListX = 900;
constexpr int kInventoryX = 600;
constexpr int kListY = 150;

int RowTop(int row) { return ListRowTop(kListY, row); }

// A row's text is drawn where it starts.
bool RowDrawn(unsigned long window, int textX, int row) {
    return ListRowTextDrawn(CaptureWindow(window), float(textX), float(RowTop(row)));
}

bool GameScreenShown(unsigned long window) {
    int width = 0, height = 0;
    return WindowSize(window, width, height) && width > kListX + 300;
}

class DevWorldProcess : public testing::Test {
protected:
    void SetUp() override {
        if (!HoldXDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
        ASSERT_TRUE(IsStandInAssetsToolBuilt());
        home_ = PrepareClientFolder(folder_.Path());
        ASSERT_TRUE(WriteStandInAssets(folder_.Path()));
        // The world view where the scene tests have it, and the overlay
        // texts on solid boxes, which a picture shows by their one colour.
        ClientConfigFile(home_) << "OPTION_KEYPAD_CONTROL=1\nOPTION_HOTKEYS=1\nOPTION_CLEAR_TEXT=1\n"
                                << "PLAY_WINDOW_POSITION=" << kSceneWorldViewX << "," << kSceneWorldViewY << "\n"
                                << "INVENTORY_WINDOW_POSITION=" << kInventoryX << "," << kListY << "\n"
                                << "BANK_ACCOUNT_WINDOW_POSITION=" << kListX << "," << kListY << "\n"
                                << "PICKUP_INVENTORY_WINDOW_POSITION=" << kListX << "," << kListY << "\n"
                                << "SHOP_BUY_WINDOW_POSITION=" << kListX << "," << kListY << "\n"
                                << "PARTY_WINDOW_POSITION=" << kListX << "," << kListY << "\n";
        ASSERT_TRUE(LoadFonts());  // the menu bar laid out as the client lays it out
    }
    void TearDown() override {
        if (client_ > 0) {
            SendCloseRequest(window_);  // on the game screen only the quit dialog opens
            SendKey(window_, XK_Return);
            if (WaitForExit(client_, kWaitMs) < 0) ADD_FAILURE() << "the client did not quit";
        }
        if (server_.pid > 0) {
            EXPECT_TRUE(StopLocalServer(server_, kWaitMs));
        }
    }

    // The server as ./run.sh starts it, its pin file in the client's folder
    // (the test's), and the client pointed at it with its pin.
    bool Launch(const char* program, const std::vector<std::string>& serverArgs = {}) {
        server_ = StartLocalServer(folder_.Path(), serverArgs, kWaitMs);
        if (!server_.failure.empty()) return false;
        client_ = StartClient(BuiltProgramPath("drevin-client"),
                              ClientLaunch{home_, "", server_.port, server_.pin, program});
        window_ = client_ > 0 ? WaitForClientWindow(program, kWaitMs) : 0;
        return window_ != 0;
    }
    // Typed into the login form once it takes typing; true once the server
    // has the login and the game screen shows.
    bool LogIn(const std::string& name, const std::string& password) {
        const size_t before = LoggedRequests(server_, LoginRequest).size();
        if (!WaitUntil([&] { return LoginFormShown(window_); }, kWaitMs)) return false;
        TypeLoginForm(window_, name, password);
        if (!WaitUntil([&] { return LoggedRequests(server_, LoginRequest).size() > before; }, kWaitMs)) return false;
        if (!WaitUntil([&] { return GameScreenShown(window_); }, kWaitMs)) return false;
        int width = 0, height = 0;
        WindowSize(window_, width, height);
        BuildMenuBarFor(float(width), float(height));
        return true;
    }
    // The server restarted by hand from a repository root whose run/ is the
    // client's folder; true once the client in play has logged in to it by
    // itself.
    bool RestartByHandAndWaitForTheLogin() {
        if (!RestartLocalServerByHand(server_, root_.Path() / "repository", kWaitMs)) {
            ADD_FAILURE() << server_.failure;
            return false;
        }
        const int run = 2;
        return WaitUntil(
            [&] {
                for (const LoggedRequest& request : LoggedRequests(server_, LoginRequest))
                    if (request.run == run) return true;
                return false;
            },
            kWaitMs);
    }
    // A line typed into the chat line and said.
    void Say(const std::string& line) {
        SendKey(window_, XK_Return);
        SendText(window_, line);
        SendKey(window_, XK_Return);
    }
    // Presses the key until the server has taken one step more (a step is
    // refused while the last one still scrolls).
    bool StepWith(unsigned long keysym) {
        const size_t before = LoggedRequests(server_, ActionRequest).size();
        return WaitUntil(
            [&] {
                SendKey(window_, keysym);
                return WaitUntil([&] { return LoggedRequests(server_, ActionRequest).size() > before; }, 400);
            },
            kWaitMs);
    }
    // Chooses the menu row once the world update has made it available:
    // an available row's label is dark, a greyed one is not. A click on the
    // title opens the closed menu and closes the open one, so the next
    // click goes out only once the last one's panel (or its absence) is
    // drawn, within what is left of the one time limit: a click the client
    // has not handled yet would otherwise leave the clicks and the menu out
    // of step, and the row's click would land on a closed menu.
    bool ChooseWhenAvailable(int menu, int row) {
        const MenuTitle& title = GetMenuBarState().titles[size_t(menu)];
        const AreaRect r = MenuRect(menu);
        const AreaRect label{r.left + 4, r.top + 22 * float(row) + 4, r.width / 2, 14};
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitMs);
        const auto drawn = [&](bool open) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            return left.count() > 0 && WaitUntil([&] { return MenusClosed(window_, r) != open; }, int(left.count()));
        };
        for (;;) {
            SendClick(window_, int(title.x + title.width / 2), 11);
            if (!drawn(true)) return false;
            const bool available = !FindPixels(CaptureWindow(window_), label, [](sf::Color c) {
                                        return c.r < 60 && c.g < 60 && c.b < 60;
                                    }).Empty();
            SendClick(window_, int(title.x + title.width / 2), 11);  // closed again
            if (!drawn(false)) return false;
            if (available) return ChooseFromMenuBar(window_, menu, row, kWaitMs);
        }
    }
    // The shop keeper stands three rows and two columns back from the start:
    // keypad 2 steps (-1, -1) twice, and the player is beside him; then
    // Action > Buy, once his offers are there to ask for.
    bool OpenTheShopKeepersOffersFromTheStart() {
        return StepWith(XK_KP_Down) && StepWith(XK_KP_Down) && ChooseWhenAvailable(kActionMenu, kBuyRow);
    }
    // Clicks until the server has a request of the type more: a click within
    // the 250 ms action cooldown of the last request does nothing.
    std::vector<uint8_t> ClickUntilRequest(int x, int y, uint16_t type) {
        const size_t before = LoggedRequests(server_, type).size();
        std::vector<uint8_t> body;
        WaitUntil(
            [&] {
                SendClick(window_, x, y);
                return WaitUntil([&] { return NewerRequest(type, before, body); }, 400);
            },
            kWaitMs);
        return body;
    }
    // The body of the last request of the type, empty for none.
    std::vector<uint8_t> WaitForRequest(uint16_t type, size_t before) {
        std::vector<uint8_t> body;
        WaitUntil([&] { return NewerRequest(type, before, body); }, kWaitMs);
        return body;
    }
    // True, with the body of the last one, once the server has more requests
    // of the type than `before`.
    bool NewerRequest(uint16_t type, size_t before, std::vector<uint8_t>& body) const {
        const std::vector<LoggedRequest> found = LoggedRequests(server_, type);
        if (found.size() <= before) return false;
        body = found.back().body;
        return true;
    }

    TempWorkingFolder folder_;
    TempFolder root_;
    std::string home_;
    LocalServer server_;
    pid_t client_ = -1;
    unsigned long window_ = 0;
};

// The bark and the cut ends of the stand-in logs, far from the grass around.
bool IsLogWood(sf::Color c) { return c.r > 80 && c.r > c.g + 25 && c.g > c.b + 15; }
bool IsLabelBox(sf::Color c) { return Near(c, 16, 16, 16, 2); }

// The name label's box under a creature standing on the screen cell, as
// the renderer lays it out for the text (its backdrop: solid with the
// overlay texts on boxes), in the pixels of the client's window.
AreaRect NameLabelBox(int cell, const std::string& text) {
    const unsigned size = GetNameFontSize();
    const TextBounds extent = MeasureText(GetOverlaySeams().glyphs(TextRole::kName, size), text);
    const float b = extent.left + extent.width;
    const PictureRect r = ScreenCellRect(cell);
    const float centre = float(kSceneAreaX + r.left + r.width / 2);
    const float baseY = float(kSceneAreaY + r.top + r.height - 17);
    const float top = baseY - 8 - float(std::max<int>(int(size) - 9, 0));
    return {std::round(centre - b / 2 - 2), std::round(top), std::round(b + 3), std::round(baseY + 1 - top)};
}

// The picture of the ground code, from the stand-in sheet in the working
// folder, is what the window shows on the screen cell: most of the opaque
// pixels of its lower half (above it a figure or a label may stand) are the
// sheet's own, drawn one to one.
bool ShowsGroundPicture(const sf::Image& shown, int cell, uint16_t code) {
    static std::map<TextureSheetId, sf::Image> sheets;
    const TextureSheetId sheetId = GroundItemSheet(code);
    if (!sheets.count(sheetId) && !sheets[sheetId].loadFromFile(TextureSheetPath(sheetId))) return false;
    const sf::Image& sheet = sheets[sheetId];
    const PictureRect picture = GroundItemImage(code);
    const PictureRect drawn = DrawnOnCell(cell, picture);
    int opaque = 0, same = 0;
    for (int y = picture.height / 2; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const sf::Color want = sheet.getPixel(unsigned(picture.left + x), unsigned(picture.top + y));
            if (want.a != 255) continue;
            ++opaque;
            const int atX = drawn.left + x, atY = drawn.top + y;
            if (atX < 0 || atY < 0 || atX >= int(shown.getSize().x) || atY >= int(shown.getSize().y)) continue;
            if (Near(shown.getPixel(unsigned(atX), unsigned(atY)), want.r, want.g, want.b, 6)) ++same;
        }
    return opaque > 0 && same * 10 >= opaque * 8;
}

// The stand-in wall's bricks.
bool IsBrick(sf::Color c) { return Near(c, 160, 70, 50, 6); }

uint32_t BigEndian32(const std::vector<uint8_t>& bytes, size_t at) {
    return (uint32_t(bytes[at]) << 24) | (uint32_t(bytes[at + 1]) << 16) | (uint32_t(bytes[at + 2]) << 8) | bytes[at + 3];
}
}  // namespace

TEST_F(DevWorldProcess, AServerRestartedUnderAClientInPlayKeepsItsPinAndTheClientLogsInAgain) {
    ASSERT_TRUE(Launch("drevin-client-devworld-restart"));
    ASSERT_TRUE(LogIn("Restarter", "secret1"));
    const std::vector<uint8_t> login = LoggedRequests(server_, LoginRequest).front().body;
    const std::string pin = server_.pin;

    ASSERT_TRUE(RestartLocalServer(server_, kWaitMs)) << server_.failure;
    EXPECT_EQ(server_.pin, pin);  // the key came from its file
    // The client, still pointed at the old pin, gets in again within its
    // back-off and logs in with the same account, byte for byte.
    std::vector<LoggedRequest> again;
    ASSERT_TRUE(WaitUntil(
        [&] {
            again.clear();
            for (const LoggedRequest& request : LoggedRequests(server_, LoginRequest))
                if (request.run == 2) again.push_back(request);
            return !again.empty();
        },
        kWaitMs))
        << "no login reached the restarted server";
    EXPECT_EQ(again.front().body, login);
    // Still in play: the game screen, never the login screen again.
    EXPECT_TRUE(GameScreenShown(window_));
}

TEST_F(DevWorldProcess, GetOnThePouchAtTheStartListsItAndTakesItsGold) {
    ASSERT_TRUE(Launch("drevin-client-devworld-get"));
    ASSERT_TRUE(LogIn("Finder", "secret"));
    // Action > Get, offered once the pouch under the player has been drawn.
    ASSERT_TRUE(ChooseWhenAvailable(kActionMenu, kGetRow));
    ASSERT_FALSE(WaitForRequest(ActionRequest, 0).empty());
    // The Get window lists the pouch: its gold, then two apple pies.
    ASSERT_TRUE(WaitUntil([&] { return RowDrawn(window_, kListX + 20, 1); }, kWaitMs)) << "the pouch was not listed";
    const std::vector<uint8_t> take = ClickUntilRequest(kListX + 100, RowTop(0) + 6, TakeItemRequest);
    ASSERT_EQ(take.size(), 13u) << "no take request arrived";
    EXPECT_EQ(take[0], 0);                  // the gold row
    EXPECT_EQ(BigEndian32(take, 1), 25u);   // all 25 pieces
    // The gold is gone from the pouch: the pies move up to the first row.
    EXPECT_TRUE(WaitUntil([&] { return !RowDrawn(window_, kListX + 20, 1); }, kWaitMs));
}

TEST_F(DevWorldProcess, APurchaseFromTheShopKeeperReachesTheServer) {
    ASSERT_TRUE(Launch("drevin-client-devworld-shop"));
    ASSERT_TRUE(LogIn("Buyer", "secret"));
    ASSERT_TRUE(OpenTheShopKeepersOffersFromTheStart());
    // His offers, the first a loaf of bread for 3 gold pieces, one row below
    // the gold line.
    ASSERT_TRUE(WaitUntil([&] { return RowDrawn(window_, kListX + 20, 1); }, kWaitMs)) << "no offers were drawn";
    const std::vector<uint8_t> buy = ClickUntilRequest(kListX + 100, RowTop(1) + 6, BuyRequest);
    ASSERT_EQ(buy.size(), 8u) << "no purchase arrived";
    EXPECT_EQ((buy[0] << 8) | buy[1], 256);  // Loaf of Bread
    EXPECT_EQ((buy[2] << 8) | buy[3], 1);
}

// The dark ink of a list row's text, from where it starts.
PixelBox RowInk(const sf::Image& shown, int textX, int row) {
    return FindPixels(shown, AreaRect{float(textX), float(RowTop(row)), 120, 13},
                      [](sf::Color c) { return c.r < 90 && c.g < 90 && c.b < 90; });
}

TEST_F(DevWorldProcess, AnOldHandBuysASecondKatanaWithTheBanksGold) {
    ASSERT_TRUE(Launch("drevin-client-devworld-katana"));
    ASSERT_TRUE(LogIn("Veteran", "secret"));
    // Beside the banker (keypad 6 twice), the account's gold row withdraws
    // all 500 pieces.
    ASSERT_TRUE(StepWith(XK_KP_Right));
    ASSERT_TRUE(StepWith(XK_KP_Right));
    ASSERT_TRUE(ChooseWhenAvailable(kViewMenu, kBankAccountRow));
    ASSERT_TRUE(WaitUntil([&] { return RowDrawn(window_, kListX + 38, 2); }, kWaitMs)) << "the account was not drawn";
    const std::vector<uint8_t> withdraw = ClickUntilRequest(kListX + 11, RowTop(0) + 6, WithdrawRequest);
    ASSERT_EQ(withdraw.size(), 5u) << "no withdrawal arrived";
    EXPECT_EQ(withdraw[0], 0);  // the gold row
    EXPECT_EQ(BigEndian32(withdraw, 1), 500u);
    // Back to the start (keypad 4 twice) and to the shop keeper, whose
    // sixth offer is "Katana (+10)" for 400 gold pieces.
    ASSERT_TRUE(StepWith(XK_KP_Left));
    ASSERT_TRUE(StepWith(XK_KP_Left));
    ASSERT_TRUE(OpenTheShopKeepersOffersFromTheStart());
    ASSERT_TRUE(WaitUntil([&] { return RowDrawn(window_, kListX + 20, 6); }, kWaitMs)) << "no katana was offered";
    const size_t refreshesBefore = LoggedRequests(server_, ActionRequest).size();
    const std::vector<uint8_t> buy = ClickUntilRequest(kListX + 100, RowTop(6) + 6, BuyRequest);
    ASSERT_EQ(buy.size(), 8u) << "no purchase arrived";
    EXPECT_EQ((buy[0] << 8) | buy[1], 1);  // Katana
    EXPECT_EQ((buy[2] << 8) | buy[3], 1);
    // The pack: a second katana in a row of its own after the seven the old
    // hand carries, named at the condition the list showed ("Katana (+10)",
    // wider than the worn one's "Katana (+8)").
    ASSERT_TRUE(ChooseFromMenuBar(window_, kViewMenu, kInventoryRow, kWaitMs));
    ASSERT_TRUE(WaitUntil([&] { return RowDrawn(window_, kInventoryX + 48, 8); }, kWaitMs))
        << "no second katana in the pack";
    const sf::Image shown = CaptureWindow(window_);
    EXPECT_GT(RowInk(shown, kInventoryX + 48, 8).right, RowInk(shown, kInventoryX + 48, 1).right);
    // The client's pack and gold stayed in step with the server's, the gold
    // down by the price: it never asked for the pack again.
    const std::vector<LoggedRequest> actions = LoggedRequests(server_, ActionRequest);
    for (size_t i = refreshesBefore; i < actions.size(); ++i)
        EXPECT_NE(actions[i].body, std::vector<uint8_t>{kActionPackRefresh}) << "the pack went out of step";
}

TEST_F(DevWorldProcess, ADepositAtTheBankerReachesTheServerAndShowsInTheAccount) {
    ASSERT_TRUE(Launch("drevin-client-devworld-bank"));
    ASSERT_TRUE(LogIn("Saver", "secret"));
    // The banker stands three rows back and two columns on: keypad 6 steps
    // (-1, +1) twice.
    ASSERT_TRUE(StepWith(XK_KP_Right));
    ASSERT_TRUE(StepWith(XK_KP_Right));
    ASSERT_TRUE(ChooseWhenAvailable(kViewMenu, kBankAccountRow));
    // The account: its gold, the ferrite and the hat; no fourth row yet.
    ASSERT_TRUE(WaitUntil([&] { return RowDrawn(window_, kListX + 38, 2); }, kWaitMs)) << "the account was not drawn";
    EXPECT_FALSE(RowDrawn(window_, kListX + 38, 3));
    ASSERT_TRUE(ChooseFromMenuBar(window_, kViewMenu, kInventoryRow, kWaitMs));
    ASSERT_TRUE(WaitUntil([&] { return RowDrawn(window_, kInventoryX + 48, 2); }, kWaitMs));
    // The drop button of the pack's second row (the bread) deposits one loaf
    // while the player stands at the banker.
    const std::vector<uint8_t> give = ClickUntilRequest(kInventoryX + 11, RowTop(2) + 6, GiveItemRequest);
    ASSERT_EQ(give.size(), 9u) << "no deposit arrived";
    EXPECT_EQ((give[0] << 8) | give[1], 255);  // no receiver: into the bank
    EXPECT_EQ(give[2], 2);                     // pack slot 2
    EXPECT_EQ((give[3] << 8) | give[4], 1);
    EXPECT_TRUE(WaitUntil([&] { return RowDrawn(window_, kListX + 38, 3); }, kWaitMs))
        << "the loaf did not show in the account";
}

TEST_F(DevWorldProcess, ACreatedCharacterLogsIn) {
    ASSERT_TRUE(Launch("drevin-client-devworld-create"));
    ASSERT_TRUE(WaitUntil([&] { return LoginFormShown(window_); }, kWaitMs));
    const auto sizeIs = [&](int w, int h) {
        int width = 0, height = 0;
        return WindowSize(window_, width, height) && width == w && height == h;
    };
    // The create-account line leads to the creation screen.
    ASSERT_TRUE(WaitUntil(
        [&] {
            SendClick(window_, 255, 310);
            return WaitUntil([&] { return sizeIs(960, 644); }, 500);
        },
        kWaitMs));
    ASSERT_TRUE(WaitUntil([&] { return Near(CaptureWindow(window_).getPixel(5, 5), 31, 25, 21); }, kWaitMs));
    SendClick(window_, 173, 118);  // account name
    SendText(window_, "Newcomer");
    SendClick(window_, 173, 167);  // password
    SendText(window_, "first1");
    SendKey(window_, XK_Tab);      // confirmation
    SendText(window_, "first1");
    SendKey(window_, XK_Tab);      // e-mail
    SendText(window_, "new@example.org");
    SendClick(window_, 551, 253);  // Fighter
    for (int i = 0; i < 3; ++i) {
        SendClick(window_, 569, 472);  // Melee +
        SendClick(window_, 569, 506);  // Parrying +
        SendClick(window_, 869, 387);  // Special/Fighter +
    }
    SendClick(window_, 269, 523);  // Healing +
    SendClick(window_, 519, 609);  // the terms
    SendClick(window_, 845, 609);  // Create
    const std::vector<uint8_t> create = WaitForRequest(CreateCharacterRequest, 0);
    ASSERT_FALSE(create.empty()) << "no create request arrived";
    // Accepted: Login leads back to the login screen, where the new
    // character logs in and is put in the world.
    ASSERT_TRUE(WaitUntil([&] { return Near(CaptureWindow(window_).getPixel(423, 350), 75, 62, 48); }, kWaitMs));
    SendClick(window_, 480, 362);
    ASSERT_TRUE(WaitUntil([&] { return sizeIs(512, 512); }, kWaitMs));
    ASSERT_TRUE(LogIn("Newcomer", "first1"));
    const std::vector<uint8_t> login = LoggedRequests(server_, LoginRequest).back().body;
    const std::string name = "Newcomer";
    EXPECT_NE(std::search(login.begin(), login.end(), name.begin(), name.end()), login.end());
}

TEST_F(DevWorldProcess, TheServicePeopleWearTheirNamesAndADroppedLogLiesWhereItFell) {
    InitScreenCellGeometry();
    InitGroundItemImages();
    ASSERT_TRUE(Launch("drevin-client-devworld-names"));
    ASSERT_TRUE(LogIn("Newcomer", "secret"));
    // The keepers around the start, each labelled with the name the server
    // gives it: the client asked for each, and the box under each is as wide
    // as its name (a search a little wider than the box, which a neighbour's
    // label may reach into).
    for (const TownKeeper& keeper : kTownKeepers) {
        const AreaRect box = NameLabelBox(FindScreenCell(13 + keeper.dRow, 13 + keeper.dCol), keeper.name);
        const AreaRect around{box.left - 6, box.top - 2, box.width + 12, box.height + 4};
        PixelBox drawn;
        EXPECT_TRUE(WaitUntil(
            [&] {
                drawn = FindPixels(CaptureWindow(window_), around, IsLabelBox);
                return !drawn.Empty() && float(drawn.Width()) >= box.width - 1;
            },
            kWaitMs))
            << keeper.name << ": a label " << drawn.Width() << " wide where its name takes " << box.width;
        bool asked = false;
        for (const LoggedRequest& query : LoggedRequests(server_, NameQueryRequest))
            asked = asked || (query.body.size() == 2 && ((query.body[0] << 8) | query.body[1]) == keeper.creatureId);
        EXPECT_TRUE(asked) << "no name was asked for " << keeper.name;
    }

    // A log dropped one step on (keypad 8 steps to row + 1, column + 1),
    // where nothing lies, and the player a step further on: the log lies on
    // the cell it fell on, one row down the screen from the player.
    ASSERT_TRUE(StepWith(XK_KP_Up));
    ASSERT_TRUE(ChooseFromMenuBar(window_, kViewMenu, kInventoryRow, kWaitMs));
    ASSERT_TRUE(WaitUntil([&] { return RowDrawn(window_, kInventoryX + 48, 4); }, kWaitMs));
    const std::vector<uint8_t> drop = ClickUntilRequest(kInventoryX + 11, RowTop(4) + 6, GiveItemRequest);
    ASSERT_EQ(drop.size(), 9u) << "no drop arrived";
    EXPECT_EQ((drop[0] << 8) | drop[1], 255);  // no receiver: onto the ground
    EXPECT_EQ(drop[2], 4);                     // pack slot 4, the logs
    ASSERT_TRUE(StepWith(XK_KP_Up));
    const PictureRect logs = DrawnOnCell(FindScreenCell(12, 12), GroundItemImage(kLogsGroundCode));
    // The middle of the picture's lower half, where the logs are drawn.
    const AreaRect wood{float(logs.left + logs.width / 4), float(logs.top + logs.height / 2), float(logs.width / 2),
                        float(logs.height / 2)};
    EXPECT_TRUE(WaitUntil([&] { return !FindPixels(CaptureWindow(window_), wood, IsLogWood).Empty(); }, kWaitMs))
        << "no log lies where it fell";
}

TEST_F(DevWorldProcess, ThePouchIsDrawnAsWhatIsLeftInItOnceItsGoldIsTaken) {
    InitScreenCellGeometry();
    InitGroundItemImages();
    ASSERT_TRUE(Launch("drevin-client-devworld-pile"));
    ASSERT_TRUE(LogIn("Taker", "secret"));
    ASSERT_TRUE(ChooseWhenAvailable(kActionMenu, kGetRow));
    ASSERT_TRUE(WaitUntil([&] { return RowDrawn(window_, kListX + 20, 1); }, kWaitMs)) << "the pouch was not listed";
    const std::vector<uint8_t> take = ClickUntilRequest(kListX + 100, RowTop(0) + 6, TakeItemRequest);
    ASSERT_EQ(take.size(), 13u) << "no take request arrived";
    ASSERT_TRUE(WaitUntil([&] { return !RowDrawn(window_, kListX + 20, 1); }, kWaitMs));
    // A step on (keypad 8: row + 1, column + 1) shows the pouch's cell one
    // row down the screen: the apple pies lie there, not the coins.
    ASSERT_TRUE(StepWith(XK_KP_Up));
    const int pouch = FindScreenCell(12, 12);
    EXPECT_TRUE(WaitUntil([&] { return ShowsGroundPicture(CaptureWindow(window_), pouch, GroundCodeOf(268)); }, kWaitMs))
        << "the pies are not drawn where the pouch lies";
    EXPECT_FALSE(ShowsGroundPicture(CaptureWindow(window_), pouch, kGoldGroundCode));
}

TEST_F(DevWorldProcess, AClickIntoAHousesWallIsRefusedAndThePlayerStaysBesideIt) {
    InitScreenCellGeometry();
    // A click steps towards the pointer, one cell.
    std::ofstream(std::filesystem::path(home_) / "Drevin_KV" / "config.cfg", std::ios::app) << "OPTION_PATH_MOVEMENT=0\n";
    ASSERT_TRUE(Launch("drevin-client-devworld-wall"));
    ASSERT_TRUE(LogIn("Waller", "secret"));
    // Keypad 9 steps one column on: twice from the start, and the east
    // house's wall stands on the next cell on.
    ASSERT_TRUE(StepWith(XK_KP_Prior));
    ASSERT_TRUE(StepWith(XK_KP_Prior));
    ASSERT_TRUE(WaitUntil(
        [&] {
            const std::vector<LoggedRequest> steps = LoggedRequests(server_, ActionRequest);
            return !steps.empty() && steps.back().playerRow == 1500 && steps.back().playerCol == 1502;
        },
        kWaitMs));
    const int wall = FindScreenCell(13, 14);
    const PictureRect cell = ScreenCellRect(wall);
    const PictureRect bricks = DrawnOnCell(wall, {0, 0, cell.width, cell.height});
    const AreaRect lowerHalf{float(bricks.left + 4), float(bricks.top + bricks.height / 2), float(bricks.width - 8),
                             float(bricks.height / 2 - 2)};
    ASSERT_TRUE(WaitUntil([&] { return FindPixels(CaptureWindow(window_), lowerHalf, IsBrick).Width() > 20; }, kWaitMs))
        << "no wall is drawn beside the player";

    // The click on the wall asks for the step into it (code 4, one column
    // on), and the server keeps the player where it was.
    const size_t before = LoggedRequests(server_, ActionRequest).size();
    const std::vector<uint8_t> step =
        ClickUntilRequest(kSceneAreaX + cell.left + cell.width / 2, kSceneAreaY + cell.top + cell.height / 2, ActionRequest);
    ASSERT_EQ(step, std::vector<uint8_t>{4}) << "no step into the wall arrived";
    const std::vector<LoggedRequest> steps = LoggedRequests(server_, ActionRequest);
    ASSERT_GT(steps.size(), before);
    EXPECT_EQ(steps.back().playerRow, 1500);
    EXPECT_EQ(steps.back().playerCol, 1502);
    // And the client's figure stays beside the wall: the bricks are still
    // drawn on the next cell on.
    EXPECT_GT(FindPixels(CaptureWindow(window_), lowerHalf, IsBrick).Width(), 20);
}

TEST_F(DevWorldProcess, AServerRestartedByHandFromTheRepositoryRootKeepsTheWallsOfTheWorld) {
    ASSERT_TRUE(Launch("drevin-client-devworld-hand-walls"));
    ASSERT_TRUE(LogIn("Mason", "secret"));
    ASSERT_TRUE(RestartByHandAndWaitForTheLogin());
    // Keypad 9 steps one column on: twice from the start, and a third step
    // goes into the east house's wall, which the server refuses.
    ASSERT_TRUE(StepWith(XK_KP_Prior));
    ASSERT_TRUE(StepWith(XK_KP_Prior));
    const auto lastStepLeftThePlayerAt = [&](int col) {
        const std::vector<LoggedRequest> steps = LoggedRequests(server_, ActionRequest);
        return !steps.empty() && steps.back().run == 2 && steps.back().playerRow == 1500 &&
               steps.back().playerCol == col;
    };
    ASSERT_TRUE(WaitUntil([&] { return lastStepLeftThePlayerAt(1502); }, kWaitMs));
    ASSERT_TRUE(StepWith(XK_KP_Prior));
    EXPECT_TRUE(lastStepLeftThePlayerAt(1502)) << "the player stepped into the wall";
}

TEST_F(DevWorldProcess, AServerRestartedByHandTellsTheClientItsPartyIsEmptyAndAddTakesMiraAgain) {
    ASSERT_TRUE(Launch("drevin-client-devworld-hand-party"));
    ASSERT_TRUE(LogIn("Leader", "secret"));
    // The party window opens with the answer: the player, then Mira.
    const auto partyAdds = [&] { return LoggedRequests(server_, PartyAddRequest); };
    Say("/add mira");
    ASSERT_TRUE(WaitUntil([&] { return partyAdds().size() == 1; }, kWaitMs)) << "no party request arrived";
    ASSERT_TRUE(WaitUntil([&] { return RowDrawn(window_, kListX + 18, 1); }, kWaitMs)) << "Mira is not listed";

    ASSERT_TRUE(RestartByHandAndWaitForTheLogin());
    // The restarted server has no party: the window lists nobody, and the
    // same line asks the server again.
    EXPECT_TRUE(WaitUntil([&] { return !RowDrawn(window_, kListX + 18, 1); }, kWaitMs)) << "Mira is still listed";
    Say("/add mira");
    ASSERT_TRUE(WaitUntil([&] { return partyAdds().size() == 2; }, kWaitMs))
        << "no party request reached the restarted server";
    const std::vector<LoggedRequest> adds = partyAdds();
    EXPECT_EQ(adds.back().run, 2);
    EXPECT_EQ(adds.back().body, adds.front().body);  // "mira"
}
