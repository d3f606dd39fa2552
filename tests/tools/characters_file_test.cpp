// The file in which the development server keeps the characters created on
// the form, beside its pin file: what is written reads back the same, it is
// readable by its owner only and written whole, a broken line is told in one
// error line while the rest is kept (and the line itself stays in the file),
// and without the file there is nobody.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_folder.h"
#include "tools/local-server/characters_file.h"

namespace {
CreatedCharacter Made(const std::string& name, uint8_t classId, std::vector<uint8_t> levels) {
    CreatedCharacter created;
    created.name = name;
    created.classId = classId;
    created.skillLevels = std::move(levels);
    return created;
}

void ExpectSame(const std::vector<CreatedCharacter>& read, const std::vector<CreatedCharacter>& wanted) {
    ASSERT_EQ(read.size(), wanted.size());
    for (size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].name, wanted[i].name);
        EXPECT_EQ(read[i].classId, wanted[i].classId) << wanted[i].name;
        EXPECT_EQ(read[i].skillLevels, wanted[i].skillLevels) << wanted[i].name;
    }
}
}  // namespace

TEST(DevWorldCharactersFile, LiesBesideThePinFileAsTheKeyDoes) {
    EXPECT_EQ(CharactersFileBeside("run/local-server.pin"), "run/local-server.characters");
    EXPECT_EQ(CharactersFileBeside("/tmp/x/pin"), "/tmp/x/pin.characters");
}

TEST(DevWorldCharactersFile, WhatIsWrittenReadsBackTheSameAndOnlyItsOwnerMayReadIt) {
    TempFolder folder;
    const std::string path = (folder.Path() / "local-server.characters").string();
    std::vector<uint8_t> wizard(33, 1);
    wizard[7] = wizard[15] = wizard[16] = 4;
    const std::vector<CreatedCharacter> characters = {
        Made("Merlin", 6, wizard), Made("Old Tom", 3, std::vector<uint8_t>(33, 255)), Made("Nobody", 2, {})};
    // A file left readable by others before is replaced by one that is not.
    folder.Write("local-server.characters", "");
    std::filesystem::permissions(path, std::filesystem::perms::all);
    ASSERT_TRUE(WriteCharactersFile(path, characters));
    ExpectSame(ReadCharactersFile(path), characters);
    struct stat info{};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_FALSE(std::filesystem::exists(path + ".partial"));
    // Deleted, it forgets them.
    std::filesystem::remove(path);
    EXPECT_TRUE(ReadCharactersFile(path).empty());
}

TEST(DevWorldCharactersFile, ABrokenLineIsToldInOneErrorLineAndTheRestIsKept) {
    struct Case {
        const char* what;
        const char* line;
    };
    const Case cases[] = {
        {"no name", "6 1,2,3"},
        {"a class that is no number", "x 1,2 Merlin"},
        {"a class past 255", "300 1,2 Merlin"},
        {"a level that is no number", "6 1,z,3 Merlin"},
        {"a level past 255", "6 1,256 Merlin"},
        {"an empty level", "6 1,,3 Merlin"},
        {"more levels than skills", "6 1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1 Merlin"},
        {"one word", "garbage"},
    };
    TempFolder folder;
    const std::string path = (folder.Path() / "local-server.characters").string();
    for (const Case& c : cases) {
        folder.Write("local-server.characters", std::string("3 4,4 Before\n") + c.line + "\n1 2,2 After\n");
        testing::internal::CaptureStderr();
        const std::vector<CreatedCharacter> read = ReadCharactersFile(path);
        const std::string errors = testing::internal::GetCapturedStderr();
        ExpectSame(read, {Made("Before", 3, {4, 4}), Made("After", 1, {2, 2})});
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << c.what << ": " << errors;
        EXPECT_NE(errors.find("line 2"), std::string::npos) << c.what << ": " << errors;
        // Written again with one more, the line stays to be mended by hand.
        std::vector<CreatedCharacter> more = read;
        more.push_back(Made("Newcomer", 4, {3, 3}));
        ASSERT_TRUE(WriteCharactersFile(path, more)) << c.what;
        EXPECT_NE(ReadWholeFile(path).find(std::string(c.line) + "\n"), std::string::npos) << c.what;
        testing::internal::CaptureStderr();
        ExpectSame(ReadCharactersFile(path), more);
        testing::internal::GetCapturedStderr();
    }
}
