/*
 * Keeps one held flag per key code, written by TrackKeyEvent and read by the query functions. The
 * flags follow only the events passed in, so key events and focus losses must all be handed over
 * for the answers to hold.
 */
#include "shell/base/key_state.h"

#include <array>
#include <cstddef>

#include "platform/key_codes.h"
#include "platform/window_event.h"

namespace {
std::array<uint8_t, kKeyDownTableSize> g_keyDown{};

// Guards each single-key index: an unknown key arrives as -1, which would turn into a huge index
// once cast to size_t.
bool InTable(int32_t keyCode) { return keyCode >= 0 && keyCode < kKeyDownTableSize; }
}  // namespace

void TrackKeyEvent(const WindowEvent& event) {
    switch (event.kind) {
        case WindowEventKind::KeyPressed:
            if (InTable(event.key)) g_keyDown[static_cast<std::size_t>(event.key)] = 1;
            break;
        case WindowEventKind::KeyReleased:
            if (InTable(event.key)) g_keyDown[static_cast<std::size_t>(event.key)] = 0;
            break;
        case WindowEventKind::FocusLost:
            // No release event arrives for keys held while the focus goes.
            ClearKeyStates();
            break;
        default:
            break;
    }
}

void ClearKeyStates() { g_keyDown.fill(0); }

bool IsKeyDown(int32_t keyCode) { return InTable(keyCode) && g_keyDown[static_cast<std::size_t>(keyCode)] != 0; }

// Either side counts, so letting go of one Control key while the other is held still reads as
// down.
bool IsControlDown() { return IsKeyDown(kKeyLControl) || IsKeyDown(kKeyRControl); }
bool IsShiftDown() { return IsKeyDown(kKeyLShift) || IsKeyDown(kKeyRShift); }
bool IsAltDown() { return IsKeyDown(kKeyLAlt) || IsKeyDown(kKeyRAlt); }
