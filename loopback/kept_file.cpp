/*
 * Reads a small file whole into a string, and replaces one whole. Reading opens first and then
 * checks the open descriptor, so the file checked is the file read; one result value carries the
 * outcome through the checks and the loop to a single close. Replacing fills a second file and
 * ends in a rename, so the target changes in one step or stays as it was.
 */
#include "loopback/kept_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/own_files.h"

KeptFileRead ReadKeptFile(const std::string& path, size_t limit, std::string& text, std::string& why) {
    text.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return KeptFileRead::kAbsent;
        why = std::strerror(errno);
        return KeptFileRead::kUnreadable;
    }
    struct stat info {};
    KeptFileRead result = KeptFileRead::kRead;
    if (::fstat(fd, &info) != 0) {
        why = std::strerror(errno);
        result = KeptFileRead::kUnreadable;
    } else if (!S_ISREG(info.st_mode)) {
        why = "it is not a regular file";
        result = KeptFileRead::kRefused;
    } else if (static_cast<unsigned long long>(info.st_size) > limit) {
        why = "it is larger than " + std::to_string(limit) + " bytes";
        result = KeptFileRead::kRefused;
    }
    // A file that grows while it is read is held to the limit all the same.
    char buffer[1 << 14];
    // Runs only if the checks above left kRead; end of file breaks out with kRead kept, and a
    // failure ends the loop by changing result.
    while (result == KeptFileRead::kRead) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            why = std::strerror(errno);
            result = KeptFileRead::kUnreadable;
        } else if (n == 0) {
            break;
        } else if (text.size() + size_t(n) > limit) {
            why = "it is larger than " + std::to_string(limit) + " bytes";
            result = KeptFileRead::kRefused;
        } else {
            text.append(buffer, size_t(n));
        }
    }
    ::close(fd);
    // What was read before a failure is dropped, so text is filled only with kRead.
    if (result != KeptFileRead::kRead) text.clear();
    return result;
}

bool ReplaceKeptFile(const std::string& path, const std::string& text, mode_t mode) {
    const std::string partial = path + ".partial";
    ::unlink(partial.c_str());
    const int fd = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0) return false;
    bool written = WriteWholeText(fd, text.data(), text.size());
    // Saved at once, because the close and unlink below can change errno.
    int failure = written ? 0 : errno;
    // Some file systems report a failed write only at close, so this too must stop the rename.
    if (::close(fd) != 0 && written) {
        written = false;
        failure = errno;
    }
    if (written && std::rename(partial.c_str(), path.c_str()) == 0) return true;
    if (written) failure = errno;
    ::unlink(partial.c_str());
    errno = failure;
    return false;
}
