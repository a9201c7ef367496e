/*
 * Checks each requested range against a known size before reading. The memory source borrows its
 * bytes, while the file source owns its handle and takes the size once, on opening.
 */
#include "qelframework/detail/ByteSource.h"

#include <sys/stat.h>

#include <cstring>

namespace Qel::detail {

bool MemorySource::read(uint64_t offset, void* out, size_t count) const {
    // Adding offset and count could wrap around, so the rest is subtracted instead: with size 10
    // and offset 8, a count of 3 fails because only 2 bytes are left.
    if (offset > m_size || count > m_size - offset) return false;
    if (count) std::memcpy(out, m_data + offset, count);
    return true;
}

FileSource::FileSource(const std::string& path) {
    m_file = std::fopen(path.c_str(), "rb");
    if (!m_file) return;
    struct stat info {};
    // fopen can also succeed on a directory or device, where st_size is no usable length.
    if (fstat(fileno(m_file), &info) != 0 || !S_ISREG(info.st_mode)) {
        std::fclose(m_file);
        m_file = nullptr;
        return;
    }
    m_size = static_cast<uint64_t>(info.st_size);
}

FileSource::~FileSource() {
    if (m_file) std::fclose(m_file);
}

bool FileSource::read(uint64_t offset, void* out, size_t count) const {
    if (!m_file || offset > m_size || count > m_size - offset) return false;
    // Seek and read share one file position, so calls on the same source must not overlap between
    // threads.
    if (fseeko(m_file, static_cast<off_t>(offset), SEEK_SET) != 0) return false;
    return std::fread(out, 1, count, m_file) == count;
}

}  // namespace Qel::detail
