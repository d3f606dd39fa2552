/*
 * Opens a plain TCP socket to the loopback address, runs the TLS handshake over it and writes
 * serialized messages. The client struct owns the socket, the context and the TLS object. A
 * connect that fails leaves what it had made in the struct, to be released by the next connect, a
 * close or the destructor.
 */
#include "support/tls_frame_client.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <openssl/ssl.h>

#include <vector>

TlsFrameClient::~TlsFrameClient() { CloseTlsFrameClient(*this); }

bool ConnectTlsFrameClient(TlsFrameClient& client, uint16_t port, int timeoutMs) {
    // Releases an earlier connection first, so one struct can be connected again and again.
    CloseTlsFrameClient(client);
    client.fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (client.fd < 0) return false;
    // Every blocking call on the socket below ends within the time.
    timeval limit{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
    // The limit is in seconds and microseconds: 1500 ms becomes 1 s and 500000 µs. A limit of zero
    // would mean waiting without end.
    setsockopt(client.fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    setsockopt(client.fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(client.fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return false;
    client.context = SSL_CTX_new(TLS_client_method());
    client.ssl = client.context != nullptr ? SSL_new(client.context) : nullptr;
    // The context keeps OpenSSL's default of not verifying the server's certificate, so a
    // self-signed one passes.
    return client.ssl != nullptr && SSL_set_fd(client.ssl, client.fd) == 1 && SSL_connect(client.ssl) == 1;
}

bool SendTlsFrame(TlsFrameClient& client, const NetworkMessage& message) {
    if (client.ssl == nullptr) return false;
    const std::vector<uint8_t> bytes = message.Serialize();
    size_t written = 0;
    return SSL_write_ex(client.ssl, bytes.data(), bytes.size(), &written) == 1 && written == bytes.size();
}

void CloseTlsFrameClient(TlsFrameClient& client) {
    if (client.ssl != nullptr) SSL_free(client.ssl);
    if (client.context != nullptr) SSL_CTX_free(client.context);
    // SSL_set_fd leaves the socket to its caller, so it is closed here, after the TLS object that
    // uses it.
    if (client.fd >= 0) close(client.fd);
    client.ssl = nullptr;
    client.context = nullptr;
    client.fd = -1;
}
