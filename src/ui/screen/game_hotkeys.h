#pragma once
// The settings' hotkeys on the game screen: the keys that open windows and
// start the Get, Repair and Identify actions. Main thread only.
#include <array>
#include <span>

#include "state/settings_record.h"
#include "ui/window_stack.h"

struct WindowEvent;
struct NpcProximityFlags;

// What a matched hotkey does.
enum class HotkeyAction : uint8_t { PickUp, PickUpAll, OpenWindow, OpenMap, Repair, Identify };

// Where the player must stand for a row to be tried.
enum class HotkeyPlace : uint8_t { Anywhere, Bank, ShopOrTrader, SpecialTrader };

struct GameHotkey {
    SettingsHotkey setting;
    HotkeyPlace place;
    HotkeyAction action;
    WindowId window;  // OpenWindow
    int request;      // the forced action request sent on opening; -1 none
};

// The rows in the order they are tried.
std::span<const GameHotkey> GameHotkeys();

// The first row matching a key press, or -1. A hotkey matches when the key
// is its letter's key (an unknown key never matches) and its modifier is held
// (Control for 1, System for 2); restricted (hotkey mode off, the chat line
// active or a prompt pending) skips the rows without a modifier; a row whose
// place the player is not at is skipped.
int MatchGameHotkey(const WindowEvent& event, const std::array<HotkeySetting, kSettingsHotkeyCount>& hotkeys,
                    bool restricted, const NpcProximityFlags& place);

// Tests the hotkeys of the settings against a key press and runs the first
// that matches, with the re-front of the opened windows that belongs to it.
// False when none matched.
bool RunGameHotkey(const WindowEvent& event, const OpenFlagSnapshot& snapshot);
