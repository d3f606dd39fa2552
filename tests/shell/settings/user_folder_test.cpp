// The per-user data folder, the optional folder and the folder opener.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <span>

#include "platform/open_folder.h"
#include "platform/own_files.h"
#include "shell/startup.h"
#include "support/scoped_env.h"
#include "support/settings_test_env.h"
#include "support/wait_until.h"

namespace {

using UserFolder = SettingsTestEnv;

// The base folder comes from the first usable of three variables, and each block makes one more of
// them unusable. An empty value counts the same as an unset one.
TEST_F(UserFolder, BaseFolderFollowsLocalAppDataThenXdgThenHome) {
    EXPECT_EQ(GetLocalAppDataFolder(), root_);
    {
        // LOCALAPPDATA is set but empty here, so the lookup passes on to XDG_DATA_HOME, which is
        // taken as it stands with nothing appended.
        ScopedEnv local("LOCALAPPDATA", "");
        ScopedEnv xdg("XDG_DATA_HOME", "/xdg/data");
        ScopedEnv home("HOME", "/home/player");
        EXPECT_EQ(GetLocalAppDataFolder(), "/xdg/data");
    }
    {
        ScopedEnv local("LOCALAPPDATA", nullptr);
        // A path that does not begin with a slash is passed over, since it would mean another
        // folder for each working folder. HOME then decides, with /.local/share added.
        ScopedEnv xdg("XDG_DATA_HOME", "relative/is/ignored");
        ScopedEnv home("HOME", "/home/player");
        EXPECT_EQ(GetLocalAppDataFolder(), "/home/player/.local/share");
    }
    {
        ScopedEnv local("LOCALAPPDATA", nullptr);
        ScopedEnv xdg("XDG_DATA_HOME", "");
        // The slash at the end of HOME must not be doubled: "/home/player/" and "/home/player"
        // give the same base.
        ScopedEnv home("HOME", "/home/player/");
        EXPECT_EQ(GetLocalAppDataFolder(), "/home/player/.local/share");
    }
}

TEST_F(UserFolder, FirstStartCreatesTheFolderAndADefaultFile) {
    ASSERT_TRUE(LoadSettings());
    EXPECT_EQ(GetDataFolder(), DefaultFolder());
    // The whole text is compared, so the new file must be exactly what ConfigFileText gives for
    // the defaults, not merely a file that reads back as them.
    EXPECT_EQ(ReadWholeFile(MainConfig()), ConfigFileText(DefaultSettings()));
    EXPECT_EQ(ReadConfigFile(MainConfig()).version, "48.03");
    EXPECT_EQ(GetLogsFolder(), DefaultFolder() + "/Logs");
    EXPECT_TRUE(std::filesystem::is_directory(DefaultFolder() + "/Logs"));
}

// A value that cannot be read is reported but does not end start-up. GetDataFolder reads this file
// too, for the redirection, so a report from each reading would name the problem twice.
TEST_F(UserFolder, ProblemsOfTheFileAreNamedOnceAtStartUp) {
    std::filesystem::create_directories(DefaultFolder());
    WriteWholeFile(MainConfig(), "OPTION_UI_SCALE=abc\r\n");
    testing::internal::CaptureStderr();
    ASSERT_TRUE(LoadSettings());
    const std::string err = testing::internal::GetCapturedStderr();
    const std::string problem = "OPTION_UI_SCALE=abc";
    // This must stop the test when nothing is found: npos + 1 wraps to 0, so the search below
    // would then start at the beginning, find nothing again and pass.
    ASSERT_NE(err.find(problem), std::string::npos) << err;
    EXPECT_EQ(err.find(problem, err.find(problem) + 1), std::string::npos) << err;
}

TEST_F(UserFolder, BaseWithTrailingSeparatorGetsNoSecondOne) {
    ScopedEnv local("LOCALAPPDATA", (root_ + "/").c_str());
    EXPECT_EQ(GetDataFolder(), root_ + "/Drevin_KV");
}

TEST_F(UserFolder, OptionalFolderIsCreatedCopiedOnceAndUsedForLaterSaves) {
    // Neither of the two levels exists yet, so the parent has to be created as well.
    const std::string optional = root_ + "/elsewhere/deeper";
    std::filesystem::create_directories(DefaultFolder());
    SettingsRecord main = DefaultSettings();
    main.useOptionalPath = 1;
    main.optionalPath = optional;
    main.soundLevel = 2;
    ASSERT_TRUE(WriteConfigFile(MainConfig(), main));
    // Kept from before the first load, so that both the copy and the untouched main file can be
    // compared with it character by character.
    const std::string mainText = ReadWholeFile(MainConfig());

    ASSERT_TRUE(LoadSettings());
    EXPECT_EQ(GetDataFolder(), optional);
    EXPECT_EQ(ReadWholeFile(optional + "/config.cfg"), mainText) << "starts as a copy of the main file";
    EXPECT_EQ(GetSettings().soundLevel, 2);

    // Later saves go to the optional folder; the main file keeps its content.
    GetGameOptions().soundLevel = 8;
    SaveSettings();
    EXPECT_EQ(ReadConfigFile(optional + "/config.cfg").soundLevel, 8);
    EXPECT_EQ(ReadWholeFile(MainConfig()), mainText);

    // The next start reads the optional file, which is not copied over again.
    ForgetDataFolder();
    // Together with forgetting the folder this stands for a new process: the level read below has
    // to come from a file and not from memory.
    ResetSettingsState();
    ASSERT_TRUE(LoadSettings());
    // Copying the main file over again would bring back its level of 2.
    EXPECT_EQ(GetSettings().soundLevel, 8);
}

// Another user who may write the optional folder or its Logs folder could
// put a link there in place of config.cfg or a log: such a folder is named
// and the default one is used.
TEST_F(UserFolder, OptionalFolderOthersMayWriteIsRefused) {
    // Giving a file to another user needs root's rights, so the cases that call chown or lchown
    // with this id fail when the tests run without them.
    constexpr uid_t kOtherUser = 12345;
    struct Case {
        const char* name;
        const char* refused;  // the folder named, below the root
        // Spoils one thing about a folder that would otherwise be accepted. It is a plain function
        // pointer, so the lambdas capture nothing and get the path as their argument.
        void (*make)(const std::string& optional);
    } cases[] = {
        {"others may write it", "/optional", [](const std::string& f) { chmod(f.c_str(), 0777); }},
        {"others may write it, sticky", "/optional", [](const std::string& f) { chmod(f.c_str(), 01777); }},
        {"its group may write it", "/optional", [](const std::string& f) { chmod(f.c_str(), 0770); }},
        {"another user's", "/optional", [](const std::string& f) { ASSERT_EQ(chown(f.c_str(), kOtherUser, kOtherUser), 0); }},
        {"its Logs folder others may write", "/optional/Logs",
         [](const std::string& f) {
             std::filesystem::create_directory(f + "/Logs");
             chmod((f + "/Logs").c_str(), 0777);
         }},
        {"its Logs folder another user's", "/optional/Logs",
         [](const std::string& f) {
             std::filesystem::create_directory(f + "/Logs");
             ASSERT_EQ(chown((f + "/Logs").c_str(), kOtherUser, kOtherUser), 0);
         }},
        {"its Logs folder another user's link", "/optional/Logs",
         [](const std::string& f) {
             // The link leads to a folder that exists and belongs to the player, so only the
             // ownership of the link itself is left as a reason to refuse it.
             std::filesystem::create_symlink(f + "/../private", f + "/Logs");
             // lchown changes the link; chown would follow it and give away the private folder
             // instead.
             ASSERT_EQ(lchown((f + "/Logs").c_str(), kOtherUser, kOtherUser), 0);
         }},
        // Another user could move the optional folder aside and put one of
        // theirs in its place, after the check, when its holder lets them.
        {"the folder it lies in others may write", "/optional",
         [](const std::string& f) { chmod((f + "/..").c_str(), 0777); }},
        {"the folder it lies in another user's", "/optional",
         [](const std::string& f) { ASSERT_EQ(chown((f + "/..").c_str(), kOtherUser, kOtherUser), 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The chosen folder is remembered from call to call, so without this every case after the
        // first would just get the first one's answer.
        ForgetDataFolder();
        std::error_code ec;
        std::filesystem::remove_all(root_ + "/optional", ec);
        std::filesystem::create_directories(DefaultFolder());
        std::filesystem::create_directories(root_ + "/private");
        std::filesystem::create_directory(root_ + "/optional");
        // Set outright because the mode from create_directory depends on the umask, and a folder
        // its group may write would be refused before the case has changed anything.
        chmod((root_ + "/optional").c_str(), 0700);
        WriteWholeFile(MainConfig(), "USE_OPTIONAL_PATH=1\r\nOPTIONAL_PATH=" + root_ + "/optional\r\n");
        // The last two cases change root_ itself, through "/..", so its mode and owner are put
        // back before each case.
        chmod(root_.c_str(), 0700);
        ASSERT_EQ(chown(root_.c_str(), geteuid(), getegid()), 0);
        c.make(root_ + "/optional");

        testing::internal::CaptureStderr();
        // The default folder lies in root_ as well, yet it is still used when root_ is open to
        // others: the rule about the holding folder is for the optional folder only.
        EXPECT_EQ(GetDataFolder(), DefaultFolder());
        const std::string err = testing::internal::GetCapturedStderr();
        // Position 0 means that the message comes first, and the path in it is the folder at
        // fault: for the Logs cases that is root_ + "/optional/Logs", not the optional folder
        // above it.
        EXPECT_EQ(err.find("Not using the optional data folder " + root_ + c.refused + " ("), 0u) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        // The refusal has to come before the main file is copied, so nothing may have been written
        // into the refused folder.
        EXPECT_FALSE(std::filesystem::exists(root_ + "/optional/config.cfg"));
        EXPECT_EQ(GetLogsFolder(), DefaultFolder() + "/Logs");
    }
}

// The accepted counterparts of the cases above: each must be used without a word on stderr.
TEST_F(UserFolder, OptionalFolderOfThePlayersOwnIsUsed) {
    struct Case {
        const char* name;
        const char* path;  // OPTIONAL_PATH, below the root
    } cases[] = {
        {"made by the client", "/made/here"},
        {"a link of the player's own", "/link"},
        {"in a folder everyone may write but sticky, as /tmp", "/shared/mine"},
    };
    std::filesystem::create_directories(root_ + "/shared");
    // With the sticky bit only an entry's owner, the folder's owner or root may rename or remove
    // it, so other users cannot swap the player's folder for theirs. The same folder with 0777
    // would be refused.
    chmod((root_ + "/shared").c_str(), 01777);
    std::filesystem::create_directories(root_ + "/private");
    // Others may read this folder but not write it, which is enough to be accepted; 0700 is not
    // required.
    chmod((root_ + "/private").c_str(), 0755);
    std::filesystem::create_symlink(root_ + "/private", root_ + "/link");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ForgetDataFolder();
        std::filesystem::create_directories(DefaultFolder());
        WriteWholeFile(MainConfig(), std::string("USE_OPTIONAL_PATH=1\r\nOPTIONAL_PATH=") + root_ + c.path + "\r\n");
        // With this umask a folder made with mode 0777 ends up as 0775, which the group may write
        // and the check refuses. The client therefore has to ask for narrower modes itself.
        const mode_t previous = umask(0002);  // a group may write what is made with the usual modes
        testing::internal::CaptureStderr();
        // For the link the path comes back as it was written in the file, not as the folder it
        // leads to.
        EXPECT_EQ(GetDataFolder(), root_ + c.path);
        EXPECT_EQ(GetLogsFolder(), root_ + c.path + "/Logs");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        // The umask belongs to the whole process, so it is put back before the next round and the
        // other tests. The checks in between are EXPECTs, which do not leave the test early.
        umask(previous);
        EXPECT_EQ(FolderRefusal(GetLogsFolder()), "") << "the Logs folder is made for the player alone";
    }
}

// Either half of the redirection alone leaves the default folder in use.
TEST_F(UserFolder, RedirectionNeedsTheFlagAndAPath) {
    std::filesystem::create_directories(DefaultFolder());
    WriteWholeFile(MainConfig(), "USE_OPTIONAL_PATH=1\r\nOPTIONAL_PATH=\r\n");
    EXPECT_EQ(GetDataFolder(), DefaultFolder());

    ForgetDataFolder();
    WriteWholeFile(MainConfig(), "USE_OPTIONAL_PATH=0\r\nOPTIONAL_PATH=" + root_ + "/unused\r\n");
    EXPECT_EQ(GetDataFolder(), DefaultFolder());
    // With the flag off the path is not even created.
    EXPECT_FALSE(std::filesystem::exists(root_ + "/unused"));
}

// The first call settles the folder for the rest of the run, so settings and logs do not end up in
// two places when the file is edited meanwhile.
TEST_F(UserFolder, EditingTheRedirectionWhileRunningChangesNothing) {
    EXPECT_EQ(GetDataFolder(), DefaultFolder());
    WriteWholeFile(MainConfig(), "USE_OPTIONAL_PATH=1\r\nOPTIONAL_PATH=" + root_ + "/later\r\n");
    EXPECT_EQ(GetDataFolder(), DefaultFolder());
}

TEST_F(UserFolder, FolderThatCannotBeCreatedEndsStartUp) {
    // No folder can be made below a regular file, whoever runs the test. Taking away write
    // permission would not stop root.
    WriteWholeFile(root_ + "/a-file", "x");
    ScopedEnv local("LOCALAPPDATA", (root_ + "/a-file").c_str());
    testing::internal::CaptureStderr();
    EXPECT_FALSE(LoadSettings());
    EXPECT_NE(testing::internal::GetCapturedStderr().find(root_ + "/a-file/Drevin_KV"), std::string::npos);
    // After the failure both getters give an empty string rather than a path that does not exist.
    EXPECT_EQ(GetDataFolder(), "");
    EXPECT_EQ(GetLogsFolder(), "");
}

// Unlike a folder refused because others may write it, one that cannot be created does not fall
// back to the default folder: start-up ends.
TEST_F(UserFolder, OptionalFolderThatCannotBeCreatedEndsStartUp) {
    std::filesystem::create_directories(DefaultFolder());
    WriteWholeFile(root_ + "/a-file", "x");
    WriteWholeFile(MainConfig(), "USE_OPTIONAL_PATH=1\r\nOPTIONAL_PATH=" + root_ + "/a-file/sub\r\n");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(LoadSettings());
    EXPECT_NE(testing::internal::GetCapturedStderr().find(root_ + "/a-file/sub"), std::string::npos);
}

TEST_F(UserFolder, StartUpEndsWhenTheDataFolderCannotBeCreated) {
    WriteWholeFile(root_ + "/a-file", "x");
    ScopedEnv local("LOCALAPPDATA", (root_ + "/a-file").c_str());
    const std::span<const StartupStep> steps = StartupSteps();
    // Found by its name, so the test does not depend on where the step stands in the list.
    auto step = std::find_if(steps.begin(), steps.end(),
                             [](const StartupStep& s) { return std::string(s.name) == "LoadSettings"; });
    ASSERT_NE(step, steps.end());
    testing::internal::CaptureStderr();
    // A span of just this one step, so no sound device is opened and no connection is made. The
    // false result shows that the step is marked as one that ends start-up.
    EXPECT_FALSE(RunStartupSteps({&*step, 1}));
    EXPECT_NE(testing::internal::GetCapturedStderr().find(root_ + "/a-file/Drevin_KV"), std::string::npos);
}

// A config.cfg that is a symbolic link to itself can be neither found absent
// nor read: whether it exists cannot be told.
TEST_F(UserFolder, SettingsFileWhoseExistenceCannotBeToldEndsStartUp) {
    // False loops the main file; true leaves the main file readable, with a redirection in it, and
    // loops the file in the optional folder.
    struct Case {
        bool optional;
    } cases[] = {{false}, {true}};
    for (const Case& c : cases) {
        ForgetDataFolder();
        std::error_code ec;
        // Clears the link of the round before, since create_symlink fails on a name that is
        // already taken. remove_all removes a link itself and does not follow it.
        std::filesystem::remove_all(DefaultFolder(), ec);
        std::filesystem::remove_all(root_ + "/optional", ec);
        std::filesystem::create_directories(DefaultFolder());
        std::string looped = MainConfig();
        if (c.optional) {
            WriteWholeFile(MainConfig(), "USE_OPTIONAL_PATH=1\r\nOPTIONAL_PATH=" + root_ + "/optional\r\n");
            std::filesystem::create_directories(root_ + "/optional");
            looped = root_ + "/optional/config.cfg";
        }
        std::filesystem::create_symlink(looped, looped);
        testing::internal::CaptureStderr();
        // Taking the link for an absent file would lead on to writing the defaults, or a copy of
        // the main file, in its place.
        EXPECT_FALSE(LoadSettings()) << c.optional;
        EXPECT_NE(testing::internal::GetCapturedStderr().find(looped), std::string::npos) << c.optional;
    }
}

// The data folder itself is fine here, so only the Logs folder fails, and callers must be ready
// for an empty path.
TEST_F(UserFolder, LogsFolderThatCannotBeCreatedGivesNothing) {
    std::filesystem::create_directories(DefaultFolder());
    WriteWholeFile(DefaultFolder() + "/Logs", "not a folder");
    EXPECT_EQ(GetLogsFolder(), "");
}

// A stand-in file manager that writes each argument it gets on a line of its own.
std::string MakeRecorder(const std::string& folder) {
    const std::string script = folder + "/record-args";
    // The quoted "$@" keeps an argument with spaces whole. The output goes to the script's own
    // path with ".out" added, and the redirection creates that file even when there are no
    // arguments.
    WriteWholeFile(script, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.out\"\n");
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    return script;
}

TEST_F(UserFolder, SpawnedProgramGetsThePathAsOneArgumentWithoutAShell) {
    const std::string recorder = MakeRecorder(root_);
    // A shell would split this at the spaces and run parts of it; passed straight to the program
    // it is one ordinary string.
    const std::string hostile = root_ + "/odd folder; touch pwned $(id) `id` && |";
    pid_t pid = SpawnProgram(recorder, {hostile});
    ASSERT_GT(pid, 0);
    int status = 0;
    // Waiting for the end of the program makes its output complete before it is read.
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_EQ(ReadWholeFile(recorder + ".out"), hostile + "\n");
    // The name is relative because a touch run by a shell would have left the file in the working
    // folder.
    EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST_F(UserFolder, SpawnedProgramInheritsNoOpenFiles) {
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);  // without close-on-exec, like a socket of the connection
    const std::string out = root_ + "/fd-check";
    // The shell looks for the pipe's write end under the number it has in this process: the entry
    // exists in the child only if the descriptor was inherited.
    const std::string check = "if [ -e /dev/fd/" + std::to_string(pipeEnds[1]) + " ]; then echo open; else echo closed; fi > '" + out + "'";
    pid_t pid = SpawnProgram("/bin/sh", {"-c", check});
    // The ends have to stay open until the program has been started, or there would be nothing to
    // inherit. They are closed before the assertion so that a failed start leaves none open.
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    ASSERT_GT(pid, 0);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_EQ(ReadWholeFile(out), "closed\n");
}

TEST_F(UserFolder, OpenerStartsNothingForAMissingFolder) {
    const std::string recorder = MakeRecorder(root_);
    EXPECT_FALSE(OpenFolderWith(recorder, root_ + "/missing"));
    EXPECT_FALSE(OpenFolderWith(recorder, ""));
    WriteWholeFile(root_ + "/plain-file", "x");
    EXPECT_FALSE(OpenFolderWith(recorder, root_ + "/plain-file"));
    // Here the folder is fine and the program is missing, so a failed start must come back as
    // false too.
    EXPECT_FALSE(OpenFolderWith(root_ + "/no-such-program", root_));
    EXPECT_FALSE(std::filesystem::exists(recorder + ".out"));
}

}  // namespace

namespace {

TEST_F(UserFolder, OpenerStartsTheProgramOnAnExistingFolder) {
    const std::string recorder = MakeRecorder(root_);
    // The last part begins with a dash and holds spaces. The single line expected below shows that
    // the full path arrived as one argument, with no other argument beside it.
    const std::string folder = root_ + "/-looks like an option";
    std::filesystem::create_directory(folder);
    ASSERT_TRUE(OpenFolderWith(recorder, folder));
    // The opener is reaped in the background; wait (bounded) for its output.
    std::string out;
    // The script's redirection creates the file before anything is written to it, so the wait is
    // for content and not for the file to exist.
    WaitUntil([&] { return !(out = ReadWholeFile(recorder + ".out")).empty(); }, 5000);
    EXPECT_EQ(out, folder + "\n");
}

}  // namespace
