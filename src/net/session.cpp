#include "net/session.h"

#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <chrono>
#include <iostream>

#include "net/connection_state.h"
#include "net/inbox.h"
#include "net/public_key_pin.h"

namespace asio = boost::asio;

namespace {
void LogLine(const std::string& line) { std::cerr << line << std::endl; }
}  // namespace

asio::ssl::context& nw_TlsClientContext() {
    static asio::ssl::context context = [] {
        asio::ssl::context built(asio::ssl::context::tls_client);
        SSL_CTX_set_min_proto_version(built.native_handle(), TLS1_2_VERSION);
        built.set_options(asio::ssl::context::no_compression);
        built.set_verify_mode(asio::ssl::verify_none);
        return built;
    }();
    return context;
}

NetworkSession::NetworkSession(TcpSocket socket, asio::ssl::context& context, std::string pin, uint64_t connectionId)
    : stream_(std::move(socket), context),
      handshakeTimer_(stream_.get_executor()),
      pin_(std::move(pin)),
      connectionId_(connectionId) {}

void NetworkSession::Start(std::function<void(bool)> onStarted) {
    if (stopped_.load()) return;
    auto self = shared_from_this();
    handshakeTimeoutMs_ = nw_GetConnectionSeams().handshakeTimeoutMs();
    handshakeTimer_.expires_after(std::chrono::milliseconds(handshakeTimeoutMs_));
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
    X509* certificate = SSL_get1_peer_certificate(stream_.native_handle());
    if (certificate == nullptr) return false;
    const std::optional<std::string> pin = nw_CertificatePin(certificate);
    X509_free(certificate);
    return pin.has_value() && *pin == pin_;
}

void NetworkSession::ReadHeader() {
    if (stopped_.load()) return;
    header_.assign(kFrameHeaderSize, 0);
    auto self = shared_from_this();
    asio::async_read(stream_, asio::buffer(header_),
                     [self](const boost::system::error_code& error, std::size_t) { self->OnHeaderRead(error); });
}

void NetworkSession::OnHeaderRead(const boost::system::error_code& error) {
    if (stopped_.load()) return;
    if (error) {
        LogLine("[NetworkSession::ReadHeader] Exception: " + error.message());
        Stop();
        return;
    }
    const uint32_t length = NetworkMessage::HeaderLength(header_.data());
    if (!nw_IsBodyLengthAccepted(length)) {
        LogLine("[NetworkSession::ReadHeader] Exception: frame body of " + std::to_string(length) +
                " bytes exceeds the limit of " + std::to_string(kMaxReceivedBodyLength) + " bytes");
        Stop();
        return;
    }
    ReadBody(std::make_shared<NetworkMessage>(NetworkMessage::FromHeader(header_.data())));
}

void NetworkSession::ReadBody(std::shared_ptr<NetworkMessage> message) {
    if (stopped_.load()) return;
    if (message->body.empty()) {
        nw_PushIncomingMessage(std::move(*message));
        ReadHeader();
        return;
    }
    auto self = shared_from_this();
    asio::async_read(stream_, asio::buffer(message->body),
                     [self, message](const boost::system::error_code& error, std::size_t) {
                         self->OnBodyRead(error, message);
                     });
}

void NetworkSession::OnBodyRead(const boost::system::error_code& error,
                                const std::shared_ptr<NetworkMessage>& message) {
    if (stopped_.load()) return;
    if (error) {
        LogLine("[NetworkSession::ReadBody] Exception: " + error.message());
        Stop();
        return;
    }
    nw_PushIncomingMessage(std::move(*message));
    ReadHeader();
}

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
    if (!writing_) DoQueuedWrite();
}

void NetworkSession::DoQueuedWrite() {
    if (stopped_.load() || writeQueue_.empty()) {
        if (stopped_.load()) writeQueue_.clear();
        writing_ = false;
        return;
    }
    writing_ = true;
    Buffer front = writeQueue_.front();
    auto self = shared_from_this();
    asio::async_write(stream_, asio::buffer(*front),
                      [self, front](const boost::system::error_code& error, std::size_t) { self->OnWriteDone(error); });
}

void NetworkSession::OnWriteDone(const boost::system::error_code& error) {
    if (stopped_.load()) return;
    if (error) {
        LogLine("[NetworkSession::DoQueuedWrite] Exception: " + error.message());
        Stop();
        return;
    }
    writeQueue_.pop_front();
    --pendingWrites_;
    DoQueuedWrite();
}

void NetworkSession::Stop() {
    if (stopped_.exchange(true)) return;
    Close();
}

void NetworkSession::Close() {
    ready_.store(false);
    writeQueue_.clear();
    writing_ = false;
    handshakeTimer_.cancel();
    boost::system::error_code ignored;
    stream_.lowest_layer().shutdown(TcpSocket::shutdown_both, ignored);
    stream_.lowest_layer().close(ignored);
    nw_OnConnectionLost(connectionId_);
}

void nw_PostSessionWrite(const std::shared_ptr<NetworkSession>& session, NetworkMessage message) {
    session->CountPostedWrite();
    asio::post(session->Executor(), [session, message = std::move(message)]() { session->Send(message); });
}
