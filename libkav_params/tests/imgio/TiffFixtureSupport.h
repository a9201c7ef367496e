#pragma once

// Shared pieces of the TIFF loader tests: the generated fixtures
// (oracle/make_tiff_fixtures.py, CTest fixture tiff_fixtures), a TIFF loader
// over a file in memory, sample differences per pixel format, and TIFF files
// crafted byte by byte for layouts no tool writes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "LoaderTestSupport.h"
#include "imaging/Half.h"
#include "imgio/tiff_image_loader.h"

namespace kav::test {

inline std::string tiffFixturePath(const std::string& name) {
    return std::string(KAV_TIFF_FIXTURES) + "/" + name;
}
inline std::string tiffFixture(const std::string& name) { return readBytes(tiffFixturePath(name)); }

// A TIFF loader over a file held in memory.
struct LoadedTiff : LoadedImage<kav::imgio::TiffLoader> {
    explicit LoadedTiff(std::string bytes, const char* software = "")
        : LoadedImage(std::move(bytes), kav::text::FastString<char>(software)) {}
};

template <typename T>
double largestDifferenceOf(const std::string& a, const std::string& b) {
    double largest = 0;
    for (std::size_t i = 0; i + sizeof(T) <= std::min(a.size(), b.size()); i += sizeof(T)) {
        T x;
        T y;
        std::memcpy(&x, a.data() + i, sizeof(T));
        std::memcpy(&y, b.data() + i, sizeof(T));
        double dx;
        double dy;
        if constexpr (std::is_same_v<T, kav::math::Half>) {
            dx = kav::math::halfToFloat32(x);
            dy = kav::math::halfToFloat32(y);
        } else {
            dx = static_cast<double>(x);
            dy = static_cast<double>(y);
        }
        const double difference = std::fabs(dx - dy);
        if (!(difference <= largest)) {
            largest = std::isnan(difference) ? std::numeric_limits<double>::infinity() : difference;
        }
    }
    return largest;
}

// The largest difference between the samples of two images of `format`, in
// the format's units (float samples by value); infinite for images of
// different sizes.
inline double largestSampleDifference(const std::string& a, const std::string& b,
                                      kav::imaging::RawPixelFormat format) {
    namespace pf = kav::imaging::pixelformat;
    if (a.size() != b.size()) {
        return std::numeric_limits<double>::infinity();
    }
    const bool floating = pf::kindOf(format) == pf::kKindFloat;
    switch (pf::bitsPerSample(format)) {
        case 8:
            return largestDifferenceOf<std::uint8_t>(a, b);
        case 16:
            return floating ? largestDifferenceOf<kav::math::Half>(a, b)
                            : largestDifferenceOf<std::uint16_t>(a, b);
        default:
            return floating ? largestDifferenceOf<float>(a, b)
                            : largestDifferenceOf<std::uint32_t>(a, b);
    }
}

// One directory entry of a crafted TIFF: a SHORT (3) or LONG (4) tag and its
// values.
struct TiffEntry {
    std::uint16_t tag;
    std::uint16_t type;
    std::vector<std::uint32_t> values;
};

// A little-endian classic TIFF of one directory holding `entries` (in
// ascending tag order) and one strip or tile of `data`, whose offset and byte
// count entries (273/279 or 324/325) are added here.
inline std::string craftTiff(std::vector<TiffEntry> entries, const std::string& data,
                             bool tiled = false) {
    entries.push_back({static_cast<std::uint16_t>(tiled ? 324 : 273), 4, {0}});
    entries.push_back({static_cast<std::uint16_t>(tiled ? 325 : 279),
                       4,
                       {static_cast<std::uint32_t>(data.size())}});
    std::sort(entries.begin(), entries.end(),
              [](const TiffEntry& a, const TiffEntry& b) { return a.tag < b.tag; });
    const auto put = [](std::string& bytes, std::size_t at, std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) {
            bytes[at + static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
        }
    };
    const std::size_t directorySize = 2 + 12 * entries.size() + 4;
    std::size_t outside = 8 + directorySize;
    std::size_t total = outside;
    for (const TiffEntry& e : entries) {
        const std::size_t bytes = e.values.size() * (e.type == 3 ? 2 : 4);
        if (bytes > 4) total += bytes;
    }
    std::string out(total + data.size(), '\0');
    out.replace(0, 4, "II*\0", 4);
    put(out, 4, 8, 4);
    put(out, 8, static_cast<std::uint32_t>(entries.size()), 2);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        TiffEntry& e = entries[i];
        if (e.tag == (tiled ? 324 : 273)) e.values = {static_cast<std::uint32_t>(total)};
        const std::size_t at = 10 + 12 * i;
        const int size = e.type == 3 ? 2 : 4;
        put(out, at, e.tag, 2);
        put(out, at + 2, e.type, 2);
        put(out, at + 4, static_cast<std::uint32_t>(e.values.size()), 4);
        std::size_t where = at + 8;
        if (e.values.size() * static_cast<std::size_t>(size) > 4) {
            put(out, at + 8, static_cast<std::uint32_t>(outside), 4);
            where = outside;
            outside += e.values.size() * static_cast<std::size_t>(size);
        }
        for (std::uint32_t value : e.values) {
            put(out, where, value, size);
            where += static_cast<std::size_t>(size);
        }
    }
    out.replace(total, data.size(), data);
    return out;
}

}  // namespace kav::test
