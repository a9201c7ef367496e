#pragma once

// A scanline converter that builds the turned image in one plain buffer, by the
// orientation table alone (scanline_orientation.h), and checks the loaders'
// side of the converter's contract: every FinishScanline follows a GetScanline
// of a row inside the image. Loaders get it through their converter factory;
// what it collected outlives it in CollectingConverter::last().

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "imgio/scanline_orientation.h"
#include "imgio/scanline_to_tile_converter.h"

namespace kav::test {

struct CollectedImage {
    int k = -1;
    kav::math::GenVec<int, 2> sourceSize;
    kav::imaging::RawPixelFormat format = kav::imaging::PfInvalid;
    std::size_t bytesPerPixel = 0;
    kav::math::GenVec<int, 2> outputSize;
    // The output image, packed row by row.
    std::vector<unsigned char> pixels;
    int rowsFinished = 0;
    int contractBreaches = 0;
    bool sourceRequested = false;
};

class CollectingConverter : public kav::imgio::detail::TilingScanlineInterface {
public:
    static CollectedImage& last() {
        static CollectedImage image;
        return image;
    }

    static kav::imgio::detail::TilingScanlineInterface* create(
        int k, kav::math::GenVec<int, 2> size, const kav::imaging::RawPixelFormat& format) {
        return new CollectingConverter(k, size, format);
    }
    // The form with a tile size, which the collected image does not need.
    static kav::imgio::detail::TilingScanlineInterface* createSized(
        int k, kav::math::GenVec<int, 2> size, const kav::imaging::RawPixelFormat& format,
        kav::math::GenVec<int, 2> /*tileSize*/) {
        return new CollectingConverter(k, size, format);
    }

    std::size_t GetScanline(int row, unsigned char** buffer) override {
        _row = row;
        *buffer = _rowBuffer.data();
        return _rowBuffer.size();
    }
    std::size_t GetScanlineSize() const override { return _rowBuffer.size(); }
    void FinishScanline() override {
        CollectedImage& image = last();
        const kav::math::GenVec<int, 2> size = image.sourceSize;
        if (_row < 0 || _row >= size.y) {
            ++image.contractBreaches;
            return;
        }
        const std::size_t bpp = image.bytesPerPixel;
        for (int x = 0; x < size.x; ++x) {
            const auto at = kav::imgio::detail::orientedPosition(image.k, size, x, _row);
            std::memcpy(image.pixels.data() +
                            (static_cast<std::size_t>(at.y) * image.outputSize.x + at.x) * bpp,
                        _rowBuffer.data() + static_cast<std::size_t>(x) * bpp, bpp);
        }
        ++image.rowsFinished;
        _row = -1;
    }
    kav::util::SharedPtr<kav::imaging::ImageSource> CreateImageSource() override {
        last().sourceRequested = true;
        return {};
    }

private:
    CollectingConverter(int k, kav::math::GenVec<int, 2> size,
                        kav::imaging::RawPixelFormat format) {
        namespace pf = kav::imaging::pixelformat;
        CollectedImage& image = last();
        image = CollectedImage();
        image.k = k;
        image.sourceSize = size;
        image.format = format;
        image.bytesPerPixel = pf::channelCount(format) * pf::bitsPerSample(format) / 8;
        image.outputSize = kav::imgio::detail::orientedSize(k, size);
        image.pixels.assign(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) *
                                image.bytesPerPixel,
                            0);
        _rowBuffer.assign(static_cast<std::size_t>(size.x) * image.bytesPerPixel, 0);
    }

    std::vector<unsigned char> _rowBuffer;
    int _row = -1;
};

}  // namespace kav::test
