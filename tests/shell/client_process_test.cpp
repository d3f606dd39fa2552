// The client program itself: started in a fixture asset folder, it opens its
// window and ends with status 0 on a close request at the login screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/x_display_hold.h"
#include "support/built_programs.h"
#include "support/client_process.h"
#include "support/fixture_assets.h"
#include "support/temp_folder.h"
#include "support/x11_probe.h"

namespace {
// Starts the client, which is to end by itself with a failure status, what
// it writes to its error stream going into the file `errors`.
void ExpectStartToFail(const std::string& client, const std::string& home, const std::string& errors) {
    const pid_t child = StartClient(client, ClientLaunch{home, errors, 0, "", "drevin-client"});
    ASSERT_GE(child, 0);
    const int status = WaitForExit(child, 20000);
    EXPECT_NE(status, 0);
    EXPECT_NE(status, -1) << "the client did not end";
}
}  // namespace

TEST(ClientProcess, OpensItsWindowAndEndsWithStatusZeroOnClose) {
    if (!HoldXDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    const std::string client = BuiltProgramPath("drevin-client");
    ASSERT_TRUE(std::filesystem::exists(client));

    TempWorkingFolder folder;
    const std::string home = PrepareClientFolder(folder.Path());

    const pid_t child = StartClient(client, ClientLaunch{home, "", 0, "", "drevin-client"});
    ASSERT_GE(child, 0);
    const unsigned long window = WaitForClientWindow("drevin-client", 20000);
    if (window == 0) {
        WaitForExit(child, 0);
        FAIL() << "the client opened no window";
    }
    EXPECT_EQ(XWindowTitle(window), "Drevin Client");
    int width = 0, height = 0;
    EXPECT_TRUE(WindowSize(window, width, height));
    EXPECT_EQ(width, 512);
    EXPECT_EQ(height, 512);
    SendCloseRequest(window);
    EXPECT_EQ(WaitForExit(child, 20000), 0);
}

TEST(ClientProcess, MissingWorldMapEndsStartUpWithTheErrorLineAndAFailureStatus) {
    const std::string client = BuiltProgramPath("drevin-client");
    ASSERT_TRUE(std::filesystem::exists(client));

    TempWorkingFolder folder;
    const std::string home = PrepareClientFolder(folder.Path());
    std::filesystem::remove("assets/Drevin World");  // every asset but the world map
    const std::string errors = (folder.Path() / "stderr.txt").string();

    ExpectStartToFail(client, home, errors);
    const std::string text = ReadWholeFile(errors);
    EXPECT_NE(text.find("Failed to open 'assets/Drevin World'"), std::string::npos) << text;
}

TEST(ClientProcess, StartedWhereNoAssetsFolderLiesItSaysSoInItsOnlyLineAndFails) {
    const std::string client = BuiltProgramPath("drevin-client");
    ASSERT_TRUE(std::filesystem::exists(client));

    // The per-user files and the error stream lie apart, so that the folder
    // the client starts in stays empty.
    TempFolder apart;
    const std::string home = (apart.Path() / "home").string();
    std::filesystem::create_directories(home);
    const std::string errors = (apart.Path() / "stderr.txt").string();
    TempWorkingFolder empty;
    const std::string here = std::filesystem::current_path().string();

    ExpectStartToFail(client, home, errors);
    EXPECT_EQ(ReadWholeFile(errors), "Cannot start: no assets folder in '" + here + "' (expected '" + here + "/assets')\n");
    EXPECT_TRUE(std::filesystem::is_empty(here));
}
