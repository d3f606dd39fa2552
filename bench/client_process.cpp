// The built client as a process, against a bare SFML program measured in the
// same run: the time from exec to the window being shown and to its first
// frame (a bare program opening a 512 x 512 window is the reference), the CPU
// of the idle login screen over 10 s (a bare program redrawing an empty
// window at 60 frames per second is the reference), and the resident memory
// after start-up and after a login on the development server, and the game
// screen with the player standing still: the CPU of the process over 10 s
// against a bare program drawing a 512 x 512 grid of 256 sprites at 60
// frames per second in a window of the game screen's size, and the frames
// each draws per second (also while the player walks). Each reports its
// ratio to the reference.
//
// Needs an X display (xvfb-run -a) and, beside itself, drevin-client,
// drevin-assets and drevin-local-server; it writes the stand-in assets into a
// temporary folder. Run with --bare-window it is the bare program itself;
// with --bare-sprites WIDTH HEIGHT the bare sprite program.
#include <benchmark/benchmark.h>

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Window/Event.hpp>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "frame_budget.h"
#include "support/free_loopback_port.h"
#include "support/x11_input.h"
#include "support/x11_probe.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr const char* kBareFlag = "--bare-window";
constexpr const char* kBareSpritesFlag = "--bare-sprites";

// The reference: a 512 x 512 window cleared and shown at 60 frames per
// second until the process is ended.
int RunBareWindow() {
    sf::RenderWindow window(sf::VideoMode(512, 512), "Bare window", sf::Style::Titlebar | sf::Style::Close);
    window.setFramerateLimit(60);
    while (window.isOpen()) {
        sf::Event event;
        while (window.pollEvent(event))
            if (event.type == sf::Event::Closed) window.close();
        window.clear(sf::Color(40, 90, 160));
        window.display();
    }
    return 0;
}

// The reference of the game screen: a window of width x height that draws,
// every frame at 60 frames per second, a grid of 16 x 16 sprites of 32 x 32
// pixels (512 x 512) one by one, until the process is ended.
int RunBareSprites(unsigned width, unsigned height) {
    sf::RenderWindow window(sf::VideoMode(width, height), "Bare sprites", sf::Style::Titlebar | sf::Style::Close);
    window.setFramerateLimit(60);
    sf::Image tile;
    tile.create(32, 32, sf::Color(90, 140, 60));
    for (unsigned i = 0; i < 32; ++i) tile.setPixel(i, i, sf::Color(230, 230, 120));
    sf::Texture texture;
    texture.loadFromImage(tile);
    std::vector<sf::Sprite> sprites;
    for (int row = 0; row < 16; ++row)
        for (int col = 0; col < 16; ++col) {
            sf::Sprite sprite(texture);
            sprite.setPosition(static_cast<float>(col * 32), static_cast<float>(row * 32));
            sprites.push_back(sprite);
        }
    while (window.isOpen()) {
        sf::Event event;
        while (window.pollEvent(event))
            if (event.type == sf::Event::Closed) window.close();
        window.clear(sf::Color(40, 90, 160));
        for (const sf::Sprite& sprite : sprites) window.draw(sprite);
        window.display();
    }
    return 0;
}

std::filesystem::path BuiltProgram(const char* name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

// The stand-in assets and a per-user folder in a temporary folder, which is
// the working directory of every program started.
class AssetFolder {
public:
    AssetFolder() {
        std::random_device seed;
        path_ = std::filesystem::temp_directory_path() / ("drevin-bench-client-" + std::to_string(seed()));
        std::filesystem::create_directories(path_ / "home");
        const std::string command = "'" + BuiltProgram("drevin-assets").string() + "' '" + path_.string() + "' > /dev/null";
        ready_ = std::system(command.c_str()) == 0;
    }
    ~AssetFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    bool Ready() const { return ready_; }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
    bool ready_ = false;
};

AssetFolder& Folder() {
    static AssetFolder folder;
    return folder;
}

struct Server {
    uint16_t port = 0;
    std::string pin;
};

pid_t Start(const std::vector<std::string>& args, const Server& server) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const std::string home = (Folder().Path() / "home").string();
    const pid_t child = fork();
    if (child != 0) return child;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (chdir(Folder().Path().c_str()) != 0) _exit(126);
    setenv("HOME", home.c_str(), 1);
    setenv("LOCALAPPDATA", home.c_str(), 1);
    setenv("DREVIN_SERVER_HOST", "127.0.0.1", 1);
    setenv("DREVIN_SERVER_PORT", std::to_string(server.port == 0 ? 1 : server.port).c_str(), 1);
    setenv("DREVIN_SERVER_PIN", server.pin.c_str(), 1);
    if (std::freopen("/dev/null", "w", stderr) == nullptr || std::freopen("/dev/null", "w", stdout) == nullptr)
        _exit(126);
    execv(argv[0], argv.data());
    _exit(127);
}

void Stop(pid_t child) {
    if (child <= 0) return;
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

template <typename Condition>
bool WaitFor(Condition condition, int timeoutMs) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (Clock::now() < deadline) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return condition();
}

// The development server on a free port, with its key pin.
class LocalServer {
public:
    LocalServer() {
        server_.port = FreeLoopbackPort();
        const std::string pinFile = (Folder().Path() / "pin").string();
        std::filesystem::remove(pinFile);
        pid_ = Start({BuiltProgram("drevin-local-server").string(), "--port", std::to_string(server_.port),
                      "--pin-file", pinFile},
                     {});
        WaitFor([&] { return std::filesystem::exists(pinFile); }, 5000);
        std::ifstream in(pinFile);
        std::getline(in, server_.pin);
    }
    ~LocalServer() { Stop(pid_); }
    const Server& Address() const { return server_; }
    bool Ready() const { return !server_.pin.empty(); }

private:
    pid_t pid_ = 0;
    Server server_;
};

// The process's own X connection, told of every top-level window that is
// mapped or resized.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

class Desktop {
public:
    // A window read while it is not viewable yet is an X error, not the end.
    Desktop() : display_((XSetErrorHandler(IgnoreXError), XOpenDisplay(nullptr))) {
        if (display_ == nullptr) return;
        XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
        XSync(display_, False);
    }
    ~Desktop() {
        if (display_ != nullptr) XCloseDisplay(display_);
    }
    bool Ready() const { return display_ != nullptr; }
    Display* Get() const { return display_; }

    // Drops the notices of windows that came before.
    void Forget() {
        XSync(display_, False);
        XEvent event;
        while (XPending(display_) > 0) XNextEvent(display_, &event);
    }

    // The first window mapped from now on; 0 when none came within the time.
    Window WaitForMappedWindow(int timeoutMs) {
        Window mapped = 0;
        WaitFor(
            [&] {
                while (mapped == 0 && XPending(display_) > 0) {
                    XEvent event;
                    XNextEvent(display_, &event);
                    if (event.type == MapNotify) mapped = event.xmap.window;
                }
                return mapped != 0;
            },
            timeoutMs);
        return mapped;
    }

    // True once any of a 5 x 5 grid of the window's pixels is not black: the
    // window starts black and its first frame paints it.
    bool ShowsAFrame(Window window) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display_, window, &attributes) == 0) return false;
        for (int i = 1; i <= 5; ++i)
            for (int j = 1; j <= 5; ++j) {
                XImage* image = XGetImage(display_, window, attributes.width * i / 6, attributes.height * j / 6, 1, 1,
                                          AllPlanes, ZPixmap);
                if (image == nullptr) continue;
                const unsigned long pixel = XGetPixel(image, 0, 0);
                XDestroyImage(image);
                if ((pixel & 0xffffff) != 0) return true;
            }
        return false;
    }

private:
    Display* display_;
};

// The frames the window shows per second, over 3 s.
double FramesPerSecond(Window window) {
    constexpr int kCountMs = 3000;
    return std::max(FramesShown(window, kCountMs), 0) * 1000.0 / kCountMs;
}

Desktop& TheDesktop() {
    static Desktop desktop;
    return desktop;
}

bool Prepared(benchmark::State& state) {
    if (!Folder().Ready()) {
        state.SkipWithError("drevin-assets did not write the stand-in assets");
        return false;
    }
    if (!TheDesktop().Ready()) {
        state.SkipWithError("no X display (run under xvfb-run -a)");
        return false;
    }
    return true;
}

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

struct Launch {
    pid_t pid = 0;
    Window window = 0;
    double shownMs = 0;       // exec to the window mapped
    double firstFrameMs = 0;  // exec to its first frame on screen
};

Launch LaunchAndWaitForFrame(const std::vector<std::string>& args, const Server& server) {
    Desktop& desktop = TheDesktop();
    desktop.Forget();
    Launch launch;
    const auto start = Clock::now();
    launch.pid = Start(args, server);
    launch.window = desktop.WaitForMappedWindow(10000);
    launch.shownMs = Ms(Clock::now() - start);
    if (launch.window == 0) return launch;
    WaitFor([&] { return desktop.ShowsAFrame(launch.window); }, 10000);
    launch.firstFrameMs = Ms(Clock::now() - start);
    return launch;
}

std::vector<std::string> BareWindow() { return {std::filesystem::read_symlink("/proc/self/exe").string(), kBareFlag}; }
std::vector<std::string> Client() { return {BuiltProgram("drevin-client").string()}; }

// Exec to first frame, the bare program and the client one after the other
// in each iteration; the counters are the medians over the iterations.
void BM_StartupAgainstBareWindow(benchmark::State& state) {
    if (!Prepared(state)) return;
    std::vector<double> bareShown, bareFrame, clientShown, clientFrame;
    for (auto _ : state) {
        const Launch bare = LaunchAndWaitForFrame(BareWindow(), {});
        Stop(bare.pid);
        const Launch client = LaunchAndWaitForFrame(Client(), {});
        Stop(client.pid);
        if (bare.window == 0 || client.window == 0) {
            state.SkipWithError("a window did not show");
            return;
        }
        bareShown.push_back(bare.shownMs);
        bareFrame.push_back(bare.firstFrameMs);
        clientShown.push_back(client.shownMs);
        clientFrame.push_back(client.firstFrameMs);
        state.SetIterationTime(client.firstFrameMs / 1000.0);
    }
    state.counters["bare_shown_ms"] = MedianOf(bareShown);
    state.counters["client_shown_ms"] = MedianOf(clientShown);
    state.counters["shown_ratio"] = MedianOf(clientShown) / MedianOf(bareShown);
    state.counters["bare_frame_ms"] = MedianOf(bareFrame);
    state.counters["client_frame_ms"] = MedianOf(clientFrame);
    state.counters["frame_ratio"] = MedianOf(clientFrame) / MedianOf(bareFrame);
}
BENCHMARK(BM_StartupAgainstBareWindow)->Iterations(7)->UseManualTime()->Unit(benchmark::kMillisecond);

// User and system CPU time of a process so far, in seconds.
double CpuSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The fields after the command name, which is in parentheses.
    const size_t close = text.rfind(')');
    if (close == std::string::npos) return 0;
    std::vector<std::string> fields;
    size_t at = close + 2;
    while (at < text.size()) {
        const size_t end = text.find(' ', at);
        fields.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
        if (end == std::string::npos) break;
        at = end + 1;
    }
    // utime and stime are fields 14 and 15 of the whole line.
    if (fields.size() < 13) return 0;
    return (std::stod(fields[11]) + std::stod(fields[12])) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The process's share of one core over the time, in percent.
double CpuPercent(pid_t pid, std::chrono::seconds time) {
    const double before = CpuSeconds(pid);
    const auto start = Clock::now();
    std::this_thread::sleep_for(time);
    const double spent = CpuSeconds(pid) - before;
    return 100.0 * spent / std::chrono::duration<double>(Clock::now() - start).count();
}

// Resident memory of a process in MB.
double ResidentMb(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

constexpr std::chrono::seconds kIdleTime{10};
// A screen that has just been shown settles first: the connection comes up
// and the frame loop makes the sheets' textures, one a frame.
constexpr std::chrono::seconds kSettleTime{3};

// The login form (connected to the development server, caret blinking)
// left alone for 10 s, against the bare program redrawing for as long.
void BM_IdleLoginScreenCpu(benchmark::State& state) {
    if (!Prepared(state)) return;
    LocalServer server;
    if (!server.Ready()) {
        state.SkipWithError("drevin-local-server gave no pin");
        return;
    }
    for (auto _ : state) {
        const Launch bare = LaunchAndWaitForFrame(BareWindow(), {});
        std::this_thread::sleep_for(kSettleTime);
        const double bareCpu = CpuPercent(bare.pid, kIdleTime);
        Stop(bare.pid);
        const Launch client = LaunchAndWaitForFrame(Client(), server.Address());
        std::this_thread::sleep_for(kSettleTime);
        const double clientCpu = CpuPercent(client.pid, kIdleTime);
        Stop(client.pid);
        if (bare.window == 0 || client.window == 0) {
            state.SkipWithError("a window did not show");
            return;
        }
        state.SetIterationTime(static_cast<double>(kIdleTime.count()));
        state.counters["bare_cpu_percent"] = bareCpu;
        state.counters["client_cpu_percent"] = clientCpu;
        state.counters["cpu_ratio"] = clientCpu / bareCpu;
    }
}
BENCHMARK(BM_IdleLoginScreenCpu)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// Logs in on the login form of the client's window; true once the game
// screen shows.
bool LogIn(Window window) {
    Desktop& desktop = TheDesktop();
    const int desktopWidth = DisplayWidth(desktop.Get(), DefaultScreen(desktop.Get()));
    SendText(window, "bench");
    SendKey(window, XK_Tab);
    SendText(window, "secret");
    SendKey(window, XK_Return);
    // The game screen takes the desktop's width.
    return WaitFor(
        [&] {
            int width = 0, height = 0;
            return WindowSize(window, width, height) && width == desktopWidth;
        },
        10000);
}

// Resident memory on the login screen after start-up and on the game screen
// after a login on the development server, against the bare program.
void BM_ResidentMemory(benchmark::State& state) {
    if (!Prepared(state)) return;
    LocalServer server;
    if (!server.Ready()) {
        state.SkipWithError("drevin-local-server gave no pin");
        return;
    }
    for (auto _ : state) {
        const Launch bare = LaunchAndWaitForFrame(BareWindow(), {});
        std::this_thread::sleep_for(kSettleTime);
        const double bareMb = ResidentMb(bare.pid);
        Stop(bare.pid);
        const Launch client = LaunchAndWaitForFrame(Client(), server.Address());
        std::this_thread::sleep_for(kSettleTime);
        const double startupMb = ResidentMb(client.pid);
        const bool inGame = LogIn(client.window);
        std::this_thread::sleep_for(kSettleTime);
        const double gameMb = ResidentMb(client.pid);
        Stop(client.pid);
        if (bare.window == 0 || client.window == 0 || !inGame) {
            state.SkipWithError("the client did not reach the game screen");
            return;
        }
        state.SetIterationTime(1);
        state.counters["bare_mb"] = bareMb;
        state.counters["startup_mb"] = startupMb;
        state.counters["startup_ratio"] = startupMb / bareMb;
        state.counters["after_login_mb"] = gameMb;
        state.counters["after_login_ratio"] = gameMb / bareMb;
    }
}
BENCHMARK(BM_ResidentMemory)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// The client logged in on the development server, on the game screen; its
// launch has no window when it did not get there.
Launch LoggedInClient(const Server& server) {
    Launch client = LaunchAndWaitForFrame(Client(), server);
    if (client.window == 0) return client;
    std::this_thread::sleep_for(kSettleTime);
    if (!LogIn(client.window)) client.window = 0;
    return client;
}

// The game screen with the player standing still in the development
// server's world, against the bare sprite program in a window of the same
// size: the CPU of each over 10 s and the frames each shows per second; then
// the frames the client shows per second while the player walks (keypad 2
// held down, with keypad walking on in the settings).
void BM_GameScreenStandingStill(benchmark::State& state) {
    if (!Prepared(state)) return;
    LocalServer server;
    if (!server.Ready()) {
        state.SkipWithError("drevin-local-server gave no pin");
        return;
    }
    {
        const std::filesystem::path settings = Folder().Path() / "home" / "Drevin_KV";
        std::filesystem::create_directories(settings);
        std::ofstream(settings / "config.cfg") << "OPTION_KEYPAD_CONTROL=1\n";
    }
    for (auto _ : state) {
        const Launch client = LoggedInClient(server.Address());
        if (client.window == 0) {
            Stop(client.pid);
            state.SkipWithError("the client did not reach the game screen");
            return;
        }
        std::this_thread::sleep_for(kSettleTime);
        int width = 0, height = 0;
        WindowSize(client.window, width, height);
        const double clientCpu = CpuPercent(client.pid, kIdleTime);
        const double clientFps = FramesPerSecond(client.window);
        SendKeyDown(client.window, XK_KP_Down);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        const double walkingFps = FramesPerSecond(client.window);
        SendKeyUp(client.window, XK_KP_Down);
        Stop(client.pid);

        const Launch bare = LaunchAndWaitForFrame(
            {std::filesystem::read_symlink("/proc/self/exe").string(), kBareSpritesFlag, std::to_string(width),
             std::to_string(height)},
            {});
        if (bare.window == 0) {
            Stop(bare.pid);
            state.SkipWithError("the bare sprite program did not show");
            return;
        }
        std::this_thread::sleep_for(kSettleTime);
        const double bareCpu = CpuPercent(bare.pid, kIdleTime);
        const double bareFps = FramesPerSecond(bare.window);
        Stop(bare.pid);

        state.SetIterationTime(static_cast<double>(kIdleTime.count()));
        state.counters["bare_cpu_percent"] = bareCpu;
        state.counters["client_cpu_percent"] = clientCpu;
        state.counters["cpu_ratio"] = clientCpu / bareCpu;
        state.counters["bare_fps"] = bareFps;
        state.counters["client_fps"] = clientFps;
        state.counters["walking_fps"] = walkingFps;
    }
}
BENCHMARK(BM_GameScreenStandingStill)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], kBareFlag) == 0) return RunBareWindow();
    if (argc > 3 && std::strcmp(argv[1], kBareSpritesFlag) == 0)
        return RunBareSprites(static_cast<unsigned>(std::atoi(argv[2])), static_cast<unsigned>(std::atoi(argv[3])));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
