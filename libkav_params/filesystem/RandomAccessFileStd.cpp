/*
 * Implements the seekable file on a stdio stream, with opening shared by the constructor, which
 * throws, and Open(), which returns false. The transfer methods go through switchTo(), which
 * compares the wanted direction with the recorded one and repositions the stream when they differ.
 * Seeking and flushing reset that record, since either one already allows the next transfer to go
 * both ways. A null stream pointer means closed, and the file operations check it first.
 */
#include "filesystem/RandomAccessFileStd.h"

#include <sys/stat.h>

#include <cerrno>

#include "Assert.h"
#include "debug/Log.h"
#include "time/FileOpen.h"

namespace kav::filesystem {

using kav::text::FastString;

RandomAccessFileStd::RandomAccessFileStd() : _file(nullptr), _direction(Direction::None) {}

RandomAccessFileStd::RandomAccessFileStd(const FastString<char>& path, RFOpenMode mode)
    : RandomAccessFileStd() {
    // The delegated constructor has already completed, so a throw below still runs the destructor,
    // which finds a null stream and does nothing.
    switch (openStream(path, mode)) {
        case OpenResult::Opened:
            return;
        case OpenResult::AlreadyExists:
            throw RAFException(FastString<char>("file already exists"));
        case OpenResult::Failed:
            break;
    }
    FastString<char> message("failed to open file ");
    message += path;
    throw RAFException(message);
}

RandomAccessFileStd::~RandomAccessFileStd() {
    // The null test comes first because Close() asserts on an object that is already closed.
    if (_file && !Close()) {
        kav::debug::logf(__FILE__, __LINE__, kav::debug::LogLevel::Error,
                         "Closing a file failed; data written to it may be lost");
    }
}

RandomAccessFileStd::OpenResult RandomAccessFileStd::openStream(const FastString<char>& path,
                                                                RFOpenMode mode) {
    // CreateNew is an exclusive create ("x"): the check for an existing file
    // and the creation are one step, so a file that appears in between is
    // never truncated and at most one of several racing openers wins.
    const char* stdioMode = "rb";
    switch (mode) {
        case ReadWrite:
            stdioMode = "r+b";
            break;
        case CreateNew:
            stdioMode = "w+bx";
            break;
        case CreateAlways:
            stdioMode = "w+b";
            break;
        default:
            break;
    }
    FILE* file = kav::fopen_wrapper(path.c_str(), stdioMode);
    if (!file) {
        // errno is read directly after the failed open, before another call can overwrite it.
        return mode == CreateNew && errno == EEXIST ? OpenResult::AlreadyExists
                                                    : OpenResult::Failed;
    }
    // Members change only on success, so after a failed Open() the object is still closed and can
    // be tried again.
    _file = file;
    _direction = Direction::None;
    return OpenResult::Opened;
}

bool RandomAccessFileStd::Open(const FastString<char>& path, RFOpenMode mode) {
    if (!KAV_ASSERT(_file == nullptr && "2. call to fopen. Used wrong constructor?")) {
        return false;
    }
    return openStream(path, mode) == OpenResult::Opened;
}

bool RandomAccessFileStd::Close() {
    if (!KAV_ASSERT(_file != nullptr && "No open file")) {
        return false;
    }
    // fclose reports a failure to write out the buffer as well as a failing
    // close; a write that failed earlier was already told by its count.
    const bool flushed = fflush(_file) == 0;
    // Runs even when the flush failed: fclose ends the stream either way, so the pointer must be
    // dropped.
    const bool closed = fclose(_file) == 0;
    _file = nullptr;
    _direction = Direction::None;
    return flushed && closed;
}

bool RandomAccessFileStd::flushPendingWrites() const {
    if (_direction != Direction::Writing) {
        return true;
    }
    if (fflush(_file) != 0) {
        return false;
    }
    _direction = Direction::None;
    return true;
}

bool RandomAccessFileStd::switchTo(Direction direction) {
    // Writing 10 bytes at offset 0 and then reading takes this branch, and the read starts at
    // offset 10. Repeated transfers in one direction skip the seek and keep their buffering.
    if (_direction != Direction::None && _direction != direction) {
        // The C library requires a positioning call between output and input
        // in either order; seeking by zero keeps the position and flushes.
        if (fseeko(_file, 0, SEEK_CUR) != 0) {
            return false;
        }
    }
    _direction = direction;
    return true;
}

bool RandomAccessFileStd::Size(int64_t* size) const {
    if (!KAV_ASSERT(_file != nullptr && "No open file") ||
        !KAV_ASSERT(size != nullptr && "'size' pointer may not be null")) {
        return false;
    }
    struct stat info {};
    // fstat sees only what reached the system: with 100 bytes on disk and 20 appended in the
    // buffer, flushing first yields 120.
    if (!flushPendingWrites() || fstat(fileno(_file), &info) != 0) {
        return false;
    }
    *size = info.st_size;
    return true;
}

bool RandomAccessFileStd::Flush() {
    if (!KAV_ASSERT(_file != nullptr && "No open file")) {
        return false;
    }
    if (fflush(_file) != 0) {
        return false;
    }
    _direction = Direction::None;
    return true;
}

uint64_t RandomAccessFileStd::Read(uint64_t numBytes, void* dst) {
    if (!KAV_ASSERT(_file != nullptr && "No open file") ||
        !KAV_ASSERT(dst != nullptr && "'dst' pointer may not be null")) {
        return 0;
    }
    if (!switchTo(Direction::Reading)) {
        return 0;
    }
    return fread(dst, 1, numBytes, _file);
}

uint64_t RandomAccessFileStd::Write(uint64_t numBytes, const void* src) {
    if (!KAV_ASSERT(_file != nullptr && "No open file") ||
        !KAV_ASSERT(src != nullptr && "'src' pointer may not be null")) {
        return 0;
    }
    if (!switchTo(Direction::Writing)) {
        return 0;
    }
    // Counts bytes the stream accepted, some perhaps still buffered, so a full disk may only show
    // at Flush() or Close().
    return fwrite(src, 1, numBytes, _file);
}

bool RandomAccessFileStd::Seek(int64_t offset, Origin origin) {
    // The unsigned cast also rejects negative values, as -1 becomes a huge number.
    if (!KAV_ASSERT(_file != nullptr && "No open file") ||
        !KAV_ASSERT(static_cast<unsigned>(origin) < 3 && "Invalid origin")) {
        return false;
    }
    if (fseeko(_file, offset, origin) != 0) {
        return false;
    }
    _direction = Direction::None;
    return true;
}

bool RandomAccessFileStd::Tell(int64_t* position) const {
    if (!KAV_ASSERT(_file != nullptr && "No open file") ||
        !KAV_ASSERT(position != nullptr && "'position' pointer may not be null")) {
        return false;
    }
    // ftello accounts for buffered bytes, so no flush is needed here, unlike in Size().
    const off_t where = ftello(_file);
    if (where == -1) {
        return false;
    }
    *position = where;
    return true;
}

}  // namespace kav::filesystem
