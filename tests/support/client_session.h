#pragma once
// The built client as the real-process tests of the game meet it: started
// against the loopback test server (with the test's answers), its window
// found, and logged in by keys typed into the login form. The login is typed
// only into the form itself, once it takes typing: keys typed while the
// login is on its way, or after it, would reach the game screen instead.
#include <cstddef>
#include <string>
#include <sys/types.h>

#include "loopback/tls_test_server.h"

struct ClientSession {
    pid_t pid = -1;
    unsigned long window = 0;
    // The frames the server had received before this client started: what
    // this client sends comes after them.
    size_t framesBefore = 0;
    // The step that did not come, in words; empty when every step did. A
    // session that failed has been ended already (client and server).
    std::string failure;
};

// The loopback server started (one already running is kept) and answering
// with the responder; the built client started as `program` with its
// per-user files in home; its window waited for (20 s at least, however
// short timeoutMs is). Its error stream goes to errorsPath, or to the
// test's own when that is empty.
ClientSession LaunchClient(const std::string& home, const std::string& program, TestServerResponder responder,
                           int timeoutMs, const std::string& errorsPath = "");
// LaunchClient, then the account name and the password typed into the login
// form as TypeLoginUntilSent types them, until the server has the login.
ClientSession LaunchAndLogIn(const std::string& home, const std::string& program, TestServerResponder responder,
                             const std::string& name, const std::string& password, int timeoutMs,
                             const std::string& errorsPath = "");
// The client killed and waited for, and the server stopped.
void EndClientSession(const ClientSession& session);

// Fills the login screen's form and presses Enter: a click into the account
// name field, each field emptied and typed, Tab between them.
void TypeLoginForm(unsigned long window, const std::string& name, const std::string& password);
// Waits until the login form takes typing (connected, no status box or
// dialog over it), then types the login into it once (TypeLoginForm). True
// once the test server has received a login request after its first
// framesBefore frames; false when the form or the request did not come
// within the time (each).
bool TypeLoginUntilSent(unsigned long window, const std::string& name, const std::string& password,
                        size_t framesBefore, int timeoutMs);
// Waits until the client's request throttle of the last request the server
// received is over, so that input sent now that makes a request (a line, a
// click that walks) is not refused by it; false when that did not come
// within the time. A request the client has sent and the server not yet
// received is not seen: wait for it first.
bool WaitOutRequestThrottle(int timeoutMs);
// The same for the client's action wait (kActionGapMs), which an action
// request starts: a plain click of a list row's button that moves items or
// gold inside it is refused.
bool WaitOutActionThrottle(int timeoutMs);
// A line said from the chat line in hotkey mode (Enter opens it, Enter says
// it), typed once WaitOutRequestThrottle is over: true once the server has
// received it after everything before, so whatever the keys and clicks
// before it sent has come too; false when it did not come within the time.
bool SayInTheChatLine(unsigned long window, const std::string& line, int timeoutMs);

// The login form is drawn with nothing over it, as it is once the connection
// is up: the login window shows the login background of the current folder
// unshaded (at its quadrants' centres, where no text lies).
bool LoginFormShown(unsigned long window);
// The game screen covers the login background that PrepareClientFolder
// writes: none of its four quadrants (red, green, blue, white) shows at the
// quadrant's centre any more.
bool LoginBackgroundGone(unsigned long window);
