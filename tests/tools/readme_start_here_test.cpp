// README's "Start here" walks a newcomer through the first three changes by
// the files they touch and the tests to copy: every path it names is in the
// repository, every program it names is built, and every test it names is
// defined; each walk names its test program, the command that builds it and
// the one that runs its tests, and the program holds the tests the walk
// names; the chat command it suggests is none that the tests keep as a line
// that is not a command.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/built_programs.h"
#include "support/client_process.h"
#include "support/temp_folder.h"

namespace {
namespace fs = std::filesystem;

fs::path SourceDir() { return std::getenv("DREVIN_SOURCE_DIR"); }

// The section from its heading to the next heading of its level.
std::string StartHereSection() {
    const std::string readme = ReadWholeFile(SourceDir() / "README.md");
    const std::size_t start = readme.find("\n## Start here");
    if (start == std::string::npos) return "";
    const std::size_t end = readme.find("\n## ", start + 1);
    return readme.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// The code spans of a text, joined across its line breaks.
std::vector<std::string> CodeSpans(std::string text) {
    for (char& c : text)
        if (c == '\n') c = ' ';
    std::vector<std::string> spans;
    const std::regex span("`([^`]+)`");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), span); it != std::sregex_iterator(); ++it)
        spans.push_back((*it)[1].str());
    return spans;
}

const std::regex kTestName("([A-Z][A-Za-z0-9]*)\\.([A-Z][A-Za-z0-9]*)");

// The walks of the section, each from its bold title to the next.
std::vector<std::string> Walks(const std::string& section) {
    std::vector<std::string> walks;
    for (std::size_t at = section.find("\n**"); at != std::string::npos;) {
        const std::size_t next = section.find("\n**", at + 1);
        walks.push_back(section.substr(at, next == std::string::npos ? std::string::npos : next - at));
        at = next;
    }
    return walks;
}

// What the built program prints with the arguments, once it has ended
// within the time; empty when it did not run.
std::string OutputOf(const std::string& program, const std::vector<std::string>& args) {
    TempFolder folder;
    const std::string out = (folder.Path() / "out").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<std::string> words{program};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t child = -1;
    const int failed = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0 || WaitForExit(child, 30000) != 0) return "";
    return ReadWholeFile(out);
}

// Whether some test source defines the test Suite.Name.
bool TestDefined(const std::string& suite, const std::string& name) {
    const std::string definition = "(" + suite + ", " + name + ")";
    for (const auto& entry : fs::recursive_directory_iterator(SourceDir() / "tests")) {
        if (!entry.is_regular_file() || entry.path().extension() != ".cpp") continue;
        if (ReadWholeFile(entry.path()).find(definition) != std::string::npos) return true;
    }
    return false;
}
}  // namespace

TEST(ReadmeStartHere, EveryFileAndTestItNamesExists) {
    const std::string section = StartHereSection();
    ASSERT_FALSE(section.empty()) << "README has no \"## Start here\" section";
    int paths = 0;
    int tests = 0;
    for (const std::string& span : CodeSpans(section)) {
        std::smatch match;
        if (std::regex_match(span, match, kTestName)) {
            ++tests;
            EXPECT_TRUE(TestDefined(match[1].str(), match[2].str())) << "no test " << span;
            continue;
        }
        std::istringstream words(span);
        std::string word;
        while (words >> word) {
            // Slash commands and options are not paths; a built program is
            // in the build folder.
            if (word.find('/') == std::string::npos || word.front() == '/' || word.front() == '-' || word.front() == '\'')
                continue;
            ++paths;
            if (word.rfind("build/", 0) == 0) {
                EXPECT_TRUE(fs::exists(BuiltProgramPath(word.substr(6).c_str()))) << "no built " << word;
                continue;
            }
            EXPECT_TRUE(fs::exists(SourceDir() / word)) << "no " << word << " (in `" << span << "`)";
        }
    }
    // The three walks name their files and their tests.
    EXPECT_GE(paths, 20);
    EXPECT_GE(tests, 2);
}

TEST(ReadmeStartHere, EachWalkNamesItsTestProgramWhatToRebuildAndTheCommandThatRunsItsTests) {
    const std::vector<std::string> walks = Walks(StartHereSection());
    ASSERT_EQ(walks.size(), 3u) << "three walks, each under a bold title";
    const std::regex program("test_[a-z]+");
    for (const std::string& walk : walks) {
        const std::string title = walk.substr(0, walk.find("**", 3) + 2);
        const std::vector<std::string> spans = CodeSpans(walk);
        std::string named;
        for (const std::string& span : spans)
            if (std::regex_match(span, program)) named = span;
        ASSERT_FALSE(named.empty()) << title << " names no test program";
        const auto has = [&](const std::string& start, const std::string& also) {
            for (const std::string& span : spans)
                if (span.rfind(start, 0) == 0 && span.find(also) != std::string::npos) return true;
            return false;
        };
        // What to rebuild first: the program, and the client its process
        // tests start.
        EXPECT_TRUE(has("scripts/build.sh ", " " + named) && has("scripts/build.sh ", "drevin-client"))
            << title << ": no `scripts/build.sh drevin-client " << named << "`";
        EXPECT_TRUE(has("scripts/with-virtual-display.sh build/" + named + " --gtest_filter=", ""))
            << title << ": no command that runs " << named << " under the virtual display";
        // Each test the walk names is one of its program's.
        int tests = 0;
        for (const std::string& span : spans) {
            std::smatch match;
            if (!std::regex_match(span, match, kTestName)) continue;
            ++tests;
            const std::string listed = OutputOf(BuiltProgramPath(named.c_str()), {"--gtest_list_tests", "--gtest_filter=" + span});
            EXPECT_NE(listed.find(match[1].str() + ".\n  " + match[2].str()), std::string::npos)
                << title << ": " << named << " has no test " << span;
        }
        EXPECT_GE(tests, 1) << title << " names no test of " << named;
        // How to see the change in the development world, and the line a
        // request it does not handle gets.
        EXPECT_TRUE(has("./run.sh", "")) << title << " says not how to see it";
        if (walk.find("chat command") == std::string::npos) continue;
        // The chat command it suggests works as a command: the chat
        // command test keeps no line of that name as speech.
        const std::string cases = ReadWholeFile(SourceDir() / "tests/actions/commands/chat_commands_test.cpp");
        for (const std::string& span : spans) {
            if (span.empty() || span.front() != '/') continue;
            EXPECT_EQ(cases.find("{\"" + span + "\", {\"chat(" + span + ")\"}"), std::string::npos)
                << title << ": the tests keep " << span << " as a line that is not a command";
        }
    }
    // The three forms of the line: a request, an action code, a target mode.
    for (const char* form : {"This world does not offer that (request N).", "(action N).", "(target mode N)."})
        EXPECT_NE(StartHereSection().find(form), std::string::npos) << form;
}
