#include "platform/own_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

bool OwnedByPlayer(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && info.st_uid == ::geteuid();
}

std::string FolderRefusal(const std::string& folder) {
    struct stat info {};
    if (::lstat(folder.c_str(), &info) != 0) return std::strerror(errno);
    // A link is followed only when the player made it: another's link could be
    // turned to any folder at any time.
    if (S_ISLNK(info.st_mode)) {
        if (info.st_uid != ::geteuid()) return "it is a link of another user";
        if (::stat(folder.c_str(), &info) != 0) return std::strerror(errno);
    }
    if (!S_ISDIR(info.st_mode)) return "it is not a folder";
    if (info.st_uid != ::geteuid()) return "it belongs to another user";
    if (info.st_mode & S_IWOTH) return "others may write it";
    if (info.st_mode & S_IWGRP) return "its group may write it";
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
