/*
 * Repeats pwrite on what is left: if 4 of 10 bytes at offset 100 are taken, the next call writes 6
 * at 104.
 */
#include "filesystem/FileDescriptor.h"

#include <cerrno>

namespace kav::filesystem {

bool writeAt(int fd, std::string_view bytes, off_t offset) {
    while (!bytes.empty()) {
        const ssize_t count = ::pwrite(fd, bytes.data(), bytes.size(), offset);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) {
            // A count of 0 sets no errno, so one is supplied for the caller to read.
            if (count == 0) errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(count));
        offset += count;
    }
    return true;
}

}  // namespace kav::filesystem
