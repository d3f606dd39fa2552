// The client's numbered notices and the creature names.
#include <gtest/gtest.h>

#include <string>

#include "data/client_notices.h"
#include "data/creature_names.h"
#include "data/game_texts.h"
#include "game_texts_recorder.h"
#include "shell/game_messages.h"

namespace {
class ClientNoticeTest : public ::testing::Test {
protected:
    void SetUp() override { StartRecordingGameTexts(); }
    void TearDown() override { StopRecordingGameTexts(); }
};

bool IsDefinedNotice(int id) { return (id >= 1 && id <= 16) || (id >= 18 && id <= 57) || id == 132 || id == 133 || id == 147; }

TEST_F(ClientNoticeTest, ExactlyTheListedIdsShowOneLine) {
    int defined = 0;
    for (int id = -5; id <= 200; ++id) {
        RecordedFeedback().clear();
        ShowClientNotice(id);
        if (!IsDefinedNotice(id)) {
            EXPECT_TRUE(RecordedFeedback().empty()) << id;
            EXPECT_EQ(FindClientNotice(id), nullptr) << id;
            continue;
        }
        ++defined;
        ASSERT_EQ(RecordedFeedback().size(), 1u) << id;
        EXPECT_FALSE(RecordedFeedback()[0].text.empty()) << id;
    }
    EXPECT_EQ(defined, 59);
    ShowClientNotice(INT32_MIN);
    ShowClientNotice(INT32_MAX);
    EXPECT_EQ(RecordedFeedback().size(), 0u);
}

TEST_F(ClientNoticeTest, NoticesCarryTheirTextsAndFlags) {
    const FeedbackLine rows[] = {
        {"Drop cancelled.", false, false},
        {"Locate cancelled.", false, false},
        {"Welcome.", false, true},
        {"Name too long.", true, true},
        {"Not found in party.", true, true},
        {"Target the recepient.", false, false},
        {"You start chopping the tree...", false, true},
        {"Invalid player name.", true, true},
        {"Trade cancelled.", false, false},
        {"Bank transfer cancelled.", false, false},
        {"You can no longer whisper or be whispered to.", false, true},
    };
    const int ids[] = {1, 8, 9, 12, 16, 21, 27, 33, 47, 55, 57};
    for (size_t i = 0; i < std::size(ids); ++i) {
        RecordedFeedback().clear();
        ShowClientNotice(ids[i]);
        ASSERT_EQ(RecordedFeedback().size(), 1u) << ids[i];
        EXPECT_EQ(RecordedFeedback()[0], rows[i]) << ids[i];
    }
}

TEST_F(ClientNoticeTest, BugReportNoticeNamesTheWebSite) {
    ShowClientNotice(18);
    ASSERT_EQ(RecordedFeedback().size(), 1u);
    EXPECT_EQ(RecordedFeedback()[0], (FeedbackLine{"Please post bugs at:  https://www.example.com/bugs", true, true}));
}

TEST_F(ClientNoticeTest, NoticesSharedWithGameMessagesRepeatThem) {
    for (int id : {132, 133, 147}) {
        const ClientNotice* notice = FindClientNotice(id);
        ASSERT_NE(notice, nullptr) << id;
        EXPECT_EQ(notice->text, GameMessageText(id)) << id;
        EXPECT_EQ(notice->important, IsImportantGameMessage(id)) << id;
        EXPECT_TRUE(notice->toChat) << id;
    }
}

TEST(CreatureNameTest, NamedAndUnknownSpecies) {
    struct Row {
        int species;
        const char* name;
    };
    const Row rows[] = {
        {2, "Human"},        {99, "Human"},         {9, "Wolf"},          {19, "Wolf"},
        {20, "Wolf"},        {86, "Cat"},           {87, "Cat"},          {88, "Cat"},
        {91, "Cat"},         {3, "Gaper"},          {37, "Shelter"},      {39, "Shelter"},
        {46, "Dog"},         {63, "Ancient Forest Dragon"},               {96, "Sylph"},
        {15, "Harpie"},      {94, "Night Harpie"},  {89, "Spirit Animal"},
        {1, "Unknown Creature"},   {90, "Unknown Creature"},  {97, "Unknown Creature"},
        {98, "Unknown Creature"},  {100, "Unknown Creature"}, {-1, "Unknown Creature"},
        {0, "Unknown Creature"},   {INT32_MIN, "Unknown Creature"}, {INT32_MAX, "Unknown Creature"},
    };
    for (const Row& row : rows) EXPECT_EQ(CreatureName(row.species), row.name) << row.species;

    int named = 0;
    for (int species = 2; species <= 99; ++species) named += CreatureName(species) != "Unknown Creature";
    EXPECT_EQ(named, 95);
}
}  // namespace
