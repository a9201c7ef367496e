#include "imgio/file_io_utilities_helper.h"

#include <cstdint>
#include <initializer_list>

#include "filesystem/PathFunctions.h"
#include "imgio/image_file_format.h"
#include "text/Utf.h"

namespace kav::imgio {

namespace {

using kav::filesystem::RandomAccessFile;
using kav::text::FastString;

// The format the file's first `length` bytes show, by the library's one rule; Unknown when the
// file is shorter, or cannot be sized, rewound or read. The file is left behind those bytes.
kav::ImageFileFormat formatOf(RandomAccessFile* file, std::size_t length) {
    unsigned char head[kav::kImageFileFormatBytes] = {};
    std::int64_t size = 0;
    if (file == nullptr || !file->Size(&size) || size < static_cast<std::int64_t>(length) ||
        !file->Seek(0, RandomAccessFile::Begin) || file->Read(length, head) != length)
        return kav::ImageFileFormat::Unknown;
    return kav::imageFileFormatOf(head, length);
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

bool IsTiff(RandomAccessFile* file) { return formatOf(file, 4) == kav::ImageFileFormat::Tiff; }

bool IsBigTiff(RandomAccessFile* file) {
    return formatOf(file, 4) == kav::ImageFileFormat::BigTiff;
}

bool IsJpeg(RandomAccessFile* file) { return formatOf(file, 3) == kav::ImageFileFormat::Jpeg; }

bool IsPng(RandomAccessFile* file) {
    return formatOf(file, kav::kImageFileFormatBytes) == kav::ImageFileFormat::Png;
}

bool IsTiff(const FastString<char>& path) { return hasExtension(path, {".TIFF", ".TIF"}); }

bool IsJpeg(const FastString<char>& path) { return hasExtension(path, {".JPG", ".JPEG"}); }

bool IsPng(const FastString<char>& path) { return hasExtension(path, {".PNG"}); }

}  // namespace kav::imgio
