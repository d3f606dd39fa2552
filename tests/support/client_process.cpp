#include "support/client_process.h"

#include <SFML/Graphics/Image.hpp>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "loopback/tls_test_server.h"
#include "net/message_type.h"
#include "support/fixture_assets.h"
#include "support/private_x_display.h"
#include "support/wait_until.h"
#include "support/x11_input.h"
#include "support/x11_probe.h"
#include "world/texture_sheets.h"

void WriteEmptyWorldMap() {
    std::ofstream map("assets/Drevin World", std::ios::binary);
    map.seekp(18000000 - 1);
    map.put('\0');
}

std::string PrepareClientFolder(const std::filesystem::path& root) {
    WriteLoginBackground(root);
    WriteEmptyWorldMap();
    const std::filesystem::path home = root / "home";
    std::filesystem::create_directories(home);
    return home.string();
}

pid_t StartClient(const std::string& client, const ClientLaunch& launch) {
    // The client and the test's own window reads and input meet on a display
    // that no other test draws on.
    UsePrivateXDisplay();
    const pid_t child = fork();
    if (child != 0) return child;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    setenv("HOME", launch.home.c_str(), 1);
    setenv("LOCALAPPDATA", launch.home.c_str(), 1);
    setenv("USERPROFILE", launch.home.c_str(), 1);
    setenv("DREVIN_SERVER_HOST", "127.0.0.1", 1);
    if (launch.serverPort != 0) setenv("DREVIN_SERVER_PORT", std::to_string(launch.serverPort).c_str(), 1);
    setenv("DREVIN_SERVER_PIN", launch.serverPin.c_str(), 1);
    if (!launch.errorsPath.empty() && freopen(launch.errorsPath.c_str(), "w", stderr) == nullptr) _exit(126);
    execl(client.c_str(), launch.programName.c_str(), static_cast<char*>(nullptr));
    _exit(127);
}

int WaitForExit(pid_t child, int timeoutMs) {
    int status = 0;
    if (WaitUntil([&] { return waitpid(child, &status, WNOHANG) == child; }, timeoutMs))
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return -1;
}

unsigned long WaitForClientWindow(const std::string& programName, int timeoutMs) {
    unsigned long window = 0;
    // The library names the window's class and owner a moment before its title.
    WaitUntil(
        [&] {
            window = FindWindowOfProgram(programName);
            return window != 0 && !WindowTitle(window).empty();
        },
        timeoutMs);
    return window != 0 && !WindowTitle(window).empty() ? window : 0;
}

namespace {
bool LoginRequestSince(size_t framesBefore) {
    const std::vector<RecordedFrame> frames = ClientFrames();
    for (size_t i = framesBefore; i < frames.size(); ++i) {
        const std::vector<uint8_t>& bytes = frames[i].bytes;
        if (bytes.size() >= 2 && ((bytes[0] << 8) | bytes[1]) == LoginRequest) return true;
    }
    return false;
}
}  // namespace

bool TypeLoginUntilSent(unsigned long window, const std::string& name, const std::string& password,
                        size_t framesBefore, int timeoutMs) {
    if (!WaitUntil([&] { return LoginFormShown(window); }, timeoutMs)) return false;
    TypeLoginForm(window, name, password);
    return WaitUntil([&] { return LoginRequestSince(framesBefore); }, timeoutMs);
}

namespace {
// The centres of the login background's quadrants: no text of the form lies
// there.
constexpr struct {
    unsigned x, y;
} kLoginProbes[] = {{128, 128}, {384, 128}, {128, 384}, {384, 384}};
}  // namespace

bool LoginFormShown(unsigned long window) {
    sf::Image background;
    if (!background.loadFromFile(TextureSheetPath(SHEET_LOGIN_WINDOW)) || background.getSize() != sf::Vector2u(512, 512))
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
