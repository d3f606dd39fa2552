/*
 * Derives a comparable text from a public key, given directly or taken out of a certificate. A
 * null input or a failed encoding gives no pin.
 */
#include "net/public_key_pin.h"

#include <openssl/evp.h>
#include <openssl/sha.h>
#include <openssl/x509.h>

#include <array>
#include <vector>

std::optional<std::string> nw_PublicKeyPin(EVP_PKEY* key) {
    if (key == nullptr) return std::nullopt;
    const int derLength = i2d_PUBKEY(key, nullptr);
    if (derLength <= 0) return std::nullopt;
    std::vector<unsigned char> der(static_cast<std::size_t>(derLength));
    unsigned char* cursor = der.data();
    // The encoder moves cursor past what it wrote, so der.data() still marks the start for
    // hashing.
    if (i2d_PUBKEY(key, &cursor) != derLength) return std::nullopt;

    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(der.data(), der.size(), digest.data());
    // For 32 digest bytes this is 4 * 11 + 1 = 45: the text and the terminating null that
    // EVP_EncodeBlock adds.
    std::array<unsigned char, 4 * ((SHA256_DIGEST_LENGTH + 2) / 3) + 1> base64{};
    const int written = EVP_EncodeBlock(base64.data(), digest.data(), static_cast<int>(digest.size()));
    return std::string(reinterpret_cast<const char*>(base64.data()), static_cast<std::size_t>(written));
}

std::optional<std::string> nw_CertificatePin(X509* certificate) {
    if (certificate == nullptr) return std::nullopt;
    EVP_PKEY* key = X509_get_pubkey(certificate);
    std::optional<std::string> pin = nw_PublicKeyPin(key);
    // X509_get_pubkey hands over a reference that must be released here; null is accepted.
    EVP_PKEY_free(key);
    return pin;
}
