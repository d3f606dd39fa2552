// A logout and a login as another character, over the loopback test server:
// before the second character's first world update nothing of the first
// one's session is left, and after it the game state is exactly that of a
// client that only ever logged in as the second one.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "loopback/sample_messages.h"
#include "loopback/tls_test_server.h"
#include "net/connection.h"
#include "net/handlers/connection_events.h"
#include "net/message_type.h"
#include "net/requests_account.h"
#include "shell/base/screen_mode.h"
#include "shell/logout.h"
#include "state/game_state.h"
#include "state/hotkey_binding_list.h"
#include "state/lighting_schedule.h"
#include "state/login_screen_state.h"
#include "state/party_list.h"
#include "state/session_records.h"
#include "state/session_reset.h"
#include "support/connection_test_state.h"
#include "support/handler_test_fixture.h"
#include "support/test_server_client.h"

namespace {
// Long enough for a machine that runs many tests at once: a wait on a
// condition that holds ends as soon as it does.
constexpr int kWaitMs = 20000;

// Everything a server tells the first character: the populated world with
// its pack, skills and equipment, a party member, a name, speech, a shop's
// list, the bank, a container, the pets' names, a key binding and a
// lighting schedule.
std::vector<NetworkMessage> AliceSession() {
    std::vector<NetworkMessage> m = SampleLoginAccepted();
    m.insert(m.end(),
             {PopulatedWorldUpdate(100, 200), SamplePackRefresh(), SampleSkillLevels(), SampleEquipmentSlots()});
    if (auto name = SampleObjectName(2, "alice")) m.push_back(*name);
    m.push_back(Body(MsgPartyMember).Bool(true).U8(3).Text("Zed").Bool(true).Bool(true).Bool(false).U8(1).U8(2).U8(3));
    m.push_back(Body(MsgSpeech).U16(2).U8(1).Text("hello"));
    Body buy(MsgShopBuyList);
    for (int i = 0; i < 39; ++i) buy.U16(256).U16(10);
    m.push_back(buy);
    Body bank(MsgBankContents);
    for (int i = 0; i < 39; ++i) bank.U16(i == 0 ? 1 : 256).U16(7).U8(uint8_t(i));
    m.push_back(bank.U32(0));
    Body chest(MsgPickupContents);
    chest.Text("Chest").Bool(true);
    for (int i = 0; i < 39; ++i) chest.U16(256).U16(1).U8(uint8_t(i));
    m.push_back(chest);
    m.push_back(Body(MsgPetNames).TextArray({"Rex", "Tom"}));
    m.push_back(Body(MsgHotkeyBinding).Text("/who").U16(0).U16(40).Bool(true).Bool(false).Bool(true));
    m.push_back(Body(MsgLightingSchedule).U8(6).U8(30).U8(20).U8(0).U8(23).U8(0).U8(4).U8(0));
    return m;
}

// The second character's server says little: accepted, and the player alone
// on the map elsewhere.
std::vector<NetworkMessage> BobSession() {
    std::vector<NetworkMessage> m = SampleLoginAccepted();
    m.push_back(SampleWorldUpdate(300, 400));
    return m;
}

class SessionChange : public HandlerTest {
protected:
    void SetUp() override {
        HandlerTest::SetUp();
        UseRealRequests();
        UseRealSpeechDisplay();
        ResetConnectionForTest();
        UseTestClock(100000);
        ResetSession();
        ASSERT_TRUE(StartTestServer());
        SetTestServerResponder([](const NetworkMessage& request) {
            if (request.type != LoginRequest) return std::vector<NetworkMessage>{};
            NetworkMessage login = request;
            login.PopString();  // the password
            return login.PopString() == "alice" ? AliceSession() : BobSession();
        });
        PointClientAt(TestServerPort(), TestServerPin());
    }
    void TearDown() override {
        ResetConnectionForTest();
        StopTestServer();
        ResetSession();
        HandlerTest::TearDown();
    }

    void ConnectAndLogIn(const std::string& account, const std::function<bool()>& done) {
        ASSERT_TRUE(PumpMessagesUntil([] { return IsConnected() && nw_HasSession(); }, kWaitMs));
        nw_Login(account, "secret");
        ASSERT_TRUE(PumpMessagesUntil(done, kWaitMs));
    }
};
}  // namespace

TEST_F(SessionChange, AfterALogoutNothingOfTheFirstCharacterRemains) {
    const std::string emptySession = SessionRecordsDigest();

    // What a client that only logs in as bob holds after his first update.
    nw_ConnectToServer();
    ConnectAndLogIn("bob", [] { return GetPlayerState().row == 300; });
    const std::string bobAlone = GameStateDigest();
    nw_Logout();

    // The lighting schedule is the last of alice's messages.
    ConnectAndLogIn("alice", [] { return GetLightingSchedule().dayStartHour == 6; });
    ASSERT_EQ(GetHotkeyBindings().size(), 1u);
    ASSERT_TRUE(GetPartyList()[3].present);
    ASSERT_NE(SessionRecordsDigest(), emptySession);

    nw_Logout();
    EXPECT_EQ(GetScreenMode(), kScreenLogin);
    // Before bob's first world update: the party, the pets' names, the shop
    // lists, the bank, the key bindings, the names and the rest are gone.
    EXPECT_EQ(SessionRecordsDigest(), emptySession);

    ConnectAndLogIn("bob", [] { return GetPlayerState().row == 300; });
    EXPECT_EQ(GameStateDigest(), bobAlone);
}
