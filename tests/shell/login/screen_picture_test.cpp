// The login and character creation screens tell the frame loop when their
// picture has changed: after every change of what they show, and never when
// nothing changed, so that an idle screen is not drawn again.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/key_codes.h"
#include "shell/login/character_creation_form.h"
#include "shell/login/character_creation_input.h"
#include "shell/login/character_creation_screen.h"
#include "shell/login/creation_form_fixture.h"
#include "shell/login/login_backdrop.h"
#include "shell/login/login_screen.h"
#include "shell/login/login_screen_picture.h"
#include "state/login_screen_state.h"
#include "support/built_events.h"
#include "support/seam_guard.h"
#include "support/wait_until.h"

namespace {

// Each test lets a screen settle with an update, makes one change and reads what the next update
// returns: true when the picture differs from the one last taken up, false when it does not.
// Tables of named steps drive most of the tests. The login and creation state is global, so each
// fixture resets it around every test, while the steps of one table build on each other. Since the
// caret blinks with time, it is restarted before an update is expected to find nothing new.
struct PictureChange {
    const char* name;
    std::function<void()> change;
};

LoginScreenState& S() { return GetLoginScreenState(); }
// The size passed here must stay the one SetUp gives the view, so that events and layout agree.
void LoginInput(const WindowEvent& e) { HandleLoginScreenEvent(e, 512, 512); }

class LoginScreenPicture : public ::testing::Test {
protected:
    void SetUp() override {
        // The guard member is constructed before SetUp runs, so it sees the seams as they were
        // before this assignment.
        GetLoginScreenSeams() = {[](const std::string&, const std::string&) { return true; }, [] {}};
        ResetLoginState();
        SetLoginViewSize(512, 512);
        LetterboxView(512, 512);
        UpdateLoginScreen();
    }
    void TearDown() override { ResetLoginState(); }
    SeamGuard<LoginScreenSeams> seams_{GetLoginScreenSeams()};
};

TEST_F(LoginScreenPicture, EachChangeOfWhatTheScreenShowsIsSeenOnceAndNothingElse) {
    // In this order, each from the state the one before left.
    const std::vector<PictureChange> changes = {
        {"the connection is up", [] { SetConnected(true); }},
        {"a typed character", [] { LoginInput(TextEvent('a')); }},
        {"the focus moves on", [] { LoginInput(KeyPressEvent(kKeyTab)); }},
        {"a typed password character", [] { LoginInput(TextEvent('p')); }},
        {"an erased password character", [] { LoginInput(KeyPressEvent(kKeyBackspace)); }},
        {"the form's own check fails", [] { SubmitLogin(); }},
        {"the box is answered", [] { LoginInput(KeyPressEvent(kKeyEnter)); }},
        {"a status text", [] { ShowLoginMessage("You were logged off."); }},
        {"another status text", [] { ShowLoginMessage("Login timed out."); }},
        {"the login is on its way", [] { SetLoggingIn(true); }},
        {"the login is refused", [] {
             // Both flags change before a single update, so the pair has to count as one change.
             SetLoggingIn(false);
             SetLoginRejected(true);
         }},
        {"the connection fails", [] { SetConnectFailed(true); }},
        {"the version is refused", [] {
             SetConnectFailed(false);
             SetVersionOutdated(true);
         }},
    };
    for (const PictureChange& c : changes) {
        SCOPED_TRACE(c.name);
        // The caret keeps still for half a second from here.
        RestartLoginCaret();
        // Takes up whatever the restart itself changed, such as a hidden caret coming back. Its
        // result is ignored because it depends on where the blink stood.
        UpdateLoginScreen();
        EXPECT_FALSE(UpdateLoginScreen());
        c.change();
        EXPECT_TRUE(UpdateLoginScreen());
        // The update before has taken the change up, so a second true would mean an idle screen is
        // drawn again.
        EXPECT_FALSE(UpdateLoginScreen());
    }
}

TEST_F(LoginScreenPicture, WhatTheScreenDoesNotShowChangesNothing) {
    SetConnected(true);
    S().user_name = "abc";
    S().password = "secret";
    // The caret is restarted once for the whole table, so all three steps have to finish before
    // its next blink. "secret" and "hidden" both have six characters.
    RestartLoginCaret();
    UpdateLoginScreen();
    const std::vector<PictureChange> changes = {
        // Drawn as asterisks: another password of the same length looks the same.
        {"another password of the same length", [] { S().password = "hidden"; }},
        {"a text of a box that is not shown", [] { S().validation_text = "Username must be 1-14 characters"; }},
        {"a click beside the form", [] { LoginInput(MousePressEvent(5, 5)); }},
    };
    for (const PictureChange& c : changes) {
        SCOPED_TRACE(c.name);
        c.change();
        EXPECT_FALSE(UpdateLoginScreen());
    }
}

TEST_F(LoginScreenPicture, TheCaretsBlinkIsAChangeOfItsOwn) {
    SetConnected(true);
    RestartLoginCaret();
    UpdateLoginScreen();
    ASSERT_TRUE(S().caret_visible);
    // Half a second later the caret goes out without any event.
    EXPECT_TRUE(WaitUntil([] { return UpdateLoginScreen(); }, 2000));
    EXPECT_FALSE(S().caret_visible);
    EXPECT_TRUE(WaitUntil([] { return UpdateLoginScreen(); }, 2000));
    EXPECT_TRUE(S().caret_visible);
}

CharacterCreationForm& F() { return GetCharacterCreationForm(); }
// The time the creation screen reads through its seam. It stands still unless a step moves it: the
// step without an answer takes it from 1000 to 61000.
uint64_t g_now = 0;
bool g_connectionFailed = false;

class CreationScreenPicture : public ::testing::Test {
protected:
    void SetUp() override {
        g_now = 1000;
        g_connectionFailed = false;
        // The lambdas capture nothing and read the globals at each call, so a test can change the
        // time after the seams are set. The middle one reports every request as sent.
        GetCharacterCreationSeams() = {[] { return g_now; },
                                       [](std::string, std::string, std::string, uint8_t, uint8_t,
                                          std::vector<uint8_t>) { return true; },
                                       [] { return g_connectionFailed; }};
        LayoutCharacterCreation();
        ClearCharacterCreationForm();
        UpdateCharacterCreationScreen();
    }
    void TearDown() override { ClearCharacterCreationForm(); }
    SeamGuard<CharacterCreationSeams> seams_{GetCharacterCreationSeams()};
};

TEST_F(CreationScreenPicture, EachChangeOfTheFormIsSeenOnceAndNothingElse) {
    const std::vector<PictureChange> changes = {
        {"a typed name", [] { F().user_name = "Brannoc"; }},
        {"the caret moves", [] { F().caret[kCreationUserName] = 3; }},
        {"the focus moves on", [] { F().focus = kCreationPassword; }},
        {"a typed password", [] { F().password = "pw"; }},
        {"a typed confirmation", [] { F().confirm_password = "px"; }},
        {"the confirmation matches, so Create is enabled",
         [] {
             // Filling the form would itself change the picture, so the step takes up the
             // mismatched state with its own update first. From "px" to "pw" the length stays the
             // same, which leaves the match as the difference under test.
             FillValidCreationForm();
             F().confirm_password = "px";
             UpdateCharacterCreationScreen();
             F().confirm_password = "pw";
         }},
        {"an e-mail address", [] { F().email = "c@example.org"; }},
        {"the terms unticked", [] { F().terms_agreed = false; }},
        {"another gender", [] { F().gender = kGenderFemale; }},
        {"another class", [] { F().class_id = 5; }},
        {"a skill raised", [] { F().start_levels[2] = 2; }},
        {"the request sent", [] {
             // Earlier steps left the terms unticked and other fields altered, so the form is
             // rebuilt before the request is sent.
             ClearCharacterCreationForm();
             FillValidCreationForm();
             SendCreateCharacterRequest();
         }},
        // The frame's own update ends the wait when its time is up.
        {"no answer in time", [] { g_now += 60000; }},
        {"the result box answered", [] { ShowCreationResult(kCreationEditing, ""); }},
    };
    for (const PictureChange& c : changes) {
        SCOPED_TRACE(c.name);
        RestartCreationCaret();
        UpdateCharacterCreationScreen();
        EXPECT_FALSE(UpdateCharacterCreationScreen());
        c.change();
        EXPECT_TRUE(UpdateCharacterCreationScreen());
        EXPECT_FALSE(UpdateCharacterCreationScreen());
    }
}

TEST_F(CreationScreenPicture, TheCaretsBlinkIsAChangeOfItsOwn) {
    RestartCreationCaret();
    UpdateCharacterCreationScreen();
    // The seam's time stays at 1000 throughout this test, so the blink has to follow another clock
    // and the test waits in real time.
    EXPECT_TRUE(WaitUntil([] { return UpdateCharacterCreationScreen(); }, 2000));
    EXPECT_FALSE(F().caret_visible);
}

}  // namespace
