#pragma once

// Reading back what the TIFF saver wrote: the tags as tiffdump lists them and
// the pixels as libtiff decodes them, in the pattern's terms (SaveTestSupport.h).

#include <gtest/gtest.h>
#include <tiffio.h>

#include <functional>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "SaveTestSupport.h"
#include "TiffFixtures.h"
#include "imgio/tiff_saver.h"

namespace kav::imgio::test {

// One directory's entries: tag number to "TYPE count<values>".
struct DumpedDirectory {
    std::map<int, std::string> entries;
    bool has(int tag) const { return entries.count(tag) != 0; }
    // The values between the angle brackets.
    std::string values(int tag) const {
        const auto it = entries.find(tag);
        if (it == entries.end()) return "(absent)";
        const auto open = it->second.find('<');
        return it->second.substr(open + 1, it->second.rfind('>') - open - 1);
    }
    std::string type(int tag) const {
        const auto it = entries.find(tag);
        return it == entries.end() ? "" : it->second.substr(0, it->second.find(' '));
    }
};

struct DumpedTiff {
    bool bigTiff = false;
    std::vector<DumpedDirectory> directories;
};

// tiffdump's view of the file.
inline DumpedTiff dumpTiff(const std::string& path) {
    const std::string output =
        kav::test::checkedCommandOutput("tiffdump " + kav::test::quoted(path) + " 2>/dev/null");
    DumpedTiff dump;
    dump.bigTiff = output.find("<BigTIFF>") != std::string::npos;
    static const std::regex entry(R"(^(.+?) \((\d+|0x[0-9a-f]+)\) (\w+ \(\d+\) \d+<.*>)$)");
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("Directory ", 0) == 0) {
            dump.directories.emplace_back();
            continue;
        }
        std::smatch match;
        if (dump.directories.empty() || !std::regex_match(line, match, entry)) continue;
        const std::string number = std::isdigit(static_cast<unsigned char>(match[1].str()[0]))
                                       ? match[1].str()
                                       : match[2].str();
        // tiffdump shows a type name and its code; drop the code.
        std::string value = match[3].str();
        value.erase(value.find(" ("), value.find(')') - value.find(" (") + 1);
        dump.directories.back().entries[std::stoi(number)] = value;
    }
    return dump;
}

// The samples of directory 0 as doubles, row by row, decoded by libtiff from
// strips or tiles (padding of edge tiles left out).
inline std::vector<double> readSamples(const std::string& path, RawPixelFormat format) {
    TIFF* tif = TIFFOpen(path.c_str(), "r");
    if (tif == nullptr) {
        ADD_FAILURE() << "libtiff cannot open " << path;
        return {};
    }
    std::uint32_t width = 0, height = 0;
    TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &height);
    const int channels = channelsOf(format);
    const std::size_t bytes = kav::imaging::pixelformat::bitsPerSample(format) / 8;
    std::vector<unsigned char> image(static_cast<std::size_t>(width) * height * channels * bytes);
    const std::size_t rowBytes = static_cast<std::size_t>(width) * channels * bytes;
    if (TIFFIsTiled(tif)) {
        std::uint32_t tw = 0, th = 0;
        TIFFGetField(tif, TIFFTAG_TILEWIDTH, &tw);
        TIFFGetField(tif, TIFFTAG_TILELENGTH, &th);
        std::vector<unsigned char> tile(static_cast<std::size_t>(TIFFTileSize(tif)));
        for (std::uint32_t y = 0; y < height; y += th) {
            for (std::uint32_t x = 0; x < width; x += tw) {
                EXPECT_GT(TIFFReadEncodedTile(tif, TIFFComputeTile(tif, x, y, 0, 0), tile.data(),
                                              static_cast<tmsize_t>(tile.size())),
                          0);
                for (std::uint32_t r = 0; r < th && y + r < height; ++r) {
                    const std::size_t n = std::min(tw, width - x) * channels * bytes;
                    std::memcpy(&image[(y + r) * rowBytes + x * channels * bytes],
                                &tile[r * tw * channels * bytes], n);
                }
            }
        }
    } else {
        std::vector<unsigned char> row(static_cast<std::size_t>(TIFFScanlineSize(tif)));
        for (std::uint32_t y = 0; y < height; ++y) {
            EXPECT_EQ(TIFFReadScanline(tif, row.data(), y, 0), 1);
            std::memcpy(&image[y * rowBytes], row.data(), rowBytes);
        }
    }
    TIFFClose(tif);
    std::vector<double> samples;
    kav::imaging::RawImageStorage::withStorageFormat(format, [&](auto constant) {
        using Sample =
            typename kav::imaging::PixelFormatTraits<decltype(constant)::value>::DataType;
        for (std::size_t i = 0; i < image.size(); i += sizeof(Sample)) {
            Sample sample;
            std::memcpy(&sample, &image[i], sizeof(Sample));
            samples.push_back(kav::imaging::test::toDouble(sample));
        }
    });
    return samples;
}

// Saves the pattern of `size` (16-pixel tiles, straight alpha) into `file` in
// every save format, as strips and as tiles, in every compression, and calls
// `check` with the format after each save.
inline void saveEveryWay(const std::string& file, Vec size,
                         const std::function<void(RawPixelFormat)>& check) {
    const kav::text::FastString<char> path(file.c_str());
    for (RawPixelFormat format : detail::kSaveFormats) {
        for (auto blocks : {TiffSaver::Strips, TiffSaver::Tiles}) {
            for (auto compression : {TiffSaver::None, TiffSaver::LZW, TiffSaver::Deflate}) {
                SCOPED_TRACE(std::string(kav::imaging::pixelFormatString(format).c_str()) +
                             (blocks == TiffSaver::Tiles ? " tiles " : " strips ") +
                             std::to_string(compression));
                TiffSaver saver(
                    kav::imaging::Image::create(PatternSource::make(size, Vec(16, 16), format)), {},
                    {}, compression, blocks, TiffSaver::Straight);
                ASSERT_EQ(saver.Save(path, format, kav::text::FastString<char>("x"), {}, false), 0);
                check(format);
            }
        }
    }
}

}  // namespace kav::imgio::test
