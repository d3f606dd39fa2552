// build/drevin-local-server as ./run.sh starts it: the client connects with
// the pin it writes, logs in and is put on the map among creatures, with its
// pack, skills and equipment; the server answers time, name and building
// revision queries.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <set>

#include "data/calendar.h"
#include "loopback/tls_test_server.h"
#include "net/connection.h"
#include "net/handlers/connection_events.h"
#include "net/handlers/dispatcher.h"
#include "net/inbox.h"
#include "net/message_type.h"
#include "net/requests_account.h"
#include "net/requests_queries.h"
#include "shell/base/screen_mode.h"
#include "state/game_state.h"
#include "state/item_list_rules.h"
#include "state/login_screen_state.h"
#include "state/object_names.h"
#include "support/built_programs.h"
#include "support/connection_test_state.h"
#include "support/temp_folder.h"
#include "support/test_server_client.h"
#include "support/wait_until.h"
#include "world/world_grid.h"

extern char** environ;

namespace {
constexpr int kWaitMs = 10000;
}  // namespace

TEST(LocalServer, AcceptsAnyAccountAndPutsThePlayerInAPopulatedWorld) {
    const std::string program = BuiltProgramPath("drevin-local-server");
    const TempFolder folder;
    const std::string pinFile = (folder.Path() / "pin").string();

    // A free port: a test server is started and stopped to find one.
    ASSERT_TRUE(StartTestServer());
    const std::string port = std::to_string(TestServerPort());
    StopTestServer();

    std::vector<std::string> args = {program, "--port", port, "--pin-file", pinFile, "--row", "100", "--col", "200"};
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t server = 0;
    ASSERT_EQ(posix_spawn(&server, program.c_str(), nullptr, nullptr, argv.data(), environ), 0);

    ASSERT_TRUE(WaitUntil([&] { return ReadWholeFile(pinFile).size() == 44; }, kWaitMs));
    ResetConnectionForTest();
    PointClientAt(static_cast<uint16_t>(std::stoi(port)), ReadWholeFile(pinFile));
    nw_ConnectToServer();
    EXPECT_TRUE(WaitUntil([] { return nw_HasSession(); }, kWaitMs));
    nw_Login("anyone", "anything");

    // After the login: the populated world, the pack, the skills and the
    // equipment; the building of the world's revision list is asked about
    // by the client and comes back as a house stamped on the map.
    const auto houseStamped = [] {
        for (int row = 100 + 6; row < 100 + 6 + 18; ++row) {
            for (int col = 200 + 16; col < 200 + 16 + 18; ++col) {
                if (GetWorldTile(row, col) != 0) return true;
            }
        }
        return false;
    };
    ASSERT_TRUE(PumpMessagesUntil([&] {
        return GetScreenMode() == kScreenGame && IsWorldStateReceived() && PlayerInventory()[0].itemId != 0 &&
               EquipmentSlots()[kWeaponHandSlot] == 1 && houseStamped();
    }));
    EXPECT_FALSE(IsLoginRejected());
    EXPECT_EQ(GetPlayerState().row, 100);
    EXPECT_EQ(GetPlayerState().col, 200);
    std::set<int32_t> kinds;
    int creatures = 0, groundItems = 0;
    const VisibleCellTable& cells = GetVisibleCells();
    for (int cell = 0; cell < kScreenCellCount; ++cell) {
        if (cells.creatureId[cell] != 0) {
            ++creatures;
            kinds.insert(cells.kind[cell]);
        }
        if (cells.groundItem[cell] != 0) ++groundItems;
    }
    EXPECT_EQ(cells.creatureId[kPlayerScreenCell], 1);
    EXPECT_EQ(creatures, 7);
    EXPECT_GE(kinds.size(), 5u);  // characters, humanoids and three kinds of beast
    EXPECT_GE(groundItems, 3);
    EXPECT_NE(GetActiveEffects()[0].effectId, 0);
    EXPECT_EQ(DecodeGold(PlayerInventory()[0].itemId, PlayerInventory()[0].count), 1234u);
    EXPECT_NE(PlayerInventory()[1].itemId, 0);
    EXPECT_NE(SkillLevels()[0], 0);

    // Time and names are answered too.
    ASSERT_TRUE(PumpMessagesUntil([] { return GetServerTime() != 0; }));
    nw_SendNameQuery(2);
    nw_SendNameQuery(1);
    ASSERT_TRUE(PumpMessagesUntil([] {
        const std::string* other = KnownObjectName(MakeObjectKey(2, VisibleObjectKey(2)));
        const std::string* own = KnownObjectName(MakeObjectKey(1, VisibleObjectKey(1)));
        return other != nullptr && own != nullptr;
    }));
    EXPECT_EQ(*KnownObjectName(MakeObjectKey(2, VisibleObjectKey(2))), "Mira");
    EXPECT_EQ(*KnownObjectName(MakeObjectKey(1, VisibleObjectKey(1))), "anyone");

    ResetConnectionForTest();
    ClearWorldTiles();
    kill(server, SIGTERM);
    int status = 0;
    EXPECT_TRUE(WaitUntil([&] { return waitpid(server, &status, WNOHANG) == server; }, kWaitMs));
    EXPECT_TRUE(WIFEXITED(status));
}
