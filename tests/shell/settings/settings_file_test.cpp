// config.cfg as written and read back, and damaged files.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <iterator>
#include <utility>
#include <vector>

#include "state/settings_keys.h"
#include "support/settings_test_env.h"

namespace {

// Next to this source file (the build compiles it by its absolute path).
std::string FixturePath() {
    // The fixture is found from the source path in __FILE__, not from the working directory, so
    // the test can be started from anywhere as long as that path is absolute.
    return (std::filesystem::path(__FILE__).parent_path() / "fixtures" / "settings_default_config.cfg").string();
}

// Puts a CR before each LF, so "a\nb" becomes "a\r\nb". It doesn't look for a CR that is already
// there, so the text passed in must have bare LF ends or its CRs are doubled.
std::string WithCrLf(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

using SettingsFile = SettingsTestEnv;

TEST_F(SettingsFile, DefaultFileMatchesTheLayoutByteForByte) {
    const std::string expected = ReadWholeFile(FixturePath());
    ASSERT_FALSE(expected.empty()) << FixturePath();
    // The line count pins the fixture itself. A key added to the written layout needs a new line
    // in the fixture and a new number here.
    ASSERT_EQ(std::count(expected.begin(), expected.end(), '\n'), 136);

    const std::string path = root_ + "/config.cfg";
    ASSERT_TRUE(WriteConfigFile(path, DefaultSettings()));
    // The fixture is kept with bare LF ends while the writer ends its lines with CR LF, so the
    // expected text is converted before the byte comparison. Order of keys, spelling and number
    // format all count.
    EXPECT_EQ(ReadWholeFile(path), WithCrLf(expected));
}

TEST_F(SettingsFile, ReadingAWrittenFileGivesTheSameRecord) {
    // Starts from the defaults and moves values of each kind, so that a key written under one name
    // and read under another shows up as a difference in the record.
    SettingsRecord record = DefaultSettings();
    record.version = "47.00";
    record.useOptionalPath = 1;
    record.optionalPath = "/some where/with blanks";
    record.windowOpen[kSkillsSettingsWindow] = 1;
    record.windowOpen[kPlaySettingsWindow] = 0;
    record.windowOpen[kHealthBarsSettingsWindow] = 1;
    // Places off the screen survive the round trip. Neither the writer nor the reader clamps a
    // position, and the next line takes this to both ends of the 32-bit range.
    record.windowPosition[kMapSettingsWindow] = {-40, 9999};
    record.windowPosition[kCustomTradeSettingsWindow] = {INT32_MIN, INT32_MAX};
    record.soundLevel = 0;
    record.musicLevel = 200;  // beyond the useful range, kept
    record.options[kOptionLogText] = 1;
    record.options[kOptionSnapCorners] = 0;
    record.uiScale = 1.3f;
    record.hotkeys[kHotkeyMap] = {'K', kHotkeyNoModifier};
    record.hotkeys[kHotkeyTrade] = {'Z', kHotkeySystem};
    // 1 and 9 both come back unchanged here, whereas the range test below shows 0 and 12 being
    // replaced on reading.
    record.fonts = {1, 2, 3, 7, 8, 9};
    record.fontSizeSteps = {0, 1, 3, 4};

    const std::string path = root_ + "/config.cfg";
    ASSERT_TRUE(WriteConfigFile(path, record));
    EXPECT_EQ(ReadConfigFile(path), record);
    // The record comparison alone would accept any text that reads back to the same float. This
    // pins the short form, 1.3 rather than a long run of decimals, and the CR LF after it.
    EXPECT_NE(ReadWholeFile(path).find("OPTION_UI_SCALE=1.3\r\n"), std::string::npos);
    EXPECT_NE(ReadWholeFile(path).find("HOTKEY_MAP=NONE+K\r\n"), std::string::npos);
}

TEST_F(SettingsFile, ReaderAcceptsLineFeedsAlone) {
    const std::string path = root_ + "/config.cfg";
    // Only three keys are present, so the file also shows that a partial file is valid. Written
    // files have CR LF ends, but a file edited by hand may have lost the CR.
    WriteWholeFile(path, "SKILLS_WINDOW=1\nOPTION_SOUND_LEVEL=7\nHOTKEY_MAP=CMD+Q\n");
    SettingsRecord record = ReadConfigFile(path);
    EXPECT_EQ(record.windowOpen[kSkillsSettingsWindow], 1);
    EXPECT_EQ(record.soundLevel, 7);
    EXPECT_EQ(record.hotkeys[kHotkeyMap], (HotkeySetting{'Q', kHotkeySystem}));
}

TEST_F(SettingsFile, ValuesOutOfRangeTakeTheirClampsAndDefaults) {
    const std::string path = root_ + "/config.cfg";
    // One file holds many independent cases, one key for each, apart from OPTION_NAMES_ON, which
    // is given twice on purpose. Keep the keys distinct when adding a case, or a later line
    // replaces an earlier one.
    WriteWholeFile(path,
                   "SKILLS_WINDOW=open\r\n"
                   "INVENTORY_WINDOW=1\r\n"
                   "MAP_WINDOW_POSITION=120\r\n"
                   "STATS_WINDOW_POSITION=120,abc\r\n"
                   "PETS_WINDOW_POSITION=120 , 80\r\n"
                   "OPTION_UI_SCALE=nan\r\n"
                   "OPTION_SOUND_LEVEL=300\r\n"
                   "OPTION_MUSIC_LEVEL=-3\r\n"
                   "UI_FONT=12\r\n"
                   "MENU_BAR_FONT=0\r\n"
                   "CHAT_FONT=99999999999999\r\n"
                   "CHAT_FONT_SIZE=7\r\n"
                   "UI_FONT_SIZE=4\r\n"
                   "DREVIN_VERSION=\r\n"
                   "OPTION_NAMES_ON=0\r\n"
                   "OPTION_NAMES_ON=1\r\n"
                   "#OPTION_HOTKEYS=0\r\n");
    SettingsRecord r = ReadConfigFile(path);
    EXPECT_EQ(r.windowOpen[kSkillsSettingsWindow], 0);
    EXPECT_EQ(r.windowOpen[kInventorySettingsWindow], 1);
    // A position with one usable part is dropped whole: "120" gives {0, 22}, not {120, 22}. Blanks
    // around the comma are fine, as the pets window shows.
    EXPECT_EQ(r.windowPosition[kMapSettingsWindow], (WindowPosition{0, 22}));
    EXPECT_EQ(r.windowPosition[kStatsSettingsWindow], (WindowPosition{0, 22}));
    EXPECT_EQ(r.windowPosition[kPetsSettingsWindow], (WindowPosition{120, 80}));
    // NaN compares false with both limits, so a plain clamp would let it through. It has to be
    // caught separately and turned into the default.
    EXPECT_FLOAT_EQ(r.uiScale, 1.0f);
    // Sound levels are clamped to a byte, so 300 becomes 255 and -3 becomes 0. Without the clamp a
    // cast to uint8_t would wrap 300 to 44.
    EXPECT_EQ(r.soundLevel, 255);
    EXPECT_EQ(r.musicLevel, 0);
    // Font numbers are not clamped to the nearest end: 12 gives 3, not 9. The chat font's value
    // doesn't even fit an int, and it falls back as well.
    EXPECT_EQ(r.fonts[kUiFontSetting], 3);
    EXPECT_EQ(r.fonts[kMenuBarFontSetting], 1);
    EXPECT_EQ(r.fonts[kChatFontSetting], 5);
    EXPECT_EQ(r.fontSizeSteps[3], 2);
    EXPECT_EQ(r.fontSizeSteps[0], 4);  // kept here; the font setter allows 0 to 2
    // A key that is present with nothing after the "=" gives an empty version. The default version
    // is not put in its place.
    EXPECT_EQ(r.version, "");
    // The last line of a repeated key wins, so 0 followed by 1 reads as 1. The commented-out
    // hotkeys line below it has no effect, and that option keeps its default of 1.
    EXPECT_EQ(r.options[kOptionNamesOn], 1);
    EXPECT_EQ(r.options[kOptionHotkeys], 1);
}

TEST_F(SettingsFile, BrokenFilesGiveTheDefaults) {
    const std::string path = root_ + "/config.cfg";
    const std::string written = ConfigFileText(DefaultSettings());
    std::string binary;
    // 7919 is odd, so the low byte runs through all 256 values before it repeats. The text
    // therefore contains NULs, line feeds and "=" bytes as well as bytes above 0x7f, and the same
    // data is made on each run.
    for (int i = 0; i < 70000; ++i) binary += static_cast<char>((i * 7919) & 0xff);

    // Each text must leave every setting but the version at its default. In the UI scale entry the
    // second line wins, so 1e40 decides: it is too large for a float and yields the default. The
    // sound level entry is a number of 100001 digits, which must fall back rather than be clamped
    // to 255.
    const std::string broken[] = {
        "",
        written.substr(0, written.size() / 3),  // truncated in the middle of a line
        binary,
        "=\n==\n=====\n\r\n\r\r\r\n#\n",
        "OPTION_UI_SCALE=inf\nOPTION_UI_SCALE=1e40\n",
        std::string(3 << 20, 'A'),  // one huge line without "="
        "OPTION_SOUND_LEVEL=5" + std::string(100000, '9') + "\n",
    };
    SettingsRecord defaults = DefaultSettings();
    for (const std::string& text : broken) {
        WriteWholeFile(path, text);
        SettingsRecord record = ReadConfigFile(path);
        record.version = defaults.version;  // a truncated file may cut the version value
        EXPECT_EQ(record, defaults) << text.substr(0, 40);
    }
}

TEST_F(SettingsFile, MissingOrUnreadableFileGivesTheDefaults) {
    EXPECT_EQ(ReadConfigFile(root_ + "/does-not-exist.cfg"), DefaultSettings());
    // A folder exists under the name, so a test for existence is not enough. The read itself has
    // to fail quietly into the defaults.
    std::filesystem::create_directory(root_ + "/a-folder.cfg");
    EXPECT_EQ(ReadConfigFile(root_ + "/a-folder.cfg"), DefaultSettings());
}

TEST_F(SettingsFile, RewriteKeepsThePermissionsOfTheOldFile) {
    const std::string path = root_ + "/config.cfg";
    ASSERT_TRUE(WriteConfigFile(path, DefaultSettings()));
    // A file made for the first time gets mode 0644: the owner may write, everyone may read.
    EXPECT_EQ(std::filesystem::status(path).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                  std::filesystem::perms::group_read | std::filesystem::perms::others_read);
    // Narrows the mode to 0600. A save puts a new file in place by renaming, and a new file would
    // come out as 0644 again unless the old mode is carried over to it.
    ASSERT_EQ(chmod(path.c_str(), 0600), 0);
    ASSERT_TRUE(WriteConfigFile(path, DefaultSettings()));
    EXPECT_EQ(std::filesystem::status(path).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(SettingsFile, SavingThroughASymbolicLinkUpdatesTheFileItPointsTo) {
    namespace fs = std::filesystem;
    // The target is first written with the defaults, so the changed sound level proves that the
    // later save reached it.
    SettingsRecord saved = DefaultSettings();
    saved.soundLevel = 7;
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> links;  // link, what it points to
        std::string target;                                      // the file that takes the text
        bool targetExists;
    };
    // A relative link is resolved from the folder that holds it, not from the working directory.
    // The chain needs each link followed in turn, and the dangling link must lead to a new file
    // being created at its target.
    const Case cases[] = {
        {"absolute", {{"config.cfg", root_ + "/absolute/real/config.cfg"}}, "real/config.cfg", true},
        {"relative", {{"config.cfg", "real/config.cfg"}}, "real/config.cfg", true},
        {"chain", {{"config.cfg", "middle.cfg"}, {"middle.cfg", "real/config.cfg"}}, "real/config.cfg", true},
        {"dangling", {{"config.cfg", "real/new.cfg"}}, "real/new.cfg", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = fs::path(root_) / c.name;
        fs::create_directories(folder / "real");
        if (c.targetExists) {
            ASSERT_TRUE(WriteConfigFile((folder / c.target).string(), DefaultSettings()));
        }
        // The link text is stored as given and the target need not exist, which is why config.cfg
        // can point to middle.cfg before that link has been made.
        for (const auto& [link, to] : c.links) fs::create_symlink(to, folder / link);

        ASSERT_TRUE(WriteConfigFile((folder / "config.cfg").string(), saved));
        // Renaming the temporary file onto config.cfg would turn the link into a regular file.
        // Each link must still be a link afterwards, with its text unchanged.
        for (const auto& [link, to] : c.links) {
            EXPECT_TRUE(fs::is_symlink(folder / link)) << link;
            EXPECT_EQ(fs::read_symlink(folder / link), to) << link;
        }
        EXPECT_EQ(ReadConfigFile((folder / c.target).string()), saved);
        // The temporary file was made beside the target and renamed there.
        int entries = 0;
        for (const auto& entry : fs::directory_iterator(folder / "real")) entries += entry.is_regular_file();
        EXPECT_EQ(entries, 1);
        // The case folder holds its links and "real", so 3 entries for the chain and 2 for the
        // others. A temporary file left beside the link would add one.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()),
                  static_cast<std::ptrdiff_t>(c.links.size() + 1));
    }
}

// Another user could turn a link of theirs to any of the player's files, or
// lead the player's link to a file of theirs: such a link is neither read
// through nor saved through; the save puts the file in the link's place.
TEST_F(SettingsFile, ALinkOrTargetOfAnotherUserIsNotFollowed) {
    namespace fs = std::filesystem;
    // Giving a file to another user normally needs root rights, so the lchown below fails the test
    // when it runs as an ordinary user. The number must also differ from the user running the
    // test.
    constexpr uid_t kOtherUser = 12345;
    SettingsRecord old = DefaultSettings();
    old.soundLevel = 3;
    SettingsRecord saved = DefaultSettings();
    saved.soundLevel = 7;
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> links;  // link, what it points to
        std::vector<std::string> othersOwn;                     // what another user owns
    };
    const Case cases[] = {
        {"another user's link to the player's file", {{"config.cfg", "real.cfg"}}, {"config.cfg"}},
        {"the player's link to another user's file", {{"config.cfg", "real.cfg"}}, {"real.cfg"}},
        {"a chain through another user's link", {{"config.cfg", "middle.cfg"}, {"middle.cfg", "real.cfg"}}, {"middle.cfg"}},
    };
    // For each case, the player's file is written first, then the links are made, and ownership is
    // handed over last, once everything is in place.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = fs::path(root_) / c.name;
        fs::create_directories(folder);
        ASSERT_TRUE(WriteConfigFile((folder / "real.cfg").string(), old));
        const std::string before = ReadWholeFile((folder / "real.cfg").string());
        for (const auto& [link, to] : c.links) fs::create_symlink(to, folder / link);
        for (const std::string& owned : c.othersOwn) {
            // lchown changes the link itself. chown would follow it and change the owner of
            // real.cfg instead, which would turn the first case into the second.
            ASSERT_EQ(lchown((folder / owned).c_str(), kOtherUser, kOtherUser), 0);
        }
        const std::string path = (folder / "config.cfg").string();
        // The start shared by both messages. The expected read message reuses it up to the first
        // ": ", so the path must not contain that pair of characters itself.
        const std::string refusal =
            "Settings file " + path + ": its link, or the file the link leads to, is not the player's own";

        testing::internal::CaptureStderr();
        // The file behind the link is valid and holds a sound level of 3, yet the reader returns
        // the defaults. The refusal covers the whole file, not single values.
        EXPECT_EQ(ReadConfigFile(path), DefaultSettings());
        EXPECT_EQ(testing::internal::GetCapturedStderr(), refusal.substr(0, refusal.find(": ") + 2) +
                                                             "ignoring the file: its link, or the file the link "
                                                             "leads to, is not the player's own\n");

        testing::internal::CaptureStderr();
        // Refusing the link doesn't fail the save. The new file replaces config.cfg itself, which
        // the checks below confirm: it is no longer a link, it reads back as saved, and it has the
        // mode of a new file, 0644.
        ASSERT_TRUE(WriteConfigFile(path, saved));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), refusal + "; saving over the link\n");
        EXPECT_EQ(ReadWholeFile((folder / "real.cfg").string()), before) << "the file the link led to is untouched";
        EXPECT_FALSE(fs::is_symlink(path));
        EXPECT_EQ(ReadConfigFile(path), saved);
        EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write |
                                                      fs::perms::group_read | fs::perms::others_read);
    }
}

// a.cfg and b.cfg point to each other, so no target is ever reached. Unlike a link of another
// user, which is replaced, this makes the save fail and leaves both links as they were.
TEST_F(SettingsFile, ALinkThatLeadsInACircleIsNotReplaced) {
    namespace fs = std::filesystem;
    fs::create_symlink("b.cfg", root_ + "/a.cfg");
    fs::create_symlink("a.cfg", root_ + "/b.cfg");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(WriteConfigFile(root_ + "/a.cfg", DefaultSettings()));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Failed to write config file: " + root_ + "/a.cfg\n");
    EXPECT_TRUE(fs::is_symlink(root_ + "/a.cfg"));
    EXPECT_TRUE(fs::is_symlink(root_ + "/b.cfg"));
}

TEST_F(SettingsFile, NamedPipeInPlaceOfTheFileGivesTheDefaultsWithoutWaiting) {
    const std::string path = root_ + "/config.cfg";
    // Opening a named pipe for reading normally blocks until some process opens it for writing,
    // and here none does. The reader must notice that this is no regular file or open it without
    // blocking.
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    // Run in a child that an alarm ends, so that a reader that waits for a
    // writer fails the test instead of hanging it.
    EXPECT_EXIT(
        {
            alarm(10);
            std::exit(ReadConfigFile(path) == DefaultSettings() ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(SettingsFile, FailedWriteKeepsTheOldFileAndSaysSo) {
    const std::string folder = root_ + "/locked";
    std::filesystem::create_directory(folder);
    const std::string path = folder + "/config.cfg";
    SettingsRecord old = DefaultSettings();
    old.soundLevel = 3;
    // This good file shares the folder with the failing save below, so that the end of the test
    // can check that it is intact.
    ASSERT_TRUE(WriteConfigFile(path, old));

    // The target is a folder: the rename over it fails after the temporary was written.
    const std::string blocked = folder + "/blocked.cfg";
    // The folder inside keeps the blocking folder from being empty, so it can't be removed or
    // replaced by a file.
    std::filesystem::create_directories(blocked + "/inside");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(WriteConfigFile(blocked, DefaultSettings()));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Failed to write config file: " + blocked + "\n");

    // A folder that does not exist cannot take the temporary file.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(WriteConfigFile(root_ + "/no/such/folder/config.cfg", DefaultSettings()));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Failed to write config file: "), std::string::npos);

    EXPECT_EQ(ReadConfigFile(path), old);
    int entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        (void)entry;
        ++entries;
    }
    // The two entries are config.cfg and blocked.cfg. The iterator doesn't descend, so the folder
    // inside blocked.cfg isn't counted, and a temporary file left by the failed rename would make
    // three.
    EXPECT_EQ(entries, 2) << "no temporary file is left behind";
}

}  // namespace

namespace {

TEST_F(SettingsFile, IgnoredLinesAndValuesAreNamedOnTheErrorStream) {
    const std::string path = root_ + "/config.cfg";
    // Four lines are bad in different ways: no "=", no number, a hotkey without "+", and a
    // position with one part that also holds a control byte.
    WriteWholeFile(path, "# fine\r\ngarbage line\r\nOPTION_UI_SCALE=abc\r\nHOTKEY_MAP=M\r\nMAP_WINDOW_POSITION=1\x01\r\n");
    testing::internal::CaptureStderr();
    ReadConfigFile(path);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Settings file " + path + ": ignoring line 2"), std::string::npos) << err;
    EXPECT_NE(err.find("OPTION_UI_SCALE=abc"), std::string::npos) << err;
    EXPECT_NE(err.find("HOTKEY_MAP=M"), std::string::npos) << err;
    // The control byte must appear as the four visible characters \x01, so that text from a
    // damaged file can't send control codes to a terminal.
    EXPECT_NE(err.find("MAP_WINDOW_POSITION=1\\x01"), std::string::npos) << err;

    std::string binary;
    for (int i = 0; i < 20000; ++i) binary += static_cast<char>((i * 131) & 0xff);
    WriteWholeFile(path, binary);
    testing::internal::CaptureStderr();
    ReadConfigFile(path);
    const std::string flood = testing::internal::GetCapturedStderr();
    // Random bytes hold many bad lines, so the number of messages is capped. Six line feeds is the
    // most a single read may print.
    EXPECT_LE(std::count(flood.begin(), flood.end(), '\n'), 6);
    // The cast matters where char is signed: a byte such as 0xff would be -1 and fail the
    // comparison, although bytes above 0x7f are allowed in the output.
    for (char c : flood) EXPECT_TRUE(c == '\n' || static_cast<unsigned char>(c) >= 0x20);
}

}  // namespace
