// How many jobs ./test.sh and scripts/build.sh run at once: the limit a user
// sets (CMAKE_BUILD_PARALLEL_LEVEL, and CTEST_PARALLEL_LEVEL for the tests),
// else one per core. The scripts run from a copy of the repository's
// scripts in a folder of their own, with cmake, the virtual display's script
// and dpkg-query replaced by programs that write down how they were called,
// so nothing is built, installed or tested.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/scoped_env.h"
#include "support/temp_folder.h"

namespace {
namespace fs = std::filesystem;

struct RunResult {
    int status = -1;
    std::string errors;  // what the scripts wrote to stderr
};

std::string CoreCount() {
    FILE* pipe = popen("nproc", "r");
    if (pipe == nullptr) return "";
    char buffer[32] = {};
    const bool read = std::fgets(buffer, sizeof buffer, pipe) != nullptr;
    pclose(pipe);
    std::string count = read ? buffer : "";
    while (!count.empty() && (count.back() == '\n' || count.back() == '\r')) count.pop_back();
    return count;
}

// The test.sh and scripts of this repository in a folder with its own
// build/ and bin/; bin/ holds the programs that stand in for the real ones.
class ScriptCopy {
public:
    ScriptCopy() {
        const fs::path source = std::getenv("DREVIN_SOURCE_DIR");
        fs::create_directories(folder_.Path() / "scripts");
        fs::create_directories(folder_.Path() / "build");
        fs::copy_file(source / "test.sh", folder_.Path() / "test.sh");
        for (const char* script : {"build.sh", "install-deps.sh", "parallel-jobs.sh"})
            fs::copy_file(source / "scripts" / script, folder_.Path() / "scripts" / script);
        folder_.Write("build/build.ninja", "");
        // Each records its arguments, one call a line.
        Recorder("bin", "cmake");
        Recorder("scripts", "with-virtual-display.sh");
        folder_.Write("bin/dpkg-query", "#!/bin/sh\necho 'install ok installed'\n");
        fs::permissions(folder_.Path() / "bin/dpkg-query", fs::perms::owner_all);
    }

    RunResult Run(const std::string& script) const {
        const std::string path = (folder_.Path() / "bin").string() + ":" + std::getenv("PATH");
        const ScopedEnv onPath("PATH", path.c_str());
        const std::string command = (folder_.Path() / script).string() + " 2>" + (folder_.Path() / "stderr").string();
        RunResult result;
        const int status = std::system(command.c_str());
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        result.errors = ReadWholeFile(folder_.Path() / "stderr");
        return result;
    }

    std::string Calls(const std::string& program) const { return ReadWholeFile(folder_.Path() / (program + ".calls")); }

private:
    void Recorder(const std::string& where, const std::string& program) const {
        const fs::path calls = folder_.Path() / (program + ".calls");
        folder_.Write(where + "/" + program, "#!/bin/sh\necho \"$*\" >> '" + calls.string() + "'\n");
        fs::permissions(folder_.Path() / where / program, fs::perms::owner_all);
    }

    TempFolder folder_;
};

struct JobCase {
    const char* buildLevel;  // CMAKE_BUILD_PARALLEL_LEVEL, null for unset
    const char* testLevel;   // CTEST_PARALLEL_LEVEL, null for unset
    std::string buildJobs;   // empty: one per core
    std::string testJobs;
    bool passedOver;  // a value that is no job count gets a line
};
}  // namespace

TEST(ParallelJobs, TheBuildAndTheTestsRunAsManyJobsAsTheUserAllowsElseOnePerCore) {
    const std::string cores = CoreCount();
    ASSERT_FALSE(cores.empty());
    const JobCase cases[] = {
        {nullptr, nullptr, "", "", false},
        {"3", nullptr, "3", "3", false},
        {"3", "5", "3", "5", false},
        {nullptr, "2", "", "2", false},
        {"many", nullptr, "", "", true},
        {"0", "x", "", "", true},
    };
    for (const JobCase& c : cases) {
        const std::string label = std::string("CMAKE_BUILD_PARALLEL_LEVEL=") + (c.buildLevel ? c.buildLevel : "(unset)") +
                                  " CTEST_PARALLEL_LEVEL=" + (c.testLevel ? c.testLevel : "(unset)");
        const ScopedEnv build("CMAKE_BUILD_PARALLEL_LEVEL", c.buildLevel);
        const ScopedEnv test("CTEST_PARALLEL_LEVEL", c.testLevel);
        const std::string buildJobs = c.buildJobs.empty() ? cores : c.buildJobs;
        const std::string testJobs = c.testJobs.empty() ? cores : c.testJobs;

        const ScriptCopy alone;
        const RunResult built = alone.Run("scripts/build.sh");
        EXPECT_EQ(built.status, 0) << label << "\n" << built.errors;
        EXPECT_EQ(alone.Calls("cmake"), "--build build -j " + buildJobs + "\n") << label;

        const ScriptCopy whole;
        const RunResult tested = whole.Run("test.sh");
        EXPECT_EQ(tested.status, 0) << label << "\n" << tested.errors;
        EXPECT_EQ(whole.Calls("cmake"), "--build build -j " + buildJobs + "\n") << label;
        EXPECT_EQ(whole.Calls("with-virtual-display.sh"),
                  "ctest --output-on-failure -j " + testJobs + " --timeout 300\n")
            << label;
        EXPECT_EQ(tested.errors.find("is not a whole number of at least 1; passed over") != std::string::npos,
                  c.passedOver)
            << label << "\n" << tested.errors;
    }
}
