#pragma once
// Stands in for the windows below the floor that holds them: while the
// recorder lives, every window of the family table keeps only an open flag,
// which setOpen and the crafting window's showPage set and isOpen reads, and
// the crafting pages shown are recorded (put back through SeamGuard when it
// ends). One recorder at a time.
#include <utility>
#include <vector>

#include "state/window_families.h"
#include "support/seam_guard.h"

class WindowOpenRecorder {
public:
    // Every window closed, no page shown.
    WindowOpenRecorder();

    bool IsOpen(WindowId id) const;
    void Close(WindowId id) const;
    // The (skill, category) of every crafting page shown, in order.
    std::vector<std::pair<int, int>>& Pages() const;

private:
    SeamGuard<WindowFamilyTable> guard_;
};
