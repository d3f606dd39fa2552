// Whom build/drevin-local-server acts for and what its request log keeps:
// only the connection that logged in moves the player (a second one, that
// never logged in, moves nothing); a connection from another local user is
// refused; a request the world does not offer is answered with a line
// naming it; the log holds a secret's length but never the secret, and only
// its owner may read it.
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/screen_geometry.h"
#include "net/message_type.h"
#include "net/requests_actions.h"
#include "net/requests_staff.h"
#include "state/game_state.h"
#include "state/item_list_rules.h"
#include "support/connection_test_state.h"
#include "support/local_server_process.h"
#include "support/temp_folder.h"
#include "support/test_server_client.h"
#include "support/tls_frame_client.h"
#include "support/wait_until.h"
#include "support/x_display_hold.h"
#include "loopback/player_moves.h"
#include "tools/local-server/account.h"
#include "tools/local-server/answers.h"
#include "tools/local-server/request_log.h"
#include "tools/local-server/town.h"
#include "ui/text_log.h"
#include "world/world_grid.h"

namespace {
constexpr int kWaitMs = 10000;
constexpr uint8_t kNoReceiver = 255;  // gold given to nobody is dropped
constexpr uint8_t kActionPos = 84;    // "/pos"
constexpr uint32_t kGold = 120;       // what a player carries at the first login

NetworkMessage Request(uint16_t type, const std::function<void(NetworkMessage&)>& fill) {
    NetworkMessage m(type);
    fill(m);
    return m;
}

NetworkMessage WalkTo(int row, int col) {
    return Request(WalkToRequest, [&](NetworkMessage& m) {
        m.PushU16(0);
        m.PushU16(0);
        m.PushU16(uint16_t(row));
        m.PushU16(uint16_t(col));
    });
}

NetworkMessage Chat(const std::string& text) {
    return Request(ChatRequest, [&](NetworkMessage& m) { m.PushString(text); });
}

NetworkMessage DropGold(uint32_t amount) {
    return Request(GiveGoldRequest, [&](NetworkMessage& m) {
        m.PushU8(kNoReceiver);
        m.PushU32(amount);
        m.PushU32(0);
    });
}

// As the client sends it once a target mode is completed by a click on the
// creature.
NetworkMessage TargetAction(uint16_t creatureId, uint16_t mode) {
    return Request(TargetActionRequest, [&](NetworkMessage& m) {
        m.PushU16(mode);
        m.PushU16(creatureId);
    });
}

NetworkMessage Login(const std::string& name, const std::string& password) {
    return Request(LoginRequest, [&](NetworkMessage& m) {
        m.PushString("version");
        m.PushString(name);
        m.PushString(password);
    });
}

NetworkMessage CreateCharacter(const std::string& name, const std::string& password, const std::string& email) {
    return Request(CreateCharacterRequest, [&](NetworkMessage& m) {
        m.PushString(name);
        m.PushString(password);
        m.PushString(email);
        m.PushU8(4);  // class
        m.PushU8(1);  // gender
        m.PushByteArray(std::vector<uint8_t>(20, 0));
    });
}

std::string Hex(const std::string& text) {
    std::string hex;
    char pair[3];
    for (unsigned char c : text) {
        std::snprintf(pair, sizeof pair, "%02x", c);
        hex += pair;
    }
    return hex;
}

uint32_t PackGold(const ItemSlotList& pack) { return DecodeGold(pack[0].itemId, pack[0].count); }

// The town as the server makes it, the player logged in on connection 1.
class DevServerRequests : public testing::Test {
protected:
    void SetUp() override {
        InitScreenCellGeometry();
        world_ = std::make_unique<DevWorld>();
        world_->start = kTownStart;
        world_->player.at = kTownStart;
        world_->player.name = "Owner";
        world_->player.connection = 1;
        GivePlayerBelongings(world_->player);
        PopulateTown(*world_, kTownStart);
    }
    void TearDown() override { ClearWorldTiles(); }
    std::unique_ptr<DevWorld> world_;
};
}  // namespace

TEST_F(DevServerRequests, ARequestOnAConnectionThatNeverLoggedInIsNotActedOn) {
    const WorldCell start = world_->player.at;
    const struct {
        const char* what;
        NetworkMessage request;
    } cases[] = {
        {"a walk", WalkTo(start.row + 3, start.col + 3)},
        {"a step", Request(ActionRequest, [](NetworkMessage& m) { m.PushU8(4); })},
        {"a line said", Chat("I am the owner")},
        {"a drop of gold", DropGold(50)},
        {"a pack refresh", Request(ActionRequest, [](NetworkMessage& m) { m.PushU8(kActionPackRefresh); })},
        {"a request not offered", Request(DebugRequest, [](NetworkMessage& m) { m.PushU32(1); })},
    };
    for (const auto& c : cases) {
        RequestFate fate = RequestFate::kAnswered;
        EXPECT_TRUE(AnswerRequest(*world_, 2, c.request, &fate).empty()) << c.what;
        EXPECT_EQ(fate, RequestFate::kNotLoggedIn) << c.what;
        EXPECT_EQ(world_->player.at, start) << c.what;
        EXPECT_FALSE(world_->player.walking) << c.what;
        EXPECT_EQ(PackGold(world_->player.pack), kGold) << c.what;
        EXPECT_TRUE(world_->laterSpeech.empty()) << c.what;
    }
    // The player's own connection is acted on.
    EXPECT_FALSE(AnswerRequest(*world_, 1, DropGold(50)).empty());
    EXPECT_EQ(PackGold(world_->player.pack), kGold - 50);
}

TEST_F(DevServerRequests, TheLatestLoginPlaysAndTheConnectionBeforeItIsNoLongerActedOn) {
    EXPECT_FALSE(AnswerRequest(*world_, 2, Login("Owner", "hunter22")).empty());
    EXPECT_EQ(world_->player.connection, 2);
    RequestFate fate = RequestFate::kAnswered;
    EXPECT_TRUE(AnswerRequest(*world_, 1, DropGold(50), &fate).empty());
    EXPECT_EQ(fate, RequestFate::kNotLoggedIn);
    EXPECT_EQ(PackGold(world_->player.pack), kGold);
    // A character is made before any login.
    EXPECT_EQ(AnswerRequest(*world_, 3, CreateCharacter("Newcomer", "first1", "new@example.org"), &fate).size(), 1u);
    EXPECT_EQ(fate, RequestFate::kAnswered);
}

TEST_F(DevServerRequests, ARequestThisWorldDoesNotOfferIsAnsweredWithALineNamingIt) {
    const struct {
        NetworkMessage request;
        RequestFate fate;
        const char* line;
    } cases[] = {
        {Request(DebugRequest, [](NetworkMessage& m) { m.PushU32(1); }), RequestFate::kNotOffered,
         "This world does not offer that (request 95)."},
        {Request(BugReportRequest, [](NetworkMessage& m) { m.PushString("it broke"); }), RequestFate::kNotOffered,
         "This world does not offer that (request 40)."},
        {NetworkMessage(GuildRequest), RequestFate::kNotOffered, "This world does not offer that (request 63)."},
        {Request(ActionRequest, [](NetworkMessage& m) { m.PushU8(kActionPos); }), RequestFate::kAnswered,
         "This world does not offer that (action 84)."},
        // "/kick" and a click on someone; a bare "/add" and a click on Mira.
        {TargetAction(kMiraId, 220), RequestFate::kAnswered, "This world does not offer that (target mode 220)."},
        {TargetAction(kMiraId, 278), RequestFate::kAnswered, "This world does not offer that (target mode 278)."},
    };
    for (const auto& c : cases) {
        RequestFate fate = RequestFate::kAnswered;
        const std::vector<NetworkMessage> answer = AnswerRequest(*world_, 1, c.request, &fate);
        ASSERT_EQ(answer.size(), 1u) << c.line;
        EXPECT_EQ(answer[0].Serialize(), SampleSpeech(0, 0, c.line).Serialize()) << c.line;
        EXPECT_EQ(fate, c.fate) << c.line;
    }
}

// Each case: a request, how the log writes its body, and what the log must
// never hold of it.
TEST(DevServerRequestLog, ASecretIsLoggedByItsLengthOnlyAndAFrameNotOfferedByItsSize) {
    const NetworkMessage login = Login("Owner", "hunter22");
    const NetworkMessage create = CreateCharacter("Newcomer", "first1", "new@example.org");
    NetworkMessage bulky(BugReportRequest);
    bulky.body.assign(100000, 'x');
    NetworkMessage shortLogin(LoginRequest);
    shortLogin.body = {0, 0, 1};
    const struct {
        const char* what;
        NetworkMessage request;
        RequestFate fate;
        std::string logged;  // the whole body field, or empty to skip
        std::vector<std::string> kept;    // what it holds
        std::vector<std::string> absent;  // what it never holds
    } cases[] = {
        {"a login", login, RequestFate::kAnswered, "", {Hex("Owner"), "[secret:8]00000008"},
         {"hunter22", Hex("hunter22")}},
        {"a character made", create, RequestFate::kAnswered, "", {Hex("Newcomer"), "[secret:6]", "[secret:15]"},
         {"first1", Hex("first1"), "new@example.org", Hex("new@example.org")}},
        {"a login on a connection that has not logged in", login, RequestFate::kNotLoggedIn,
         "not-logged-in:" + std::to_string(login.body.size()), {}, {}},
        {"a login too short for its password", shortLogin, RequestFate::kAnswered, "size:3", {}, {}},
        {"a frame not offered", bulky, RequestFate::kNotOffered, "size:100000", {}, {}},
        {"a step", Request(ActionRequest, [](NetworkMessage& m) { m.PushU8(4); }), RequestFate::kAnswered, "04",
         {}, {}},
        {"a request without a body", NetworkMessage(GuildRequest), RequestFate::kNotOffered, "size:0", {}, {}},
    };
    for (const auto& c : cases) {
        const std::string logged = LoggedBody(c.request, c.fate);
        if (!c.logged.empty()) {
            EXPECT_EQ(logged, c.logged) << c.what;
        }
        for (const std::string& text : c.kept) EXPECT_NE(logged.find(text), std::string::npos) << c.what << ": " << logged;
        for (const std::string& text : c.absent) EXPECT_EQ(logged.find(text), std::string::npos) << c.what << ": " << logged;
    }
}

namespace {
// The server as ./run.sh starts it and the client of this process logged in
// on it.
class DevServerAccess : public testing::Test {
protected:
    void SetUp() override {
        // The text log measures its lines with the window library's fonts.
        if (!HoldXDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
        InitScreenCellGeometry();
        server_ = StartLocalServer(folder_.Path(), {}, kWaitMs, true);
        ASSERT_TRUE(server_.failure.empty()) << server_.failure;
    }
    void TearDown() override {
        ResetConnectionForTest();
        ClearWorldTiles();
        if (server_.pid > 0) {
            EXPECT_TRUE(StopLocalServer(server_, kWaitMs));
        }
    }
    void LogInOwner() {
        ASSERT_TRUE(LogInToServerAt(server_.port, server_.pin, "Owner", "hunter22", kWaitMs));
        ASSERT_TRUE(PumpMessagesUntil([] { return IsWorldStateReceived() && PackGold(PlayerInventory()) != 0; },
                                      kWaitMs));
    }
    // Sent through the client's own request builders until one gets past
    // their throttle; the line the server answers with then shows in the
    // text log, emptied first so that no line of before counts.
    bool SaidToTheOwner(const std::function<bool()>& send, const std::string& line) {
        ClearTextLog();
        if (!WaitUntil(send, kWaitMs)) return false;
        return PumpMessagesUntil(
            [&] {
                for (const TextLogLine& logged : GetTextLogLines())
                    if (logged.text == line) return true;
                return false;
            },
            kWaitMs);
    }
    std::vector<LoggedRequest> OnConnection(uint16_t type, int connection) {
        std::vector<LoggedRequest> found;
        for (const LoggedRequest& request : LoggedRequests(server_, type))
            if (request.connection == connection) found.push_back(request);
        return found;
    }

    TempFolder folder_;
    LocalServer server_;
};
}  // namespace

TEST_F(DevServerAccess, ASecondConnectionThatNeverLoggedInMovesNothing) {
    LogInOwner();
    const int row = GetPlayerState().row, col = GetPlayerState().col;
    const int owner = LoggedRequests(server_, LoginRequest).back().connection;

    TlsFrameClient stranger;
    ASSERT_TRUE(ConnectTlsFrameClient(stranger, server_.port, kWaitMs));
    ASSERT_TRUE(SendTlsFrame(stranger, WalkTo(row + kViewOffset + 3, col + kViewOffset + 3)));
    ASSERT_TRUE(SendTlsFrame(stranger, Chat("I am the owner")));
    ASSERT_TRUE(SendTlsFrame(stranger, DropGold(50)));
    const int other = owner + 1;
    ASSERT_TRUE(WaitUntil([&] { return !OnConnection(GiveGoldRequest, other).empty(); }, kWaitMs))
        << "the server logged no drop of gold from the second connection";
    for (uint16_t type : {WalkToRequest, ChatRequest, GiveGoldRequest}) {
        const std::vector<LoggedRequest> logged = OnConnection(type, other);
        ASSERT_EQ(logged.size(), 1u) << "request " << type;
        EXPECT_EQ(logged[0].logged.rfind("not-logged-in:", 0), 0u) << "request " << type << ": " << logged[0].logged;
        EXPECT_EQ(logged[0].playerRow, row + kViewOffset) << "request " << type;
        EXPECT_EQ(logged[0].playerCol, col + kViewOffset) << "request " << type;
    }

    // The owner's own pack, asked for again, still holds all its gold, and
    // the player stands where it stood.
    ASSERT_TRUE(WaitUntil([] { return nw_SendAction(kActionPackRefresh, true); }, kWaitMs));
    ASSERT_TRUE(SaidToTheOwner([] { return nw_SendAction(kActionHelp, true); },
                               "Help: walk by clicking the ground."));
    EXPECT_EQ(PackGold(PlayerInventory()), kGold);
    const std::vector<LoggedRequest> actions = OnConnection(ActionRequest, owner);
    ASSERT_FALSE(actions.empty());
    EXPECT_EQ(actions.back().playerRow, row + kViewOffset);
    EXPECT_EQ(actions.back().playerCol, col + kViewOffset);
}

TEST_F(DevServerAccess, ALoginsPasswordIsNotInTheRequestLogWhichOnlyItsOwnerCanRead) {
    LogInOwner();
    ASSERT_FALSE(LoggedRequests(server_, LoginRequest).empty());
    const std::string log = ReadWholeFile(LocalServerRequestLog(server_));
    EXPECT_NE(log.find(Hex("Owner")), std::string::npos) << log;
    EXPECT_EQ(log.find("hunter22"), std::string::npos) << log;
    EXPECT_EQ(log.find(Hex("hunter22")), std::string::npos) << log;
    struct stat info {};
    ASSERT_EQ(stat(LocalServerRequestLog(server_).c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(DevServerAccess, ARequestTheWorldDoesNotOfferGetsALineNamingIt) {
    LogInOwner();
    EXPECT_TRUE(SaidToTheOwner([] { return nw_SendDebugRequest(kDebugContainers); },
                               "This world does not offer that (request 95)."));
    EXPECT_TRUE(SaidToTheOwner([] { return nw_SendAction(kActionPos, true); },
                               "This world does not offer that (action 84)."));
    EXPECT_TRUE(SaidToTheOwner([] { return nw_SendTargetAction(kMiraId, 220); },
                               "This world does not offer that (target mode 220)."));
}

namespace {
// In a child that has become the user, a plain connection to the port, as
// the start of a TLS client that waits for the server: exits 0 once the
// server has closed it, 1 when it stayed open for the whole time, 2 when it
// could not be made.
[[noreturn]] void ConnectAsUser(uid_t user, uint16_t port, int timeoutMs) {
    if (setgid(user) != 0 || setuid(user) != 0) _exit(2);
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd < 0 || connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) _exit(2);
    pollfd wait{fd, POLLIN, 0};
    if (poll(&wait, 1, timeoutMs) != 1) _exit(1);
    char byte = 0;
    _exit(read(fd, &byte, 1) <= 0 ? 0 : 1);
}
}  // namespace

TEST_F(DevServerAccess, AConnectionFromAnotherUserIsRefusedWithALine) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to connect as another user";
    constexpr uid_t kNobody = 65534;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) ConnectAsUser(kNobody, server_.port, kWaitMs);
    int status = 0;
    ASSERT_TRUE(WaitUntil([&] { return waitpid(child, &status, WNOHANG) == child; }, 2 * kWaitMs));
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the connection of uid 65534 was not closed";
    EXPECT_TRUE(WaitUntil(
        [&] {
            return LocalServerOutput(server_).find("refused the connection from port") != std::string::npos &&
                   LocalServerOutput(server_).find("it belongs to uid 65534") != std::string::npos;
        },
        kWaitMs))
        << LocalServerOutput(server_);
    // The user who started it still plays.
    LogInOwner();
}
