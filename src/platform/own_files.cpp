#include "platform/own_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

bool OwnedByPlayer(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && info.st_uid == ::geteuid();
}

namespace {
bool Trusted(uid_t owner, bool rootToo) { return owner == ::geteuid() || (rootToo && owner == 0); }

enum class Look { kSeen, kForeignLink, kFailed };

// The folder's status, through a link only when a trusted owner made it:
// another's link could be turned to any folder at any time.
Look LookAt(const char* path, bool rootToo, struct stat& info) {
    if (::lstat(path, &info) != 0) return Look::kFailed;
    if (!S_ISLNK(info.st_mode)) return Look::kSeen;
    if (!Trusted(info.st_uid, rootToo)) return Look::kForeignLink;
    return ::stat(path, &info) == 0 ? Look::kSeen : Look::kFailed;
}

// Why the folder that holds another cannot be trusted to keep it in place:
// another user who may rename its entries could move the folder aside and put
// one of theirs in its place. Empty when it is the player's or root's and
// only they may write it (or it is sticky, as /tmp is).
std::string HolderRefusal(const std::filesystem::path& holder) {
    struct stat info {};
    switch (LookAt(holder.c_str(), true, info)) {
        case Look::kFailed: return holder.string() + ": " + std::strerror(errno);
        case Look::kForeignLink: return holder.string() + ", a folder it lies in, is a link of another user";
        case Look::kSeen: break;
    }
    if (!Trusted(info.st_uid, true)) return holder.string() + ", a folder it lies in, belongs to another user";
    if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0 && (info.st_mode & S_ISVTX) == 0)
        return "others may write " + holder.string() + ", a folder it lies in";
    return {};
}
}  // namespace

std::string FolderRefusal(const std::string& folder) {
    struct stat info {};
    switch (LookAt(folder.c_str(), false, info)) {
        case Look::kFailed: return std::strerror(errno);
        case Look::kForeignLink: return "it is a link of another user";
        case Look::kSeen: break;
    }
    if (!S_ISDIR(info.st_mode)) return "it is not a folder";
    if (info.st_uid != ::geteuid()) return "it belongs to another user";
    if (info.st_mode & S_IWOTH) return "others may write it";
    if (info.st_mode & S_IWGRP) return "its group may write it";
    return {};
}

std::string HoldersRefusal(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // The folders of the path as written and of the place it leads to.
    const fs::path written = fs::absolute(folder, ec);
    if (ec) return ec.message();
    const fs::path real = fs::canonical(folder, ec);
    if (ec) return ec.message();
    for (const fs::path& path : {written, real}) {
        for (fs::path holder = path.parent_path(); !holder.empty(); holder = holder.parent_path()) {
            const std::string refusal = HolderRefusal(holder);
            if (!refusal.empty()) return refusal;
            if (holder == holder.root_path()) break;
        }
    }
    return {};
}

int OpenOwnFileForAppend(const std::string& path, std::string& why) {
    const int fd = ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
    if (fd < 0) {
        why = errno == ELOOP ? "it is a link, which is not followed" : std::strerror(errno);
        return -1;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        why = "it is not a regular file";
        ::close(fd);
        return -1;
    }
    // Another user's file in the player's place would let that user read
    // what is written into it.
    if (info.st_uid != ::geteuid()) {
        why = "it belongs to another user";
        ::close(fd);
        return -1;
    }
    // Not waiting was for the open only; a regular file's writes never wait anyway.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

bool WriteWholeText(int fd, const char* data, size_t size) {
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}
