#include "fuzz/client/fuzz_client.h"

#include <SFML/Graphics/RenderTexture.hpp>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "data/calendar.h"
#include "data/class_skills.h"
#include "data/item_conditions.h"
#include "data/item_type.h"
#include "net/connection.h"
#include "net/connection_state.h"
#include "net/handlers/dispatcher.h"
#include "net/handlers/handler_seams.h"
#include "net/inbox.h"
#include "net/message_type.h"
#include "net/name_resolution.h"
#include "shell/base/clock.h"
#include "shell/base/key_state.h"
#include "shell/base/random.h"
#include "shell/base/screen_mode.h"
#include "shell/game_messages.h"
#include "shell/installed_services.h"
#include "state/game_state.h"
#include "state/login_screen_state.h"
#include "state/session_records.h"
#include "state/session_reset.h"
#include "state/window_families.h"
#include "ui/text_log.h"
#include "ui/window_frame.h"
#include "ui/window_rect_list.h"
#include "ui/window_stack.h"
#include "world/effects.h"
#include "world/fonts.h"
#include "world/graphics_tables_setup.h"
#include "world/guild_emblems.h"
#include "world/message_lines.h"
#include "world/render/render_seams.h"
#include "world/render/render_world.h"
#include "world/step_scroll.h"
#include "world/texture_sheets.h"
#include "world/world_grid.h"
#include "world/world_map_file.h"

namespace {
// The game screen the windows are laid out on and drawn to, in UI units at
// scale 1.
constexpr unsigned kScreenWidth = 1024;
constexpr unsigned kScreenHeight = 768;
// The screen is drawn that much smaller: every draw goes through the window
// library as on the real screen, and the software rasterizer of the virtual
// display has a 64th of the pixels to fill.
constexpr unsigned kScreenScaleDown = 8;
constexpr uint64_t kLastFrameMs = 16;

// The input's clock: the steady clock, moved on by every step of time the
// input asks for. The deadlines the connection, the effects and the text
// log keep follow it.
uint64_t g_stepsMs = 0;
uint64_t FuzzNow() { return NowMs() + g_stepsMs; }

bool g_mapChanged = false;

std::vector<uint16_t>& LoadedMap() {
    static auto* map = new std::vector<uint16_t>();
    return *map;
}

sf::RenderTexture& Screen() {
    static auto* screen = new sf::RenderTexture();
    return *screen;
}

// Sounds play nowhere: an input reaches the screen, not the sound device.
void NoSound(int32_t) {}
void NoGroupSound(uint16_t) {}

ResolvedAddresses NoAddress(const std::string&, const std::string&, boost::system::error_code& error) {
    error = boost::asio::error::host_not_found;
    return ResolvedAddresses();
}
bool OnTheCallingThread() { return false; }

void InstallSeams() {
    InstallClientServices();
    ConnectionSeams& connection = nw_GetConnectionSeams();
    connection.now = FuzzNow;
    connection.ownThreads = OnTheCallingThread;
    GetNameResolutionSeams().resolve = NoAddress;
    MessageHandlerSeams& handlers = GetMessageHandlerSeams();
    handlers.playSoundById = NoSound;
    handlers.playSoundFromGroup = NoGroupSound;
    RenderSeams& render = GetRenderSeams();
    render.playSoundById = NoSound;
    render.playSoundFromGroup = NoGroupSound;
    GetGameMessageSeams().playSound = NoSound;
    GetEffectSeams().nowMs = FuzzNow;
    GetTextLogSeams().nowMs = FuzzNow;
}

// The folder the build's drevin-assets wrote, found as the tests find it.
std::filesystem::path StandInAssetsFolder() {
    const char* build = std::getenv("DREVIN_BUILD_DIR");
    return std::filesystem::path(build != nullptr ? build : DREVIN_FUZZ_BUILD_DIR) / "stand-in-assets";
}

bool Fail(const std::string& why) {
    std::cerr << "fuzz_net_frames: " << why << std::endl;
    return false;
}

// Every start-up step but the settings, the audio and the connection, in
// start-up's order, from the folder's assets.
bool LoadFromAssets() {
    if (!LoadTextureSheets()) return Fail("an image sheet did not load");
    while (UploadNextTextureSheet()) {
    }
    if (!LoadGuildEmblems()) return Fail("a guild emblem did not load");
    if (!LoadFonts()) return Fail("a font did not load");
    ResetCalendar();
    InitEffects();
    BuildItemTypeTable();
    InitItemConditionTable();
    if (!LoadWorldMap()) return Fail("the world map did not load");
    InitGraphicsTables();
    InitClassSkillTable();
    return true;
}

void ResetConnection() {
    nw_Disconnect();
    nw_ResetConnectionState();
    nw_DiscardIncomingMessages();
    ResetLoginState();
}

// What the session reset leaves for the next world update or for the rest
// of the run, put back too, so that every input starts alike.
void ResetWhatOutlivesASession() {
    for (const SessionRecord& record : GetLastingRecords()) record.reset();
    InitEffects();
    GetMessageLines() = MessageLines{};
    ClearTextLog();
    ResetCalendar();
    ClearKeyStates();
    if (g_mapChanged) std::copy(LoadedMap().begin(), LoadedMap().end(), WorldGrid);
    g_mapChanged = false;
}

void LayOutWindows() {
    ClearWindowRectList();
    ForgetDraggedWindow();
    for (WindowId id : kWindowLayoutOrder) GetWindowFamily(id).layout(kScreenWidth, kScreenHeight);
    ResetWindowZOrder();
}

void PlanWorldFrame() {
    if (!IsWorldStateReceived()) return;  // the world view draws nothing before the first update
    static auto* plan = new FramePlan();
    FrameRenderState frame;
    const StepScroll& scroll = GetStepScroll();
    BuildWorldFrame(*plan, frame, scroll.offsetX, scroll.offsetY, FuzzNow());
    FinishWorldFrame(frame);
}
}  // namespace

bool PrepareFuzzClient() {
    if (std::getenv("DISPLAY") == nullptr) return Fail("needs a display: run it under xvfb-run -a");
    // The virtual display's rasterizer would share each small draw among
    // threads that wait for one another; alone it is faster, and the cores
    // stay free for jobs that fuzz side by side.
    setenv("LP_NUM_THREADS", "0", 0);
    const std::filesystem::path assets = StandInAssetsFolder();
    if (!std::filesystem::exists(assets / "written")) {
        return Fail("no stand-in assets in " + assets.string() + ": build the stand-in-assets target");
    }
    InstallSeams();
    // The loaders read "assets/..." from the working folder; libFuzzer reads
    // its corpus and writes its findings relative to the one it was given.
    const std::filesystem::path workingFolder = std::filesystem::current_path();
    std::filesystem::current_path(assets);
    const bool loaded = LoadFromAssets();
    std::filesystem::current_path(workingFolder);
    if (!loaded) return false;
    LoadedMap().assign(WorldGrid, WorldGrid + kWorldCellCount);
    if (!Screen().create(kScreenWidth / kScreenScaleDown, kScreenHeight / kScreenScaleDown)) {
        return Fail("no off-screen render target");
    }
    Screen().setView(sf::View(sf::FloatRect(0, 0, kScreenWidth, kScreenHeight)));
    return true;
}

void StartFuzzInput() {
    g_stepsMs = 0;
    SharedRandomEngine().seed(1);
    ResetConnection();
    ResetSession();
    ResetWhatOutlivesASession();
    SetScreenMode(kScreenLogin);
    LayOutWindows();
}

void NoteQueuedMessage(uint16_t type) {
    if (type == MsgMapChange) g_mapChanged = true;
}

void RunFuzzFrame(uint64_t stepMs) {
    g_stepsMs += stepMs;
    nw_ProcessIncomingMessages();
    EndStepScrollIfDue(FuzzNow());
    PlanWorldFrame();
}

void FinishFuzzInput() {
    RunFuzzFrame(kLastFrameMs);
    // A frame takes a bounded share of the inbox: the frames after it handle
    // the rest, as the client's would (bounded too, should a frame's events
    // keep adding to the inbox).
    constexpr int kMostLaterFrames = 1024;
    for (int frame = 0; frame < kMostLaterFrames && nw_GetInboxUse().heldBytes > 0; ++frame) RunFuzzFrame(0);
    sf::RenderTexture& screen = Screen();
    screen.clear();
    for (WindowId id : kWindowLayoutOrder) {
        if (id == kWorldViewWindow) continue;  // planned above, drawn by the renderer
        const WindowFamily& family = GetWindowFamily(id);
        if (!family.isOpen()) family.setOpen(true);
        family.draw(screen);
    }
    screen.display();
    GetTextLogRows();
}
