// The services start-up installs from above: the record read back from the
// tables is whole, every entry left out is named by its name, and the check
// start-up runs writes one line naming what is missing.
#include "shell/installed_services.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/game_screen_calls.h"
#include "net/handlers/handler_seams.h"
#include "state/session_records.h"

namespace {
using Names = std::vector<std::string>;

// Each test ends with the client's services installed again.
class InstalledServices : public testing::Test {
protected:
    void TearDown() override { InstallClientServices(); }
};

TEST_F(InstalledServices, TheRecordStartUpInstallsIsWhole) {
    EXPECT_EQ(MissingClientServices(InstalledClientServices()), Names{});
    testing::internal::CaptureStderr();
    EXPECT_TRUE(ClientServicesInstalledWhole());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// The entries of one window still as the table starts them.
Names WindowEntries(int id) {
    const std::string window = "windows[" + std::to_string(id) + "].";
    Names names;
    for (const char* entry : {"layout", "handleEvent", "draw", "drawSnapPreview", "isOpen", "setOpen", "setPosition",
                              "getRect", "contains", "clamp"}) {
        names.push_back(window + entry);
    }
    return names;
}

TEST_F(InstalledServices, AnEntryLeftOutIsNamed) {
    struct Case {
        void (*leaveOut)(ClientServices& services);
        Names named;
    };
    const Case cases[] = {
        {[](ClientServices& s) { s.feedback.showFeedback = nullptr; }, {"feedback.showFeedback"}},
        {[](ClientServices& s) { s.feedback.addChatLine = nullptr; }, {"feedback.addChatLine"}},
        {[](ClientServices& s) { s.feedback.showGameMessage = nullptr; }, {"feedback.showGameMessage"}},
        {[](ClientServices& s) { s.feedback.showClientNotice = nullptr; }, {"feedback.showClientNotice"}},
        {[](ClientServices& s) { s.logout = nullptr; }, {"logout"}},
        {[](ClientServices& s) { s.saveSettings = nullptr; }, {"saveSettings"}},
        {[](ClientServices& s) { s.dataFolder = nullptr; }, {"dataFolder"}},
        {[](ClientServices& s) { s.writeHotkeysReport = nullptr; }, {"writeHotkeysReport"}},
        {[](ClientServices& s) { s.onCreateCharacterResult = nullptr; }, {"onCreateCharacterResult"}},
        {[](ClientServices& s) { s.stopSounds = nullptr; }, {"stopSounds"}},
        // A session step still holding the reset it starts with.
        {[](ClientServices& s) { s.stopSounds = SessionStepNotInstalled; }, {"stopSounds"}},
        {[](ClientServices& s) { s.dropChatLogQueue = SessionStepNotInstalled; }, {"dropChatLogQueue"}},
        {[](ClientServices& s) { s.chatLogQueueText = nullptr; }, {"chatLogQueueText"}},
        // One entry of one window, left empty or as the table starts it.
        {[](ClientServices& s) { s.windows.windows[kMapWindow].draw = nullptr; }, {"windows[14].draw"}},
        {[](ClientServices& s) { s.windows.windows[kPartyWindow].isOpen = NoWindowFamily().isOpen; },
         {"windows[11].isOpen"}},
        {[](ClientServices& s) { s.windows.windows[kSpecificSkillWindow].showPage = nullptr; }, {"windows[2].showPage"}},
        {[](ClientServices& s) { s.windows.windows[kSpecificSkillWindow].takeReopened = nullptr; },
         {"windows[2].takeReopened"}},
        // A whole window left out; the world view's entry also names its
        // setOpen, which an installed world view has none of.
        {[](ClientServices& s) { s.windows.windows[kTextLogWindow] = NoWindowFamily(); }, WindowEntries(kTextLogWindow)},
        {[](ClientServices& s) { s.windows.windows[kWorldViewWindow] = NoWindowFamily(); },
         WindowEntries(kWorldViewWindow)},
        // A window's reset is its own choice.
        {[](ClientServices& s) { s.windows.windows[kSkillsWindow].reset = nullptr; }, {}},
    };
    for (const Case& c : cases) {
        ClientServices services = InstalledClientServices();
        c.leaveOut(services);
        EXPECT_EQ(MissingClientServices(services), c.named);
    }
}

// What start-up's check reads is what the tables hold, whichever table
// lacks its entry.
TEST_F(InstalledServices, StartUpsCheckNamesWhatATableLacksOnOneLine) {
    GetMessageHandlerSeams().onCreateCharacterResult = nullptr;
    GetGameScreenCalls().saveSettings = nullptr;
    GetWindowFamilies().windows[kCalendarWindow].clamp = NoWindowFamily().clamp;
    ASSERT_TRUE(InstallSessionRecord("chat-log queue", SessionStepNotInstalled, nullptr));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(ClientServicesInstalledWhole());
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Cannot start: services not installed: windows[15].clamp, saveSettings, onCreateCharacterResult, "
              "dropChatLogQueue, chatLogQueueText\n");
}
}  // namespace
