// The character creation form with built events and no window: editing by
// code point and by byte, the account-name rule, the skill points and caps of
// each class, the class line, the checks in their order, and the create
// request with its answer, its failure and its time-out on an injected clock.
#include <gtest/gtest.h>

#include <SFML/System/String.hpp>
#include <string>
#include <vector>

#include "data/class_skills.h"
#include "platform/key_codes.h"
#include "shell/base/screen_mode.h"
#include "shell/base/utf8_text.h"
#include "shell/login/account_name_rule.h"
#include "shell/login/character_creation_form.h"
#include "shell/login/character_creation_input.h"
#include "shell/login/character_creation_screen.h"
#include "shell/login/character_creation_view.h"
#include "support/built_events.h"
#include "support/seam_guard.h"

namespace {
struct CreateCall {
    std::string name, password, email;
    uint8_t classId = 0, gender = 0;
    std::vector<uint8_t> levels;
};
std::vector<CreateCall> g_creates;
bool g_sendWorks = true;
bool g_connectionFailed = false;
uint64_t g_now = 5000;

bool RecordCreate(std::string name, std::string password, std::string email, uint8_t classId, uint8_t gender,
                  std::vector<uint8_t> levels) {
    g_creates.push_back({name, password, email, classId, gender, levels});
    return g_sendWorks;
}
uint64_t TestNow() { return g_now; }
bool ConnectionFailed() { return g_connectionFailed; }

CharacterCreationForm& F() { return GetCharacterCreationForm(); }

// The centre of a rectangle, a press there (the window is the view's size).
WindowEvent PressOn(const AreaRect& r) {
    return MousePressEvent(int(r.left + r.width / 2), int(r.top + r.height / 2));
}

class CharacterCreationFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        InitClassSkillTable();
        GetCharacterCreationSeams() = CharacterCreationSeams{TestNow, RecordCreate, ConnectionFailed};
        g_creates.clear();
        g_sendWorks = true;
        g_connectionFailed = false;
        g_now = 5000;
        SetLetterboxViewport(960, 644);
        LayoutCharacterCreation();
        ClearCharacterCreationForm();
        SetScreenMode(kScreenCharacterCreation);
    }

    void Send(const WindowEvent& e) { HandleCharacterCreationInput(e, 960, 644); }
    void Type(const std::string& text) {
        // The text as code points, as the window sends them.
        const sf::String decoded = sf::String::fromUtf8(text.begin(), text.end());
        for (uint32_t cp : decoded) Send(TextEvent(cp));
    }
    void Key(int32_t key) { Send(KeyPressEvent(key)); }
    void Focus(int field) { Send(PressOn(F().layout.fields[field])); }
    void ChooseClass(int classId) {
        for (const CreationChoice& c : kClassChoices)
            if (c.id == classId) Send(PressOn(c.rect));
    }
    void Plus(int skill, int times = 1) {
        for (int i = 0; i < times; ++i) Send(PressOn(F().layout.plus[skill]));
    }
    void Minus(int skill) { Send(PressOn(F().layout.minus[skill])); }

    // A form that passes every check: a Fighter with ten points spent.
    void FillValidForm() {
        Focus(kCreationUserName);
        Type("Brannoc");
        Focus(kCreationPassword);
        Type("pw1");
        Focus(kCreationConfirmPassword);
        Type("pw1");
        Focus(kCreationEmail);
        Type("b@example.org");
        ChooseClass(3);
        Plus(17, 3);  // Melee
        Plus(19, 3);  // Parrying
        Plus(23, 3);  // Special/Fighter
        Plus(9, 1);   // Healing
        Send(PressOn(F().layout.terms));
        ASSERT_EQ(CheckCreateForm(), CreationCheck::Valid);
    }

    SeamGuard<CharacterCreationSeams> seams_{GetCharacterCreationSeams()};
};
}  // namespace

TEST(Utf8Text, EncodingCountingAndStepping) {
    struct Case {
        uint32_t codePoint;
        std::string bytes;
    };
    const Case cases[] = {{0x41, "A"},           {0xE9, "\xC3\xA9"},          {0x7FF, "\xDF\xBF"},
                          {0x20AC, "\xE2\x82\xAC"}, {0x1F600, "\xF0\x9F\x98\x80"}, {0x10FFFF, "\xF4\x8F\xBF\xBF"},
                          {0x110000, ""}};
    for (const Case& c : cases) EXPECT_EQ(EncodeUtf8(c.codePoint), c.bytes) << c.codePoint;

    const std::string text = "a\xC3\xA9\xE2\x82\xAC" "b";  // a, e acute, euro, b: 7 bytes, 4 code points
    EXPECT_EQ(Utf8Length(text), 4u);
    const size_t next[] = {1, 3, 3, 6, 6, 6, 7, 7, 7};
    for (size_t offset = 0; offset <= 8; ++offset) EXPECT_EQ(NextCodePointOffset(text, offset), next[offset]) << offset;
    const size_t previous[] = {0, 0, 1, 1, 3, 3, 3, 6};
    for (size_t offset = 0; offset <= 7; ++offset)
        EXPECT_EQ(PreviousCodePointOffset(text, offset), previous[offset]) << offset;
}

TEST(AccountNameRule, CharactersAndReservedDeviceNames) {
    for (uint32_t cp = 0; cp < 300; ++cp) {
        const bool forbidden = std::string("\"*/:<>?\\|").find(char(cp)) != std::string::npos;
        EXPECT_EQ(IsLoginTextCharacter(cp), cp >= 32 && cp <= 126) << cp;
        EXPECT_EQ(IsAccountNameCharacter(cp), cp >= 32 && cp <= 126 && !forbidden) << cp;
    }
    struct Case {
        const char* name;
        bool reserved;
    };
    const Case cases[] = {{"con", true},     {"CON", true},      {"Prn", true},     {"aux", true},  {"nul", true},
                          {"COM1", true},    {"lpt9", true},     {"lpt9.txt", true}, {"nul. . ", true},
                          {"com0", false},   {"com10", false},   {"comx", false},   {"conan", false},
                          {"a.con", false},  {"lpt", false},     {"", false},       {"con x", false}};
    for (const Case& c : cases) EXPECT_EQ(IsReservedDeviceName(c.name), c.reserved) << c.name;
}

TEST_F(CharacterCreationFormTest, EnteringClearsTheFormAndLeavingKeepsIt) {
    FillValidForm();
    SetScreenMode(kScreenLogin);
    EXPECT_EQ(F().user_name, "Brannoc");  // leaving keeps what was typed
    ClearCharacterCreationForm();
    for (int i = 0; i < kCreationFieldCount; ++i) EXPECT_EQ(CreationFieldText(F(), i), "") << i;
    EXPECT_EQ(F().focus, kCreationUserName);
    EXPECT_EQ(F().gender, kGenderMale);
    EXPECT_EQ(F().class_id, 0);
    EXPECT_FALSE(F().terms_agreed);
    EXPECT_EQ(UnspentSkillPoints(), 10);
    EXPECT_EQ(F().status, kCreationEditing);
}

TEST_F(CharacterCreationFormTest, TheAccountNameIsEditedByCodePointAndTakesOnlyWhatTheLoginScreenCanType) {
    Focus(kCreationUserName);
    Type("Ab/c:d\xC3\xA9" "e*\"?|<>\\f");  // the slash, colon, e acute and the other six are refused
    EXPECT_EQ(F().user_name, "Abcdef");
    Type("ghijklmnopq");                   // 14 code points at most
    EXPECT_EQ(F().user_name, "Abcdefghijklmn");
    EXPECT_EQ(F().caret[kCreationUserName], 14u);
    Key(kKeyHome);
    Key(kKeyDelete);
    Key(kKeyRight);
    Type("X");
    EXPECT_EQ(F().user_name, "bXcdefghijklmn");
    Key(kKeyEnd);
    Key(kKeyBackspace);
    Key(kKeyLeft);
    Key(kKeyBackspace);
    EXPECT_EQ(F().user_name, "bXcdefghijkm");
    EXPECT_EQ(F().caret[kCreationUserName], 11u);

    // A name taken from elsewhere may hold other characters: the keys still
    // step over whole code points.
    F().user_name = "a\xC3\xA9" "b";
    F().caret[kCreationUserName] = 3;
    Key(kKeyBackspace);
    EXPECT_EQ(F().user_name, "ab");
    Key(kKeyBackspace);
    Key(kKeyBackspace);
    Key(kKeyBackspace);  // nothing left before the caret
    EXPECT_EQ(F().user_name, "b");
}

TEST_F(CharacterCreationFormTest, TheOtherFieldsAreEditedByByteWithinTheirLimits) {
    Focus(kCreationEmail);
    Type(std::string(80, 'e'));
    EXPECT_EQ(F().email.size(), 72u);
    Key(kKeyBackspace);
    EXPECT_EQ(F().email.size(), 71u);
    Focus(kCreationPassword);
    Type("p\xC3\xA9 q");  // only printable ASCII
    EXPECT_EQ(F().password, "p q");
    Type(std::string(40, 'x'));
    EXPECT_EQ(F().password.size(), 32u);
    Key(kKeyTab);
    EXPECT_EQ(F().focus, kCreationConfirmPassword);
    Key(kKeyTab);
    EXPECT_EQ(F().focus, kCreationEmail);
    EXPECT_EQ(F().caret[kCreationEmail], 71u);  // the caret at the end of the field
    Key(kKeyTab);
    EXPECT_EQ(F().focus, kCreationUserName);
    Key(kKeyEnter);  // does nothing while editing
    EXPECT_EQ(F().status, kCreationEditing);
    Key(kKeyEscape);
    EXPECT_EQ(GetScreenMode(), kScreenLogin);
}

TEST_F(CharacterCreationFormTest, SkillPointsAndCapsPerClass) {
    struct Case {
        int classId;
        int skill;
        int highest;  // as far as the plus button goes
    };
    const Case cases[] = {
        {0, 17, 1},  // no class: every plus button is off
        {3, 9, 4},   // Fighter Healing, table value 5
        {3, 6, 1},   // Fighter Detecting Hidden, 1
        {3, 17, 4},  // Fighter Melee, 200
        {3, 0, 1},   // Fighter Alchemy/Cleric, 0
        {4, 28, 3},  // Ranger Taming, 3
        {1, 28, 2},  // Cleric Taming, 2
        {2, 28, 4},  // Druid Taming, 200
    };
    for (const Case& c : cases) {
        ClearCharacterCreationForm();
        ChooseClass(c.classId);
        Plus(c.skill, 6);
        EXPECT_EQ(F().start_levels[c.skill], c.highest) << c.classId << " " << c.skill;
        EXPECT_EQ(CreationSkillCap(c.classId, c.skill), c.highest) << c.classId << " " << c.skill;
        EXPECT_EQ(UnspentSkillPoints(), 10 - (c.highest - 1));
    }

    // Ten points and no more.
    ClearCharacterCreationForm();
    ChooseClass(3);
    for (int skill : {17, 19, 23, 9}) Plus(skill, 3);
    EXPECT_EQ(UnspentSkillPoints(), 0);
    EXPECT_EQ(F().start_levels[9], 2);  // the last point went there
    EXPECT_FALSE(CanRaiseStartLevel(5));
    Minus(17);
    EXPECT_EQ(UnspentSkillPoints(), 1);
    Minus(4);  // already 1: nothing
    EXPECT_EQ(UnspentSkillPoints(), 1);
    // Choosing a class, even the same one again, gives every point back.
    ChooseClass(3);
    EXPECT_EQ(UnspentSkillPoints(), 10);
    EXPECT_EQ(F().start_levels[19], 1);
}

TEST_F(CharacterCreationFormTest, TheClassLine) {
    EXPECT_EQ(CreationClassLine(), "Select a class");
    struct Case {
        int classId;
        std::vector<int> levels;  // of the class's three skills
        const char* line;
    };
    const Case cases[] = {
        {3, {1, 1, 1}, "Fighter level 1"},
        {3, {2, 2, 2}, "Fighter level 1"},  // average 100
        {3, {3, 1, 1}, "Fighter level 1"},  // average 100
        {3, {3, 2, 1}, "Fighter level 2"},  // average 133
        {6, {3, 3, 1}, "Wizard level 2"},   // average 200
        {6, {4, 2, 1}, "Wizard level 3"},   // average 266
        {5, {3, 3, 3}, "Rogue level 3"},    // average 300 (Rogue: 2, 25, 26)
        {5, {4, 4, 1}, "Rogue level 4"},    // average 466
        {4, {4, 4, 4}, "Ranger level 4"},   // average 700
    };
    const std::vector<std::vector<int>> classSkills = {{}, {0, 13, 16}, {1, 14, 28}, {17, 19, 23},
                                                       {3, 24, 30}, {2, 25, 26}, {7, 15, 16}};
    for (const Case& c : cases) {
        ChooseClass(c.classId);
        for (int i = 0; i < 3; ++i) F().start_levels[classSkills[c.classId][i]] = c.levels[i];
        EXPECT_EQ(CreationClassLine(), c.line);
    }
}

TEST_F(CharacterCreationFormTest, TheChecksInTheirOrder) {
    FillValidForm();
    // Each row breaks one more thing, earlier in the order than the last; the
    // check names the earliest failure.
    struct Case {
        void (*breakIt)(CharacterCreationForm&);
        CreationCheck expected;
    };
    const Case cases[] = {
        {[](CharacterCreationForm& f) { f.start_levels[5] = 2; }, CreationCheck::PointsLeft},
        {[](CharacterCreationForm& f) { f.terms_agreed = false; }, CreationCheck::TermsNotAgreed},
        {[](CharacterCreationForm& f) { f.email.clear(); }, CreationCheck::NoEmail},
        {[](CharacterCreationForm& f) { f.confirm_password = "pw2"; }, CreationCheck::ConfirmDiffers},
        {[](CharacterCreationForm& f) { f.password.clear(); }, CreationCheck::NoPassword},
        {[](CharacterCreationForm& f) { f.user_name = "Com7"; }, CreationCheck::ReservedName},
        {[](CharacterCreationForm& f) { f.user_name = "Brannoc."; }, CreationCheck::NameDots},
        {[](CharacterCreationForm& f) { f.user_name.clear(); }, CreationCheck::NameLength},
        {[](CharacterCreationForm& f) { f.class_id = 0; }, CreationCheck::NoClassOrGender},
    };
    for (const Case& c : cases) {
        c.breakIt(F());
        EXPECT_EQ(CheckCreateForm(), c.expected);
    }
    // The name rules one by one on an otherwise valid form.
    struct NameCase {
        std::string name;
        CreationCheck expected;
    };
    const NameCase names[] = {{"Brannoc ", CreationCheck::NameDots}, {".", CreationCheck::NameDots},
                              {"..", CreationCheck::NameDots},       {"lpt9.txt", CreationCheck::ReservedName},
                              {"com0", CreationCheck::Valid},        {std::string(15, 'a'), CreationCheck::NameLength},
                              {"\xC3\xA9" + std::string(13, 'a'), CreationCheck::Valid}};
    for (const NameCase& n : names) {
        ClearCharacterCreationForm();
        FillValidForm();
        F().user_name = n.name;
        EXPECT_EQ(CheckCreateForm(), n.expected) << n.name;
    }
    // An invalid form's Create button does nothing.
    F().user_name = "con";
    Send(PressOn(F().layout.create));
    EXPECT_TRUE(g_creates.empty());
    EXPECT_EQ(F().status, kCreationEditing);
}

TEST_F(CharacterCreationFormTest, CreateSendsTheFormAndTheAnswerShowsInTheResultBox) {
    FillValidForm();
    Send(PressOn(F().layout.create));
    ASSERT_EQ(g_creates.size(), 1u);
    const CreateCall& call = g_creates[0];
    EXPECT_EQ(call.name, "Brannoc");
    EXPECT_EQ(call.password, "pw1");
    EXPECT_EQ(call.email, "b@example.org");
    EXPECT_EQ(call.classId, 3);
    EXPECT_EQ(call.gender, kGenderMale);
    std::vector<uint8_t> levels(kSkillIdCount, 1);
    levels[17] = levels[19] = levels[23] = 4;
    levels[9] = 2;
    EXPECT_EQ(call.levels, levels);
    EXPECT_EQ(F().status, kCreationSent);
    EXPECT_EQ(F().message, "Sending create request...");

    // While the request is out, every event is ignored, Escape too.
    for (const WindowEvent& e : {KeyPressEvent(kKeyEscape), KeyPressEvent(kKeyEnter), PressOn(F().layout.back),
                                 TextEvent('x')})
        Send(e);
    EXPECT_EQ(F().status, kCreationSent);
    EXPECT_EQ(GetScreenMode(), kScreenCharacterCreation);

    OnCreateCharacterResult(false, "That name is taken.");
    EXPECT_EQ(F().status, kCreationRefused);
    EXPECT_EQ(F().message, "That name is taken.");
    OnCreateCharacterResult(true, "");  // no request out: ignored
    EXPECT_EQ(F().status, kCreationRefused);
    Key(kKeyEscape);  // closes a refusal, back to the form with every field kept
    EXPECT_EQ(F().status, kCreationEditing);
    EXPECT_EQ(GetScreenMode(), kScreenCharacterCreation);
    EXPECT_EQ(F().user_name, "Brannoc");

    Send(PressOn(F().layout.create));
    OnCreateCharacterResult(true, "ignored text");
    EXPECT_EQ(F().status, kCreationCreated);
    EXPECT_EQ(F().message, "Character created successfully");
    Key(kKeyEscape);  // does nothing on a success
    EXPECT_EQ(F().status, kCreationCreated);
    F().result_button = kCreationResultButton;  // as the box was drawn
    Send(PressOn(kCreationResultButton));
    EXPECT_EQ(F().status, kCreationEditing);
    EXPECT_EQ(GetScreenMode(), kScreenLogin);
    // The passwords are not kept once the screen is left.
    EXPECT_EQ(F().password, "");
    EXPECT_EQ(F().confirm_password, "");
    EXPECT_EQ(F().user_name, "Brannoc");
}

TEST_F(CharacterCreationFormTest, LeavingByBackOrEscapeWipesThePasswords) {
    for (const bool byEscape : {false, true}) {
        ClearCharacterCreationForm();
        FillValidForm();
        SetScreenMode(kScreenCharacterCreation);
        Send(byEscape ? KeyPressEvent(kKeyEscape) : PressOn(F().layout.back));
        EXPECT_EQ(GetScreenMode(), kScreenLogin);
        EXPECT_EQ(F().password, "");
        EXPECT_EQ(F().confirm_password, "");
        EXPECT_EQ(F().email, "b@example.org");
    }
}

TEST_F(CharacterCreationFormTest, TheWaitForTheAnswerEnds) {
    const std::string failed = "Failed to connect to server";
    // A request that could not go out.
    FillValidForm();
    g_sendWorks = false;
    Send(PressOn(F().layout.create));
    EXPECT_EQ(F().status, kCreationRefused);
    EXPECT_EQ(F().message, failed);
    Key(kKeyEnter);

    // No answer within the login time-out.
    g_sendWorks = true;
    Send(PressOn(F().layout.create));
    g_now += 15000;
    CheckCreateAnswerWait();
    EXPECT_EQ(F().status, kCreationSent);  // exactly at the time-out: still waiting
    g_now += 1;
    CheckCreateAnswerWait();
    EXPECT_EQ(F().status, kCreationRefused);
    EXPECT_EQ(F().message, failed);
    OnCreateCharacterResult(true, "");  // too late
    EXPECT_EQ(F().status, kCreationRefused);
    Key(kKeyEnter);

    // The connection lost while waiting.
    Send(PressOn(F().layout.create));
    CheckCreateAnswerWait();
    EXPECT_EQ(F().status, kCreationSent);
    g_connectionFailed = true;
    CheckCreateAnswerWait();
    EXPECT_EQ(F().status, kCreationRefused);
    EXPECT_EQ(F().message, failed);
}

TEST_F(CharacterCreationFormTest, PressesAreMappedThroughTheLetterbox) {
    // A window twice as wide: bars left and right, the form in the middle.
    SetLetterboxViewport(1920, 644);
    const AreaRect terms = F().layout.terms;
    const float left = (1920 - 960) / 2.0f;
    HandleCharacterCreationInput(MousePressEvent(int(left + terms.left + 9), int(terms.top + 9)), 1920, 644);
    EXPECT_TRUE(F().terms_agreed);
    HandleCharacterCreationInput(MousePressEvent(int(terms.left + 9), int(terms.top + 9)), 1920, 644);  // in the bar
    EXPECT_TRUE(F().terms_agreed);
    SetLetterboxViewport(0, 644);  // no size: nothing changes
    EXPECT_NEAR(CreationViewport().left, 0.25f, 1e-6);
}
