#include "support/game_scene.h"

#include <SFML/Graphics/Image.hpp>

#include "data/screen_geometry.h"
#include "data/sprite_frames.h"
#include "loopback/tls_test_server.h"
#include "support/client_process.h"
#include "support/wait_until.h"

CreatureRecord StandingGaper(uint16_t cell, uint16_t creatureId) {
    CreatureRecord gaper;
    gaper.cell = cell;
    gaper.creatureKey = creatureId;
    gaper.creatureId = creatureId;
    gaper.kind = kGaperKind;
    gaper.facing = 2;
    gaper.stepDirection = 4;
    gaper.hp = gaper.maxHp = 50;
    return gaper;
}

PictureRect DrawnGaperRect(int cell, int worldViewX, int worldViewY) {
    InitScreenCellGeometry();
    InitPictureTables(0, 0, 0);
    // The game area lies 1 and 14 units into the world view; its view space
    // begins 24 units before it.
    const int areaX = worldViewX + 1 - 24;
    const int areaY = worldViewY + 14 - 24;
    const PictureRect cellRect = ScreenCellRect(cell);
    const PictureRect picture = CreatureFrame(kGaperKind, 2, 0);
    PictureRect drawn = picture;
    drawn.left = areaX + cellRect.left - (picture.width - cellRect.width) / 2;
    drawn.top = areaY + cellRect.top + cellRect.height - picture.height;
    return drawn;
}

bool WriteSolidPicture(const std::filesystem::path& path, unsigned width, unsigned height, sf::Color colour) {
    sf::Image image;
    image.create(width, height, colour);
    return image.saveToFile(path.string());
}

bool LogInUntil(unsigned long window, const std::string& name, const std::string& password,
                const std::function<bool()>& shown, int timeoutMs) {
    return TypeLoginUntilSent(window, name, password, ClientFrames().size(), timeoutMs) && WaitUntil(shown, timeoutMs);
}

std::vector<uint8_t> WaitForFrameOfType(uint16_t type, std::size_t from, int timeoutMs) {
    std::vector<uint8_t> found;
    WaitUntil(
        [&] {
            const std::vector<RecordedFrame> frames = ClientFrames();
            for (std::size_t i = from; i < frames.size(); ++i) {
                const std::vector<uint8_t>& bytes = frames[i].bytes;
                if (bytes.size() >= 2 && (bytes[0] << 8 | bytes[1]) == type) {
                    found = bytes;
                    return true;
                }
            }
            return false;
        },
        timeoutMs);
    return found;
}
