#pragma once
// Stands in for the windows below the floor that holds them: while the
// recorder lives, every window of the family table keeps only an open flag,
// which setOpen and the crafting window's showPage set and isOpen reads (put
// back through SeamGuard when it ends). One recorder at a time.
#include "state/window_families.h"
#include "support/seam_guard.h"

class WindowOpenRecorder {
public:
    // Every window closed.
    WindowOpenRecorder();

    bool IsOpen(WindowId id) const;
    void Open(WindowId id) const;
    void Close(WindowId id) const;

private:
    SeamGuard<WindowFamilyTable> guard_;
};
