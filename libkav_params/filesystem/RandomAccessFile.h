#pragma once

#include <cstdint>

#include "KavExport.h"

namespace kav::filesystem {

// A seekable byte file behind an abstract interface, so that code which needs
// a file (the TIFF client I/O, the colour-profile reader) can be handed one
// without knowing where its bytes live. Offsets, positions and sizes are
// signed 64-bit byte counts, so files above 4 GiB are addressed directly.
class KAV_EXPORT RandomAccessFile {
public:
    // Reference point of Seek; the values are the C library's whence values.
    enum Origin : int { Begin = 0, Current = 1, End = 2 };

    virtual ~RandomAccessFile();

    // The file's length in bytes, including everything written so far.
    virtual bool Size(int64_t* size) const = 0;
    // Hands buffered writes to the operating system; false when that fails
    // (for instance on a full disk).
    virtual bool Flush() = 0;
    // Returns the bytes read; fewer than asked at the end of the file or on
    // an error.
    virtual uint64_t Read(uint64_t numBytes, void* dst) = 0;
    // Returns the bytes written; fewer than asked on an error.
    virtual uint64_t Write(uint64_t numBytes, const void* src) = 0;
    virtual bool Seek(int64_t offset, Origin origin) = 0;
    virtual bool Tell(int64_t* position) const = 0;
};

}  // namespace kav::filesystem
