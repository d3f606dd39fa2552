// Which window gets an event, and how the stacking order moves: the window
// families are replaced by recorders that say which window saw what.
#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "game_screen_fixture.h"
#include "platform/key_codes.h"
#include "state/window_families.h"
#include "ui/window_frame.h"
#include "ui/window_stack.h"

namespace {
// Swaps the handlers in the window family table for recorders, sends events through the game
// screen, and compares which windows saw them with the resulting stacking order. The handlers
// share one record through Rec(), where a test also sets which windows are open, which lie under
// the pointer and which one a click opens. Each test starts from an empty record, with the
// recorders installed before the game screen is entered again. Open() then builds a stack from the
// bottom up.
struct Seen {
    WindowId id;
    WindowEventKind kind;
    bool operator==(const Seen&) const = default;
};

struct Recorded {
    std::vector<Seen> events;
    std::array<bool, kWindowCount> open{};
    // Independent of open, so a test can have a closed window under the pointer or an open one
    // away from it.
    std::array<bool, kWindowCount> contains{};
    // A press on this window opens that one (as the skills window opens the crafting window).
    WindowId pressOpens = kWorldViewWindow;
    // The default pair only marks id 0 open, which RecordedOpen reports anyway, so a press opens
    // nothing new unless a test sets both.
    WindowId opened = kWorldViewWindow;
    // A release on this window opens and raises that one, as Set<W>Open does.
    WindowId releaseOpens = kWorldViewWindow;
    WindowId releaseOpened = kWorldViewWindow;
};

// The static record outlives a test, which is why SetUp assigns a fresh one.
Recorded& Rec() {
    static Recorded recorded;
    return recorded;
}

template <int Id>
void RecordEvent(sf::RenderWindow&, const WindowEvent& event) {
    Rec().events.push_back({static_cast<WindowId>(Id), event.kind});
    // Only the open flag is set here. Nothing is raised, so a test that finds the opened window on
    // top is checking the screen's own routing.
    if (event.kind == WindowEventKind::MouseButtonPressed && Rec().pressOpens == Id)
        Rec().open[static_cast<size_t>(Rec().opened)] = true;
    // A release reaches every window, id 0 included. Without the Id != 0 test, the default
    // releaseOpens would raise the world view on each release and disturb the order under test.
    if (event.kind == WindowEventKind::MouseButtonReleased && Rec().releaseOpens == Id && Id != 0) {
        Rec().open[static_cast<size_t>(Rec().releaseOpened)] = true;
        RaiseWindow(Rec().releaseOpened);
    }
}
template <int Id>
bool RecordedOpen() {
    return Id == 0 || Rec().open[Id];
}
// Sets the flag without raising, so a window found on top after a hotkey was put there by the
// screen.
template <int Id>
void SetRecordedOpen(bool show) {
    Rec().open[Id] = show;
}
// Ignores the point: the contains flags, not the coordinates a test passes to Press, decide which
// recorder is hit.
template <int Id>
bool RecordedContains(ViewPoint) {
    return Rec().contains[Id];
}
void NoLayout(float, float) {}
void NoDraw(sf::RenderTarget&) {}

// Starts from a copy of the current entry, so members not replaced below keep their values.
template <int Id>
WindowFamily Recorder() {
    WindowFamily family = GetWindowFamilies().windows[Id];
    family.layout = NoLayout;
    family.handleEvent = RecordEvent<Id>;
    family.draw = NoDraw;
    family.drawSnapPreview = NoDraw;
    family.isOpen = RecordedOpen<Id>;
    family.setOpen = SetRecordedOpen<Id>;
    family.contains = RecordedContains<Id>;
    return family;
}

// The fold makes one assignment per id, each with the template instance that carries that id.
template <size_t... Ids>
void InstallRecorders(std::index_sequence<Ids...>) {
    ((GetWindowFamilies().windows[Ids] = Recorder<static_cast<int>(Ids)>()), ...);
}

class Routing : public GameScreenTest {
protected:
    void SetUp() override {
        GameScreenTest::SetUp();
        // A skip in the base SetUp returns only from that function, so it has to be checked again
        // before window_ is used.
        if (IsSkipped()) return;
        Rec() = Recorded{};
        InstallRecorders(std::make_index_sequence<kWindowCount>{});
        EnterGameScreenAt(*window_, 800, 600);
    }
    // Also puts the window under the pointer and on top, so later calls stack above earlier ones.
    // A test wanting it elsewhere clears contains afterwards.
    void Open(WindowId id) {
        Rec().open[static_cast<size_t>(id)] = true;
        Rec().contains[static_cast<size_t>(id)] = true;
        BringWindowToFront(id);
    }
    // Bottom to top, as a copy that can be compared after later events.
    std::vector<WindowId> Order() const {
        const auto order = GetWindowZOrder();
        return {order.begin(), order.end()};
    }
    std::vector<Seen> Events(WindowEventKind kind, const std::vector<int>& ids) const {
        std::vector<Seen> seen;
        for (int id : ids) seen.push_back({static_cast<WindowId>(id), kind});
        return seen;
    }
    WindowId Top() const { return GetWindowZOrder().back(); }

    // Constructed with the fixture, so it is given the table before SetUp installs the recorders.
    SeamGuard<WindowFamilyTable> familiesGuard_{GetWindowFamilies()};
};
}  // namespace

TEST_F(Routing, APressGoesToTheTopmostWindowUnderThePointerAloneAndRaisesIt) {
    Open(kPartyWindow);
    Open(kInventoryWindow);  // above the party window
    Rec().contains[kPartyWindow] = true;
    Press(300, 300);
    EXPECT_EQ(Rec().events, Events(WindowEventKind::MouseButtonPressed, {kInventoryWindow}));
    Open(kStatsWindow);
    Rec().contains[kStatsWindow] = false;  // open, but not under the pointer
    Rec().events.clear();
    // The stats window is now topmost but not under the pointer, so the press passes it by and
    // lifts the inventory window above it.
    Press(300, 300);
    EXPECT_EQ(Rec().events, Events(WindowEventKind::MouseButtonPressed, {kInventoryWindow}));
    EXPECT_EQ(Top(), kInventoryWindow);
}

TEST_F(Routing, AClosedWindowUnderThePointerIsNotHit) {
    Rec().contains[kInventoryWindow] = true;  // closed
    Rec().contains[kWorldViewWindow] = true;
    Press(300, 300);
    EXPECT_EQ(Rec().events, Events(WindowEventKind::MouseButtonPressed, {kWorldViewWindow}));
    EXPECT_EQ(Top(), kWorldViewWindow);  // a press on the world view raises it
}

TEST_F(Routing, APressOutsideEveryWindowGoesToTheWorldViewWhichStaysWhereItIs) {
    Open(kMapWindow);
    Rec().contains[kMapWindow] = false;
    const auto before = Order();
    // No contains flag is set, not even the world view's: it receives the press as the fallback,
    // and unlike a direct hit this does not raise it.
    Press(5, 590);
    EXPECT_EQ(Rec().events, Events(WindowEventKind::MouseButtonPressed, {kWorldViewWindow}));
    EXPECT_EQ(Order(), before);
}

TEST_F(Routing, MovesReleasesAndTheWheelReachEveryWindowBottomUp) {
    Open(kSkillsWindow);
    // With id 0 on top, the bottom-up order differs from id order, so the two cannot be confused.
    BringWindowToFront(kWorldViewWindow);
    std::vector<int> bottomUp;
    for (WindowId id : Order()) bottomUp.push_back(id);
    const std::pair<WindowEvent, WindowEventKind> events[] = {
        {MouseMoveEvent(10, 10), WindowEventKind::MouseMoved},
        {MouseReleaseEvent(10, 10), WindowEventKind::MouseButtonReleased},
        {MouseReleaseEvent(10, 10, kMouseRight), WindowEventKind::MouseButtonReleased},
        {WheelEvent(10, 10, 1), WindowEventKind::MouseWheelScrolled},
    };
    for (const auto& [event, kind] : events) {
        Rec().events.clear();
        Send(event);
        EXPECT_EQ(Rec().events, Events(kind, bottomUp));
    }
}

TEST_F(Routing, AWindowRaisedByAReleaseLetsEveryWindowSeeThatReleaseOnce) {
    // The crafting window lies below the skills window, the identification
    // window above it; a release on the skills window opens the crafting one.
    Open(kSpecificSkillWindow);
    Open(kSkillsWindow);
    Open(kIdentificationWindow);
    Rec().releaseOpens = kSkillsWindow;
    Rec().releaseOpened = kSpecificSkillWindow;
    // With the order crafting, skills, identification, raising the first while the second handles
    // the release gives skills, identification, crafting. A walk by index over the live stack
    // would then reach crafting twice and miss identification.
    Release(300, 300);
    std::vector<int> receivers;
    for (const Seen& seen : Rec().events) receivers.push_back(seen.id);
    // Sorted because only who received the release matters here, not in which order.
    std::sort(receivers.begin(), receivers.end());
    std::vector<int> everyWindowOnce;
    for (int id = 0; id < kWindowCount; ++id) everyWindowOnce.push_back(id);
    EXPECT_EQ(receivers, everyWindowOnce);
    EXPECT_EQ(Top(), kSpecificSkillWindow);
}

TEST_F(Routing, AResizeReachesEveryWindowInIdOrder) {
    Open(kCalendarWindow);
    Open(kSkillsWindow);
    // Stack order now differs from id order, with id 0 last in one and first in the other.
    BringWindowToFront(kWorldViewWindow);
    Send(ResizeEvent(1024, 768));
    std::vector<int> ids;
    for (int id = 0; id < kWindowCount; ++id) ids.push_back(id);
    EXPECT_EQ(Rec().events, Events(WindowEventKind::Resized, ids));
}

TEST_F(Routing, AWindowOpenedByAClickLiesAboveTheClickedWindow) {
    Open(kSkillsWindow);
    Rec().pressOpens = kSkillsWindow;
    Rec().opened = kSpecificSkillWindow;
    Press(300, 300);
    const auto order = Order();
    EXPECT_EQ(order[order.size() - 1], kSpecificSkillWindow);
    EXPECT_EQ(order[order.size() - 2], kSkillsWindow);
}

TEST_F(Routing, KeysAndTextGoToTheWorldViewUnlessAHotkeyTakesThem) {
    Send(KeyPressEvent(kKeyA));
    Send(TextEvent('a'));
    EXPECT_EQ(Rec().events, (std::vector<Seen>{{kWorldViewWindow, WindowEventKind::KeyPressed},
                                                {kWorldViewWindow, WindowEventKind::TextEntered}}));
    Rec().events.clear();
    Send(ModifiedKeyPressEvent(kKeyA + ('I' - 'A'), true));  // the inventory hotkey, Control+I
    EXPECT_TRUE(Rec().events.empty());
    EXPECT_TRUE(Rec().open[kInventoryWindow]);
    EXPECT_EQ(Top(), kInventoryWindow);
}

TEST_F(Routing, WhileTheQuitDialogIsShownOnlyMovesAndResizesGetThrough) {
    Open(kInventoryWindow);
    OpenQuitDialog();
    Press(300, 300);
    Send(KeyPressEvent(kKeyA));
    Send(WheelEvent(300, 300, 1));
    // The release goes to the dialog alone, even one that ends a drag begun
    // before the dialog opened: every press ends without it.
    WindowState dragged;
    // Gives the release a drag to end: GetDraggedWindow must return to -1 although no window sees
    // the event.
    BeginWindowDrag(dragged, kInventoryWindow, ViewPoint{300, 300});
    Release(300, 300);
    EXPECT_TRUE(Rec().events.empty());
    EXPECT_EQ(GetDraggedWindow(), -1);
    EXPECT_TRUE(IsQuitDialogOpen());

    Move(300, 300);
    EXPECT_EQ(Rec().events.size(), static_cast<size_t>(kWindowCount));
    Rec().events.clear();
    Send(ResizeEvent(900, 700));
    EXPECT_EQ(Rec().events.size(), static_cast<size_t>(kWindowCount));
}

TEST_F(Routing, UnknownIdsAreIgnored) {
    RouteWindowEvent(static_cast<WindowId>(17), *window_, MousePressEvent(1, 1));
    RouteWindowEvent(static_cast<WindowId>(-1), *window_, MousePressEvent(1, 1));
    EXPECT_TRUE(Rec().events.empty());
    EXPECT_FALSE(WindowContains(static_cast<WindowId>(17), ViewPoint{1, 1}));
    BringWindowToFront(static_cast<WindowId>(40));
    // An unknown id must neither be added to the stack nor push a window out of it.
    EXPECT_EQ(Order().size(), static_cast<size_t>(kWindowCount));
}
