// build/drevin-local-server as ./run.sh starts it: the client connects with
// the pin it writes, logs in and is put on the map.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "loopback/tls_test_server.h"
#include "net/connection.h"
#include "net/dispatcher.h"
#include "net/handlers/connection_events.h"
#include "net/inbox.h"
#include "net/message_type.h"
#include "net/requests_account.h"
#include "net_test_helpers.h"
#include "shell/base/screen_mode.h"
#include "shell/login/login_state.h"
#include "support/built_programs.h"
#include "support/temp_folder.h"
#include "support/wait_until.h"

// Handed to posix_spawn below, so the server runs with the test process's own environment.
extern char** environ;

namespace {
constexpr int kWaitMs = 10000;

// Gives an empty string when the file cannot be opened, so polling for a file that does not exist
// yet simply reads as not ready.
std::string ReadFile(const std::string& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}
}  // namespace

TEST(LocalServer, AcceptsAnyAccountAndPutsThePlayerOnTheMap) {
    const std::string program = BuiltProgramPath("drevin-local-server");
    const TempFolder folder;
    const std::string pinFile = (folder.Path() / "pin").string();

    // A free port: a test server is started and stopped to find one.
    ASSERT_TRUE(StartTestServer());
    const std::string port = std::to_string(TestServerPort());
    StopTestServer();

    std::vector<std::string> args = {program, "--port", port, "--pin-file", pinFile, "--row", "100", "--col", "200"};
    // These pointers lead into the strings of `args`, which must stay unchanged until the spawn.
    // The null at the end marks where the list stops.
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t server = 0;
    ASSERT_EQ(posix_spawn(&server, program.c_str(), nullptr, nullptr, argv.data(), environ), 0);

    // Waiting for the full length, not just for the file to exist, keeps a half-written pin from
    // being used. A trailing newline would make it 45 and fail here.
    ASSERT_TRUE(WaitUntil([&] { return ReadFile(pinFile).size() == 44; }, kWaitMs));
    ResetConnectionForTest();
    PointClientAt(static_cast<uint16_t>(std::stoi(port)), ReadFile(pinFile));
    nw_ConnectToServer();
    EXPECT_TRUE(WaitUntil([] { return nw_HasSession(); }, kWaitMs));
    nw_Login("anyone", "anything");

    NetworkMessage worldUpdate;
    bool timeAnswered = false;
    // Each poll does one round of the client's work: events, messages, then timers. The result is
    // not checked here; after a timeout the expectations below show which condition was missing.
    WaitUntil(
        [&] {
            nw_ApplyConnectionEvents();
            for (NetworkMessage& message : nw_TakeIncomingMessages()) {
                // Copied before the dispatch, so the checks below read the body from its start
                // whatever the dispatch does to the message. A later update replaces an earlier
                // one.
                if (message.type == MsgWorldUpdate) worldUpdate = message;
                if (message.type == MsgServerTime) timeAnswered = true;
                nw_DispatchMessage(message);
            }
            nw_RunConnectionTimers();
            return GetScreenMode() == kScreenGame && worldUpdate.type == MsgWorldUpdate && timeAnswered;
        },
        kWaitMs);
    EXPECT_EQ(GetScreenMode(), kScreenGame);
    EXPECT_FALSE(IsLoginRejected());
    EXPECT_TRUE(timeAnswered);
    ASSERT_EQ(worldUpdate.type, MsgWorldUpdate);
    ASSERT_EQ(worldUpdate.body.size(), 132u);
    // Row and column of the view origin follow the two flags and the target cell.
    EXPECT_EQ(worldUpdate.body[5], 0);
    // Two bytes each, high byte first: 0, 100 is the 100 passed as --row and 0, 200 the 200 passed
    // as --col.
    EXPECT_EQ(worldUpdate.body[6], 100);
    EXPECT_EQ(worldUpdate.body[7], 0);
    EXPECT_EQ(worldUpdate.body[8], 200);
    EXPECT_EQ(worldUpdate.PopU32(), 0u);  // sound groups
    EXPECT_EQ(worldUpdate.PopU32(), 0u);  // directed effects
    EXPECT_EQ(worldUpdate.PopU32(), 1u);  // the player alone

    ResetConnectionForTest();
    kill(server, SIGTERM);
    int status = 0;
    // With WNOHANG, waitpid returns 0 while the server still runs, so a server that ignores the
    // signal fails the test instead of hanging it.
    EXPECT_TRUE(WaitUntil([&] { return waitpid(server, &status, WNOHANG) == server; }, kWaitMs));
    // True only for a process that exits by itself; one ended by SIGTERM's default action fails
    // here. The exit code is not checked.
    EXPECT_TRUE(WIFEXITED(status));
}
