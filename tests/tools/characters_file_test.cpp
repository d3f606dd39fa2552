// The file in which the development server keeps the characters created on
// the form, beside its pin file: what is written reads back the same, it is
// readable by its owner only and written whole through a file aside made
// anew (a link planted there is never followed), a broken line is told in
// one error line while the rest is kept (and the line itself stays in the
// file), a line ending in CR LF reads as one ending in LF, a name the file
// cannot hold is told, without the file there is nobody, and a file that is
// no regular file or too large is told, read as none without waiting and
// never written over.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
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
        {"a carriage return within the name", "6 1,2 Mer\rlin"},
        {"a carriage return before the last", "6 1,2 Merlin\r\r"},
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

// What lies at the file aside when the file is written: a link to a file of
// someone else's (which must keep its bytes), a link to where nothing is
// (which must not be made), a file of its own left there before.
TEST(DevWorldCharactersFile, ALinkPlantedWhereTheFileAsideGoesIsNeverFollowed) {
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path& partial, const std::filesystem::path& other)> plant;
        bool otherExists;
    };
    const Case cases[] = {
        {"a link to another file",
         [](const std::filesystem::path& partial, const std::filesystem::path& other) {
             WriteWholeFile(other, "not yours\n");
             std::filesystem::create_symlink(other, partial);
         },
         true},
        {"a link to nothing",
         [](const std::filesystem::path& partial, const std::filesystem::path& other) {
             std::filesystem::create_symlink(other, partial);
         },
         false},
        {"a file left readable by others",
         [](const std::filesystem::path& partial, const std::filesystem::path&) {
             WriteWholeFile(partial, "left over\n");
             std::filesystem::permissions(partial, std::filesystem::perms::all);
         },
         false},
    };
    const std::vector<CreatedCharacter> characters = {Made("Merlin", 6, {1, 4}), Made("Old Tom", 3, {2})};
    for (const Case& c : cases) {
        TempFolder folder;
        const std::filesystem::path path = folder.Path() / "local-server.characters";
        const std::filesystem::path partial = folder.Path() / "local-server.characters.partial";
        const std::filesystem::path other = folder.Path() / "someone-elses";
        c.plant(partial, other);
        ASSERT_TRUE(WriteCharactersFile(path.string(), characters)) << c.what;
        ExpectSame(ReadCharactersFile(path.string()), characters);
        EXPECT_FALSE(std::filesystem::is_symlink(path)) << c.what;
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(partial))) << c.what;
        EXPECT_EQ(std::filesystem::exists(other), c.otherExists) << c.what;
        if (c.otherExists) {
            EXPECT_EQ(ReadWholeFile(other), "not yours\n") << c.what;
        }
        struct stat info {};
        ASSERT_EQ(::stat(path.c_str(), &info), 0) << c.what;
        EXPECT_EQ(info.st_mode & 0777, 0600u) << c.what;
    }
}

// A file edited on Windows: its lines end in CR LF. Each reads as its LF
// line would (the name without the CR, so that a login by it finds it),
// nothing is told, and written again every character is in the file.
TEST(DevWorldCharactersFile, ALineEndingInCarriageReturnLineFeedReadsAsOneEndingInLineFeed) {
    TempFolder folder;
    const std::string path = (folder.Path() / "local-server.characters").string();
    folder.Write("local-server.characters", "3 4,4 Before\r\n2 1,2,3 Delta\r\n1 2 Last\r");
    testing::internal::CaptureStderr();
    std::vector<CreatedCharacter> read = ReadCharactersFile(path);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    ExpectSame(read, {Made("Before", 3, {4, 4}), Made("Delta", 2, {1, 2, 3}), Made("Last", 1, {2})});
    read.push_back(Made("Newcomer", 4, {3, 3}));
    testing::internal::CaptureStderr();
    ASSERT_TRUE(WriteCharactersFile(path, read));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(ReadWholeFile(path), "3 4,4 Before\n2 1,2,3 Delta\n1 2 Last\n4 3,3 Newcomer\n");
}

// A name the file cannot hold on a line of its own, as the form could send
// it: told in one error line, while every other character is written.
TEST(DevWorldCharactersFile, ANameTheFileCannotHoldIsToldAndTheOthersAreWritten) {
    for (const char* name : {"Two\nLines", "Carriage\rReturn", ""}) {
        TempFolder folder;
        const std::string path = (folder.Path() / "local-server.characters").string();
        testing::internal::CaptureStderr();
        ASSERT_TRUE(WriteCharactersFile(path, {Made("Before", 3, {4}), Made(name, 2, {1}), Made("After", 1, {2})}));
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
        EXPECT_NE(errors.find(path), std::string::npos) << errors;
        ExpectSame(ReadCharactersFile(path), {Made("Before", 3, {4}), Made("After", 1, {2})});
    }
}

// What may lie where the file goes besides a file of the server's own: each
// is told in one error line and read as no character at once (a named pipe
// is not waited for), and a later write leaves it as it is, told in a line.
TEST(DevWorldCharactersFile, AFileThatIsNoRegularFileOrTooLargeIsReadAsNoneAndLeftAsItIs) {
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path& path)> plant;
        std::function<bool(const std::filesystem::path& path)> leftAsItWas;
        const char* why;
    };
    const std::string large = [] {
        std::string text;
        while (text.size() <= (1u << 20)) text += "3 4,4 Somebody\n";
        return text;
    }();
    const Case cases[] = {
        {"a file larger than any the server writes",
         [&](const std::filesystem::path& path) { WriteWholeFile(path, large); },
         [&](const std::filesystem::path& path) { return ReadWholeFile(path) == large; },
         "larger than"},
        {"a folder",
         [](const std::filesystem::path& path) { std::filesystem::create_directory(path); },
         [](const std::filesystem::path& path) { return std::filesystem::is_directory(path); },
         "not a regular file"},
        {"a link to /dev/zero",
         [](const std::filesystem::path& path) { std::filesystem::create_symlink("/dev/zero", path); },
         [](const std::filesystem::path& path) {
             return std::filesystem::is_symlink(path) && std::filesystem::read_symlink(path) == "/dev/zero";
         },
         "not a regular file"},
        {"a named pipe",
         [](const std::filesystem::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
         [](const std::filesystem::path& path) {
             return std::filesystem::is_fifo(std::filesystem::symlink_status(path));
         },
         "not a regular file"},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        const std::filesystem::path path = folder.Path() / "local-server.characters";
        c.plant(path);
        testing::internal::CaptureStderr();
        EXPECT_TRUE(ReadCharactersFile(path.string()).empty()) << c.what;
        std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << c.what << ": " << errors;
        EXPECT_NE(errors.find(path.string()), std::string::npos) << c.what << ": " << errors;
        EXPECT_NE(errors.find(c.why), std::string::npos) << c.what << ": " << errors;

        testing::internal::CaptureStderr();
        EXPECT_FALSE(WriteCharactersFile(path.string(), {Made("Merlin", 6, {1, 4})})) << c.what;
        errors = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << c.what << ": " << errors;
        EXPECT_NE(errors.find("left as it is"), std::string::npos) << c.what << ": " << errors;
        EXPECT_TRUE(c.leftAsItWas(path)) << c.what;
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(path.string() + ".partial"))) << c.what;
    }
}
