// The pictures the development server lays on the ground: every item it
// can put there, and every corpse, lies under a picture the client draws.
#include <gtest/gtest.h>

#include <set>

#include "data/sprite_frames.h"
#include "tools/local-server/ground_codes.h"

namespace {
// A picture the client draws for a pile: a code of its table with a
// picture of a pile's size, and never code 8, which it does not count as an
// item under the player.
void ExpectDrawnPile(uint16_t code, const std::string& what) {
    ASSERT_TRUE(code >= 1 && code < kGroundItemCodeCount) << what << " lies under code " << code;
    EXPECT_NE(code, 8) << what;
    const PictureRect picture = GroundItemImage(code);
    EXPECT_GE(picture.width, 24) << what << " lies under code " << code;
    EXPECT_GE(picture.height, 24) << what << " lies under code " << code;
}
}  // namespace

TEST(DevWorldGround, EveryItemAndEveryCorpseLiesUnderAPictureTheClientDraws) {
    InitGroundItemImages();
    std::set<uint16_t> codes;
    for (int itemId = 0; itemId <= 0xFFFF; ++itemId) {
        const uint16_t code = GroundCodeOf(uint16_t(itemId));
        ExpectDrawnPile(code, "item " + std::to_string(itemId));
        codes.insert(code);
        if (HasFailure()) return;
    }
    ExpectDrawnPile(kCorpseGroundCode, "a corpse");
    // Gold, logs and corpses lie under pictures of their own.
    EXPECT_EQ(GroundCodeOf(0), kGoldGroundCode);
    EXPECT_EQ(GroundCodeOf(258), kLogsGroundCode);
    EXPECT_EQ(codes.count(kCorpseGroundCode), 0u);
    // The items of the world tell apart on the ground: bread, boots, a katana.
    EXPECT_EQ(std::set<uint16_t>({GroundCodeOf(256), GroundCodeOf(69), GroundCodeOf(1), GroundCodeOf(258)}).size(), 4u);
}
