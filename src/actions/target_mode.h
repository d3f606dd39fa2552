#pragma once
// The click on the world that completes a pending target mode: the world
// view's picking hands over the screen cell it found under the pointer (the
// one the creature drawn there stands on now, the tree or rock drawn there,
// or the cell itself) and this sends
// what the mode waited for: a target action at the creature, a map action at
// the cell, chopping or mining within reach, healing with a bandage, the
// whisper, the give or the bank transfer to the clicked player. A forced
// click (a right click, or Alt with nothing pending) is the target request
// 255 at the creature under it. Main thread only.
#include <cstdint>

// The modes that want a creature: 2, 9, 214, 215 to 240, 242 to 251, 253 to
// 284, 1003 and 1004 (not the cell spells 241 and 252).
bool IsClickTargetMode(int32_t mode);

// cell is the screen cell 0 to 251 picked under the click; -1 (or any value
// outside 0 to 251) for nothing.
//
// Ending the mode sets it back to 1000 and empties the prompt's text, and
// the row and amount a give or transfer carried. The click never changes a
// quantity or yes/no question waiting for its answer (kinds 1 to 12): its
// kind, row and amount stay, so the answer acts on the slot it asked about.
// A give or transfer goes out only while its row (pack or bank) still holds
// the item it began with, or gold for the gold line, and a transfer only
// while the player is still at the banker; one that ends unsent (the
// player's own figure, nobody, another row's item, the banker gone) shows
// its cancel notice.
//
// A click that picks nobody ends every mode but the forced one with one
// line ("You must target a creature.", or "You must target a ghost."). A
// whisper that ends unsent says why in one line (nobody: that line; the
// player's own figure: kWhisperCancelledText; no session in play:
// kChatLineNotSentText; the whisper gap: its own notice) and puts
// "/whisper " and its words back into an empty chat line, open for typing,
// so that Enter sends it once more; when the player has begun another line
// meanwhile, a line keeps the words instead ("The whisper was not sent: "
// and the command). Chopping and mining say
// they started only once their map action went out.
//
// The target actions of the staff commands, Anatomy, Taming, Identify and
// the forced request end the mode only once their request went out, so a
// click refused by the action cooldown may be made again; healing does the
// same, and its bandage is used (and taken off the pack) only when the
// target action went out.
void CompleteTargetMode(int32_t cell, bool forced);
inline constexpr const char* kWhisperCancelledText = "Whisper cancelled.";
