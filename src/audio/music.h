#pragma once
// The music player's start-up and per-frame entry points.

inline constexpr char kMusicFolder[] = "assets/Music";

// Resets the music player; true when "assets/Music" exists and is a folder.
bool InitMusic();
// Start-up's last step: start the music that applies.
void StartMusic();
// Per frame, after UpdateSoundEffects.
void UpdateMusic();
