/*
 * Replaces a file's content through a temporary neighbour: create, write, flush, check the size,
 * close, rename. The steps are chained by one flag, so the first failure skips the later ones,
 * apart from closing the descriptor and removing the temporary file.
 */
#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <random>

namespace dav::file {
namespace {

// Reads errno, so call it right after the system call that failed.
std::string systemError(const std::string& what, const boost::filesystem::path& path) {
    return what + " " + path.string() + ": " + std::strerror(errno);
}

// A name that no other writer in this or another process picks at the same time.
boost::filesystem::path temporaryNameFor(const boost::filesystem::path& target) {
    static std::atomic<unsigned> counter{0};
    thread_local std::mt19937 random{std::random_device{}()};
    const std::string name = "." + target.filename().string() + ".tmp-" +
                             std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
                             std::to_string(random());
    // The same folder keeps both names on one file system normally, which rename needs.
    return target.parent_path() / name;
}

// write may take fewer bytes than offered: if it takes 4 of 10, the next round offers the other 6.
// An interrupted call is repeated.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

bool writeFileAtomically(const boost::filesystem::path& target, std::string_view bytes,
                         std::string& error) {
    const boost::filesystem::path temporary = temporaryNameFor(target);
    // Mode 0666 lets the process umask decide the permissions, as for any new file.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        error = systemError("Cannot create", temporary);
        return false;
    }
    bool ok = writeAll(fd, bytes);
    if (!ok) error = systemError("Cannot write", temporary);
    // Flushed before the rename, so that the target's name does not come to point at data still
    // missing from the disk after a crash.
    if (ok && ::fsync(fd) != 0) {
        error = systemError("Cannot flush", temporary);
        ok = false;
    }
    struct stat written {};
    if (ok &&
        (::fstat(fd, &written) != 0 || static_cast<std::size_t>(written.st_size) != bytes.size())) {
        error = "Incomplete write of " + temporary.string();
        ok = false;
    }
    // Runs after a failure too, so the descriptor is not leaked; the earlier error text is then
    // kept.
    if (::close(fd) != 0 && ok) {
        error = systemError("Cannot close", temporary);
        ok = false;
    }
    if (ok && ::rename(temporary.c_str(), target.c_str()) != 0) {
        error = systemError("Cannot replace", target);
        ok = false;
    }
    if (!ok) ::unlink(temporary.c_str());
    return ok;
}

}  // namespace dav::file
