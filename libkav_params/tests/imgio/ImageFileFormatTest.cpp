// The one rule for what kind of image file a file is, by its first bytes.

#include <gtest/gtest.h>

#include <string>

#include "imgio/image_file_format.h"

namespace kav {
namespace {

// Unlike the yes-or-no checks on a file, this function names BigTIFF as a kind of its own, in both
// byte orders. The cut-short cases fix the least input: three bytes of a TIFF header, two of a
// JPEG or seven of a PNG signature are Unknown.
TEST(ImageFileFormat, IsTheSignatureOfTheFirstBytes) {
    using enum ImageFileFormat;
    const std::string png("\x89PNG\r\n\x1a\n", 8);
    // The EXIF literal is split after \x34 because the E that follows is a hex digit and would
    // otherwise be read as part of the escape.
    const struct {
        const char* name;
        std::string head;
        ImageFileFormat format;
    } cases[] = {
        {"little-endian TIFF", std::string("II\x2a\0\x08\0\0\0", 8), Tiff},
        {"big-endian TIFF", std::string("MM\0\x2a\0\0\0\x08", 8), Tiff},
        {"a TIFF header alone", std::string("II\x2a\0", 4), Tiff},
        {"a TIFF header cut short", std::string("II\x2a", 3), Unknown},
        {"BigTIFF", std::string("II\x2b\0\x08\0\0\0", 8), BigTiff},
        {"big-endian BigTIFF", std::string("MM\0\x2b\0\x08\0\0", 8), BigTiff},
        {"JFIF", std::string("\xff\xd8\xff\xe0\0\x10JF", 8), Jpeg},
        {"EXIF",
         std::string("\xff\xd8\xff\xe1\x12\x34"
                     "Ex",
                     8),
         Jpeg},
        {"the start-of-image marker alone", std::string("\xff\xd8", 2), Unknown},
        {"a start-of-image marker followed by data", std::string("\xff\xd8\x00\x10", 4), Unknown},
        {"PNG", png, Png},
        {"a PNG signature cut short", png.substr(0, 7), Unknown},
        {"mixed byte-order marks", std::string("IM\x2a\0", 4), Unknown},
        {"text", "hello world", Unknown},
        {"nothing", std::string(), Unknown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The length goes along with the pointer, since the heads contain null bytes and one is
        // empty.
        EXPECT_EQ(
            imageFileFormatOf(reinterpret_cast<const unsigned char*>(c.head.data()), c.head.size()),
            c.format);
    }
}

}  // namespace
}  // namespace kav
