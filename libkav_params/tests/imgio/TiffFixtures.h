#pragma once

// Small TIFF files for the image-file tests, written with libtiff directly,
// and a way to run the independent command-line tools on them.

#include <tiffio.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "filesystem/TempDir.h"
#include "imgio/kav_tiff_tags.h"
#include "support/Command.h"

namespace kav::test {

// Defines the parameter tag on the handle itself, so that the fixtures depend
// neither on the library's tag extender nor on whether it has been installed
// yet. Each new directory starts with libtiff's own fields only: call it for
// every directory written.
inline void defineParameterTag(TIFF* tif) {
    static const TIFFFieldInfo parameterTag[] = {
        {kav::imgio::kKavInfoParamTag, TIFF_VARIABLE, TIFF_VARIABLE, TIFF_ASCII, FIELD_CUSTOM, 0, 0,
         const_cast<char*>("KavInfoParam")},
    };
    TIFFMergeFieldInfo(tif, parameterTag, 1);
}

// Writes a TIFF with one 2 x 2 grey image per entry of `texts`; an entry that
// holds a text carries it in the parameter tag of its directory.
inline void writeTiff(const std::string& path,
                      const std::vector<std::optional<std::string>>& texts) {
    TIFF* tif = TIFFOpen(path.c_str(), "w");
    if (tif == nullptr) throw std::runtime_error("cannot create " + path);
    for (const auto& text : texts) {
        defineParameterTag(tif);
        TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, 2);
        TIFFSetField(tif, TIFFTAG_IMAGELENGTH, 2);
        TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 8);
        TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, 1);
        TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISBLACK);
        TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
        TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, 2);
        if (text) TIFFSetField(tif, kav::imgio::kKavInfoParamTag, text->c_str());
        unsigned char row[2] = {10, 200};
        if (TIFFWriteScanline(tif, row, 0, 0) != 1 || TIFFWriteScanline(tif, row, 1, 0) != 1 ||
            TIFFWriteDirectory(tif) != 1) {
            TIFFClose(tif);
            throw std::runtime_error("cannot write " + path);
        }
    }
    TIFFClose(tif);
}

// Little-endian 16- and 32-bit values at a byte position of a file's bytes.
inline std::uint32_t get32(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes.at(at + i));
    return value;
}
inline std::uint16_t get16(const std::string& bytes, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes.at(at)) |
                                      (static_cast<unsigned char>(bytes.at(at + 1)) << 8));
}
inline void put16(std::string& bytes, std::size_t at, std::uint16_t value) {
    bytes.at(at) = static_cast<char>(value & 0xFF);
    bytes.at(at + 1) = static_cast<char>(value >> 8);
}

// Byte offset of directory 1 of a little-endian TIFF written by writeTiff.
inline std::size_t secondDirectoryOffset(const std::string& bytes) {
    const std::size_t first = get32(bytes, 4);
    return get32(bytes, first + 2 + 12 * std::size_t{get16(bytes, first)});
}

// Standard output of a shell command; throws when it cannot be started or
// exits with a failure.
inline std::string checkedCommandOutput(const std::string& command) {
    const CommandResult result = runCommand(command);
    if (result.exitCode != 0) throw std::runtime_error("failed: " + command + "\n" + result.output);
    return result.output;
}

}  // namespace kav::test
