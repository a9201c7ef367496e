/*
 * Opens the folder itself and waits in flock until the exclusive lock is granted; the descriptor
 * kept by the object carries the lock until it is closed. Every object opens the folder anew, so a
 * thread that already holds the lock would wait for itself on a second one.
 */
#include "platform/FolderLock.h"

#include <fcntl.h>
#include <spdlog/spdlog.h>
#include <sys/file.h>

#include <boost/filesystem/operations.hpp>
#include <cerrno>
#include <cstring>

namespace dav::file {

namespace {

int openLockedFolder(const boost::filesystem::path& folder) {
    boost::system::error_code error;
    boost::filesystem::create_directories(folder, error);
    // O_CLOEXEC keeps a program started meanwhile from inheriting the descriptor, which would hold
    // the lock beyond this object's life.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        spdlog::debug("The folder {} is not locked: {}", folder.string(), std::strerror(errno));
        return -1;
    }
    int result = 0;
    // A signal can interrupt the wait, which is no failure, so the call is repeated.
    do {
        result = ::flock(fd, LOCK_EX);
    } while (result != 0 && errno == EINTR);
    if (result != 0)
        spdlog::debug("The folder {} is not locked: {}", folder.string(), std::strerror(errno));
    return fd;
}

}  // namespace

FolderLock::FolderLock(const boost::filesystem::path& folder)
    : folderDescriptor(openLockedFolder(folder)) {}

}  // namespace dav::file
