/*
 * Runs one TLS connection: handshake, pin check, then a read loop beside a write queue. Reads
 * alternate between header and body; each finished frame is offered to the inbox, and a refusal
 * pauses reading until the inbox calls back. Posted messages are serialised by Send and leave the
 * queue one at a time. Failures end in Stop, whose first call alone closes the socket and reports
 * the loss. Pending socket and timer operations hold a shared pointer, which keeps the session
 * alive until their handlers have run.
 */
#include "net/session.h"

#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <chrono>
#include <iostream>
#include <span>

#include "net/connection_state.h"
#include "net/inbox.h"
#include "net/public_key_pin.h"

namespace asio = boost::asio;

namespace {
void LogLine(const std::string& line) { std::cerr << line << std::endl; }
}  // namespace

asio::ssl::context& nw_TlsClientContext() {
    // The lambda runs once, at the first call; the language makes concurrent first calls wait for
    // it.
    static asio::ssl::context context = [] {
        asio::ssl::context built(asio::ssl::context::tls_client);
        SSL_CTX_set_min_proto_version(built.native_handle(), TLS1_2_VERSION);
        built.set_options(asio::ssl::context::no_compression);
        built.set_verify_mode(asio::ssl::verify_none);
        return built;
    }();
    return context;
}

// The timer takes its executor from stream_, and members are initialised in declaration order, so
// stream_ must stay declared before handshakeTimer_.
NetworkSession::NetworkSession(TcpSocket socket, asio::ssl::context& context, std::string pin, uint64_t connectionId)
    : stream_(std::move(socket), context),
      handshakeTimer_(stream_.get_executor()),
      pin_(std::move(pin)),
      connectionId_(connectionId) {}

void NetworkSession::Start(std::function<void(bool)> onStarted) {
    if (stopped_.load()) return;
    // The session must already be owned by a shared_ptr, otherwise shared_from_this throws.
    auto self = shared_from_this();
    handshakeTimeoutMs_ = nw_GetConnectionSeams().handshakeTimeoutMs();
    handshakeTimer_.expires_after(std::chrono::milliseconds(handshakeTimeoutMs_));
    // The timer races the handshake, and whichever handler runs first sets handshakeFinished_. The
    // callback is copied here because the handshake handler below takes the original.
    handshakeTimer_.async_wait([self, onStarted](const boost::system::error_code& error) {
        self->OnHandshakeTimeout(error, onStarted);
    });
    stream_.async_handshake(asio::ssl::stream_base::client,
                            [self, onStarted = std::move(onStarted)](const boost::system::error_code& error) {
                                self->OnHandshakeDone(error, onStarted);
                            });
}

void NetworkSession::OnHandshakeTimeout(const boost::system::error_code& error,
                                        const std::function<void(bool)>& onStarted) {
    // The flag is needed besides the error: a timer that expired just before cancel still delivers
    // its handler without one.
    if (error || stopped_.load() || handshakeFinished_) return;  // cancelled, stopped or done
    handshakeFinished_ = true;
    LogLine("[NetworkSession::Start] TLS handshake failed: no answer from the server within " +
            std::to_string(handshakeTimeoutMs_) + " ms");
    if (onStarted) onStarted(false);
    Stop();
}

void NetworkSession::OnHandshakeDone(const boost::system::error_code& error,
                                     const std::function<void(bool)>& onStarted) {
    if (stopped_.load() || handshakeFinished_) return;
    handshakeFinished_ = true;
    handshakeTimer_.cancel();
    if (error) {
        LogLine("[NetworkSession::Start] TLS handshake failed: " + error.message());
        if (onStarted) onStarted(false);
        Stop();
        return;
    }
    if (VerifyPinnedServerPublicKey()) {
        // Set before the callback, so code run from it already finds IsReady true.
        ready_.store(true);
        if (onStarted) onStarted(true);
        ReadHeader();
        return;
    }
    LogLine("[NetworkSession::Start] TLS public key pin check failed");
    if (onStarted) onStarted(false);
    Stop();
}

bool NetworkSession::VerifyPinnedServerPublicKey() {
    if (pin_.empty()) {
        LogLine("[NetworkSession::VerifyPinnedServerPublicKey] Client TLS pin is not configured");
        return false;
    }
    // This call takes a reference of its own, which X509_free releases; a return added between the
    // two would leak the certificate.
    X509* certificate = SSL_get1_peer_certificate(stream_.native_handle());
    if (certificate == nullptr) return false;
    const std::optional<std::string> pin = nw_CertificatePin(certificate);
    X509_free(certificate);
    return pin.has_value() && *pin == pin_;
}

// Each read fills exactly what the frame reader waits for: the header, or
// the body that header announced.
void NetworkSession::ReadHeader() { ReadFrameSpace(&NetworkSession::OnHeaderRead); }

void NetworkSession::ReadBody() { ReadFrameSpace(&NetworkSession::OnBodyRead); }

// async_read completes only when the whole space is filled or an error occurs, so the handlers
// need not deal with partial reads. Asio does not own the buffer: the frame reader must stay
// untouched until the handler runs.
void NetworkSession::ReadFrameSpace(ReadDone done) {
    if (stopped_.load()) return;
    const std::span<uint8_t> space = nw_FrameSpace(reader_);
    auto self = shared_from_this();
    asio::async_read(stream_, asio::buffer(space.data(), space.size()),
                     [self, done](const boost::system::error_code& error, std::size_t count) {
                         ((*self).*done)(error, count);
                     });
}

void NetworkSession::OnHeaderRead(const boost::system::error_code& error, std::size_t count) {
    if (!TakeFrameBytes(error, count, "ReadHeader")) return;
    if (reader_.inBody) {
        ReadBody();
    } else {
        ReadHeader();  // an empty body: its frame is already in the inbox
    }
}

void NetworkSession::OnBodyRead(const boost::system::error_code& error, std::size_t count) {
    if (TakeFrameBytes(error, count, "ReadBody")) ReadHeader();
}

bool NetworkSession::TakeFrameBytes(const boost::system::error_code& error, std::size_t count, const char* method) {
    if (stopped_.load()) return false;
    if (error) {
        LogLine(std::string("[NetworkSession::") + method + "] Exception: " + error.message());
        Stop();
        return false;
    }
    if (nw_FrameFilled(reader_, count, waiting_)) {
        // Set before the offer, which clears it when the frame is taken. After a refusal,
        // ResumeReading and Close rely on it to find the frame.
        hasWaiting_ = true;
        if (!OfferWaitingFrame()) return false;  // no read until the inbox has room
    }
    if (reader_.failed) {
        LogLine("[NetworkSession::ReadHeader] Exception: " + nw_RefusedFrameText(reader_));
        Stop();
        return false;
    }
    return true;
}

bool NetworkSession::OfferWaitingFrame() {
    // The inbox keeps no session alive: one stopped since has nothing to resume.
    std::weak_ptr<NetworkSession> weak = weak_from_this();
    auto executor = Executor();
    // The callback only posts, so the reading state stays with the network thread whichever thread
    // calls it.
    const bool taken = nw_OfferIncomingMessage(waiting_, [weak, executor] {
        if (std::shared_ptr<NetworkSession> self = weak.lock())
            asio::post(executor, [self] { self->ResumeReading(); });
    });
    if (taken) {
        hasWaiting_ = false;
        waiting_ = NetworkMessage{};
    }
    return taken;
}

void NetworkSession::ResumeReading() {
    // The offer comes last because it has effects: a renewed refusal registers a new callback, and
    // this call simply ends.
    if (stopped_.load() || !hasWaiting_ || !OfferWaitingFrame()) return;
    // A frame finishes only after its header, or a header of an empty body:
    // either way the next read is a header.
    ReadHeader();
}

// Expects the message to have been counted by CountPostedWrite. Every count is settled once while
// the session runs: here or in EnqueueWrite for a dropped message, in OnWriteDone for a written
// one.
void NetworkSession::Send(const NetworkMessage& message) {
    // Nothing is written before the handshake finished and the pin matched.
    if (stopped_.load() || !ready_.load()) {
        --pendingWrites_;
        return;
    }
    auto buffer = std::make_shared<std::vector<uint8_t>>(message.Serialize());
    auto self = shared_from_this();
    asio::post(stream_.get_executor(), [self, buffer]() { self->EnqueueWrite(buffer); });
}

void NetworkSession::EnqueueWrite(Buffer buffer) {
    if (stopped_.load()) {
        --pendingWrites_;
        return;
    }
    writeQueue_.push_back(std::move(buffer));
    // Asio allows one async_write on a stream at a time; while one runs, OnWriteDone picks up the
    // new buffer.
    if (!writing_) DoQueuedWrite();
}

void NetworkSession::DoQueuedWrite() {
    if (stopped_.load() || writeQueue_.empty()) {
        if (stopped_.load()) writeQueue_.clear();
        writing_ = false;
        return;
    }
    writing_ = true;
    // The handler keeps its own reference, since Close may clear the queue while Asio still reads
    // these bytes.
    Buffer front = writeQueue_.front();
    auto self = shared_from_this();
    asio::async_write(stream_, asio::buffer(*front),
                      [self, front](const boost::system::error_code& error, std::size_t) { self->OnWriteDone(error); });
}

void NetworkSession::OnWriteDone(const boost::system::error_code& error) {
    // Close has emptied the queue by then, and pop_front on an empty deque is undefined. The count
    // may stay above zero, as WritesFinished tests stopped_ first.
    if (stopped_.load()) return;
    if (error) {
        LogLine("[NetworkSession::DoQueuedWrite] Exception: " + error.message());
        Stop();
        return;
    }
    // With two messages posted the count is 2; the first completion makes it 1 and starts the
    // second, whose completion makes it 0 and lets DoQueuedWrite clear writing_.
    writeQueue_.pop_front();
    --pendingWrites_;
    DoQueuedWrite();
}

void NetworkSession::Stop() {
    // exchange returns the previous value, so of two simultaneous calls exactly one reaches Close.
    if (stopped_.exchange(true)) return;
    Close();
}

void NetworkSession::Close() {
    ready_.store(false);
    // A frame received before the end is handed over before the loss, over
    // the bound if need be: the session reads nothing more.
    if (hasWaiting_) {
        hasWaiting_ = false;
        nw_PushIncomingMessage(std::move(waiting_));
    }
    writeQueue_.clear();
    writing_ = false;
    handshakeTimer_.cancel();
    boost::system::error_code ignored;
    // Errors are ignored because the peer may have closed the connection already. Closing makes
    // pending operations complete, and their handlers return on stopped_.
    stream_.lowest_layer().shutdown(TcpSocket::shutdown_both, ignored);
    stream_.lowest_layer().close(ignored);
    nw_OnConnectionLost(connectionId_);
}

void nw_PostSessionWrite(const std::shared_ptr<NetworkSession>& session, NetworkMessage message) {
    // Counted before posting, so WritesFinished cannot report true while the message still waits
    // on the executor.
    session->CountPostedWrite();
    asio::post(session->Executor(), [session, message = std::move(message)]() { session->Send(message); });
}
