/*
 * Appends one text line per request to a file, with the bytes of secret fields replaced by their
 * length. OpenRequestLog vets the file and sets g_log; until it has succeeded, LogRequest returns
 * at once. LogRequest gets the body's text from LoggedBody, which asks SecretSpans for the byte
 * ranges to hide, and it takes the lock only for the write itself.
 */
#include "request_log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "net/message_type.h"

namespace {
std::FILE* g_log = nullptr;
std::mutex g_logMutex;

bool Refuse(const std::string& path, const std::string& why) {
    std::cerr << "drevin-local-server: cannot use the request log " << path << ": " << why << std::endl;
    return false;
}

// Where a string field lies in the body: a string is its bytes followed by
// their count, read from the end of the body backwards.
using Span = std::pair<std::size_t, std::size_t>;  // first byte, length
// The 4 taken off is the string's own byte count, stored after its text. If a body of 20 bytes
// shrinks to 10, the text starts at byte 10 and is 6 long.
Span PopStringSpan(NetworkMessage& m) {
    const std::size_t before = m.body.size();
    m.PopString();
    const std::size_t after = m.body.size();
    return {after, before - after - 4};
}

// The secrets of the request, in the order of the body, as its answer reads
// them; none when the body is too short to find them.
std::optional<std::vector<Span>> SecretSpans(const NetworkMessage& request) {
    // Popping eats the body, so it is done on a copy and the request stays whole for the log.
    NetworkMessage m = request;
    try {
        switch (request.type) {
            case LoginRequest: return std::vector{PopStringSpan(m)};  // the password
            case CreateCharacterRequest: {
                m.PopByteArray();  // skill levels
                m.PopU8();         // gender
                m.PopU8();         // class
                const Span email = PopStringSpan(m);
                const Span password = PopStringSpan(m);
                // Popping meets the e-mail first, but the password lies earlier in the body, and
                // LoggedBody needs the spans in ascending order.
                return std::vector{password, email};
            }
            default: return std::vector<Span>{};
        }
    } catch (const CodecError&) {
        return std::nullopt;
    }
}
}  // namespace

bool OpenRequestLog(const std::string& path) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return Refuse(path, errno == ELOOP ? "it is a link" : std::strerror(errno));
    struct stat info {};
    // The reason is already a string when close runs, so close cannot change the errno it came
    // from.
    const auto fail = [&](const std::string& why) {
        close(fd);
        return Refuse(path, why);
    };
    // The checks look at the open descriptor, not the path, so they concern the very file that
    // will be written.
    if (fstat(fd, &info) != 0) return fail(std::strerror(errno));
    if (!S_ISREG(info.st_mode)) return fail("not a plain file");
    if (info.st_uid != geteuid()) return fail("it belongs to another user");
    // The mode given to open applies only to a file it creates; an existing one keeps its own,
    // such as 0644, and is narrowed here.
    if ((info.st_mode & 077) != 0) {
        if (fchmod(fd, 0600) != 0) return fail(std::strerror(errno));
        std::cerr << "drevin-local-server: the request log " << path
                  << " was open to group or others; now it is its owner's only" << std::endl;
    }
    g_log = fdopen(fd, "a");
    if (g_log == nullptr) return fail(std::strerror(errno));
    return true;
}

std::string LoggedBody(const NetworkMessage& request, RequestFate fate) {
    const std::string size = std::to_string(request.body.size());
    if (fate == RequestFate::kNotLoggedIn) return "not-logged-in:" + size;
    if (fate == RequestFate::kNotOffered) return "size:" + size;
    if (request.body.empty()) return "-";
    const std::optional<std::vector<Span>> secrets = SecretSpans(request);
    if (!secrets) return "size:" + size;  // too short to tell where a secret lies
    std::string text;
    // The first body byte not yet written out. Each secret moves it past its text without printing
    // it, while the count after the text still appears in hex.
    std::size_t at = 0;
    char hex[3];
    for (const Span& secret : *secrets) {
        for (; at < secret.first; ++at) {
            std::snprintf(hex, sizeof hex, "%02x", request.body[at]);
            text += hex;
        }
        text += "[secret:" + std::to_string(secret.second) + "]";
        at += secret.second;
    }
    for (; at < request.body.size(); ++at) {
        std::snprintf(hex, sizeof hex, "%02x", request.body[at]);
        text += hex;
    }
    return text;
}

void LogRequest(int connection, const NetworkMessage& request, RequestFate fate, WorldCell playerAt) {
    if (g_log == nullptr) return;
    const std::string body = LoggedBody(request, fate);
    std::lock_guard<std::mutex> lock(g_logMutex);
    std::fprintf(g_log, "%d %u %s %d %d\n", connection, unsigned(request.type), body.c_str(), playerAt.row,
                 playerAt.col);
    std::fflush(g_log);
}
