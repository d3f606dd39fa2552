// Item use and a spell in the built client, as a player meets them: the
// client runs as its own process under Xvfb against the loopback test
// server, which logs it in as a Wizard with a potion and the reagents of a
// spell in the pack and binds F1 to the potion and F2 to the spell. F1
// drinks the potion (its action request arrives); F2 and a click on the
// creature drawn beside the player cast the spell at it.
#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <string>
#include <vector>

#include "data/screen_geometry.h"
#include "loopback/sample_messages.h"
#include "loopback/tls_test_server.h"
#include "loopback/world_update_writer.h"
#include "net/message_type.h"
#include "net/network_message.h"
#include "state/item_list_rules.h"
#include "support/client_process.h"
#include "support/client_session.h"
#include "support/game_scene.h"
#include "support/received_frames.h"
#include "support/stand_in_assets.h"
#include "support/temp_folder.h"
#include "support/wait_until.h"
#include "support/x11_input.h"
#include "support/x_display_hold.h"

namespace {
constexpr int kWaitMs = 10000;
constexpr const char* kProgram = "drevin-client-itemuse";
constexpr uint16_t kOriginRow = 1200;
constexpr uint16_t kOriginCol = 1500;
constexpr uint16_t kGaperId = 77;
constexpr uint16_t kLesserHealPotion = 282;
constexpr uint16_t kLightningBolt = 331;  // a Wizard's spell that wants a target
constexpr uint8_t kLightningBoltMode = 254;
constexpr uint8_t kWizard = 6;
constexpr std::size_t kClassStat = 15;

int CreatureCell() {
    InitScreenCellGeometry();
    return FindScreenCell(15, 13);
}

NetworkMessage Binding(uint16_t itemId, uint16_t keyCode) {
    NetworkMessage message(MsgHotkeyBinding);
    message.PushString("");
    message.PushU16(itemId);
    message.PushU16(keyCode);
    message.PushBool(false);
    message.PushBool(false);
    message.PushBool(false);
    return message;
}

std::vector<NetworkMessage> Answer(const NetworkMessage& request) {
    if (request.type != LoginRequest) return {};
    WorldUpdateRecord update = SampleWorldRecord(kOriginRow, kOriginCol);
    update.stats[kClassStat] = kWizard;
    update.creatures.push_back(StandingGaper(uint16_t(CreatureCell()), kGaperId));

    ItemSlotList pack{};
    pack[3] = ItemSlot{kLesserHealPotion, 3, 1};
    pack[4] = ItemSlot{302, 4, 2};  // the two reagents of the spell
    pack[5] = ItemSlot{299, 4, 3};
    std::vector<NetworkMessage> answers = SampleLoginAccepted();
    answers.insert(answers.end(), {WriteWorldUpdate(update), PackRefreshMessage(pack, 6), SampleSkillLevels(),
                                   Binding(kLesserHealPotion, 85), Binding(kLightningBolt, 86)});
    return answers;
}

}  // namespace

TEST(ItemUseProcess, AHotkeyDrinksAPotionAndASpellIsCastAtTheClickedCreature) {
    if (!HoldXDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    if (!IsStandInAssetsToolBuilt()) GTEST_SKIP() << "drevin-assets is not built";
    TempWorkingFolder folder;
    const std::string home = PrepareClientFolder(folder.Path());
    ASSERT_TRUE(PrepareGameScene(folder.Path(), home));
    const ClientSession client = LaunchAndLogIn(home, kProgram, Answer, "Walker", "secret", kWaitMs);
    ASSERT_TRUE(client.failure.empty()) << client.failure;
    const unsigned long window = client.window;

    const ScenePoint creature = DrawnGaperMiddle(CreatureCell());
    ASSERT_TRUE(WaitForDrawnGaper(window, CreatureCell(), kWaitMs)) << "the creature never showed";

    // F1 drinks the potion: its action goes out.
    std::size_t seen = ClientFrames().size();
    SendKey(window, XK_F1);
    NetworkMessage drink(ActionRequest);
    drink.PushU8(19);
    EXPECT_EQ(WaitForFrameOfType(ActionRequest, seen, kWaitMs), drink.Serialize());

    // F2 starts the spell's target mode and the click on the creature casts
    // it. A click within the action cooldown of the potion ends the mode
    // unsent, so the two are repeated until the cast arrives.
    NetworkMessage cast(TargetActionRequest);
    cast.PushU16(kLightningBoltMode);
    cast.PushU16(kGaperId);
    seen = ClientFrames().size();
    std::vector<uint8_t> sent;
    EXPECT_TRUE(WaitUntil(
        [&] {
            SendKey(window, XK_F2);
            SendClick(window, creature.x, creature.y);
            sent = WaitForFrameOfType(TargetActionRequest, seen, 1000);
            return !sent.empty();
        },
        kWaitMs));
    EXPECT_EQ(sent, cast.Serialize());

    EndClientSession(client);
}
