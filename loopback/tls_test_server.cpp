/*
 * Runs a scriptable TLS server on a thread of its own, which does the work on connections, write
 * queues and the flood while it runs. Calls from other threads post their work there and share the
 * counters, recorded frames and responder with it under one mutex, with one condition variable to
 * wake the waits. A connection goes from accept through the handshake into a loop that reads a
 * header and a body, hands the frame to the responder and queues the answers. StartTestServer must
 * have succeeded before the sending, waiting or responder calls.
 */
#include "loopback/tls_test_server.h"

#include <openssl/evp.h>
#include <openssl/rsa.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <chrono>
#include <cstdlib>
#include <condition_variable>
#include <deque>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include <unistd.h>

#include "net/asio.h"
#include "loopback/server_key_file.h"
#include "loopback/socket_peer_owner.h"
#include "net/public_key_pin.h"

namespace asio = boost::asio;
using Tcp = asio::ip::tcp;
using ServerStream = asio::ssl::stream<Tcp::socket>;

namespace {
// The server reads at most this much of one frame body; a longer header ends
// the connection.
constexpr uint32_t kServerBodyLimit = 64u * 1024u * 1024u;

// Pending handlers hold a shared_ptr to it, so it outlives each operation under way. While writing
// is true one chain of writes owns the stream, and newcomers only append to writeQueue.
struct Connection {
    int index = 0;
    std::unique_ptr<ServerStream> stream;
    std::unique_ptr<Tcp::socket> rawSocket;  // only while the handshake stalls
    std::array<uint8_t, kFrameHeaderSize> header{};
    std::vector<uint8_t> body;
    std::deque<std::shared_ptr<std::vector<uint8_t>>> writeQueue;
    bool writing = false;
    bool closed = false;
    bool handshaken = false;
};

// Members are destroyed in reverse order, so io, declared first, outlives the sockets, acceptor
// and guard that refer to it.
struct ServerState {
    asio::io_context io;
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> guard;
    std::unique_ptr<asio::ssl::context> tls;
    std::unique_ptr<Tcp::acceptor> acceptor;
    std::thread thread;
    TestServerOptions options;
    std::string pin;

    std::mutex mutex;  // guards everything below
    std::condition_variable changed;
    std::vector<RecordedFrame> frames;
    int accepted = 0;
    int handshakes = 0;
    int writesQueued = 0;
    int writesDone = 0;
    TestServerConnectionResponder responder;
    bool flooding = false;
    uint64_t floodWritten = 0;
    std::shared_ptr<Connection> newest;  // io thread only
    std::map<int, std::weak_ptr<Connection>> open;  // io thread only: by index
};

// Set and cleared without a lock, so starting and stopping must not overlap with other calls.
ServerState* g_server = nullptr;

// Callers hold the mutex and have just changed a counter or flag. All waiters wake, because waits
// for different conditions share one variable.
void Notify() { g_server->changed.notify_all(); }

// May be called repeatedly: closing makes the pending reads and writes fail, and their handlers
// come here again. The stream object itself stays, since those handlers still refer to it.
void CloseConnection(const std::shared_ptr<Connection>& connection) {
    if (connection->closed) return;
    connection->closed = true;
    boost::system::error_code ignored;
    if (connection->stream) {
        connection->stream->lowest_layer().shutdown(Tcp::socket::shutdown_both, ignored);
        connection->stream->lowest_layer().close(ignored);
    }
    if (connection->rawSocket) connection->rawSocket->close(ignored);
}

// Called once for each queued write, whether it was sent, failed or dropped; otherwise writesDone
// would never catch up with writesQueued and WaitForTestServerWrites would run into its timeout.
void FinishWrite() {
    std::lock_guard<std::mutex> lock(g_server->mutex);
    ++g_server->writesDone;
    Notify();
}

void DoWrite(const std::shared_ptr<Connection>& connection);

void WriteLater(const std::shared_ptr<Connection>& connection) {
    // A short pause between pieces, so each arrives in a read of its own.
    auto timer = std::make_shared<asio::steady_timer>(g_server->io, std::chrono::milliseconds(5));
    // The handler holds the timer, because destroying it would cancel the wait. writing stays true
    // during the pause, so nobody starts a second chain.
    timer->async_wait([connection, timer](const boost::system::error_code&) { DoWrite(connection); });
}

// Takes the next step of the write chain: sends the front buffer, and its handler comes back here
// through WriteLater until the queue is empty. Start it only when writing is false, as a TLS
// stream allows one write at a time.
void DoWrite(const std::shared_ptr<Connection>& connection) {
    if (connection->writeQueue.empty()) {
        connection->writing = false;
        return;
    }
    // A stalled connection has no stream, so its writes are dropped in the same way as those of a
    // closed one, and still counted.
    if (connection->closed || !connection->stream) {
        while (!connection->writeQueue.empty()) {
            connection->writeQueue.pop_front();
            FinishWrite();
        }
        connection->writing = false;
        return;
    }
    if (!connection->handshaken) {
        connection->writing = false;  // written once the handshake is done
        return;
    }
    connection->writing = true;
    auto buffer = connection->writeQueue.front();
    // The handler shares the buffer, which has to stay in place until the write completes.
    asio::async_write(*connection->stream, asio::buffer(*buffer),
                      [connection, buffer](const boost::system::error_code& error, std::size_t) {
                          connection->writeQueue.pop_front();
                          FinishWrite();
                          if (error) CloseConnection(connection);
                          // This follows an error too: the next DoWrite then finds the connection
                          // closed and counts off what is left in the queue.
                          WriteLater(connection);
                      });
}

void ReadHeader(const std::shared_ptr<Connection>& connection);

void OnFrame(const std::shared_ptr<Connection>& connection) {
    RecordedFrame frame;
    // The copy is made before the body is moved into the request below.
    if (g_server->options.keepFrames) {
        frame.connection = connection->index;
        frame.received = std::chrono::steady_clock::now();
        frame.bytes.assign(connection->header.begin(), connection->header.end());
        frame.bytes.insert(frame.bytes.end(), connection->body.begin(), connection->body.end());
    }
    TestServerConnectionResponder responder;
    {
        std::lock_guard<std::mutex> lock(g_server->mutex);
        // The responder is copied under the lock but called without it, so it may itself use calls
        // that take the mutex, such as TestServerSendMessage. It runs on the io thread, so a slow
        // one holds up every connection.
        responder = g_server->responder;
    }
    std::vector<NetworkMessage> answers;
    if (responder) {
        NetworkMessage request(NetworkMessage::HeaderType(connection->header.data()));
        request.body = std::move(connection->body);
        answers = responder(connection->index, request);
    }
    // The frame and its answers' writes are counted together: a test that
    // has seen the frame and waits for the writes waits for these too.
    {
        std::lock_guard<std::mutex> lock(g_server->mutex);
        if (g_server->options.keepFrames) g_server->frames.push_back(std::move(frame));
        g_server->writesQueued += static_cast<int>(answers.size());
        Notify();
    }
    for (const NetworkMessage& answer : answers)
        connection->writeQueue.push_back(std::make_shared<std::vector<uint8_t>>(answer.Serialize()));
    // If a write or a flood is under way, the answers just wait in the queue for it to finish.
    if (!answers.empty() && !connection->writing) DoWrite(connection);
    // The next header is asked for only now, so frames of one connection are handled one at a time
    // and in order, and header and body can be reused.
    ReadHeader(connection);
}

void ReadHeader(const std::shared_ptr<Connection>& connection) {
    asio::async_read(*connection->stream, asio::buffer(connection->header),
                     [connection](const boost::system::error_code& error, std::size_t) {
                         if (error) {
                             CloseConnection(connection);
                             return;
                         }
                         const uint32_t length = NetworkMessage::HeaderLength(connection->header.data());
                         // The length comes from the client, so it is checked before memory is set
                         // aside for it: 67108864 is still read, 67108865 closes the connection.
                         if (length > kServerBodyLimit) {
                             CloseConnection(connection);
                             return;
                         }
                         connection->body.assign(length, 0);
                         // A frame without a body is complete already and goes straight on.
                         if (length == 0) {
                             OnFrame(connection);
                             return;
                         }
                         asio::async_read(*connection->stream, asio::buffer(connection->body),
                                          [connection](const boost::system::error_code& bodyError, std::size_t) {
                                              if (bodyError) {
                                                  CloseConnection(connection);
                                                  return;
                                              }
                                              OnFrame(connection);
                                          });
                     });
}

// The server answers only the user who started it: a socket of another
// local user (or one the kernel cannot tell the owner of) is refused.
bool IsOwnUsersSocket(Tcp::socket& socket) {
    const std::optional<uid_t> owner = SocketPeerOwner(socket.native_handle());
    // An empty owner compares unequal to any uid, so an unknown owner ends in the refusal below.
    if (owner == geteuid()) return true;
    boost::system::error_code ignored;
    // The port has to be read before the socket is closed; on failure the endpoint is a default
    // one and the line shows port 0.
    const Tcp::endpoint peer = socket.remote_endpoint(ignored);
    std::cerr << "[TestServer] refused the connection from port " << peer.port() << ": "
              << (owner ? "it belongs to uid " + std::to_string(*owner) : std::string("its owner is unknown"))
              << ", and this server answers only the user who started it (uid " << geteuid() << ")" << std::endl;
    socket.close(ignored);
    return false;
}

// Takes one connection and then calls itself again. Each path except the error one must do so, or
// the server would stop accepting.
void Accept() {
    g_server->acceptor->async_accept([](const boost::system::error_code& error, Tcp::socket socket) {
        if (error) return;  // the acceptor was closed
        // A refused socket gets no number and is not counted, so waits for accepted connections do
        // not see it.
        if (g_server->options.ownUserOnly && !IsOwnUsersSocket(socket)) {
            Accept();
            return;
        }
        auto connection = std::make_shared<Connection>();
        {
            std::lock_guard<std::mutex> lock(g_server->mutex);
            // Incremented before use, so the first connection is number 1.
            connection->index = ++g_server->accepted;
            Notify();
        }
        // This may drop the last reference to the previous connection: a stalled one has no
        // pending handler to hold it, so its socket closes here.
        g_server->newest = connection;
        for (auto it = g_server->open.begin(); it != g_server->open.end();)
            it = it->second.expired() ? g_server->open.erase(it) : std::next(it);
        // Only a weak reference is kept, so the map does not prolong a connection's life; expired
        // entries were cleared just before.
        g_server->open[connection->index] = connection;
        if (g_server->options.stallHandshake) {
            connection->rawSocket = std::make_unique<Tcp::socket>(std::move(socket));
        } else {
            connection->stream = std::make_unique<ServerStream>(std::move(socket), *g_server->tls);
            connection->stream->async_handshake(asio::ssl::stream_base::server,
                                                [connection](const boost::system::error_code& handshakeError) {
                                                    if (handshakeError) {
                                                        CloseConnection(connection);
                                                        return;
                                                    }
                                                    {
                                                        std::lock_guard<std::mutex> lock(g_server->mutex);
                                                        ++g_server->handshakes;
                                                        Notify();
                                                    }
                                                    // Set before DoWrite, which leaves the queue
                                                    // untouched until then. Writes scripted during the
                                                    // handshake go out from the call below.
                                                    connection->handshaken = true;
                                                    ReadHeader(connection);
                                                    if (!connection->writing) DoWrite(connection);
                                                });
        }
        Accept();
    });
}

// Posted work runs on the io thread, one piece after another with the handlers, which is why
// connection state needs no lock.
template <typename Work>
void RunOnServer(Work work) {
    asio::post(g_server->io, std::move(work));
}
}  // namespace

// Builds the whole state locally and publishes it in g_server only when nothing is left that
// returns false, so a failed start leaves no server and can be tried again. With a server already
// running it returns true and ignores the new options.
bool StartTestServer(const TestServerOptions& options) {
    if (g_server != nullptr) return true;
    auto server = std::make_unique<ServerState>();
    server->options = options;

    EVP_PKEY* key = nullptr;
    X509* cert = nullptr;
    constexpr long kInMemoryDays = 7;
    if (!options.keyFile.empty()) {
        if (!LoadOrMakeServerKeyFile(options.keyFile, options.rsaKey, &key, &cert)) return false;
    } else if (!MakeServerCredentials(options.rsaKey, kInMemoryDays, &key, &cert)) {
        std::cerr << "[TestServer] cannot make a key and certificate" << std::endl;
        return false;
    }
    server->pin = nw_CertificatePin(cert).value_or("");
    server->tls = std::make_unique<asio::ssl::context>(asio::ssl::context::tls_server);
    SSL_CTX_set_min_proto_version(server->tls->native_handle(), TLS1_2_VERSION);
    // The certificate goes in first, so that loading the key also checks that the two belong
    // together.
    const bool loaded = SSL_CTX_use_certificate(server->tls->native_handle(), cert) == 1 &&
                        SSL_CTX_use_PrivateKey(server->tls->native_handle(), key) == 1;
    // The context holds its own references by now, so ours are released whether or not loading
    // worked.
    X509_free(cert);
    EVP_PKEY_free(key);
    if (!loaded) {
        std::cerr << "[TestServer] cannot load its key and certificate" << std::endl;
        return false;
    }

    boost::system::error_code error;
    server->acceptor = std::make_unique<Tcp::acceptor>(server->io);
    const Tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), options.port);
    server->acceptor->open(endpoint.protocol(), error);
    // Lets a restarted server bind a fixed port again while old connections on it are still in
    // TIME_WAIT.
    if (!error) server->acceptor->set_option(Tcp::acceptor::reuse_address(true), error);
    if (!error) server->acceptor->bind(endpoint, error);
    if (!error) server->acceptor->listen(asio::socket_base::max_listen_connections, error);
    if (error) {
        std::cerr << "[TestServer] cannot listen on 127.0.0.1:" << options.port << ": " << error.message()
                  << std::endl;
        return false;
    }
    g_server = server.release();
    // Accept uses g_server, so it comes after the assignment, and before the thread starts, so
    // nothing else touches the acceptor yet.
    Accept();
    // Keeps run from returning when no operation is pending, for instance after the acceptor has
    // failed.
    g_server->guard.emplace(asio::make_work_guard(g_server->io));
    g_server->thread = std::thread([] { g_server->io.run(); });
    // A test that leaves its server running must not have the server thread
    // still working while the process exit tears down OpenSSL and the other
    // static state under it: it is stopped and joined before that. Registered
    // after OpenSSL is in use, so this runs before OpenSSL's own clean-up.
    static const bool stopAtExit = std::atexit(StopTestServer) == 0;
    (void)stopAtExit;
    return true;
}

// Does nothing when no server runs, so the exit handler may follow an explicit stop. Must not be
// called from a responder or flood callback: those run on the io thread, which cannot join itself.
void StopTestServer() {
    if (g_server == nullptr) return;
    g_server->guard.reset();
    g_server->io.stop();
    if (g_server->thread.joinable()) g_server->thread.join();
    // The io thread is gone: its objects can be closed from here. Every
    // connection still open is closed, and the handlers the thread left
    // behind run here, each ending on its closed socket, so that nothing
    // holds a part of the state once it is freed. A later start makes a new
    // server.
    boost::system::error_code ignored;
    g_server->acceptor->close(ignored);
    for (const auto& entry : g_server->open)
        if (const std::shared_ptr<Connection> connection = entry.second.lock()) CloseConnection(connection);
    // Posted sends that run below then find no newest connection and only count their writes as
    // done.
    g_server->newest.reset();
    // A stopped io_context runs nothing until it is restarted. The guard is gone, so this run
    // returns once no work is left.
    g_server->io.restart();
    g_server->io.run();
    delete g_server;
    g_server = nullptr;
}

// Read back from the acceptor, because with port 0 in the options the system picks the number.
uint16_t TestServerPort() { return g_server ? g_server->acceptor->local_endpoint().port() : 0; }
std::string TestServerPin() { return g_server ? g_server->pin : std::string(); }

std::string TestServerWrongPin() {
    std::string pin = TestServerPin();
    // The first character becomes A, or B if it was A already, so the result always differs at the
    // same length: Axy gives Bxy, and xyz gives Ayz.
    if (!pin.empty()) pin[0] = pin[0] == 'A' ? 'B' : 'A';
    return pin;
}

void SetTestServerResponder(TestServerResponder responder) {
    // An empty responder must not be wrapped: the wrapper would count as set, and calling it would
    // throw on the first frame.
    if (!responder) {
        SetTestServerConnectionResponder(nullptr);
        return;
    }
    SetTestServerConnectionResponder(
        [responder = std::move(responder)](int, const NetworkMessage& request) { return responder(request); });
}

void SetTestServerConnectionResponder(TestServerConnectionResponder responder) {
    std::lock_guard<std::mutex> lock(g_server->mutex);
    // Applies from the next frame on; a frame being answered right now keeps the copy it took.
    g_server->responder = std::move(responder);
}

int TestServerAcceptedCount() {
    std::lock_guard<std::mutex> lock(g_server->mutex);
    return g_server->accepted;
}

namespace {
// The predicate runs with the mutex held, so it may read the counters but must not lock again. If
// it already holds, the wait returns at once; at the timeout its last value is returned.
template <typename Predicate>
bool WaitLocked(int timeoutMs, Predicate predicate) {
    std::unique_lock<std::mutex> lock(g_server->mutex);
    return g_server->changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), predicate);
}
}  // namespace

bool WaitForTestServerAccepted(int count, int timeoutMs) {
    return WaitLocked(timeoutMs, [count] { return g_server->accepted >= count; });
}

bool WaitForTestServerHandshakes(int count, int timeoutMs) {
    return WaitLocked(timeoutMs, [count] { return g_server->handshakes >= count; });
}

std::vector<RecordedFrame> WaitForClientFrames(std::size_t count, int timeoutMs) {
    if (!g_server->options.keepFrames && count > 0)
        std::cerr << "[TestServer] waiting for frames it does not keep: start it with keepFrames" << std::endl;
    // The result of the wait is not passed on: after a timeout the list is shorter than count, so
    // the caller has to check its size. It can also be longer, as frames may arrive before the
    // second lock.
    WaitLocked(timeoutMs, [count] { return g_server->frames.size() >= count; });
    std::lock_guard<std::mutex> lock(g_server->mutex);
    return g_server->frames;
}

std::vector<RecordedFrame> ClientFrames() { return WaitForClientFrames(0, 0); }

void TestServerSendPieces(const std::vector<std::vector<uint8_t>>& pieces) {
    {
        std::lock_guard<std::mutex> lock(g_server->mutex);
        // Counted before posting, so a WaitForTestServerWrites right after this call cannot miss
        // them: three pieces raise the target by 3 at once.
        g_server->writesQueued += static_cast<int>(pieces.size());
    }
    RunOnServer([pieces] {
        const std::shared_ptr<Connection> connection = g_server->newest;
        if (!connection) {
            for (std::size_t i = 0; i < pieces.size(); ++i) FinishWrite();
            return;
        }
        for (const auto& piece : pieces) {
            connection->writeQueue.push_back(std::make_shared<std::vector<uint8_t>>(piece));
        }
        if (!connection->writing) DoWrite(connection);
    });
}

void TestServerSendBytes(const std::vector<uint8_t>& bytes) { TestServerSendPieces({bytes}); }
void TestServerSendMessage(const NetworkMessage& message) { TestServerSendBytes(message.Serialize()); }

void TestServerSendMessageTo(int connection, const NetworkMessage& message) {
    {
        std::lock_guard<std::mutex> lock(g_server->mutex);
        ++g_server->writesQueued;
    }
    // Serialized on the caller's thread, so the message need not outlive the call.
    RunOnServer([connection, bytes = message.Serialize()] {
        const auto found = g_server->open.find(connection);
        const std::shared_ptr<Connection> target = found == g_server->open.end() ? nullptr : found->second.lock();
        if (!target || target->closed) {
            FinishWrite();
            return;
        }
        target->writeQueue.push_back(std::make_shared<std::vector<uint8_t>>(bytes));
        if (!target->writing) DoWrite(target);
    });
}

void TestServerCloseConnection() {
    RunOnServer([] {
        if (g_server->newest) CloseConnection(g_server->newest);
    });
}

bool WaitForTestServerWrites(int timeoutMs) {
    // Dropped and failed writes count as done, so true does not prove that the client got them.
    return WaitLocked(timeoutMs, [] { return g_server->writesDone >= g_server->writesQueued; });
}

namespace {
// A write of about this much at a time keeps the flood's memory small and
// the client's socket full.
constexpr std::size_t kFloodWriteBytes = 256u * 1024u;

struct Flood {
    std::shared_ptr<Connection> connection;
    TestServerFloodFrame frame;
    uint64_t count = 0;
    uint64_t next = 0;
    std::chrono::steady_clock::time_point until{};
    std::vector<uint8_t> bytes;  // the write under way
};

// Clears the flag first, so waiters are released even when there was no connection, then hands the
// stream back to the normal write queue.
void EndFlood(const std::shared_ptr<Flood>& flood) {
    {
        std::lock_guard<std::mutex> lock(g_server->mutex);
        g_server->flooding = false;
        Notify();
    }
    if (!flood->connection) return;
    // What was queued meanwhile goes out now.
    flood->connection->writing = false;
    DoWrite(flood->connection);
}

void WriteFloodBatch(const std::shared_ptr<Flood>& flood) {
    const std::shared_ptr<Connection>& connection = flood->connection;
    // The limits are checked only between batches, so a write begun just before the deadline still
    // completes and counts.
    if (connection->closed || flood->next >= flood->count || std::chrono::steady_clock::now() >= flood->until) {
        EndFlood(flood);
        return;
    }
    flood->bytes.clear();
    uint64_t frames = 0;
    // The size is tested before each frame, so a batch may pass the limit by part of a frame: with
    // frames of 100000 bytes it holds three, 300000 bytes.
    while (flood->bytes.size() < kFloodWriteBytes && flood->next < flood->count) {
        const std::vector<uint8_t> frame = flood->frame(flood->next++).Serialize();
        flood->bytes.insert(flood->bytes.end(), frame.begin(), frame.end());
        ++frames;
    }
    asio::async_write(*connection->stream, asio::buffer(flood->bytes),
                      [flood, frames](const boost::system::error_code& error, std::size_t) {
                          if (error) {
                              CloseConnection(flood->connection);
                              EndFlood(flood);
                              return;
                          }
                          {
                              std::lock_guard<std::mutex> lock(g_server->mutex);
                              // Counted after the write succeeds; the frames of a failed batch are
                              // left out.
                              g_server->floodWritten += frames;
                              Notify();
                          }
                          WriteFloodBatch(flood);
                      });
}

// Tries again every millisecond until the stream is free, then takes it by setting writing, so
// that answers and scripted writes queue up behind the flood.
void StartFlood(const std::shared_ptr<Flood>& flood) {
    const std::shared_ptr<Connection>& connection = flood->connection;
    if (!connection || connection->closed || !connection->stream) {
        EndFlood(flood);
        return;
    }
    if (connection->writing || !connection->handshaken) {
        // A write under way, or the handshake, comes first.
        auto timer = std::make_shared<asio::steady_timer>(g_server->io, std::chrono::milliseconds(1));
        timer->async_wait([flood, timer](const boost::system::error_code&) { StartFlood(flood); });
        return;
    }
    connection->writing = true;
    WriteFloodBatch(flood);
}
}  // namespace

void TestServerFlood(TestServerFloodFrame frame, uint64_t count, std::chrono::milliseconds duration) {
    {
        std::lock_guard<std::mutex> lock(g_server->mutex);
        // Set before posting, so a WaitForTestServerFloodEnd right after this call does not take
        // the flood for finished.
        g_server->flooding = true;
        g_server->floodWritten = 0;
    }
    auto flood = std::make_shared<Flood>();
    flood->frame = std::move(frame);
    flood->count = count;
    RunOnServer([flood, duration] {
        flood->connection = g_server->newest;
        // The time runs from here, so waiting for the handshake or an earlier write uses up part
        // of it.
        flood->until = std::chrono::steady_clock::now() + duration;
        StartFlood(flood);
    });
}

uint64_t TestServerFloodWritten() {
    std::lock_guard<std::mutex> lock(g_server->mutex);
    return g_server->floodWritten;
}

bool WaitForTestServerFloodEnd(int timeoutMs) {
    return WaitLocked(timeoutMs, [] { return !g_server->flooding; });
}
