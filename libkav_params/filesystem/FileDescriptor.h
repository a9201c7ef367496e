#pragma once

#include <unistd.h>

namespace kav::filesystem {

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
