#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <string_view>

#include "KavExport.h"

namespace kav::filesystem {

// Writes every byte of `bytes` at `offset` of `fd`, through interrupted and partial writes; the
// descriptor's own offset does not move. False, with errno set, when a write fails.
KAV_EXPORT bool writeAt(int fd, std::string_view bytes, off_t offset);

// Owns an open file descriptor and closes it when the scope ends, unless close() already did
// and reported how that went. A negative descriptor (a failed open) owns nothing.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : _fd(fd) {}
    ~FileDescriptor() {
        if (_fd >= 0) ::close(_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return _fd; }
    // Hands the descriptor on to an owner of its own (a library that closes it); -1 from then on.
    int release() {
        const int fd = _fd;
        _fd = -1;
        return fd;
    }
    // Closes now; false when close() reported an error (a write that did not reach the disk).
    bool close() {
        const int fd = _fd;
        _fd = -1;
        return ::close(fd) == 0;
    }

private:
    int _fd;
};

}  // namespace kav::filesystem
