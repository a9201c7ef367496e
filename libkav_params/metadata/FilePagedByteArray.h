#pragma once

// The bytes of a seekable file as a PagedByteArray: pages are read on demand and
// the most recently used ones are kept, so that a metadata parse reads only the
// parts of the file it addresses and holds a bounded amount of it in memory.

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <utility>

#include "filesystem/RandomAccessFile.h"
#include "metadata/PagedByteArray.h"

namespace kav::binary_parse {

class FilePagedByteArray : public PagedByteArray {
public:
    static constexpr std::size_t kPageSize = 64 * 1024;
    static constexpr std::size_t kKeptPages = 16;

    // Borrows the file, which must outlive the array; `length` is its size. The
    // file's position is moved by the reads.
    FilePagedByteArray(filesystem::RandomAccessFile* file, std::size_t length);

    std::size_t length() const override { return _length; }
    std::size_t pageSize() const override { return kPageSize; }
    // A page that cannot be read in full is handed out empty (a cursor then reads
    // nothing there) and recorded: see readFailed().
    void getPage(std::size_t pageIndex, const unsigned char** begin, const unsigned char** end,
                 std::shared_ptr<Page>* page) const override;

    // Whether a seek or a read of the file fell short.
    bool readFailed() const;

private:
    class FilePage;

    std::shared_ptr<FilePage> readPage(std::size_t pageIndex) const;

    filesystem::RandomAccessFile* _file;
    std::size_t _length;
    mutable std::mutex _mutex;
    // Most recently used first.
    mutable std::list<std::pair<std::size_t, std::shared_ptr<FilePage>>> _pages;
    mutable bool _readFailed = false;
};

}  // namespace kav::binary_parse
