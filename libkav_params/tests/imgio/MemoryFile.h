/*
 * Keeps one byte string and one position that reading, writing, seeking and telling share, so code
 * that borrows a file can run over it as over a file on disk. A test flips the public switches
 * before or between calls, and an operation that has a switch looks at it first and reports
 * failure with the position unchanged. Flush and Write have no switch and succeed.
 */
#pragma once

// A RandomAccessFile over bytes in memory whose operations can be made to
// fail one by one, for the failure paths of code that borrows a file.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "filesystem/RandomAccessFile.h"

namespace kav::test {

class MemoryFile : public kav::filesystem::RandomAccessFile {
public:
    explicit MemoryFile(std::string bytes = {}) : _bytes(std::move(bytes)) {}

    bool failSize = false;
    bool failSeek = false;
    bool failRead = false;
    bool failTell = false;
    // Seeks from this one on (counting from 1) fail; 0 for none.
    int failSeeksFrom = 0;
    // Counts refused seeks too: with failSeeksFrom at 2, the first seek works and the second and
    // later ones fail.
    int seekCalls = 0;

    bool Size(std::int64_t* size) const override {
        if (failSize) return false;
        *size = static_cast<std::int64_t>(_bytes.size());
        return true;
    }
    bool Flush() override { return true; }
    std::uint64_t Read(std::uint64_t numBytes, void* dst) override {
        // Seek may leave the position beyond the end, so this test also keeps the subtraction
        // below from wrapping around.
        if (failRead || _position >= _bytes.size()) return 0;
        const std::uint64_t count = std::min<std::uint64_t>(numBytes, _bytes.size() - _position);
        std::memcpy(dst, _bytes.data() + _position, count);
        _position += count;
        return count;
    }
    std::uint64_t Write(std::uint64_t numBytes, const void* src) override {
        // Writing past the end grows the string, and a gap left by an earlier seek is filled with
        // zero bytes.
        if (_bytes.size() < _position + numBytes) _bytes.resize(_position + numBytes);
        std::memcpy(_bytes.data() + _position, src, numBytes);
        _position += numBytes;
        return numBytes;
    }
    bool Seek(std::int64_t offset, Origin origin) override {
        ++seekCalls;
        if (failSeek || (failSeeksFrom > 0 && seekCalls >= failSeeksFrom)) return false;
        std::int64_t base = 0;
        if (origin == Current) base = static_cast<std::int64_t>(_position);
        if (origin == End) base = static_cast<std::int64_t>(_bytes.size());
        if (origin != Begin && origin != Current && origin != End) return false;
        // A target before the first byte is refused and the old position stays; one beyond the end
        // is accepted.
        if (base + offset < 0) return false;
        _position = static_cast<std::uint64_t>(base + offset);
        return true;
    }
    bool Tell(std::int64_t* position) const override {
        if (failTell) return false;
        *position = static_cast<std::int64_t>(_position);
        return true;
    }

    const std::string& bytes() const { return _bytes; }

private:
    std::string _bytes;
    std::uint64_t _position = 0;
};

}  // namespace kav::test
