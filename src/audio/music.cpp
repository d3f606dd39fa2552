#include "audio/music.h"

#include <filesystem>
#include <system_error>

// No track plays yet: the music regions and the player's transitions come
// with the music player itself.

bool InitMusic() {
    std::error_code error;  // a folder that cannot be examined counts as absent
    return std::filesystem::is_directory(kMusicFolder, error);
}

void StartMusic() {}
void UpdateMusic() {}
