/*
 * Recognises an image format by comparing the leading bytes with fixed signatures, each tried only
 * when enough bytes are given.
 */
#include "imgio/image_file_format.h"

#include <cstring>
#include <initializer_list>

namespace kav {

namespace {

// The size test comes first so that memcmp never reads past the given bytes: three bytes can match
// JPEG, but never the four-byte TIFF signatures.
bool startsWith(const unsigned char* head, std::size_t size,
                std::initializer_list<unsigned char> signature) {
    return size >= signature.size() && std::memcmp(head, signature.begin(), signature.size()) == 0;
}

}  // namespace

ImageFileFormat imageFileFormatOf(const unsigned char* head, std::size_t size) {
    if (startsWith(head, size, {'I', 'I', 0x2A, 0x00}) ||
        startsWith(head, size, {'M', 'M', 0x00, 0x2A}))
        return ImageFileFormat::Tiff;
    if (startsWith(head, size, {'I', 'I', 0x2B, 0x00}) ||
        startsWith(head, size, {'M', 'M', 0x00, 0x2B}))
        return ImageFileFormat::BigTiff;
    if (startsWith(head, size, {0xFF, 0xD8, 0xFF})) return ImageFileFormat::Jpeg;
    if (startsWith(head, size, {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A}))
        return ImageFileFormat::Png;
    return ImageFileFormat::Unknown;
}

}  // namespace kav
