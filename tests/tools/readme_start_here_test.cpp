// README's "Start here" walks a newcomer through the first three changes by
// the files they touch and the tests to copy: every path it names is in the
// repository, and every test it names is defined.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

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
    const std::regex testName("([A-Z][A-Za-z0-9]*)\\.([A-Z][A-Za-z0-9]*)");
    int paths = 0;
    int tests = 0;
    for (const std::string& span : CodeSpans(section)) {
        std::smatch match;
        if (std::regex_match(span, match, testName)) {
            ++tests;
            EXPECT_TRUE(TestDefined(match[1].str(), match[2].str())) << "no test " << span;
            continue;
        }
        std::istringstream words(span);
        std::string word;
        while (words >> word) {
            // Slash commands and options are not paths.
            if (word.find('/') == std::string::npos || word.front() == '/' || word.front() == '-') continue;
            ++paths;
            EXPECT_TRUE(fs::exists(SourceDir() / word)) << "no " << word << " (in `" << span << "`)";
        }
    }
    // The three walks name their files and their tests.
    EXPECT_GE(paths, 20);
    EXPECT_GE(tests, 2);
}
