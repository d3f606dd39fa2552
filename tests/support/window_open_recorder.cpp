/*
 * Replaces the window table's functions with ones that read and write an array of flags. The
 * table's functions and the recorder's own methods share that array, so a window opened through
 * either is seen by both.
 */
#include "support/window_open_recorder.h"

#include <array>
#include <utility>

namespace {
// Kept outside the class because the installed functions are given no recorder; each knows its
// window only from its template argument.
std::array<bool, kWindowCount> g_open{};

template <int Id>
bool RecordedOpen() {
    return g_open[Id];
}
template <int Id>
void SetRecordedOpen(bool show) {
    g_open[Id] = show;
}
// The crafting window shows a page, or closes for -1 and -1.
void ShowRecordedPage(int skillId, int category) {
    g_open[kSpecificSkillWindow] = !(skillId == -1 && category == -1);
}

// The folds make one pair of functions for each id from 0 to kWindowCount - 1.
template <size_t... Ids>
void InstallRecorders(std::index_sequence<Ids...>) {
    ((GetWindowFamilies().windows[Ids].isOpen = RecordedOpen<static_cast<int>(Ids)>), ...);
    ((GetWindowFamilies().windows[Ids].setOpen = SetRecordedOpen<static_cast<int>(Ids)>), ...);
}
}  // namespace

// The guard is built before the body changes the table, so it meets the table as it was.
WindowOpenRecorder::WindowOpenRecorder() : guard_(GetWindowFamilies()) {
    g_open.fill(false);
    InstallRecorders(std::make_index_sequence<kWindowCount>{});
    GetWindowFamilies().windows[kSpecificSkillWindow].showPage = ShowRecordedPage;
}

bool WindowOpenRecorder::IsOpen(WindowId id) const { return g_open[static_cast<size_t>(id)]; }
void WindowOpenRecorder::Open(WindowId id) const { g_open[static_cast<size_t>(id)] = true; }
void WindowOpenRecorder::Close(WindowId id) const { g_open[static_cast<size_t>(id)] = false; }
