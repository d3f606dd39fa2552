// The login screen's state machine with built events and no window: typing,
// the keys, every box with its buttons by their rectangles, the form checks
// and the letterbox mapping of clicks.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/key_codes.h"
#include "platform/window_event.h"
#include "shell/base/screen_mode.h"
#include "shell/login/login_backdrop.h"
#include "shell/login/login_layout.h"
#include "shell/login/login_screen.h"
#include "state/login_screen_state.h"
#include "support/built_events.h"
#include "support/seam_guard.h"
#include "support/x_display_hold.h"

namespace {
// One recorded call of the login seam. The tests read the sent credentials back from here, so a
// submit can be checked without a connection.
struct LoginCall {
    std::string accountName;
    std::string password;
};
// Both records live at namespace scope, where the free recording functions can reach them. They
// outlast a single test, so SetUp empties them.
std::vector<LoginCall> g_logins;
int g_reconnects = 0;

// Stands in for the real login call. The entry holds its own copies of both strings, so later
// changes to the form don't alter what was recorded. It sets no logging-in flag, so the form stays
// up and can be submitted again.
bool RecordLogin(const std::string& accountName, const std::string& password) {
    g_logins.push_back({accountName, password});
    return true;
}
void RecordReconnect() { ++g_reconnects; }


// Returns a reference to the shared state, so tests can put a field into a value that typing can't
// reach and see the effect of the next event at once.
LoginScreenState& S() { return GetLoginScreenState(); }

// Feeds built events straight into the screen's event handler. State, viewport, screen mode and
// seams are all shared by the process, so each test starts from the values that SetUp gives them.
class LoginScreenStateTest : public ::testing::Test {
   protected:
    void SetUp() override {
        g_logins.clear();
        g_reconnects = 0;
        ResetLoginState();
        // The view size comes before the letterbox, which is worked out from it. Setting it here
        // also undoes a test that left the view at 0 x 0 or changed it through the backdrop.
        SetLoginViewSize(512, 512);
        LetterboxView(512, 512);
        GetLoginScreenSeams() = {RecordLogin, RecordReconnect};
        SetScreenMode(kScreenLogin);
    }
    void TearDown() override { ResetLoginState(); }

    // Member initialisers run before SetUp, so the guard is built on the seams as they were before
    // the recorders replace them.
    SeamGuard<LoginScreenSeams> seams_{GetLoginScreenSeams()};

    // The window is the background's size unless a test resizes it.
    LoginInputResult Send(const WindowEvent& e) { return HandleLoginScreenEvent(e, width_, height_); }
    // Sends one text event per byte to whichever field has the focus. The unsigned char keeps a
    // byte above 127 from turning into a negative value.
    void Type(const std::string& text) {
        for (unsigned char c : text) Send(TextEvent(c));
    }
    // With no other flag raised this brings up the form. Without it the box is Connecting, which
    // ignores typing.
    void Connect() { SetConnected(true); }

    // The size passed along with every event. Changing it doesn't move the viewport by itself: a
    // test must also send a resize or prepare the backdrop, or clicks would be mapped with two
    // different sizes.
    unsigned width_ = 512;
    unsigned height_ = 512;
};

TEST_F(LoginScreenStateTest, TypingKeepsPrintableAsciiUnderTheFieldLimits) {
    Connect();
    Type("abcdefghijklmnopqrst");  // 20: the name takes 14
    EXPECT_EQ(S().user_name, "abcdefghijklmn");
    Send(KeyPressEvent(kKeyTab));
    Type(std::string(40, 'p'));
    EXPECT_EQ(S().password, std::string(32, 'p'));

    // Only 32 to 126 are typed: control bytes, DEL, accented letters, other
    // scripts and the text events of Tab, Enter and Backspace are not.
    ResetLoginState();
    Connect();
    // 31 and 127 are the nearest values outside the accepted range, and 32 and 126 below are its
    // two ends, so a limit shifted by one fails on one side or the other.
    for (uint32_t cp : {0u, 8u, 9u, 13u, 31u, 127u, 0xE9u, 0xFCu, 0x20ACu, 0x1F600u}) Send(TextEvent(cp));
    EXPECT_EQ(S().user_name, "");
    Send(TextEvent(32));
    Send(TextEvent(126));
    EXPECT_EQ(S().user_name, " ~");

    // With no field focused nothing is typed.
    S().focus = 0;
    Send(TextEvent('x'));
    EXPECT_EQ(S().user_name, " ~");
    EXPECT_EQ(S().password, "");
}

TEST_F(LoginScreenStateTest, BackspaceRemovesOneByteAndLeavesTheCaretAloneOnAnEmptyField) {
    Connect();
    Type("ab");
    // The caret starts visible, so it is hidden first. Otherwise the check after the key would
    // pass even if Backspace did nothing to it.
    S().caret_visible = false;
    Send(KeyPressEvent(kKeyBackspace));
    EXPECT_EQ(S().user_name, "a");
    EXPECT_TRUE(S().caret_visible) << "a removed byte restarts the caret";
    Send(KeyPressEvent(kKeyBackspace));
    // The press before this one removed the last byte and showed the caret. It is hidden again so
    // that the next press, on an empty field, can prove that it leaves it hidden.
    S().caret_visible = false;
    Send(KeyPressEvent(kKeyBackspace));
    EXPECT_EQ(S().user_name, "");
    EXPECT_FALSE(S().caret_visible) << "an empty field leaves the caret undisturbed";

    // Backspace works on the password too, and only on the focused field.
    Type("n");
    Send(KeyPressEvent(kKeyTab));
    Type("pw");
    Send(KeyPressEvent(kKeyBackspace));
    EXPECT_EQ(S().password, "p");
    EXPECT_EQ(S().user_name, "n");
}

TEST_F(LoginScreenStateTest, TabCyclesBetweenTheTwoFieldsAndFromAnyOtherBackToTheName) {
    Connect();
    struct Case {
        int from;
        int to;
    };
    // 1 is the name and 2 the password. 0 and 3 are neither, are set directly, and both lead to
    // the name.
    for (const Case c : {Case{1, 2}, Case{2, 1}, Case{0, 1}, Case{3, 1}}) {
        S().focus = c.from;
        S().caret_visible = false;
        Send(KeyPressEvent(kKeyTab));
        EXPECT_EQ(S().focus, c.to) << "from " << c.from;
        EXPECT_TRUE(S().caret_visible);
    }
    // Escape and other keys do nothing.
    for (int32_t key : {kKeyEscape, kKeyA, kKeyLeft, kKeyDelete}) Send(KeyPressEvent(key));
    // The last case of the loop left the focus on 1, so a key that moved it would show here.
    EXPECT_EQ(S().focus, 1);
    EXPECT_EQ(S().user_name, "");
}

// Both texts are exactly at their limits and must be accepted. The next test refuses 15 and 33, so
// together they fix each limit to the byte.
TEST_F(LoginScreenStateTest, EnterSendsTheTypedCredentialsAndTheFormKeepsThem) {
    Connect();
    Type("abcdefghijklmn");  // exactly 14
    Send(KeyPressEvent(kKeyTab));
    Type(std::string(32, '#'));  // exactly 32
    Send(KeyPressEvent(kKeyEnter));
    ASSERT_EQ(g_logins.size(), 1u);
    EXPECT_EQ(g_logins[0].accountName, "abcdefghijklmn");
    EXPECT_EQ(g_logins[0].password, std::string(32, '#'));
    EXPECT_EQ(S().user_name, "abcdefghijklmn");
    EXPECT_EQ(S().password, std::string(32, '#'));
    EXPECT_FALSE(S().local_error);
}

TEST_F(LoginScreenStateTest, TheFormChecksTheLengthsFirstAndSendsNothing) {
    struct Case {
        std::string name;
        std::string password;
        const char* text;
    };
    const Case cases[] = {
        {"", "", "Username must be 1-14 characters"},  // the account name is checked first
        {"", "secret", "Username must be 1-14 characters"},
        {"someone", "", "Password must be 1-32 characters"},
        // Longer than the limits (only reachable by a caller, not by typing).
        {std::string(15, 'n'), "secret", "Username must be 1-14 characters"},
        {"someone", std::string(33, 'p'), "Password must be 1-32 characters"},
    };
    for (const Case& c : cases) {
        ResetLoginState();
        Connect();
        // Written past the typing path, which would cut the texts at 14 and 32 and hide the check
        // made on submitting.
        S().user_name = c.name;
        S().password = c.password;
        Send(KeyPressEvent(kKeyEnter));
        // The loop doesn't clear the record, so this holds for the current case and for all cases
        // before it.
        EXPECT_TRUE(g_logins.empty()) << c.text;
        EXPECT_TRUE(S().local_error);
        EXPECT_EQ(S().validation_text, c.text);
        EXPECT_EQ(CurrentLoginBox(), LoginBox::LocalError);
        // While the box shows, Enter only closes it: still nothing is sent.
        Send(KeyPressEvent(kKeyEnter));
        EXPECT_FALSE(S().local_error);
        EXPECT_TRUE(g_logins.empty());
        EXPECT_EQ(CurrentLoginBox(), LoginBox::Form);
    }
}

// One rectangle's four corners are inside (closed areas); a unit past any
// edge is outside.
std::vector<std::pair<int, int>> Corners(const AreaRect& r) {
    // Gives five points: the corners and the middle. Left 10, top 20, width 30 and height 40 give
    // (10,20), (40,20), (10,60), (40,60) and (25,40). Tests that count calls rely on there being
    // five.
    const int l = int(r.left), t = int(r.top), rt = int(r.left + r.width), b = int(r.top + r.height);
    return {{l, t}, {rt, t}, {l, b}, {rt, b}, {(l + rt) / 2, (t + b) / 2}};
}
std::vector<std::pair<int, int>> JustOutside(const AreaRect& r) {
    // Each point crosses one edge by one unit while its other coordinate stays on the rectangle,
    // so a failure names the edge. For the same rectangle: (9,20), (41,20), (10,19) and (40,61).
    const int l = int(r.left), t = int(r.top), rt = int(r.left + r.width), b = int(r.top + r.height);
    return {{l - 1, t}, {rt + 1, t}, {l, t - 1}, {rt, b + 1}};
}

TEST_F(LoginScreenStateTest, TheFormsClickAreas) {
    Connect();
    for (auto [x, y] : Corners(kLoginPasswordField)) {
        // The focus is put on the other field before each press, so a press that is ignored can't
        // pass for one that worked.
        S().focus = 1;
        S().caret_visible = false;
        Send(MousePressEvent(x, y));
        EXPECT_EQ(S().focus, 2) << x << "," << y;
        EXPECT_TRUE(S().caret_visible);
    }
    for (auto [x, y] : Corners(kLoginNameField)) {
        S().focus = 2;
        Send(MousePressEvent(x, y));
        EXPECT_EQ(S().focus, 1) << x << "," << y;
    }
    // Right and middle buttons do nothing.
    Send(MousePressEvent(100, 268, kMouseRight));
    Send(MousePressEvent(100, 268, kMouseMiddle));
    EXPECT_EQ(S().focus, 1);

    for (auto [x, y] : Corners(kLoginCreateAccountLine)) {
        // The press of the pass before switched to character creation, so the login screen is set
        // again for each point.
        SetScreenMode(kScreenLogin);
        Send(MousePressEvent(x, y));
        EXPECT_EQ(GetScreenMode(), kScreenCharacterCreation) << x << "," << y;
    }
    SetScreenMode(kScreenLogin);
    for (auto [x, y] : JustOutside(kLoginCreateAccountLine)) {
        // A point just past this line can fall inside the password field, which has its own answer
        // to a press, so it is left out.
        if (ContainsClosed(kLoginPasswordField, float(x), float(y))) continue;
        Send(MousePressEvent(x, y));
        EXPECT_EQ(GetScreenMode(), kScreenLogin) << x << "," << y;
    }

    // Quit comes back as a result and the handler closes nothing here, so the same button can be
    // pressed again for each point.
    for (auto [x, y] : Corners(kLoginQuitButton)) EXPECT_EQ(Send(MousePressEvent(x, y)), LoginInputResult::Quit);
    for (auto [x, y] : JustOutside(kLoginQuitButton)) EXPECT_EQ(Send(MousePressEvent(x, y)), LoginInputResult::None);

    S().user_name = "someone";
    S().password = "secret";
    for (auto [x, y] : Corners(kLoginSubmitButton)) Send(MousePressEvent(x, y));
    // One login for each of the five points. The presses just outside must then leave the count at
    // 5.
    EXPECT_EQ(g_logins.size(), 5u);
    for (auto [x, y] : JustOutside(kLoginSubmitButton)) Send(MousePressEvent(x, y));
    EXPECT_EQ(g_logins.size(), 5u);
}

// Every box: how it is reached, what it shows, and what each gesture does.
struct BoxCase {
    const char* name;
    // Raises the flags for the box on a reset state. It is also run again to reopen a box that Ok
    // has closed, so it must work on a used state too.
    std::function<void()> enter;
    LoginBox box;
};

const std::vector<BoxCase>& BoxCases() {
    // Built once, on the first call. The lambdas capture nothing and act on the shared state when
    // they are run, so the table can be reused.
    static const std::vector<BoxCase> cases = {
        {"connecting", [] {}, LoginBox::Connecting},
        {"connect failed", [] { SetConnectFailed(true); }, LoginBox::ConnectFailed},
        {"connect failed before the session", [] { SetConnected(false), SetConnectFailed(true); },
         LoginBox::ConnectFailed},
        {"version outdated", [] { SetConnected(true), SetVersionOutdated(true); }, LoginBox::VersionOutdated},
        {"logging in", [] { SetConnected(true), SetLoggingIn(true); }, LoginBox::LoggingIn},
        {"login rejected", [] { SetConnected(true), SetLoginRejected(true); }, LoginBox::LoginRejected},
        {"local error", [] { SetConnected(true), S().local_error = true; }, LoginBox::LocalError},
        {"server message", [] { SetConnected(true), ShowLoginMessage("You were logged off."); },
         LoginBox::ServerMessage},
        {"form", [] { SetConnected(true); }, LoginBox::Form},
    };
    return cases;
}

TEST_F(LoginScreenStateTest, EveryBoxAnswersOnlyItsOwnButtons) {
    for (const BoxCase& c : BoxCases()) {
        SCOPED_TRACE(c.name);
        // The reset comes before the fields are filled, because it empties them, and before the
        // case raises its flags, because it lowers them.
        ResetLoginState();
        g_logins.clear();
        g_reconnects = 0;
        S().user_name = "someone";
        S().password = "secret";
        c.enter();
        ASSERT_EQ(CurrentLoginBox(), c.box);

        // Text, Backspace, Tab and the form's areas reach the form only.
        Send(TextEvent('x'));
        // On the form this removes the x just typed, and Tab then moves the focus to the password.
        // Under any other box the focus must still be 1, as checked below.
        Send(KeyPressEvent(kKeyBackspace));
        Send(KeyPressEvent(kKeyTab));
        if (c.box != LoginBox::Form) {
            Send(MousePressEvent(60, 220));  // the name field, under the shade
            EXPECT_EQ(S().user_name, "someone");
            EXPECT_EQ(S().focus, 1);
            EXPECT_EQ(Send(MousePressEvent(100, 370)), LoginInputResult::None);  // the form's Quit
            Send(MousePressEvent(380, 370));                                     // the form's Login
            EXPECT_TRUE(g_logins.empty());
        }

        const bool hasOk = c.box == LoginBox::LoginRejected || c.box == LoginBox::LocalError ||
                           c.box == LoginBox::ServerMessage;
        // Each case with an Ok button also sets the session as connected, so closing its box
        // uncovers the form and not Connecting.
        const LoginBox afterOk = LoginBox::Form;
        switch (c.box) {
            case LoginBox::Connecting:
            case LoginBox::LoggingIn:
                // Nothing at all; a resize still letterboxes.
                for (auto [x, y] : Corners(kLoginDialogRightButton))
                    EXPECT_EQ(Send(MousePressEvent(x, y)), LoginInputResult::None);
                for (auto [x, y] : Corners(kLoginDialogLeftButton))
                    EXPECT_EQ(Send(MousePressEvent(x, y)), LoginInputResult::None);
                Send(KeyPressEvent(kKeyEnter));
                EXPECT_EQ(CurrentLoginBox(), c.box);
                EXPECT_TRUE(g_logins.empty());
                EXPECT_EQ(g_reconnects, 0);
                Send(ResizeEvent(1024, 512));
                // The 512-wide view fills half of 1024 pixels, which leaves a quarter on each
                // side. The next resize restores the full viewport, since the following cases
                // click in plain view coordinates.
                EXPECT_FLOAT_EQ(LoginViewport().left, 0.25f);
                Send(ResizeEvent(512, 512));
                break;
            case LoginBox::ConnectFailed:
                // Enter closes the boxes with an Ok button but must not choose between Quit and
                // Reconnect here.
                Send(KeyPressEvent(kKeyEnter));
                EXPECT_EQ(g_reconnects, 0);
                EXPECT_TRUE(g_logins.empty());
                for (auto [x, y] : JustOutside(kLoginDialogRightButton)) Send(MousePressEvent(x, y));
                for (auto [x, y] : JustOutside(kLoginDialogLeftButton))
                    EXPECT_EQ(Send(MousePressEvent(x, y)), LoginInputResult::None);
                EXPECT_EQ(g_reconnects, 0);
                for (auto [x, y] : Corners(kLoginDialogLeftButton))
                    EXPECT_EQ(Send(MousePressEvent(x, y)), LoginInputResult::Quit);
                for (auto [x, y] : Corners(kLoginDialogRightButton))
                    EXPECT_EQ(Send(MousePressEvent(x, y)), LoginInputResult::None);
                // The recorder leaves the failure flag raised, so the box stays up and each of the
                // five points counts as one reconnect.
                EXPECT_EQ(g_reconnects, 5);
                break;
            case LoginBox::VersionOutdated:
                Send(KeyPressEvent(kKeyEnter));
                // This box has one button, at the right place, and it quits. The left place is
                // plain panel and must give no result.
                for (auto [x, y] : Corners(kLoginDialogLeftButton))
                    EXPECT_EQ(Send(MousePressEvent(x, y)), LoginInputResult::None);
                for (auto [x, y] : Corners(kLoginDialogRightButton))
                    EXPECT_EQ(Send(MousePressEvent(x, y)), LoginInputResult::Quit);
                EXPECT_EQ(CurrentLoginBox(), c.box);
                break;
            default:
                break;
        }
        if (hasOk) {
            // Outside Ok (the left button's place too) nothing happens.
            for (auto [x, y] : JustOutside(kLoginDialogRightButton)) Send(MousePressEvent(x, y));
            for (auto [x, y] : Corners(kLoginDialogLeftButton)) Send(MousePressEvent(x, y));
            EXPECT_EQ(CurrentLoginBox(), c.box);
            for (auto [x, y] : Corners(kLoginDialogRightButton)) {
                // The Ok press of the pass before closed the box, so it is opened again for each
                // point.
                c.enter();
                Send(MousePressEvent(x, y));
                EXPECT_EQ(CurrentLoginBox(), afterOk) << x << "," << y;
            }
            c.enter();
            Send(KeyPressEvent(kKeyEnter));
            EXPECT_EQ(CurrentLoginBox(), afterOk);
            // Closing the box sent nothing, and the typed fields are kept.
            EXPECT_TRUE(g_logins.empty());
            EXPECT_EQ(S().user_name, "someone");
            EXPECT_EQ(S().password, "secret");
        }
    }
}

TEST_F(LoginScreenStateTest, AFailureOverAnotherBoxIsTheBoxShownAndAnswered) {
    // The connection can fail while another box is up: the failure dialog is
    // shown, and its buttons answer, not the hidden box's Ok at Reconnect's place.
    const std::vector<std::function<void()>> earlier = {
        [] { SetLoggingIn(true); }, [] { SetLoginRejected(true); }, [] { S().local_error = true; },
        [] { S().server_message = true; }, [] { SetVersionOutdated(true); }};
    for (size_t i = 0; i < earlier.size(); ++i) {
        SCOPED_TRACE(i);
        ResetLoginState();
        // The counter isn't part of the login state, so the reset above doesn't touch it. Each
        // case expects exactly one reconnect.
        g_reconnects = 0;
        SetConnected(true);
        earlier[i]();
        SetConnectFailed(true);
        EXPECT_EQ(CurrentLoginBox(), LoginBox::ConnectFailed);
        Send(KeyPressEvent(kKeyEnter));
        EXPECT_EQ(CurrentLoginBox(), LoginBox::ConnectFailed);
        Send(MousePressEvent(311, 271));
        EXPECT_EQ(g_reconnects, 1);
        // Quit still answers after Reconnect because the recorder didn't lower the failure flag.
        EXPECT_EQ(Send(MousePressEvent(116, 271)), LoginInputResult::Quit);
    }
}

TEST_F(LoginScreenStateTest, AServerMessageReplacesTheBoxesUnderItAndOkReturnsToTheForm) {
    SetConnected(true);
    SetVersionOutdated(false);
    SetLoggingIn(true);
    SetLoginRejected(true);
    S().local_error = true;
    SetConnectFailed(true);
    // Lowers the four flags raised above, the connection failure among them, which would otherwise
    // take the place of the message. The session itself stays connected.
    ShowLoginMessage("You were logged off due to inactivity.");
    EXPECT_TRUE(S().connected);
    EXPECT_FALSE(S().connect_failed || S().logging_in || S().login_rejected || S().local_error);
    EXPECT_EQ(S().server_text, "You were logged off due to inactivity.");
    EXPECT_EQ(CurrentLoginBox(), LoginBox::ServerMessage);
    Send(MousePressEvent(350, 280));
    EXPECT_EQ(CurrentLoginBox(), LoginBox::Form);

    // version_outdated stays as it was.
    SetVersionOutdated(true);
    ShowLoginMessage("Connection timed out. Reconnect?");
    EXPECT_TRUE(S().version_outdated);
    // An outdated version outranks a server message: the message is stored, but the version box is
    // the one shown and answered.
    EXPECT_EQ(CurrentLoginBox(), LoginBox::VersionOutdated);
}

TEST_F(LoginScreenStateTest, ResetEmptiesTheFormAndAcceptedLoginWipesOnlyThePassword) {
    SetConnected(true);
    Type("someone");
    Send(KeyPressEvent(kKeyTab));
    Type("secret");
    ClearLoginPassword();
    EXPECT_EQ(S().password, "");
    EXPECT_EQ(S().user_name, "someone");

    // Typed again so that the reset below has a password to empty. All flags and texts are then
    // set, so one that the reset skips would show.
    Type("secret");
    S().validation_text = "x";
    S().server_text = "y";
    S().local_error = S().server_message = true;
    SetConnectFailed(true), SetVersionOutdated(true), SetLoggingIn(true), SetLoginRejected(true);
    S().caret_visible = false;
    ResetLoginState();
    EXPECT_FALSE(S().connected || S().connect_failed || S().version_outdated || S().logging_in ||
                 S().login_rejected || S().local_error || S().server_message);
    // The joined string is empty only if all four texts are.
    EXPECT_EQ(S().user_name + S().password + S().validation_text + S().server_text, "");
    EXPECT_EQ(S().focus, 1);
    EXPECT_TRUE(S().caret_visible);
    // With the connected flag lowered too, the screen is back at waiting for its session.
    EXPECT_EQ(CurrentLoginBox(), LoginBox::Connecting);
}

TEST_F(LoginScreenStateTest, LetterboxKeepsTheProportionsWithEqualBars) {
    struct Case {
        unsigned width, height;
        AreaRect viewport;
    };
    // The view is square, so its side is the window's shorter side. For 300 x 900 that is 300 of
    // 900, a third of the height, with a third above and a third below.
    const Case cases[] = {
        {1024, 512, {0.25f, 0, 0.5f, 1}},   // wide: bars left and right
        {512, 1024, {0, 0.25f, 1, 0.5f}},   // tall: bars above and below
        {800, 400, {0.25f, 0, 0.5f, 1}},
        {300, 900, {0, 1.0f / 3, 1, 1.0f / 3}},
        {700, 700, {0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        Send(ResizeEvent(c.width, c.height));
        const AreaRect v = LoginViewport();
        EXPECT_FLOAT_EQ(v.left, c.viewport.left) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(v.top, c.viewport.top);
        EXPECT_FLOAT_EQ(v.width, c.viewport.width);
        EXPECT_FLOAT_EQ(v.height, c.viewport.height);
        EXPECT_FLOAT_EQ(v.left * 2 + v.width, 1.0f) << "equal bars";
        EXPECT_FLOAT_EQ(v.top * 2 + v.height, 1.0f);
    }
    // A window dimension of 0 changes nothing.
    Send(ResizeEvent(1024, 512));
    Send(ResizeEvent(0, 512));
    Send(ResizeEvent(512, 0));
    EXPECT_FLOAT_EQ(LoginViewport().left, 0.25f);
    // Nor does a background without size.
    SetLoginViewSize(0, 0);
    // With a usable view size this window would give a left edge of 0. The 0.25 kept from 1024 x
    // 512 shows that the call changed nothing.
    LetterboxView(512, 1024);
    EXPECT_FLOAT_EQ(LoginViewport().left, 0.25f);
}

TEST_F(LoginScreenStateTest, AMissingBackgroundLeavesTheLayoutsOwnViewSoTheButtonsStillAnswer) {
    // Any texture object, even an empty one, wants the graphics context.
    if (!HoldXDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    // Nothing is loaded in this test: the background texture has no size.
    PrepareLoginBackdrop(1024, 512);
    EXPECT_FLOAT_EQ(LoginViewWidth(), 512);
    EXPECT_FLOAT_EQ(LoginViewHeight(), 512);
    EXPECT_FLOAT_EQ(LoginViewport().left, 0.25f);
    SetConnectFailed(true);
    // The backdrop was prepared for 1024 x 512, so the events must carry that size as well. The
    // bar is 256 pixels wide and the scale is 1, hence the 256 added to each view x.
    width_ = 1024;
    height_ = 512;
    EXPECT_EQ(Send(MousePressEvent(256 + 116, 271)), LoginInputResult::Quit);
    Send(MousePressEvent(256 + 396, 297));
    EXPECT_EQ(g_reconnects, 1);
}

TEST_F(LoginScreenStateTest, ClicksInALetterboxedWindowHitTheDrawnButtons) {
    SetConnectFailed(true);
    // 1024 x 512: the view is 512 wide in the middle, 256 px bars.
    width_ = 1024;
    height_ = 512;
    Send(ResizeEvent(width_, height_));
    // Less the bar of 256 pixels, window x 311 is view x 55, well short of the Reconnect button at
    // 311.
    Send(MousePressEvent(311, 280));  // in the left bar's view coordinates this is left of the view
    EXPECT_EQ(g_reconnects, 0);
    Send(MousePressEvent(256 + 311, 271));
    EXPECT_EQ(g_reconnects, 1);
    EXPECT_EQ(Send(MousePressEvent(256 + 201, 297)), LoginInputResult::Quit);

    // 512 x 1536, scaled down to 1/1: view 512 x 512 at top 512.
    width_ = 512;
    height_ = 1536;
    Send(ResizeEvent(width_, height_));
    Send(MousePressEvent(396, 512 + 297));
    EXPECT_EQ(g_reconnects, 2);
    // Without the 512 added, y 297 lies in the bar above the view, so the count stays at 2.
    Send(MousePressEvent(396, 297));
    EXPECT_EQ(g_reconnects, 2);

    // 2048 x 1024: scaled by 2, bars of 512.
    width_ = 2048;
    height_ = 1024;
    Send(ResizeEvent(width_, height_));
    // Window x 1134 less the bar of 512 is 622, and halved that is 311, the button's left edge.
    // The later press at 1132 gives 310, one view unit outside, and must not count.
    Send(MousePressEvent(512 + 2 * 311, 2 * 271));
    EXPECT_EQ(g_reconnects, 3);
    Send(MousePressEvent(512 + 2 * 310, 2 * 271));
    EXPECT_EQ(g_reconnects, 3);
}
}  // namespace
