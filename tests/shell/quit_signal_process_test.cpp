// The built client ended by a signal, as a desktop's log out or `kill` ends
// it: the client runs as its own process under Xvfb against the loopback
// test server, with the chat log on. The server says five lines, Ctrl+I
// opens the inventory, and once the inventory is drawn the client gets
// SIGTERM (alone, or with SIGHUP right after it): it ends with its shutdown,
// and with a success status, the inventory's open flag in config.cfg and
// every line in the chat log.
#include <gtest/gtest.h>

#include <X11/keysym.h>
#include <signal.h>

#include <SFML/Graphics/Image.hpp>
#include <filesystem>
#include <string>
#include <vector>

#include "loopback/sample_messages.h"
#include "loopback/tls_test_server.h"
#include "net/message_type.h"
#include "net/network_message.h"
#include "state/item_list_rules.h"
#include "support/client_process.h"
#include "support/client_session.h"
#include "support/game_scene.h"
#include "support/pixel_region.h"
#include "support/stand_in_assets.h"
#include "support/temp_folder.h"
#include "support/wait_until.h"
#include "support/x11_input.h"
#include "support/x_display_hold.h"

namespace {
constexpr int kWaitMs = 15000;
constexpr const char* kProgram = "drevin-client-quit-signal";
constexpr int kTextX = kSceneInventoryX + 48;

// Gold on the gold line and a loaf of bread on row 1.
ItemSlotList Pack() {
    ItemSlotList pack{};
    WriteGoldSlot(pack[0], 300);
    pack[5] = ItemSlot{256, 1, 1};
    return pack;
}

std::vector<NetworkMessage> Answer(const NetworkMessage& request) {
    if (request.type != LoginRequest) return {};
    std::vector<NetworkMessage> answers = SampleLoginAccepted();
    answers.push_back(SampleWorldUpdate(1200, 1500));
    return answers;
}

std::string Said(int line) { return "The crier calls line " + std::to_string(line) + " of five."; }

// Every chat-log file of the home folder, one after another.
std::string ChatLogText(const std::string& home) {
    std::string text;
    const std::filesystem::path logs = std::filesystem::path(home) / "Drevin_KV" / "Logs";
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(logs, ec))
        if (entry.path().filename().string().starts_with("Log ")) text += ReadWholeFile(entry.path());
    return text;
}
}  // namespace

// Opens the inventory once the server has said its five lines, then sends
// the signals one right after the other: the client ends with its shutdown.
static void EndedBySignalsAfterOpeningTheInventory(const std::vector<int>& signals) {
    TempWorkingFolder folder;
    const std::string home = PrepareClientFolder(folder.Path());
    // The inventory's place beside the world view; closed, as the defaults have it.
    ASSERT_TRUE(PrepareGameScene(folder.Path(), home,
                                 "OPTION_LOG_TEXT=1\nINVENTORY_WINDOW_POSITION=" + std::to_string(kSceneInventoryX) +
                                     "," + std::to_string(kSceneInventoryY) + "\n"));
    const ClientSession client = LaunchAndLogIn(home, kProgram, Answer, "Crier", "secret", kWaitMs);
    ASSERT_TRUE(client.failure.empty()) << client.failure;
    const unsigned long window = client.window;
    ASSERT_TRUE(WaitUntil([&] { return SceneGroundDrawn(window, kSceneInventoryX + 238, kSceneInventoryY + 300); },
                          kWaitMs))
        << "no game screen";

    for (int line = 1; line <= 5; ++line) {
        NetworkMessage system(MsgSystemMessage);
        system.PushString(Said(line));
        TestServerSendMessage(system);
    }
    // The pack after the lines: once its bread row is drawn, the client has
    // handled every line before it.
    TestServerSendMessage(PackRefreshMessage(Pack(), kItemSlotCount));
    SendKeyWithControl(window, XK_i);
    const float breadRowTop = float(ListRowTop(kSceneInventoryY, 1));
    ASSERT_TRUE(WaitUntil([&] { return ListRowTextDrawn(CaptureWindow(window), float(kTextX), breadRowTop); },
                          kWaitMs))
        << "the inventory with its bread row was never drawn";
    // The last line has not reached the file yet: the chat log writes it in
    // its next batch.
    ASSERT_EQ(ChatLogText(home).find(Said(5)), std::string::npos) << ChatLogText(home);

    for (int signalNumber : signals) ASSERT_EQ(kill(client.pid, signalNumber), 0);
    EXPECT_EQ(WaitForExit(client.pid, 20000), 0) << "not a shutdown of its own";
    StopTestServer();

    const std::string config = ReadWholeFile(std::filesystem::path(home) / "Drevin_KV" / "config.cfg");
    EXPECT_NE(config.find("\r\nINVENTORY_WINDOW=OPEN\r\n"), std::string::npos) << config;
    const std::string chatLog = ChatLogText(home);
    for (int line = 1; line <= 5; ++line) EXPECT_NE(chatLog.find(Said(line)), std::string::npos) << line << chatLog;
}

TEST(QuitSignalProcess, SigtermASecondAfterOpeningTheInventoryKeepsTheFlagAndEveryChatLine) {
    if (!HoldXDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    if (!IsStandInAssetsToolBuilt()) GTEST_SKIP() << "drevin-assets is not built";
    EndedBySignalsAfterOpeningTheInventory({SIGTERM});
}

// A desktop's log out sends SIGHUP right after SIGTERM: the second signal
// comes before the shutdown has begun and does not cut it short.
TEST(QuitSignalProcess, SigtermAndSighupOfOneLogOutKeepTheFlagAndEveryChatLine) {
    if (!HoldXDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    if (!IsStandInAssetsToolBuilt()) GTEST_SKIP() << "drevin-assets is not built";
    EndedBySignalsAfterOpeningTheInventory({SIGTERM, SIGHUP});
}
