#pragma once

// Shared pieces of the JPEG and PNG loader tests: the generated fixtures
// (oracle/make_loader_fixtures.py, CTest fixture loader_fixtures), a loader over
// a file in memory whose image is read back out of its tiles, metadata values
// and sample differences.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "LogLines.h"
#include "MemoryFile.h"
#include "SourcePixels.h"
#include "imaging/ImageSource.h"
#include "imaging/TileSupport.h"
#include "imgio/image_loader_interface.h"
#include "imgio/metadata.h"
#include "imgio/scanline_to_tile_converter.h"

namespace kav::test {

inline std::string loaderFixture(const std::string& name) {
    return std::string(KAV_LOADER_FIXTURES) + "/" + name;
}

// The whole file; an empty text (and a test failure) when it cannot be read.
inline std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in.good()) << path;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::string jpegFixture(const std::string& stem) {
    return readBytes(loaderFixture("jpeg/" + stem + ".jpg"));
}
inline std::string pngFixture(const std::string& stem) {
    return readBytes(loaderFixture("png/" + stem + ".png"));
}

// Fresh image memory for every test, and tiles of 16 × 16 pixels, so that the
// small fixtures span several tiles in both directions.
class LoaderTest : public kav::imaging::test::TileTest {
protected:
    void SetUp() override {
        TileTest::SetUp();
        kav::imaging::ImageSource::setGPUPreferredTileSize({16, 16});
    }
    void TearDown() override {
        kav::imaging::ImageSource::setGPUPreferredTileSize({1024, 1024});
        TileTest::TearDown();
    }
};

// A loader over a file held in memory; `arguments` follow the file in the
// loader's constructor.
template <typename Loader>
struct LoadedImage {
    template <typename... Arguments>
    explicit LoadedImage(std::string bytes, const Arguments&... arguments)
        : file(std::move(bytes)), loader(&file, arguments...) {}

    // Decodes the image; true when a source came out, whose pixels are then in
    // `image`.
    bool decode(const kav::imgio::ImageLoaderInterface::Progress& progress = {}) {
        image = {};
        const auto source = loader.GetImageSource(progress);
        if (source == nullptr) {
            return false;
        }
        image = sourcePixels(*source);
        return true;
    }

    MemoryFile file;
    Loader loader;
    SourcePixels image;
};

inline std::string metadataValue(const kav::imgio::Metadata& metadata, const char* key) {
    kav::imgio::Metadata::Text value;
    if (!metadata.get(key, &value)) {
        return "(absent)";
    }
    return std::string(value.data(), static_cast<std::size_t>(value.length()));
}

inline std::vector<std::string> metadataKeys(const kav::imgio::Metadata& metadata) {
    std::vector<std::string> keys;
    for (const auto& key : metadata.GetKeys()) {
        keys.emplace_back(key.data(), static_cast<std::size_t>(key.length()));
    }
    return keys;
}

// The largest difference between two sample strings of one length.
inline int largestDifference(const std::string& a, const std::string& b) {
    int largest = 0;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        largest = std::max(
            largest, std::abs(static_cast<unsigned char>(a[i]) - static_cast<unsigned char>(b[i])));
    }
    return largest;
}

inline double meanDifference(const std::string& a, const std::string& b) {
    double sum = 0;
    const std::size_t count = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < count; ++i) {
        sum += std::abs(static_cast<unsigned char>(a[i]) - static_cast<unsigned char>(b[i]));
    }
    return count == 0 ? 0.0 : sum / static_cast<double>(count);
}

}  // namespace kav::test
