#include "imgio/scanline_to_tile_converter.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "Assert.h"
#include "container/Array2D.h"
#include "debug/Log.h"
#include "imaging/DrawParameters.h"
#include "imaging/ImageSource.h"
#include "imaging/ImageTile.h"
#include "imaging/TileLayout.h"
#include "imaging/TilingImageSource.h"
#include "imgio/data_keeper.h"
#include "imgio/scanline_orientation.h"

namespace kav::imgio::detail {

namespace {

using kav::imaging::RawPixelFormat;
using Vec = kav::math::GenVec<int, 2>;

// Moves `count` pixels of B bytes from the row buffer into tile memory: to
// consecutive pixels (a mirrored part of a row) or down a column of a tile
// (`step` bytes apart). The source runs forward or backward `from` its first
// pixel. B is fixed at compile time for the pixel sizes of the formats served,
// so that each pixel is one or two moves.
template <std::size_t B>
void copyPixels(unsigned char* to, std::ptrdiff_t step, const unsigned char* from, bool backward,
                std::size_t count) {
    const std::ptrdiff_t next = backward ? -static_cast<std::ptrdiff_t>(B) : B;
    for (std::size_t i = 0; i < count; ++i) {
        std::memcpy(to, from, B);
        to += step;
        from += next;
    }
}

// The same for a pixel size outside the table (a format the data keeper will
// refuse).
void copyPixelsOfAnySize(std::size_t bytes, unsigned char* to, std::ptrdiff_t step,
                         const unsigned char* from, bool backward, std::size_t count) {
    const std::ptrdiff_t next = backward ? -static_cast<std::ptrdiff_t>(bytes) : bytes;
    for (std::size_t i = 0; i < count; ++i) {
        std::memcpy(to, from, bytes);
        to += step;
        from += next;
    }
}

class ConverterState : public TilingScanlineInterface {
public:
    ConverterState(int k, Vec sourceSize, RawPixelFormat format)
        : _orientation(scanlineOrientation(k)),
          _sourceSize(sourceSize),
          _format(format),
          _bytesPerPixel(kav::imaging::pixelformat::channelCount(format) *
                         kav::imaging::pixelformat::bitsPerSample(format) / 8) {
        const Vec output = orientedSize(k, sourceSize);
        const Vec preferred = kav::imaging::ImageSource::getGPUPreferredTileSize();
        const Vec tileSize(std::min(output.x, preferred.x), std::min(output.y, preferred.y));
        _layout = kav::imaging::TileLayout(output, tileSize, Vec(0, 0), output);
        _tiles = Grid(static_cast<unsigned>(_layout.tileCount.x),
                      static_cast<unsigned>(_layout.tileCount.y));
        _buffer.assign(static_cast<std::size_t>(std::max(sourceSize.x, 0)) * _bytesPerPixel, 0);
        switch (_bytesPerPixel) {
            case 1:
                _copy = &copyPixels<1>;
                break;
            case 2:
                _copy = &copyPixels<2>;
                break;
            case 3:
                _copy = &copyPixels<3>;
                break;
            case 4:
                _copy = &copyPixels<4>;
                break;
            case 6:
                _copy = &copyPixels<6>;
                break;
            case 8:
                _copy = &copyPixels<8>;
                break;
            case 12:
                _copy = &copyPixels<12>;
                break;
            case 16:
                _copy = &copyPixels<16>;
                break;
            default:
                _copy = nullptr;
                break;
        }
    }

    std::size_t GetScanline(int row, unsigned char** buffer) override {
        _row = row;
        *buffer = _buffer.data();
        return _buffer.size();
    }

    std::size_t GetScanlineSize() const override { return _buffer.size(); }

    void FinishScanline() override {
        if (_row < 0 || _row >= _sourceSize.y) {
            kav::debug::logf(__FILE__, __LINE__, kav::debug::LogLevel::Error,
                             "Scanline %* outside the image of %* rows ignored") %
                _row % _sourceSize.y;
            return;
        }
        const int line = _orientation.reversedLines ? _sourceSize.y - 1 - _row : _row;
        if (_orientation.transposed) {
            finishColumn(line);
        } else {
            finishRow(line);
        }
    }

    kav::util::SharedPtr<kav::imaging::ImageSource> CreateImageSource() override {
        kav::imaging::TileRequestExecutor::TileGrid tiles(_tiles.columns(), _tiles.rows());
        for (unsigned row = 0; row < _tiles.rows(); ++row) {
            for (unsigned column = 0; column < _tiles.columns(); ++column) {
                if (_tiles(column, row) == nullptr) {
                    kav::debug::logf(__FILE__, __LINE__, kav::debug::LogLevel::Error,
                                     "No image: tile (%*, %*) never received a row") %
                        column % row;
                    return {};
                }
                tiles(column, row) = _tiles(column, row);
            }
        }
        if (tiles.columns() == 0 || tiles.rows() == 0) {
            return {};
        }
        return kav::imaging::TilingImageSource::create(_layout.imageSize, _layout.tileSize, tiles,
                                                       _format);
    }

private:
    using Grid = kav::container::Array2D<kav::util::SharedPtr<kav::imaging::ImageTile>>;

    void move(unsigned char* to, std::ptrdiff_t step, const unsigned char* from, bool backward,
              std::size_t count) const {
        if (_copy != nullptr) {
            _copy(to, step, from, backward, count);
        } else {
            copyPixelsOfAnySize(_bytesPerPixel, to, step, from, backward, count);
        }
    }

    // The buffer's pixel that lands at `position` along the output line, and
    // the direction the following ones run in.
    const unsigned char* bufferPixel(std::size_t position) const {
        const std::size_t x = _orientation.mirrored
                                  ? static_cast<std::size_t>(_sourceSize.x) - 1 - position
                                  : position;
        return _buffer.data() + x * _bytesPerPixel;
    }

    // Row kinds: the buffer fills output row `y`.
    void finishRow(int y) {
        const int tileHeight = _layout.tileSize.y;
        useKeeper(y / tileHeight, false);
        const auto inTile = static_cast<std::size_t>(y % tileHeight);
        for (int i = 0; i < _layout.tileCount.x; ++i) {
            const auto tile = static_cast<std::size_t>(i);
            unsigned char* to = _keeper->GetScanline(tile, inTile);
            const auto count = static_cast<std::size_t>(_keeper->GetSize(tile).x);
            const auto first = static_cast<std::size_t>(i) * _layout.tileSize.x;
            if (_orientation.mirrored) {
                move(to, static_cast<std::ptrdiff_t>(_bytesPerPixel), bufferPixel(first), true,
                     count);
            } else {
                std::memcpy(to, bufferPixel(first), count * _bytesPerPixel);
            }
        }
    }

    // Column kinds: the buffer fills output column `x`.
    void finishColumn(int x) {
        const int tileWidth = _layout.tileSize.x;
        useKeeper(x / tileWidth, true);
        const auto inTile = static_cast<std::size_t>(x % tileWidth) * _bytesPerPixel;
        for (int i = 0; i < _layout.tileCount.y; ++i) {
            const auto tile = static_cast<std::size_t>(i);
            unsigned char* to = _keeper->GetScanline(tile, 0) + inTile;
            const auto count = static_cast<std::size_t>(_keeper->GetSize(tile).y);
            const auto first = static_cast<std::size_t>(i) * _layout.tileSize.y;
            move(to, static_cast<std::ptrdiff_t>(_keeper->GetStrideBytes(tile)), bufferPixel(first),
                 _orientation.mirrored, count);
        }
    }

    // Makes the keeper cover tile row (or tile column) `index`, creating its
    // tiles on first use. The previous keeper goes first, so that one tile row
    // or column at a time is locked.
    void useKeeper(int index, bool column) {
        if (index == _keeperIndex) {
            return;
        }
        _keeper.reset();
        _keeperIndex = -1;
        const int count = column ? _layout.tileCount.y : _layout.tileCount.x;
        std::vector<kav::util::SharedPtr<kav::imaging::ImageTile>> tiles;
        tiles.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            const auto c = static_cast<unsigned>(column ? index : i);
            const auto r = static_cast<unsigned>(column ? i : index);
            auto& tile = _tiles(c, r);
            if (tile == nullptr) {
                const auto rect = _layout.getTileRect(static_cast<int>(c), static_cast<int>(r));
                tile = kav::imaging::ImageTile::create(Vec(rect.width(), rect.height()), _format,
                                                       kav::imaging::DrawParameters());
            }
            tiles.push_back(tile);
        }
        _keeper = CreateDataKeeper(tiles, _format);
        _keeperIndex = index;
    }

    const ScanlineOrientation _orientation;
    const Vec _sourceSize;
    kav::imaging::TileLayout _layout;
    Grid _tiles;
    const RawPixelFormat _format;
    const std::size_t _bytesPerPixel;
    std::vector<unsigned char> _buffer;
    int _row = -1;
    kav::util::SharedPtr<DataKeeperInterface> _keeper;
    int _keeperIndex = -1;
    void (*_copy)(unsigned char*, std::ptrdiff_t, const unsigned char*, bool,
                  std::size_t) = nullptr;
};

}  // namespace

TilingScanlineInterface* TilingScanlineInterface::create(
    int k, kav::math::GenVec<int, 2> size, const kav::imaging::RawPixelFormat& format) {
    if (!validOrientationIndex(k)) {
        KAV_ASSERT(false);
        k = 0;
    }
    return new ConverterState(k, size, format);
}

}  // namespace kav::imgio::detail
