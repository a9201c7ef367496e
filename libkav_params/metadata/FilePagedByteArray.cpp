/*
 * Serves a file in 64 KiB pages, read when first asked for and kept in a list ordered by last use.
 * getPage searches the list and falls back to readPage, all under one mutex that guards the list,
 * the file position and the failure flag. Pages are shared, so one dropped from the list lives on
 * while a caller holds it.
 */
#include "metadata/FilePagedByteArray.h"

#include <algorithm>
#include <vector>

namespace kav::binary_parse {

class FilePagedByteArray::FilePage : public PagedByteArray::Page {
public:
    explicit FilePage(std::size_t size) : bytes(size) {}
    std::vector<unsigned char> bytes;
};

FilePagedByteArray::FilePagedByteArray(filesystem::RandomAccessFile* file, std::size_t length)
    : _file(file), _length(length) {}

void FilePagedByteArray::getPage(std::size_t pageIndex, const unsigned char** begin,
                                 const unsigned char** end, std::shared_ptr<Page>* page) const {
    std::lock_guard<std::mutex> lock(_mutex);
    auto it = std::find_if(_pages.begin(), _pages.end(),
                           [pageIndex](const auto& kept) { return kept.first == pageIndex; });
    std::shared_ptr<FilePage> found;
    if (it != _pages.end()) {
        found = it->second;
        // Relinks the node at the front without copying it, which keeps the back of the list the
        // least recently used page.
        _pages.splice(_pages.begin(), _pages, it);
    } else {
        found = readPage(pageIndex);
        if (found != nullptr) {
            _pages.emplace_front(pageIndex, found);
            // A 17th page pushes out the one at the back.
            if (_pages.size() > kKeptPages) _pages.pop_back();
        }
    }
    if (found == nullptr) {
        *begin = nullptr;
        *end = nullptr;
        page->reset();
        return;
    }
    *begin = found->bytes.data();
    *end = found->bytes.data() + found->bytes.size();
    *page = found;
}

std::shared_ptr<FilePagedByteArray::FilePage> FilePagedByteArray::readPage(
    std::size_t pageIndex) const {
    const std::size_t start = pageIndex * kPageSize;
    // A page past the end is no failure: it comes back empty and the flag stays as it was.
    if (start >= _length) return nullptr;
    // The last page may be short: with a length of 70000, page 1 starts at 65536 and holds 4464
    // bytes.
    auto page = std::make_shared<FilePage>(std::min(kPageSize, _length - start));
    const bool read =
        _file->Seek(static_cast<std::int64_t>(start), filesystem::RandomAccessFile::Begin) &&
        _file->Read(page->bytes.size(), page->bytes.data()) == page->bytes.size();
    if (!read) {
        _readFailed = true;
        return nullptr;
    }
    return page;
}

bool FilePagedByteArray::readFailed() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _readFailed;
}

}  // namespace kav::binary_parse
