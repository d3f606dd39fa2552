// The key and self-signed certificate of a server that keeps its pin across
// restarts: both in one PEM file, made on the first start and read on every
// later one. The file holds a private key, so it is created readable by its
// owner only (0600), and one found readable or writable by group or others
// is not used: a new key (and so a new pin) takes its place.
#pragma once

#include <string>

typedef struct evp_pkey_st EVP_PKEY;
typedef struct x509_st X509;

// A new key (EC P-256, or RSA 2048) with a self-signed certificate for
// 127.0.0.1 that is valid from an hour ago for the given number of days.
bool MakeServerCredentials(bool rsa, long validDays, EVP_PKEY** key, X509** certificate);

// Reads the key and certificate from the file; when the file does not exist,
// or group or others may read or write it (one line says so), makes them
// (MakeServerCredentials, ten years) and writes them there first.
// False, with one line on the error stream naming the file, when the file
// cannot be read, holds no matching key and certificate, or cannot be
// written; nothing is made or overwritten then.
bool LoadOrMakeServerKeyFile(const std::string& path, bool rsa, EVP_PKEY** key, X509** certificate);
