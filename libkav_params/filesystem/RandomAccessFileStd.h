#pragma once

#include <cstdio>

#include "KavExport.h"
#include "filesystem/RAFException.h"
#include "filesystem/RandomAccessFile.h"
#include "text/FastString.h"

namespace kav::filesystem {

// How RandomAccessFileStd opens a path. Any other value opens read-only.
enum RFOpenMode : int {
    ReadOnly = 0,      // existing file, read only
    ReadWrite = 1,     // existing file, read and write, not truncated
    CreateNew = 2,     // a new empty file, read and write; fails when the
                       // path exists (exclusive create, never truncates)
    CreateAlways = 3,  // creates the file or truncates it, read and write
};

// A RandomAccessFile over a C standard-I/O stream. The object owns the stream.
//
// Reading and writing may follow each other in any order: the object inserts
// the repositioning that the C library requires between the two directions.
// Size() includes bytes still in the stream's buffer. Close() reports whether
// every buffered byte reached the file; the destructor closes as well but can
// only log a failure, so a caller that saves data calls Close() itself.
//
// Not thread-safe: callers that share one object serialise their use of it.
class KAV_EXPORT RandomAccessFileStd final : public RandomAccessFile {
public:
    // A closed object; Open() opens it later.
    RandomAccessFileStd();
    // Opens at once; throws RAFException ("file already exists" for
    // CreateNew on an existing path, "failed to open file <path>" otherwise).
    RandomAccessFileStd(const kav::text::FastString<char>& path, RFOpenMode mode);
    ~RandomAccessFileStd() override;

    RandomAccessFileStd(const RandomAccessFileStd&) = delete;
    RandomAccessFileStd& operator=(const RandomAccessFileStd&) = delete;

    // Opens a closed object; false on failure (no exception). Opening an
    // object that is already open is a usage error and leaves it as it was.
    bool Open(const kav::text::FastString<char>& path, RFOpenMode mode);
    // Flushes and closes the stream; false when any buffered byte could not
    // be written or the close failed. The object is closed afterwards either
    // way and may be opened again.
    bool Close();

    bool Size(int64_t* size) const override;
    bool Flush() override;
    uint64_t Read(uint64_t numBytes, void* dst) override;
    uint64_t Write(uint64_t numBytes, const void* src) override;
    bool Seek(int64_t offset, Origin origin) override;
    bool Tell(int64_t* position) const override;

private:
    // The last transfer direction since the stream was positioned or flushed.
    enum class Direction { None, Reading, Writing };

    enum class OpenResult { Opened, AlreadyExists, Failed };
    OpenResult openStream(const kav::text::FastString<char>& path, RFOpenMode mode);
    // Makes a transfer in the given direction legal after the previous one.
    bool switchTo(Direction direction);
    // Writes out buffered bytes so that the file system sees them.
    bool flushPendingWrites() const;

    FILE* _file;
    mutable Direction _direction;
};

}  // namespace kav::filesystem
