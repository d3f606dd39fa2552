#pragma once
// A bare TLS connection to a server on 127.0.0.1, as any other program on
// the machine could open one: no pin is checked and nothing logs in unless
// the test sends it. Each read and write waits at most the given time.
#include <openssl/types.h>

#include <cstdint>

#include "net/network_message.h"

struct TlsFrameClient {
    int fd = -1;
    SSL_CTX* context = nullptr;
    SSL* ssl = nullptr;
    TlsFrameClient() = default;
    TlsFrameClient(const TlsFrameClient&) = delete;
    TlsFrameClient& operator=(const TlsFrameClient&) = delete;
    ~TlsFrameClient();
};

// Connected and through the TLS handshake within timeoutMs; false else.
bool ConnectTlsFrameClient(TlsFrameClient& client, uint16_t port, int timeoutMs);
// The message written whole as one frame; false when the write failed.
bool SendTlsFrame(TlsFrameClient& client, const NetworkMessage& message);
void CloseTlsFrameClient(TlsFrameClient& client);
