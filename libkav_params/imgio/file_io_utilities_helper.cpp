#include "imgio/file_io_utilities_helper.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "filesystem/PathFunctions.h"
#include "text/Utf.h"

namespace kav::imgio {

namespace {

using kav::filesystem::RandomAccessFile;
using kav::text::FastString;

constexpr std::size_t kMaxSignature = 8;

// Reads the first `length` bytes of the file into `head`; false when the file
// is shorter, or cannot be sized, rewound or read.
bool readHead(RandomAccessFile* file, std::size_t length,
              std::array<unsigned char, kMaxSignature>& head) {
    head.fill(0);
    std::int64_t size = 0;
    if (file == nullptr || !file->Size(&size) || size < static_cast<std::int64_t>(length))
        return false;
    if (!file->Seek(0, RandomAccessFile::Begin)) return false;
    return file->Read(length, head.data()) == length;
}

bool startsWith(const std::array<unsigned char, kMaxSignature>& head,
                std::initializer_list<unsigned char> signature) {
    return std::memcmp(head.data(), signature.begin(), signature.size()) == 0;
}

// True when the upper-cased extension of the path's last component is one of
// the given ones.
bool hasExtension(const FastString<char>& path, std::initializer_list<const char*> accepted) {
    const FastString<char> ext = kav::text::upcase(kav::filesystem::extension(path));
    for (const char* candidate : accepted) {
        if (ext == candidate) return true;
    }
    return false;
}

}  // namespace

bool IsTiff(RandomAccessFile* file) {
    std::array<unsigned char, kMaxSignature> head;
    if (!readHead(file, 4, head)) return false;
    return startsWith(head, {0x49, 0x49, 0x2A, 0x00}) || startsWith(head, {0x4D, 0x4D, 0x00, 0x2A});
}

bool IsBigTiff(RandomAccessFile* file) {
    std::array<unsigned char, kMaxSignature> head;
    if (!readHead(file, 4, head)) return false;
    return startsWith(head, {0x49, 0x49, 0x2B, 0x00}) || startsWith(head, {0x4D, 0x4D, 0x00, 0x2B});
}

bool IsJpeg(RandomAccessFile* file) {
    std::array<unsigned char, kMaxSignature> head;
    return readHead(file, 3, head) && startsWith(head, {0xFF, 0xD8, 0xFF});
}

bool IsPng(RandomAccessFile* file) {
    std::array<unsigned char, kMaxSignature> head;
    return readHead(file, 8, head) &&
           startsWith(head, {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A});
}

bool IsTiff(const FastString<char>& path) { return hasExtension(path, {".TIFF", ".TIF"}); }

bool IsJpeg(const FastString<char>& path) { return hasExtension(path, {".JPG", ".JPEG"}); }

bool IsPng(const FastString<char>& path) { return hasExtension(path, {".PNG"}); }

}  // namespace kav::imgio
