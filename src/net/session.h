// NetworkSession: the one live TLS connection to the game server. Includes
// Asio; only the connection's own .cpp files include this header.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/asio.h"
#include "net/connection.h"
#include "net/frame_reader.h"
#include "net/network_message.h"

using TcpSocket = boost::asio::ip::tcp::socket;
using TlsStream = boost::asio::ssl::stream<TcpSocket>;

// The one TLS client context of the process: TLS 1.2 at the lowest, no
// compression, no certificate verification (the key pin is the check).
boost::asio::ssl::context& nw_TlsClientContext();

class NetworkSession : public std::enable_shared_from_this<NetworkSession> {
public:
    // connectionId names the connection attempt the session belongs to, so
    // that its loss is told apart from that of a later connection.
    NetworkSession(TcpSocket socket, boost::asio::ssl::context& context, std::string pin, uint64_t connectionId);

    // Begins the handshake; the callback gets true once the handshake
    // succeeded and the pin matched, false when either failed, nothing when
    // the session was stopped first.
    void Start(std::function<void(bool)> onStarted);
    // Network thread: serialises the message and queues it for writing.
    void Send(const NetworkMessage& message);
    // Ends the session once; later calls do nothing.
    void Stop();
    bool VerifyPinnedServerPublicKey();

    // True from the matched pin until the stop: requests may be written.
    bool IsReady() const { return ready_.load(); }
    uint64_t ConnectionId() const { return connectionId_; }
    TlsStream::executor_type Executor() { return stream_.get_executor(); }
    // Every posted request has been written (or the session stopped).
    bool WritesFinished() const { return stopped_.load() || pendingWrites_.load() == 0; }
    void CountPostedWrite() { ++pendingWrites_; }

private:
    using Buffer = std::shared_ptr<std::vector<uint8_t>>;

    void OnHandshakeDone(const boost::system::error_code& error, const std::function<void(bool)>& onStarted);
    void OnHandshakeTimeout(const boost::system::error_code& error, const std::function<void(bool)>& onStarted);
    using ReadDone = void (NetworkSession::*)(const boost::system::error_code& error, std::size_t count);
    void ReadHeader();
    void ReadBody();
    void ReadFrameSpace(ReadDone done);
    void OnHeaderRead(const boost::system::error_code& error, std::size_t count);
    void OnBodyRead(const boost::system::error_code& error, std::size_t count);
    // The bytes a read put into the frame reader, and the frame they finish
    // offered to the inbox; false when the session has stopped or stops here
    // (a read error, or a header over the cap, each with its line) or when
    // the inbox refused the frame, which then waits in waiting_.
    bool TakeFrameBytes(const boost::system::error_code& error, std::size_t count, const char* method);
    // Offers waiting_ to the inbox; true when it took it. A refusal leaves
    // the inbox the call that posts ResumeReading to the network thread.
    bool OfferWaitingFrame();
    // Network thread, posted once the inbox has room: the waiting frame
    // goes in and reading goes on where it stopped.
    void ResumeReading();
    void EnqueueWrite(Buffer buffer);
    void DoQueuedWrite();
    void OnWriteDone(const boost::system::error_code& error);
    // Called once, by the first Stop.
    void Close();

    TlsStream stream_;
    boost::asio::steady_timer handshakeTimer_;
    bool handshakeFinished_ = false;  // network thread only
    int handshakeTimeoutMs_ = 0;      // read from the connection seams at Start
    std::deque<Buffer> writeQueue_;
    bool writing_ = false;
    std::atomic<bool> stopped_{false};
    std::atomic<bool> ready_{false};
    std::atomic<int> pendingWrites_{0};  // posted, not yet written
    FrameReader reader_;  // network thread only
    // A whole frame the inbox had no room for, and reading stopped after it
    // (network thread only; Close reads it once the thread is done with it).
    NetworkMessage waiting_;
    bool hasWaiting_ = false;
    std::string pin_;
    uint64_t connectionId_;
};

// Puts the session's Send of a copy of the message on the I/O context.
void nw_PostSessionWrite(const std::shared_ptr<NetworkSession>& session, NetworkMessage message);

// Called by NetworkSession::Close (connection lifecycle).
void nw_OnConnectionLost(uint64_t connectionId);
