// The chat-log files, their names, and the hotkey report.
#include <sys/stat.h>

#include <set>

#include "data/item_names.h"
#include "net/connection_state.h"
#include "shell/logs/hotkey_report.h"
#include "shell/logs/safe_file_name.h"
#include "state/game_options.h"
#include "support/settings_test_env.h"

namespace {

// The fixture fixes the conditions under which a line is logged. Two clocks matter to the tests:
// AdvanceSeconds moves the one that times the 90 s wait, while stamps and file dates come from the
// local_ fields. Advancing by 90 s therefore leaves a stamp at 14:05:07.
class ChatLog : public SettingsTestEnv {
protected:
    void SetUp() override {
        SettingsTestEnv::SetUp();
        SetScreenMode(kScreenGame);
        GetGameOptions().logText = 1;
        GetGameOptions().logTextSplitPerCharacter = 1;
        // The capital letters, the space and the mark make this name exercise the whole naming
        // rule: letters are lowered and the other two bytes become %20 and %21, which gives the
        // path in TodayFile.
        nw_GetSavedCredentials().accountName = "Sir Rob!";
    }

    std::string LogsFolder() const { return DefaultFolder() + "/Logs"; }
    std::string TodayFile() const { return LogsFolder() + "/Log 2024-03-09 - sir%20rob%21.txt"; }
    // Counts line ends, so a last line without its '\n' would not be counted. A file that does not
    // exist reads as empty text and gives 0.
    int LinesIn(const std::string& path) const {
        std::string text = ReadWholeFile(path);
        return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    }
    // Both ends are included: Log(2, 100) logs 99 lines and Log(101, 101) logs one.
    void Log(int first, int last) {
        for (int i = first; i <= last; ++i) LogChatLine("line " + std::to_string(i));
    }
};

TEST_F(ChatLog, FirstLineAtOnceThenBatchesOfAHundred) {
    LogChatLine("hello");
    EXPECT_EQ(ReadWholeFile(TodayFile()), "[2024-03-09 14:05:07]: hello\r\n");

    AdvanceSeconds(1);
    Log(2, 100);  // 99 lines within 90 s stay queued
    EXPECT_EQ(LinesIn(TodayFile()), 1);
    EXPECT_EQ(QueuedChatLineCount(), 99u);
    // The 99 queued lines and this one make 100, which triggers a write although only 1 s has
    // passed. With the line written at the start, the file then holds 101.
    Log(101, 101);  // the line that brings the queue to 100
    EXPECT_EQ(LinesIn(TodayFile()), 101);
    EXPECT_EQ(QueuedChatLineCount(), 0u);
    std::string text = ReadWholeFile(TodayFile());
    EXPECT_LT(text.find("]: line 2\r\n"), text.find("]: line 101\r\n")) << "written in order";
}

TEST_F(ChatLog, LineBreaksInATextCannotForgeFileLines) {
    // A carriage return and a line feed each become one space, so "\r\n" leaves two spaces and the
    // lone "\n" leaves one. The whole text stays behind a single real stamp.
    LogChatLine("hi\r\n[2024-03-09 14:05:07]: (Admin): forged\nend");
    EXPECT_EQ(ReadWholeFile(TodayFile()), "[2024-03-09 14:05:07]: hi  [2024-03-09 14:05:07]: (Admin): forged end\r\n");
}

TEST_F(ChatLog, TickWritesNinetySecondsAfterTheLastWrite) {
    LogChatLine("first");
    AdvanceSeconds(10);
    LogChatLine("second");
    // 10 + 79.9 puts the tick at 89.9 s after the first write, just short of the limit. The
    // further 0.1 s below shows that exactly 90 s is enough.
    AdvanceSeconds(79.9);
    ChatLogFlushTick();
    EXPECT_EQ(LinesIn(TodayFile()), 1);
    AdvanceSeconds(0.1);  // 90 s since the first write
    ChatLogFlushTick();
    EXPECT_EQ(LinesIn(TodayFile()), 2);

    // A line of its own 90 s later is written at once as well.
    AdvanceSeconds(90);
    LogChatLine("third");
    EXPECT_EQ(LinesIn(TodayFile()), 3);
}

TEST_F(ChatLog, NothingIsLoggedOffTheGameScreenOrWithLoggingOff) {
    // Logging is still on here, so the screen alone stops the line. The second half goes back to
    // the game screen so that the option alone stops it. In both cases the line is not even
    // queued.
    SetScreenMode(kScreenLogin);
    LogChatLine("on the login screen");
    SetScreenMode(kScreenGame);
    GetGameOptions().logText = 0;
    LogChatLine("logging off");
    EXPECT_EQ(QueuedChatLineCount(), 0u);
    EXPECT_FALSE(std::filesystem::exists(TodayFile()));
}

TEST_F(ChatLog, ResetWritesTheQueueFirstThenTheWaitStartsAfresh) {
    LogChatLine("written at once");
    AdvanceSeconds(5);
    LogChatLine("queued before the reset");
    // The screen is changed before the reset on purpose: the screen decides whether a new line is
    // accepted, but must not stop lines already queued from being written.
    SetScreenMode(kScreenLogin);  // the reset runs on the way to the login screen
    DiscardChatLog();
    EXPECT_EQ(LinesIn(TodayFile()), 2);
    EXPECT_NE(ReadWholeFile(TodayFile()).find("queued before the reset"), std::string::npos);
    EXPECT_EQ(QueuedChatLineCount(), 0u);

    SetScreenMode(kScreenGame);
    // The last line-by-line write was at 0 s and the reset at 5 s, so this line comes at 94 s. It
    // would be written at once if the wait still ran from that first write; it stays queued
    // because the reset started the wait again.
    AdvanceSeconds(89);
    LogChatLine("first of the next game");
    EXPECT_EQ(LinesIn(TodayFile()), 2) << "waits 90 s after the reset";
    AdvanceSeconds(1);
    ChatLogFlushTick();
    EXPECT_EQ(LinesIn(TodayFile()), 3);
}

TEST_F(ChatLog, FirstLineAfterAResetWithNothingWrittenYetAlsoWaits) {
    // A reset starts the 90 s wait even when no line was ever logged. Without this call the next
    // line would go to the file at once, as in the first test.
    DiscardChatLog();
    LogChatLine("after the reset");
    EXPECT_FALSE(std::filesystem::exists(TodayFile()));
    Log(2, 100);
    EXPECT_EQ(LinesIn(TodayFile()), 100) << "or when 100 are waiting";
}

TEST_F(ChatLog, ResetWithLoggingTurnedOffDropsTheQueue) {
    LogChatLine("one");
    LogChatLine("two");
    // The reset looks at the option before it writes. "one" is already in the file, while "two" is
    // still queued and is dropped, so the file keeps one line.
    GetGameOptions().logText = 0;
    DiscardChatLog();
    EXPECT_EQ(QueuedChatLineCount(), 0u);
    EXPECT_EQ(LinesIn(TodayFile()), 1);
}

TEST_F(ChatLog, FlushNowWritesEvenWithLoggingTurnedOff) {
    LogChatLine("one");
    LogChatLine("two");
    GetGameOptions().logText = 0;
    ChatLogFlushTick();
    EXPECT_EQ(LinesIn(TodayFile()), 1);
    // This call heeds neither the option nor the time since the last write. That sets it apart
    // from the reset, which drops the queue when logging is off.
    FlushChatLogNow();
    EXPECT_EQ(LinesIn(TodayFile()), 2);
}

TEST_F(ChatLog, FileNames) {
    EXPECT_EQ(ChatLogFilePath(), TodayFile());
    // The path is built afresh from the current account, option and date on each call. An empty
    // account leaves out the " - name" part, giving the same name as turning the split off.
    nw_GetSavedCredentials().accountName = "";
    EXPECT_EQ(ChatLogFilePath(), LogsFolder() + "/Log 2024-03-09.txt");
    nw_GetSavedCredentials().accountName = "Sir Rob!";
    GetGameOptions().logTextSplitPerCharacter = 0;
    EXPECT_EQ(ChatLogFilePath(), LogsFolder() + "/Log 2024-03-09.txt");
    GetGameOptions().logTextSplitPerCharacter = 1;
    // Dots and slashes are written by their codes, so the account name remains a single file name
    // inside the Logs folder and cannot lead out of it.
    nw_GetSavedCredentials().accountName = "../../etc/passwd";
    EXPECT_EQ(ChatLogFilePath(), LogsFolder() + "/Log 2024-03-09 - %2E%2E%2F%2E%2E%2Fetc%2Fpasswd.txt");

    // tm_year counts from 1900 and tm_mon from 0, so these fields mean 2 January 2025. The time of
    // day is left at 14:05:07.
    local_.tm_year = 2025 - 1900;
    local_.tm_mon = 0;
    local_.tm_mday = 2;
    EXPECT_EQ(TodayDateText(), "2025-01-02");
    EXPECT_EQ(StampChatLine("x"), "[2025-01-02 14:05:07]: x");
    // Empty text gets no stamp at all, rather than a stamp with nothing after it.
    EXPECT_EQ(StampChatLine(""), "");
}

TEST_F(ChatLog, TwoAccountsWhoseNamesDifferByAMarkLogToTwoFiles) {
    struct Case {
        const char* account;
        const char* file;  // after "Log 2024-03-09 - "
    } cases[] = {
        {"ann.lee", "ann%2Elee"},
        {"ann lee", "ann%20lee"},
        {"Ann_Lee", "ann_lee"},  // letters, digits, "-" and "_" keep the name they always had
        {"x-9", "x-9"},
    };
    for (const Case& c : cases) {
        nw_GetSavedCredentials().accountName = c.account;
        LogChatLine(std::string("said by ") + c.account);
        // From the second account on, the previous reset has started a wait, so the line would
        // only be queued. It must be written while its own account is still set, because the path
        // is taken from the account at the time of the write.
        FlushChatLogNow();
        DiscardChatLog();  // the logout between the two sessions
    }
    // The files are read after all the sessions have ended. Comparing the whole text, not
    // searching in it, shows that no other account's line was added to the same file.
    for (const Case& c : cases) {
        const std::string path = LogsFolder() + "/Log 2024-03-09 - " + c.file + ".txt";
        EXPECT_EQ(ReadWholeFile(path), std::string("[2024-03-09 14:05:07]: said by ") + c.account + "\r\n") << c.file;
    }
}

TEST_F(ChatLog, NewFilesAreThePlayersAlone) {
    LogChatLine("hello");
    ASSERT_TRUE(std::filesystem::exists(TodayFile()));
    EXPECT_EQ(std::filesystem::status(TodayFile()).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

// A link, a named pipe or a folder in the file's place is not written through:
// the lines stay queued, the thing in its place is untouched and one line says why.
TEST_F(ChatLog, AFileThatIsNotAPlainFileIsNotFollowed) {
    // Each case puts something else at the log's path. The make functions capture nothing, so they
    // convert to plain function pointers, and why is a piece of the message expected on stderr.
    struct Case {
        const char* name;
        void (*make)(const std::string& file, const std::string& elsewhere);
        const char* why;
    } cases[] = {
        {"link to a file", [](const std::string& file, const std::string& elsewhere) {
             WriteWholeFile(elsewhere, "the player's other file\n");
             std::filesystem::create_symlink(elsewhere, file);
         }, "a link"},
        {"dangling link", [](const std::string& file, const std::string& elsewhere) {
             // The target is never created here. An open that followed the link and created the
             // file would make it appear, which the last check of the loop looks for.
             std::filesystem::create_symlink(elsewhere, file);
         }, "a link"},
        {"named pipe", [](const std::string& file, const std::string&) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); },
         "not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives each case the state of a fresh start. Otherwise the 150 lines and the failed open
        // of the case before would carry over, and the first line would not try the file at once.
        ResetChatLogState();
        std::filesystem::create_directories(LogsFolder());
        const std::string elsewhere = root_ + "/elsewhere.txt";
        std::error_code ec;
        // Removing a link takes away the link and not its target, so the target is removed
        // separately in the next step.
        std::filesystem::remove(TodayFile(), ec);
        std::filesystem::remove(elsewhere, ec);
        c.make(TodayFile(), elsewhere);
        // Empty for the dangling link and the pipe, where nothing exists at this path. The final
        // check relies on that: the file may exist afterwards only if it had text before.
        const std::string before = ReadWholeFile(elsewhere);

        testing::internal::CaptureStderr();
        LogChatLine("one");
        Log(2, 150);  // the failed open is not tried again for every line
        const std::string err = testing::internal::GetCapturedStderr();
        // A find result of 0 means that stderr begins with this message. With the single line end
        // counted below, it is the whole output for 150 logged lines.
        EXPECT_EQ(err.find("Cannot write the chat log " + TodayFile() + ": "), 0u) << err;
        EXPECT_NE(err.find(c.why), std::string::npos) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_EQ(QueuedChatLineCount(), 150u);
        EXPECT_EQ(ReadWholeFile(elsewhere), before);
        EXPECT_EQ(std::filesystem::exists(elsewhere), !before.empty());
    }
}

// Another user's file in the log's place (put there by one who could write
// the Logs folder once) would let that user read the player's chat: it is not
// written, and one line says why.
TEST_F(ChatLog, AnotherUsersFileInTheLogsPlaceIsNotWritten) {
    constexpr uid_t kOtherUser = 12345;
    std::filesystem::create_directories(LogsFolder());
    WriteWholeFile(TodayFile(), "");
    // Giving a file to another user needs root rights on Linux, so the test stops here when it
    // runs without them.
    ASSERT_EQ(chown(TodayFile().c_str(), kOtherUser, kOtherUser), 0);
    // The mode lets everyone write, so the refusal has to come from the owner of the file and not
    // from its permissions.
    chmod(TodayFile().c_str(), 0666);

    testing::internal::CaptureStderr();
    LogChatLine("a line the other user must not read");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "Cannot write the chat log " + TodayFile() + ": it belongs to another user\n");
    EXPECT_EQ(ReadWholeFile(TodayFile()), "");
    EXPECT_EQ(QueuedChatLineCount(), 1u) << "the line stays queued";
}

TEST_F(ChatLog, ADaysFileStopsAtItsCapWithOneLineSayingSo) {
    constexpr uint64_t kCap = 4096;
    SetChatLogFileCap(kCap);
    const std::string notice = std::string("[2024-03-09 14:05:07]: ") + kChatLogFullNotice + "\r\n";
    const std::string text(70, 'x');
    // The stamp with its brackets, colon and space is 23 characters, so a line takes 23 + 70 + 2 =
    // 95 bytes. At most 43 such lines fit in 4096 bytes, and the 60 logged below are sure to pass
    // the cap.
    const size_t lineBytes = 23 + text.size() + 2;  // stamped, with its line end
    for (int i = 0; i < 60; ++i) {
        LogChatLine(text);
        // Writing after every seventh line makes the file approach its cap over several writes, so
        // the size already in the file has to be taken into account and not just that of one
        // batch.
        if (i % 7 == 0) FlushChatLogNow();
    }
    FlushChatLogNow();
    const std::string full = ReadWholeFile(TodayFile());
    EXPECT_LE(full.size(), kCap);
    // The size includes the notice, so room for it is kept back before lines are accepted. What
    // remains must be less than one more 95-byte line.
    EXPECT_GT(full.size() + lineBytes, kCap) << "every line that fitted was written";
    EXPECT_EQ((full.size() - notice.size()) % lineBytes, 0u) << "whole lines only";
    ASSERT_GE(full.size(), notice.size());
    EXPECT_EQ(full.substr(full.size() - notice.size()), notice);
    // find returns the first place the notice appears. Here that must be inside the last line, 23
    // characters after its start, which rules out an earlier copy.
    EXPECT_EQ(full.find(kChatLogFullNotice), full.size() - notice.size() + 23) << "one notice only";
    EXPECT_EQ(full.substr(0, 23 + text.size() + 2), "[2024-03-09 14:05:07]: " + text + "\r\n");

    // Nothing more goes to the full file, and it is not even opened again: a
    // flood keeps no lines and writes nothing.
    std::filesystem::remove(TodayFile());
    for (int i = 0; i < 1000; ++i) LogChatLine(text);
    // Passes the 90 s wait, so the tick below would write if anything were queued.
    AdvanceSeconds(90);
    ChatLogFlushTick();
    FlushChatLogNow();
    EXPECT_FALSE(std::filesystem::exists(TodayFile()));
    EXPECT_EQ(QueuedChatLineCount(), 0u);
    WriteWholeFile(TodayFile(), full);

    // A later run of the program finds the file full by its last line.
    ResetChatLogState();
    SetChatLogFileCap(kCap);
    // This line needs only 23 + 5 + 2 = 30 bytes, which may well fit in the up to 94 left. It is
    // refused because the file already ends with the notice.
    LogChatLine("short");
    FlushChatLogNow();
    EXPECT_EQ(ReadWholeFile(TodayFile()), full);
    EXPECT_EQ(QueuedChatLineCount(), 0u);

    // The next day's file starts afresh.
    local_.tm_mday = 10;
    // The change of date alone lifts the full mark. No reset is needed between the two days.
    LogChatLine("a new day");
    FlushChatLogNow();
    EXPECT_EQ(ReadWholeFile(LogsFolder() + "/Log 2024-03-10 - sir%20rob%21.txt"), "[2024-03-10 14:05:07]: a new day\r\n");
    EXPECT_EQ(ReadWholeFile(TodayFile()), full);
}

// Long lines: the queue is written once it holds 1 MiB of text, before its
// hundredth line, and while it cannot be written it keeps at most 1 MiB, the
// newest lines.
TEST_F(ChatLog, PendingLinesAreBoundedByTheirText) {
    // With number and stamp a line comes to about 20.5 KB, so some 51 of them reach 1 MiB, well
    // before the count of 100 could trigger a write.
    const std::string longText(20 * 1024, 'y');
    LogChatLine("first");  // written at once; the later lines wait for a trigger
    size_t most = 0;
    for (int i = 1; i <= 300; ++i) {
        LogChatLine(std::to_string(i) + " " + longText);
        // Measured after each line, since the queue is emptied several times on the way and its
        // size at the end would not show the peak.
        most = std::max(most, QueuedChatLineBytes());
    }
    EXPECT_LE(most, kMaxQueuedChatBytes);
    FlushChatLogNow();
    EXPECT_EQ(LinesIn(TodayFile()), 301) << "no line was lost while the file could be written";

    std::filesystem::remove(TodayFile());
    std::filesystem::create_directories(TodayFile());  // a folder where the file should be
    testing::internal::CaptureStderr();
    for (int i = 1; i <= 300; ++i) LogChatLine(std::to_string(i) + " " + longText);
    testing::internal::GetCapturedStderr();
    EXPECT_LE(QueuedChatLineBytes(), kMaxQueuedChatBytes);
    // One more line takes at most 20480 + 4 + 23 bytes, which is below the 40 allowed on top of
    // the text. The queue is thus nearly full: no more was dropped than the bound required.
    EXPECT_GE(QueuedChatLineBytes() + 20 * 1024 + 40, kMaxQueuedChatBytes);
    std::filesystem::remove(TodayFile());
    FlushChatLogNow();
    const std::string text = ReadWholeFile(TodayFile());
    EXPECT_EQ(text.find("]: 200 y"), std::string::npos) << "the oldest were dropped";
    EXPECT_NE(text.find("]: 300 y"), std::string::npos) << "the newest were kept";

    // A single line larger than the bound is kept on its own.
    std::filesystem::remove(TodayFile());
    std::filesystem::create_directories(TodayFile());
    testing::internal::CaptureStderr();
    // Makes a write due, so the long line is tried against the folder at once, fails and has to be
    // held in the queue.
    AdvanceSeconds(90);
    LogChatLine(std::string(kMaxQueuedChatBytes + 10, 'z'));
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(QueuedChatLineCount(), 1u);
}

TEST_F(ChatLog, LinesWrittenAfterMidnightGoToTheNewDaysFile) {
    LogChatLine("before");
    local_.tm_hour = 23;
    local_.tm_min = 59;
    // The stamp is made when the line is logged, but the file is chosen when the queue is written.
    // The line therefore keeps 9 March in its text and ends up in the file of 10 March.
    LogChatLine("stamped before midnight");
    local_.tm_mday = 10;
    local_.tm_hour = 0;
    local_.tm_min = 1;
    // Moving local_ past midnight does not make a write due; this step does.
    AdvanceSeconds(90);
    ChatLogFlushTick();
    EXPECT_EQ(ReadWholeFile(LogsFolder() + "/Log 2024-03-10 - sir%20rob%21.txt"),
              "[2024-03-09 23:59:07]: stamped before midnight\r\n");
}

TEST_F(ChatLog, UnopenableFileKeepsABoundedQueueAndDoesNotRetryEveryLine) {
    std::filesystem::create_directories(TodayFile());  // a folder where the file should be
    Log(1, 150);
    EXPECT_EQ(QueuedChatLineCount(), 150u);
    std::filesystem::remove(TodayFile());

    // The open failed at the first line; the next lines, even a hundred of
    // them, do not try again until 90 s later.
    AdvanceSeconds(89);
    Log(151, 151);
    EXPECT_FALSE(std::filesystem::exists(TodayFile()));
    AdvanceSeconds(1);
    ChatLogFlushTick();
    EXPECT_EQ(LinesIn(TodayFile()), 151);

    std::filesystem::remove(TodayFile());
    std::filesystem::create_directories(TodayFile());
    // The wait is over, so the first of the following lines tries the folder and fails. The rest
    // then collect without another try until the queue is at its limit.
    AdvanceSeconds(90);
    Log(1, static_cast<int>(kMaxQueuedChatLines) + 5);
    EXPECT_EQ(QueuedChatLineCount(), kMaxQueuedChatLines);
    std::filesystem::remove(TodayFile());
    FlushChatLogNow();
    std::string text = ReadWholeFile(TodayFile());
    EXPECT_EQ(text.find("]: line 5\r\n"), std::string::npos) << "the oldest were dropped";
    EXPECT_NE(text.find("]: line 6\r\n"), std::string::npos);
}

TEST_F(ChatLog, AResetAlsoEndsTheWaitOfAFailedOpen) {
    std::filesystem::create_directories(TodayFile());  // a folder where the file should be
    LogChatLine("held");                                // the first line's open fails
    DiscardChatLog();                                   // the session reset's step; its write fails too
    EXPECT_EQ(QueuedChatLineCount(), 0u);
    std::filesystem::remove(TodayFile());

    // The next session's hundredth line writes the batch at once: the failed
    // open of the old session holds nothing back.
    AdvanceSeconds(1);
    // The reset has started a wait of its own, so 99 lines stay queued. The hundredth writes them
    // at once, which the 90 s pause after a failed open would have prevented.
    Log(1, 99);
    EXPECT_FALSE(std::filesystem::exists(TodayFile()));
    Log(100, 100);
    EXPECT_EQ(LinesIn(TodayFile()), 100);
    EXPECT_EQ(QueuedChatLineCount(), 0u);
}

// Lowering touches letters alone, and codes are written with capital hex digits whether or not it
// is asked for. A zero byte is treated like other bytes; its case gives the length 3 because a
// plain literal would end at the zero.
TEST(SafeFileNameRule, KeepsLettersDigitsDashAndUnderscoreAndWritesOtherBytesByTheirCode) {
    struct Case {
        std::string text;
        bool lower;
        std::string expected;
    } cases[] = {
        {"Sir Rob!", true, "sir%20rob%21"},
        {"Sir Rob!", false, "Sir%20Rob%21"},
        {"a-b_c09", true, "a-b_c09"},
        {"Ann_Lee-2", true, "ann_lee-2"},
        {"../x", true, "%2E%2E%2Fx"},
        {"\xC3\x84" "B", true, "%C3%84b"},
        {"a\\b:c*d?e\"f<g>h|i\tj", false, "a%5Cb%3Ac%2Ad%3Fe%22f%3Cg%3Eh%7Ci%09j"},
        {"50%", true, "50%25"},
        {std::string("a\0b", 3), true, "a%00b"},
        {"\xFF", true, "%FF"},
        {"", true, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(SafeFileName(c.text, c.lower), c.expected) << c.text;
}

// Names the old rule wrote alike ("_" for every other byte) get files of their own.
TEST(SafeFileNameRule, NamesThatDifferGetDifferentNames) {
    // The percent sign is itself written as %25. So "ann.lee" becomes "ann%2Elee", while the name
    // "ann%2Elee" becomes "ann%252Elee", and the two stay apart.
    const std::string names[] = {"ann.lee", "ann lee", "ann_lee", "ann%2Elee", "ann%2F", "ann\xC3\xA9", "ann__"};
    std::set<std::string> mapped;
    for (const std::string& name : names) mapped.insert(SafeFileName(name, true));
    EXPECT_EQ(mapped.size(), std::size(names));
}

// Adds no setup of its own, so the account name is empty until a test sets one.
class HotkeyReport : public SettingsTestEnv {};

TEST_F(HotkeyReport, ListsEveryBindingAndAppends) {
    nw_GetSavedCredentials().accountName = "Sir Rob!";
    // The last three numbers switch on CTRL, SHIFT and OPTION in that order. Function keys count
    // up from 85 for F1, so 85 + 6 is F7 and 99 is F15; digits count up from 26 for 0, so 35 is 9.
    SetHotkeyBinding({"/sit", 0, 85 + 6, 1, 1, 0});
    SetHotkeyBinding({"/wave", 0, 45, 0, 0, 0});
    // With no text and an item number, the binding is listed as an ABILITY under the item's name.
    SetHotkeyBinding({"", 2001, 26, 0, 0, 1});
    SetHotkeyBinding({"/nine", 0, 35, 0, 0, 0});
    SetHotkeyBinding({"/f15", 0, 99, 0, 1, 0});
    // One past F15, where names end. The report still lists the binding, by its number.
    SetHotkeyBinding({"/beyond", 0, 100, 0, 0, 0});
    SetHotkeyBinding({"/below", 0, -1, 0, 0, 0});  // no key: not kept
    ASSERT_TRUE(WriteHotkeysReport());

    const std::string path = DefaultFolder() + "/Logs/Hotkeys 2024-03-09 - sir%20rob%21.txt";
    const std::string expected =
        "# - - - - - - - - - - - - - - - - - - - - - #\r\n"
        "# Hotkeys for player: Sir Rob!\r\n"
        "# Generated on: 2024-03-09 14:05:07\r\n"
        "# - - - - - - - - - - - - - - - - - - - - - #\r\n"
        "\r\n"
        "(TEXT) /bind CTRL SHIFT F7 -> /sit\r\n"
        "(TEXT) /bind UNKNOWN(45) -> /wave\r\n"
        "(ABILITY) /bind OPTION 0 -> Action: " + ItemName(2001, 0) + "\r\n"
        "(TEXT) /bind 9 -> /nine\r\n"
        "(TEXT) /bind SHIFT F15 -> /f15\r\n"
        "(TEXT) /bind UNKNOWN(100) -> /beyond\r\n";
    EXPECT_EQ(ReadWholeFile(path), expected);

    // A second report on the same day goes after the first, heading included, and does not replace
    // it.
    ASSERT_TRUE(WriteHotkeysReport());
    EXPECT_EQ(ReadWholeFile(path), expected + expected);
}

TEST_F(HotkeyReport, TwoAccountsThatDifferByAMarkGetTwoReports) {
    for (const char* account : {"ann.lee", "ann lee", "ann_lee"}) {
        nw_GetSavedCredentials().accountName = account;
        ASSERT_TRUE(WriteHotkeysReport()) << account;
    }
    for (const char* file : {"ann%2Elee", "ann%20lee", "ann_lee"}) {
        const std::string text = ReadWholeFile(DefaultFolder() + "/Logs/Hotkeys 2024-03-09 - " + file + ".txt");
        // The heading is four "#" lines and an empty one. Two accounts sharing a file would give
        // 10 line ends.
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 5) << file << ": one report, no bindings";
    }
}

TEST_F(HotkeyReport, ALinkInTheReportsPlaceIsNotFollowed) {
    // With an empty account the report's name keeps its " - ", unlike the chat log's, which leaves
    // it out.
    const std::string path = DefaultFolder() + "/Logs/Hotkeys 2024-03-09 - .txt";
    const std::string elsewhere = root_ + "/the player's notes.txt";
    WriteWholeFile(elsewhere, "notes\n");
    std::filesystem::create_directories(DefaultFolder() + "/Logs");
    std::filesystem::create_symlink(elsewhere, path);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(WriteHotkeysReport());
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Cannot write the hotkey report " + path + ": it is a link, which is not followed\n");
    EXPECT_EQ(ReadWholeFile(elsewhere), "notes\n");
    EXPECT_TRUE(std::filesystem::is_symlink(path));

    // Takes away the link and leaves the notes. The next report then creates a file of its own,
    // which its owner alone can read and write.
    std::filesystem::remove(path);
    ASSERT_TRUE(WriteHotkeysReport());
    EXPECT_EQ(std::filesystem::status(path).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(HotkeyReport, NameWithoutAnAccountAndFailures) {
    ASSERT_TRUE(WriteHotkeysReport());
    EXPECT_TRUE(std::filesystem::exists(DefaultFolder() + "/Logs/Hotkeys 2024-03-09 - .txt"));

    std::filesystem::remove_all(DefaultFolder() + "/Logs");
    // A plain file named Logs stands where the folder has to be, so the report cannot be created
    // and the call returns false.
    WriteWholeFile(DefaultFolder() + "/Logs", "not a folder");
    EXPECT_FALSE(WriteHotkeysReport());
}

}  // namespace
