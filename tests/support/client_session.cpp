#include "support/client_session.h"

#include <X11/keysym.h>

#include <SFML/Graphics/Image.hpp>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <utility>

#include "net/message_type.h"
#include "net/requests.h"
#include "support/built_programs.h"
#include "support/client_process.h"
#include "support/received_frames.h"
#include "support/wait_until.h"
#include "support/x11_input.h"

namespace {
constexpr int kWindowWaitMs = 20000;  // a busy machine maps a new window late
constexpr int kEndWaitMs = 20000;     // a killed child ends at once; bounded all the same

// The centres of the login background's quadrants: no text of the form lies
// there.
constexpr struct {
    unsigned x, y;
} kLoginProbes[] = {{128, 128}, {384, 128}, {128, 384}, {384, 384}};

// Ended here, so that nothing is left for the test to end (its process id
// may soon be another's).
ClientSession Failed(ClientSession session, std::string failure) {
    EndClientSession(session);
    ClientSession ended;
    ended.failure = std::move(failure);
    return ended;
}
}  // namespace

ClientSession LaunchClient(const std::string& home, const std::string& program, TestServerResponder responder,
                           int timeoutMs, const std::string& errorsPath) {
    ClientSession session;
    const std::string client = BuiltProgramPath("drevin-client");
    if (!std::filesystem::exists(client)) return Failed(session, "the client is not built at " + client);
    if (!StartTestServer({.keepFrames = true})) return Failed(session, "the test server did not start");
    SetTestServerResponder(std::move(responder));
    session.framesBefore = ClientFrames().size();
    session.pid = StartClient(client, ClientLaunch{home, errorsPath, TestServerPort(), TestServerPin(), program});
    if (session.pid < 0) return Failed(session, "the client could not be started");
    session.window = WaitForClientWindow(program, std::max(timeoutMs, kWindowWaitMs));
    if (session.window == 0) return Failed(session, "the client opened no window");
    return session;
}

ClientSession LaunchAndLogIn(const std::string& home, const std::string& program, TestServerResponder responder,
                             const std::string& name, const std::string& password, int timeoutMs,
                             const std::string& errorsPath) {
    ClientSession session = LaunchClient(home, program, std::move(responder), timeoutMs, errorsPath);
    if (!session.failure.empty()) return session;
    // Only a login of this client counts, not one of a client before it.
    if (!TypeLoginUntilSent(session.window, name, password, session.framesBefore, timeoutMs))
        return Failed(session, "the login form took no typing, or no login reached the server");
    return session;
}

void EndClientSession(const ClientSession& session) {
    if (session.pid > 0) {
        kill(session.pid, SIGKILL);
        WaitForExit(session.pid, kEndWaitMs);
    }
    StopTestServer();
}

void TypeLoginForm(unsigned long window, const std::string& name, const std::string& password) {
    constexpr int kFieldLength = 8;  // more than any test types
    SendClick(window, 100, 226);     // the account name field
    for (int i = 0; i < kFieldLength; ++i) SendKey(window, XK_BackSpace);
    SendText(window, name);
    SendKey(window, XK_Tab);
    for (int i = 0; i < kFieldLength; ++i) SendKey(window, XK_BackSpace);
    SendText(window, password);
    SendKey(window, XK_Return);
}

bool TypeLoginUntilSent(unsigned long window, const std::string& name, const std::string& password,
                        size_t framesBefore, int timeoutMs) {
    if (!WaitUntil([&] { return LoginFormShown(window); }, timeoutMs)) return false;
    TypeLoginForm(window, name, password);
    return WaitUntil([&] { return !FramesOfType(LoginRequest, framesBefore).empty(); }, timeoutMs);
}

bool LoginFormShown(unsigned long window) {
    sf::Image background;
    if (!background.loadFromFile("assets/Graphics/LoginWindow.png") || background.getSize() != sf::Vector2u(512, 512))
        return false;
    const sf::Image image = CaptureWindow(window);
    if (image.getSize() != sf::Vector2u(512, 512)) return false;
    for (const auto& probe : kLoginProbes)
        if (image.getPixel(probe.x, probe.y) != background.getPixel(probe.x, probe.y)) return false;
    return true;
}

bool LoginBackgroundGone(unsigned long window) {
    const sf::Image image = CaptureWindow(window);
    if (image.getSize().x < 512 || image.getSize().y < 512) return false;
    const sf::Color colours[] = {sf::Color::Red, sf::Color::Green, sf::Color::Blue, sf::Color::White};
    for (size_t i = 0; i < 4; ++i)
        if (image.getPixel(kLoginProbes[i].x, kLoginProbes[i].y) == colours[i]) return false;
    return true;
}

namespace {
// The gap of a client throttle counted from when the server had the last
// request: the client refuses what comes within it, and a refused line's
// text is lost. Both processes read the same steady clock, and the client
// sent the request before the server had it. A test that has just seen a
// give arrive would otherwise type into the throttle when the client takes
// the give and the keys in one frame.
bool WaitOutGap(uint64_t gapMs, int timeoutMs) {
    const std::vector<RecordedFrame> before = ClientFrames();
    if (before.empty()) return true;
    const auto over = before.back().received + std::chrono::milliseconds(gapMs + 1);
    return WaitUntil([&] { return std::chrono::steady_clock::now() >= over; }, timeoutMs);
}
}  // namespace

bool WaitOutRequestThrottle(int timeoutMs) { return WaitOutGap(kRequestGapMs, timeoutMs); }

bool WaitOutActionThrottle(int timeoutMs) { return WaitOutGap(kActionGapMs, timeoutMs); }

bool SayInTheChatLine(unsigned long window, const std::string& line, int timeoutMs) {
    const std::size_t seen = ClientFrames().size();
    if (!WaitOutRequestThrottle(timeoutMs)) return false;
    SendKey(window, XK_Return);
    SendText(window, line);
    SendKey(window, XK_Return);
    return !WaitForFrameOfType(ChatRequest, seen, timeoutMs).empty();
}
