// The effects in a frame's plan: a slot of the effect table is drawn on its
// target cell, its running state follows the table's pair, and a slot freed
// in the table is reset in the same frame.
#include <gtest/gtest.h>

#include "render_fixture.h"
#include "world/effects.h"

namespace {
using namespace render_test;

uint64_t g_now = 0;
uint64_t Now() { return g_now; }

class EffectPlan : public RenderWorldTest {
protected:
    void SetUp() override {
        RenderWorldTest::SetUp();
        g_now = 1000;
        GetEffectSeams().nowMs = Now;
        InitEffects();
    }
    static void Slot(int k, uint16_t id, uint8_t type, uint8_t source, uint8_t target) {
        GetActiveEffects()[size_t(k)] = ActiveEffect{id, type, source, target, true};
    }
    SeamGuard<EffectSeams> effectSeams_{GetEffectSeams()};
};

TEST_F(EffectPlan, ATableSlotIsDrawnOnItsTargetCellAndResetWhenFreed) {
    const int target = FindScreenCell(12, 12), source = FindScreenCell(14, 14);
    Slot(4, 321, 92, uint8_t(source), uint8_t(target));
    Build();
    ASSERT_EQ(plan_.effects.size(), 1u);
    EXPECT_EQ(plan_.effects[0].slot, 4);
    EXPECT_EQ(plan_.effects[0].targetCell, target);
    const PictureRect g = ScreenCellRect(target);
    EXPECT_EQ(plan_.effects[0].targetX, g.left + g.width / 2);
    EXPECT_EQ(plan_.effects[0].targetY, g.top + (g.height - 14) / 2);
    ASSERT_EQ(plan_.effectDrawn.size(), 1u);
    EXPECT_EQ(plan_.effectDrawn[0].count, 3u);  // the glow's three discs
    ASSERT_EQ(CellCommands(target, SpritePart::kEffect, true).size(), 1u);
    EXPECT_TRUE(GetEffectSlot(4).active);

    g_now += 120;
    Build();
    EXPECT_EQ(GetEffectSlot(4).frame, 2);

    GetActiveEffects()[4] = ActiveEffect{};
    Build();
    EXPECT_TRUE(plan_.effects.empty());
    EXPECT_FALSE(GetEffectSlot(4).active);
    EXPECT_EQ(GetEffectSlot(4).effectId, 0);
}

TEST_F(EffectPlan, AnAnimatedMapTileTakesAFreeSlotAndGivesItBackWhenItLeavesTheView) {
    const int cell = FindScreenCell(10, 10);
    Slot(0, 77, 94, uint8_t(cell), uint8_t(cell));  // a server effect holds slot 0
    SetCellTile(cell, 933);                           // a burning tile: a flame of type 90
    Build();
    EXPECT_EQ(GetActiveEffects()[1].effectId, 60100 + cell);
    EXPECT_TRUE(GetEffectSlot(1).active);
    EXPECT_EQ(GetEffectSlot(1).effectType, 90);
    EXPECT_TRUE(GetEffectSlot(1).flameBuilt);
    SetCellTile(cell, 0);
    Build();
    EXPECT_EQ(GetActiveEffects()[1].effectId, 0);
    EXPECT_FALSE(GetEffectSlot(1).active);
    EXPECT_TRUE(GetEffectSlot(1).flameCells.empty());
    EXPECT_TRUE(GetEffectSlot(0).active);
}
}  // namespace
