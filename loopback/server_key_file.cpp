/*
 * Loads a server's private key and certificate from one PEM file, or makes and stores a new pair.
 * LoadOrMakeServerKeyFile looks at the file's state and rights, then either reads it through
 * ReadKeyFile or runs MakeServerCredentials and WriteKeyFile in turn. The output pointers are set
 * only on success, and the caller then owns both objects; on failure they are left untouched.
 */
#include "loopback/server_key_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "loopback/kept_file.h"
#include "platform/wipe_secret.h"

namespace {
constexpr long kKeyFileDays = 3650;
// A key and a certificate in PEM take a few kilobytes; anything far larger
// is not a key file.
constexpr size_t kKeyFileLimit = 64 * 1024;

void Complain(const std::string& path, const std::string& what) {
    std::cerr << "[ServerKeyFile] " << path << ": " << what << std::endl;
}

// Reads the current errno, so it must be called before anything that could change it.
std::string ErrnoText() { return std::strerror(errno); }

bool ReadKeyFile(const std::string& path, EVP_PKEY** keyOut, X509** certOut) {
    std::string text, why;
    switch (ReadKeptFile(path, kKeyFileLimit, text, why)) {
        case KeptFileRead::kRead: break;
        case KeptFileRead::kRefused:
            Complain(path, "not a key file (delete it to make a new key)");
            return false;
        case KeptFileRead::kAbsent:
        case KeptFileRead::kUnreadable:
            // An empty why means kAbsent: the file went away after the caller's stat, and errno
            // from the failed open gives the reason.
            Complain(path, "cannot be read: " + (why.empty() ? ErrnoText() : why));
            return false;
    }
    BIO* file = BIO_new_mem_buf(text.data(), int(text.size()));
    if (file == nullptr) {
        Complain(path, "cannot be read: out of memory");
        return false;
    }
    // Both reads share one BIO, each going on where the last stopped, so the key must come before
    // the certificate, the order WriteKeyFile uses.
    EVP_PKEY* key = PEM_read_bio_PrivateKey(file, nullptr, nullptr, nullptr);
    X509* cert = key ? PEM_read_bio_X509(file, nullptr, nullptr, nullptr) : nullptr;
    BIO_free(file);
    // The BIO reads straight from this string without a copy, so it is freed first and the text
    // wiped only after that.
    WipeSecret(text);  // the private key lives on in the key object only
    // The null tests come first because the match check needs both objects; the free calls below
    // accept null.
    if (key == nullptr || cert == nullptr || X509_check_private_key(cert, key) != 1) {
        X509_free(cert);
        EVP_PKEY_free(key);
        Complain(path, "holds no key with its certificate (delete it to make a new key)");
        return false;
    }
    *keyOut = key;
    *certOut = cert;
    return true;
}

// Written aside with owner-only rights and renamed, so that the file is never
// seen half written nor ever readable by others.
bool WriteKeyFile(const std::string& path, EVP_PKEY* key, X509* cert) {
    BIO* memory = BIO_new(BIO_s_mem());
    const bool encoded = memory != nullptr &&
                         PEM_write_bio_PrivateKey(memory, key, nullptr, nullptr, 0, nullptr, nullptr) == 1 &&
                         PEM_write_bio_X509(memory, cert) == 1;
    char* data = nullptr;
    const long length = encoded ? BIO_get_mem_data(memory, &data) : 0;
    // Copied before BIO_free, since data points into the BIO's own buffer. A failed encoding has
    // length 0 and gives an empty text, which the check below catches.
    std::string text(data, data + (length > 0 ? length : 0));
    BIO_free(memory);
    if (text.empty()) {
        Complain(path, "cannot encode the new key");
        return false;
    }
    const bool written = ReplaceKeptFile(path, text, 0600);
    // Taken before the wipe, which might change errno; it is used only when the write failed.
    const std::string why = ErrnoText();
    WipeSecret(text);
    if (!written) Complain(path, "cannot be written: " + why);
    return written;
}
}  // namespace

bool MakeServerCredentials(bool rsa, long validDays, EVP_PKEY** keyOut, X509** certOut) {
    EVP_PKEY* key = rsa ? EVP_RSA_gen(2048) : EVP_EC_gen("P-256");
    if (key == nullptr) return false;
    X509* cert = X509_new();
    // The version field counts from zero, so 2 means X.509 version 3.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // The hour's head start lets a client whose clock is a little behind accept a certificate made
    // just now.
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    // Counted in seconds as a long: 3650 days give 315,360,000, but where long has 32 bits more
    // than 24,855 days would overflow.
    X509_gmtime_adj(X509_getm_notAfter(cert), validDays * 24 * 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // The same name as issuer and subject marks it self-signed. The name is copied, so its entry
    // has to be added first.
    X509_set_issuer_name(cert, name);
    // Signing comes last because the signature covers every field set above.
    if (X509_sign(cert, key, EVP_sha256()) <= 0) {
        X509_free(cert);
        EVP_PKEY_free(key);
        return false;
    }
    *keyOut = key;
    *certOut = cert;
    return true;
}

bool LoadOrMakeServerKeyFile(const std::string& path, bool rsa, EVP_PKEY** keyOut, X509** certOut) {
    struct stat info {};
    const bool found = stat(path.c_str(), &info) == 0;
    // Only a missing file leads to a new key; any other stat failure stops here, so a key that may
    // exist is not replaced.
    if (!found && errno != ENOENT) {
        Complain(path, "cannot be read: " + ErrnoText());
        return false;
    }
    // A private key that group or others could read may have been copied
    // already, and one they could write may have been put there: either
    // way it no longer proves this server, so it is replaced.
    if (found && S_ISREG(info.st_mode) && (info.st_mode & 066) != 0)
        Complain(path, std::string((info.st_mode & 044) != 0 ? "readable" : "writable") +
                           " by group or others, so its key is not used: a new key and pin are made");
    else if (found)
        return ReadKeyFile(path, keyOut, certOut);
    // Reached when the file is missing or its rights are too wide: 0640 & 066 leaves 040, so a new
    // key is made, while 0600 leaves 0 and was read above. Anything but a regular file also went
    // to ReadKeyFile, which refuses it.
    EVP_PKEY* key = nullptr;
    X509* cert = nullptr;
    if (!MakeServerCredentials(rsa, kKeyFileDays, &key, &cert)) {
        Complain(path, "cannot make a key");
        return false;
    }
    // The pair is handed out only once it is stored; otherwise the next start would come up with a
    // different pin.
    if (!WriteKeyFile(path, key, cert)) {
        X509_free(cert);
        EVP_PKEY_free(key);
        return false;
    }
    *keyOut = key;
    *certOut = cert;
    return true;
}
