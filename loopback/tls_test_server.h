// A real TLS server on 127.0.0.1 for the network tests and the local
// development server (build/drevin-local-server). It makes its own key and
// self-signed certificate when it starts (or keeps them in a key file, so that
// its pin outlives a restart), records every frame a client sends, byte for
// byte and in order, when its user asks for that, and sends whatever frames
// its user scripts. One server per process; every wait is bounded.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "net/network_message.h"

struct TestServerOptions {
    uint16_t port = 0;              // 0: any free port
    bool stallHandshake = false;    // accept TCP, never answer the TLS handshake
    bool rsaKey = false;            // RSA 2048 instead of an EC P-256 key
    // Where the key and certificate are kept (loopback/server_key_file.h);
    // empty: made in memory for this run only.
    std::string keyFile{};
    // Every frame received kept for ClientFrames and WaitForClientFrames;
    // off, a long run holds no copy of what its clients sent.
    bool keepFrames = false;
    // A connection from a socket another local user owns is closed at once,
    // with one line on the error stream.
    bool ownUserOnly = false;
};

struct RecordedFrame {
    int connection = 0;             // 1 for the first accepted connection, and so on
    std::vector<uint8_t> bytes;     // header and body as received
    // When the server had read it whole; the client sent it before.
    std::chrono::steady_clock::time_point received{};
};

// Answers a received request with frames to send back, in order.
using TestServerResponder = std::function<std::vector<NetworkMessage>(const NetworkMessage& request)>;
// The same, told which connection (1, 2, ... as accepted) the request came on.
using TestServerConnectionResponder =
    std::function<std::vector<NetworkMessage>(int connection, const NetworkMessage& request)>;

bool StartTestServer(const TestServerOptions& options = {});
void StopTestServer();

uint16_t TestServerPort();
std::string TestServerPin();       // the pin of its key
std::string TestServerWrongPin();  // the pin with one character changed

void SetTestServerResponder(TestServerResponder responder);
void SetTestServerConnectionResponder(TestServerConnectionResponder responder);

int TestServerAcceptedCount();
bool WaitForTestServerAccepted(int count, int timeoutMs);
// Connections whose TLS handshake finished on the server's side.
bool WaitForTestServerHandshakes(int count, int timeoutMs);
// Waits until at least count frames were received; returns all so far.
// Only a server started with keepFrames has them; another says so in a line.
std::vector<RecordedFrame> WaitForClientFrames(std::size_t count, int timeoutMs);
std::vector<RecordedFrame> ClientFrames();

// Writes to the newest connection. Each piece is its own write, a few
// milliseconds apart, so that one frame can arrive in several parts.
void TestServerSendPieces(const std::vector<std::vector<uint8_t>>& pieces);
void TestServerSendBytes(const std::vector<uint8_t>& bytes);
void TestServerSendMessage(const NetworkMessage& message);
// Writes to one connection, as numbered for the responder; dropped when that
// connection has closed.
void TestServerSendMessageTo(int connection, const NetworkMessage& message);
// Closes the newest connection without a TLS close-notify.
void TestServerCloseConnection();
// Waits until every scripted write so far has gone out.
bool WaitForTestServerWrites(int timeoutMs);

// A flood of the newest connection: frame(0), frame(1), ... written back to
// back, each write of a batch of frames begun as soon as the one before is
// done, so that the client's reading sets the pace; it ends once count
// frames have gone out or the time since its start has passed, or when the
// connection closes. Scripted writes and answers that come meanwhile go out
// after it. One flood at a time.
using TestServerFloodFrame = std::function<NetworkMessage(uint64_t index)>;
void TestServerFlood(TestServerFloodFrame frame, uint64_t count, std::chrono::milliseconds duration);
// The frames the flood has written so far.
uint64_t TestServerFloodWritten();
// Waits until the flood has ended; false when the time ran out first.
bool WaitForTestServerFloodEnd(int timeoutMs);
