// build/drevin-local-server as ./run.sh starts it: the client connects with
// the pin it writes, logs in and is put on the map among the town's people
// and beasts, with its pack, skills and equipment; the server answers time,
// name and building revision queries. Its key lives in a file beside the pin
// file, readable by its owner only, and a restart keeps the pin; a key file
// others could read or write is replaced by a new key; a characters file that
// is no regular file holds up nothing and is left as it is.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "data/calendar.h"
#include "net/handlers/connection_events.h"
#include "net/handlers/dispatcher.h"
#include "net/inbox.h"
#include "net/message_type.h"
#include "net/requests_queries.h"
#include "shell/base/screen_mode.h"
#include "state/game_state.h"
#include "state/item_list_rules.h"
#include "state/login_screen_state.h"
#include "state/object_names.h"
#include "support/connection_test_state.h"
#include "support/game_state_fixture.h"
#include "support/local_server_process.h"
#include "support/temp_folder.h"
#include "support/test_server_client.h"
#include "support/wait_until.h"
#include "world/world_grid.h"

namespace {
constexpr int kWaitMs = 10000;
}  // namespace

TEST(LocalServer, AcceptsAnyAccountAndPutsThePlayerInAPopulatedWorld) {
    // A session of an earlier test in this process must not stand in for
    // this one's: the building revisions it learnt would keep the client from
    // asking for the house again.
    ResetGameStateRecords();
    ClearWorldTiles();
    const TempFolder folder;
    LocalServer server = StartLocalServer(folder.Path(), {"--row", "100", "--col", "200"}, kWaitMs);
    ASSERT_TRUE(server.failure.empty()) << server.failure;
    ASSERT_TRUE(LogInToServerAt(server.port, server.pin, "anyone", "anything", kWaitMs));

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
        return GetScreenMode() == kScreenGame && IsWorldStateReceived() && ReadGoldSlot(PlayerInventory()[0]) != 0 &&
               EquipmentSlots()[kWeaponHandSlot] == 1 && houseStamped();
    })) << "screen " << int(GetScreenMode()) << ", world " << IsWorldStateReceived() << ", gold "
        << ReadGoldSlot(PlayerInventory()[0]) << ", weapon " << EquipmentSlots()[kWeaponHandSlot] << ", house "
        << houseStamped();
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
    // The player, four keepers, a guard, Mira and three beasts, of whom the
    // wanderers may have strayed: characters, the guard's humanoid kind and
    // beasts.
    EXPECT_GE(creatures, 8);
    EXPECT_GE(kinds.size(), 3u);
    EXPECT_GE(groundItems, 3);
    EXPECT_NE(cells.groundItem[kPlayerScreenCell], 0);  // a pouch lies at the start
    EXPECT_EQ(DecodeGold(PlayerInventory()[0].itemId, PlayerInventory()[0].count), 120u);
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
    EXPECT_TRUE(StopLocalServer(server, kWaitMs));
}

TEST(LocalServer, KeepsItsKeyBesideThePinFileSoThatARestartKeepsThePin) {
    const TempFolder folder;
    LocalServer server = StartLocalServer(folder.Path(), {}, kWaitMs, true);
    ASSERT_TRUE(server.failure.empty()) << server.failure;
    const std::string firstPin = server.pin;
    struct stat info {};
    ASSERT_EQ(stat(LocalServerKeyFile(server).c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);  // a private key: the owner's only

    ASSERT_TRUE(RestartLocalServer(server, kWaitMs)) << server.failure;
    EXPECT_EQ(server.pin, firstPin);
    // A key file that its owner alone may also run is still its own.
    ASSERT_TRUE(StopLocalServer(server, kWaitMs));
    chmod(LocalServerKeyFile(server).c_str(), 0700);
    ASSERT_TRUE(RestartLocalServer(server, kWaitMs)) << server.failure;
    EXPECT_EQ(server.pin, firstPin);
    EXPECT_TRUE(StopLocalServer(server, kWaitMs));
}

// A key file that group or others could read may have been copied, and one
// they could write may have been replaced: its key is not used, a new key
// and pin are made (readable by the owner only) and one line says why.
TEST(LocalServer, AKeyFileThatOthersCouldReadOrWriteGivesANewKeyAndPin) {
    const struct {
        mode_t mode;
        const char* line;
    } cases[] = {
        {0644, "readable by group or others, so its key is not used: a new key and pin are made"},
        {0640, "readable by group or others, so its key is not used: a new key and pin are made"},
        {0604, "readable by group or others, so its key is not used: a new key and pin are made"},
        {0620, "writable by group or others, so its key is not used: a new key and pin are made"},
        {0602, "writable by group or others, so its key is not used: a new key and pin are made"},
    };
    const TempFolder folder;
    LocalServer server = StartLocalServer(folder.Path(), {}, kWaitMs, true);
    ASSERT_TRUE(server.failure.empty()) << server.failure;
    for (const auto& c : cases) {
        const std::string before = server.pin;
        const size_t outputBefore = LocalServerOutput(server).size();
        ASSERT_TRUE(StopLocalServer(server, kWaitMs));
        chmod(LocalServerKeyFile(server).c_str(), c.mode);
        ASSERT_TRUE(RestartLocalServer(server, kWaitMs)) << server.failure;
        EXPECT_NE(server.pin, before) << std::oct << c.mode;
        struct stat info {};
        ASSERT_EQ(stat(LocalServerKeyFile(server).c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0600u) << std::oct << c.mode;
        const std::string output = LocalServerOutput(server).substr(outputBefore);
        EXPECT_NE(output.find(LocalServerKeyFile(server).string() + ": " + c.line), std::string::npos)
            << std::oct << c.mode << ": " << output;
    }
    EXPECT_TRUE(StopLocalServer(server, kWaitMs));
}

// Ctrl+C ends the server with a player in play, and its port is free again
// for a start right after.
TEST(LocalServer, CtrlCEndsItAndItStartsAgainOnItsPortRightAfter) {
    const TempFolder folder;
    LocalServer server = StartLocalServer(folder.Path(), {}, kWaitMs);
    ASSERT_TRUE(server.failure.empty()) << server.failure;
    ASSERT_TRUE(LogInToServerAt(server.port, server.pin, "anyone", "anything", kWaitMs));

    EXPECT_TRUE(StopLocalServer(server, kWaitMs, SIGINT)) << "the server did not end on SIGINT";
    const std::string pin = server.pin;
    ASSERT_TRUE(RestartLocalServer(server, kWaitMs)) << server.failure;
    EXPECT_EQ(server.pin, pin);
    ResetConnectionForTest();
    EXPECT_TRUE(StopLocalServer(server, kWaitMs, SIGINT));
}

TEST(LocalServer, AKeyFileThatHoldsNoKeyStopsTheStartAndIsLeftAsItWas) {
    const TempFolder folder;
    LocalServer server;
    server.folder = folder.Path();
    {
        std::ofstream broken(LocalServerKeyFile(server));
        broken << "not a key\n";
    }
    chmod(LocalServerKeyFile(server).c_str(), 0600);
    server = StartLocalServer(folder.Path(), {}, 1500);
    EXPECT_FALSE(server.failure.empty());  // no pin was written
    int status = 0;
    ASSERT_GT(server.pid, 0);
    EXPECT_TRUE(WaitUntil([&] { return waitpid(server.pid, &status, WNOHANG) == server.pid; }, kWaitMs));
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(ReadWholeFile(LocalServerKeyFile(server).string()), "not a key\n");
}

// A characters file that is a named pipe would be waited on for good, before
// the server listens and while Ctrl+C is still held back for it; a link to
// /dev/zero would be read as one endless line. Either is told in one line
// and read as no character: the server starts, ends on Ctrl+C, and leaves the
// thing as it was.
TEST(LocalServer, ACharactersFileThatIsNoRegularFileNeitherHoldsTheStartNorIsReplaced) {
    const struct {
        const char* what;
        std::function<void(const std::filesystem::path&)> plant;
        std::function<bool(const std::filesystem::path&)> leftAsItWas;
    } cases[] = {
        {"a named pipe", [](const std::filesystem::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); },
         [](const std::filesystem::path& path) { return std::filesystem::is_fifo(std::filesystem::symlink_status(path)); }},
        {"a link to /dev/zero",
         [](const std::filesystem::path& path) { std::filesystem::create_symlink("/dev/zero", path); },
         [](const std::filesystem::path& path) {
             return std::filesystem::is_symlink(path) && std::filesystem::read_symlink(path) == "/dev/zero";
         }},
    };
    for (const auto& c : cases) {
        const TempFolder folder;
        const std::filesystem::path characters = folder.Path() / "local-server.characters";
        c.plant(characters);
        LocalServer server = StartLocalServer(folder.Path(), {}, kWaitMs, true);
        EXPECT_TRUE(server.failure.empty()) << c.what << ": " << server.failure;
        EXPECT_TRUE(StopLocalServer(server, kWaitMs, SIGINT)) << c.what << ": it did not end on SIGINT";
        const std::string output = LocalServerOutput(server);
        EXPECT_NE(output.find(characters.string() + " is not read (it is not a regular file)"), std::string::npos)
            << c.what << ": " << output;
        EXPECT_TRUE(c.leftAsItWas(characters)) << c.what;
    }
}
