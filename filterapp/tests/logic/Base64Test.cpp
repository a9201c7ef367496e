/*
 * Checks the unpadded Base64 encoder and decoder against the coreutils tool, against fixed texts
 * and with input that must be refused. Generated bytes are encoded both ways, compared and decoded
 * back, so an error shared by encoder and decoder would still show.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <boost/archive/iterators/dataflow_exception.hpp>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "logic/Base64.h"

namespace kav::text::engineLike {
namespace {

using boost::archive::iterators::dataflow_exception;

// Since 37 is odd, the sequence 11, 48, 85 and so on takes every byte value once within 256 steps,
// zero bytes included.
std::string allBytes(size_t length) {
    std::string bytes;
    for (size_t i = 0; i < length; ++i) {
        bytes.push_back(static_cast<char>((i * 37 + 11) % 256));
    }
    return bytes;
}

// The coreutils encoder, with its "=" padding removed.
std::string encodedByCoreutils(const std::string& bytes) {
    // The process id keeps test programs running at the same time from sharing the file.
    const auto file =
        std::filesystem::temp_directory_path() / ("base64-" + std::to_string(::getpid()) + ".bin");
    std::ofstream(file, std::ios::binary) << bytes;
    FILE* pipe = ::popen(("base64 -w0 " + file.string()).c_str(), "r");
    std::string text;
    char buffer[4096];
    for (size_t n; pipe != nullptr && (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        text.append(buffer, n);
    }
    EXPECT_EQ(pipe != nullptr ? ::pclose(pipe) : -1, 0);
    std::filesystem::remove(file);
    // Without padding, find() returns npos and the whole text is kept.
    return text.substr(0, text.find('='));
}

TEST(Base64, EncodesLikeCoreutilsWithoutPaddingAndDecodesBack) {
    for (size_t length : {0, 1, 2, 3, 4, 5, 64, 255, 256, 1000}) {
        SCOPED_TRACE(length);
        const std::string bytes = allBytes(length);
        const std::string text = base64Encode(bytes);
        // Six bits per character, rounded up: 1, 2 and 3 bytes give 2, 3 and 4 characters.
        EXPECT_EQ(text.size(), (8 * length + 5) / 6);
        EXPECT_EQ(text, encodedByCoreutils(bytes));
        EXPECT_EQ(base64Decode(text), bytes);
    }
}

TEST(Base64, KnownTexts) {
    EXPECT_EQ(base64Encode("abc"), "YWJj");
    EXPECT_EQ(base64Encode("ab"), "YWI");
    EXPECT_EQ(base64Decode("YWJj"), "abc");
    EXPECT_EQ(base64Decode("YWI"), "ab");
    // "=" decodes as six zero bits, so the padded form of two bytes gains a zero byte.
    EXPECT_EQ(base64Decode("YWI="), std::string("ab\0", 3));
}

TEST(Base64, RefusesCharactersOutsideTheAlphabet) {
    // The last two texts stay within the alphabet, but their final Y carries six bits, too few for
    // a byte, and is refused as well.
    for (const char* text : {"YW Jj", "YWJj\n", "YW*j", "YWJjY", "Y"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(base64Decode(text), dataflow_exception);
    }
    try {
        base64Decode("YW Jj");
    } catch (const dataflow_exception& error) {
        EXPECT_STREQ(error.what(), "attempt to decode a value not in base64 char set");
    }
}

}  // namespace
}  // namespace kav::text::engineLike
