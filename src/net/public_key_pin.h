// The pin of a public key: the standard Base64 text (44 characters) of the
// SHA-256 digest of the key's DER-encoded SubjectPublicKeyInfo.
#pragma once

#include <optional>
#include <string>

typedef struct evp_pkey_st EVP_PKEY;
typedef struct x509_st X509;

std::optional<std::string> nw_PublicKeyPin(EVP_PKEY* key);
std::optional<std::string> nw_CertificatePin(X509* certificate);
