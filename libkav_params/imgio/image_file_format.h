#pragma once
// What kind of image file a file is, by its first bytes: the one rule for the library's loader
// factory, the framework's decoders and the program's check of the files it opens. Names play no
// part: a JPEG saved as photo.jfif, or without an extension, is a JPEG.

#include <cstddef>

#include "KavExport.h"

namespace kav {

enum class ImageFileFormat {
    Unknown,
    Tiff,     // "II" 42 or "MM" 42
    BigTiff,  // "II" 43 or "MM" 43
    Jpeg,     // FF D8 FF: the start-of-image marker and the next marker's first byte
    Png,      // the eight-byte PNG signature
};

// How many first bytes of a file tell its format.
constexpr std::size_t kImageFileFormatBytes = 8;

// The format of a file whose first `size` bytes are `head` (a shorter file gives fewer).
KAV_EXPORT ImageFileFormat imageFileFormatOf(const unsigned char* head, std::size_t size);

}  // namespace kav
