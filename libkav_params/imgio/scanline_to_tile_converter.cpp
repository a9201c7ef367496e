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

// Moves `count` pixels of B bytes, `fromStep` bytes apart in the source, to
// pixels `toStep` bytes apart in tile memory: a mirrored part of a row, or a
// run of pixels gathered from several buffered rows. B is fixed at compile time
// for the pixel sizes of the formats served, so that each pixel is one or two
// moves.
template <std::size_t B>
void copyPixels(unsigned char* to, std::ptrdiff_t toStep, const unsigned char* from,
                std::ptrdiff_t fromStep, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        std::memcpy(to, from, B);
        to += toStep;
        from += fromStep;
    }
}

// The same for a pixel size outside the table (a format the data keeper will
// refuse).
void copyPixelsOfAnySize(std::size_t bytes, unsigned char* to, std::ptrdiff_t toStep,
                         const unsigned char* from, std::ptrdiff_t fromStep, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        std::memcpy(to, from, bytes);
        to += toStep;
        from += fromStep;
    }
}

// Source rows the column kinds gather before they write them: each output row
// of the tile column then takes one contiguous run of pixels instead of one
// pixel per source row, which keeps the writes from touching every output row
// (and its page) once per source row. Up to 128 rows, within 4 MiB.
constexpr std::size_t kBatchBytes = std::size_t(4) << 20;
constexpr int kMinBatchRows = 8;
constexpr int kMaxBatchRows = 128;

int batchRows(std::size_t rowBytes) {
    const std::size_t fitting = rowBytes == 0 ? kMaxBatchRows : kBatchBytes / rowBytes;
    return static_cast<int>(std::clamp<std::size_t>(fitting, kMinBatchRows, kMaxBatchRows));
}

class ConverterState : public TilingScanlineInterface {
public:
    ConverterState(int k, Vec sourceSize, RawPixelFormat format, Vec tileSize)
        : _orientation(scanlineOrientation(k)),
          _sourceSize(sourceSize),
          _format(format),
          _bytesPerPixel(kav::imaging::pixelformat::channelCount(format) *
                         kav::imaging::pixelformat::bitsPerSample(format) / 8) {
        const Vec output = orientedSize(k, sourceSize);
        const Vec preferred = kav::imaging::ImageSource::getGPUPreferredTileSize();
        const Vec wanted(tileSize.x > 0 ? tileSize.x : preferred.x,
                         tileSize.y > 0 ? tileSize.y : preferred.y);
        _layout = kav::imaging::TileLayout(
            output, Vec(std::min(output.x, wanted.x), std::min(output.y, wanted.y)), Vec(0, 0),
            output);
        _tiles = Grid(static_cast<unsigned>(_layout.tileCount.x),
                      static_cast<unsigned>(_layout.tileCount.y));
        _rowBytes = static_cast<std::size_t>(std::max(sourceSize.x, 0)) * _bytesPerPixel;
        _batchRows = _orientation.transposed ? batchRows(_rowBytes) : 1;
        _buffer.assign(_rowBytes * static_cast<std::size_t>(_batchRows), 0);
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
        if (_orientation.transposed && _batchCount > 0 && !continuesBatch(row)) {
            flushBatch();
        }
        _row = row;
        *buffer = _buffer.data() + static_cast<std::size_t>(_batchCount) * _rowBytes;
        return _rowBytes;
    }

    std::size_t GetScanlineSize() const override { return _rowBytes; }

    void FinishScanline() override {
        if (_row < 0 || _row >= _sourceSize.y) {
            kav::debug::logf(__FILE__, __LINE__, kav::debug::LogLevel::Error,
                             "Scanline %* outside the image of %* rows ignored") %
                _row % _sourceSize.y;
            return;
        }
        if (!_orientation.transposed) {
            finishRow(outputLine(_row));
            return;
        }
        if (_batchCount == 0) {
            // The tile column is made ready when its batch starts, so that a
            // format the tiles cannot hold is refused by this row, not by a
            // later call.
            useKeeper(outputLine(_row) / _layout.tileSize.x, true);
            _batchFirst = _row;
        }
        ++_batchCount;
        if (!continuesBatch(_row + 1)) {
            flushBatch();
        }
    }

    kav::util::SharedPtr<kav::imaging::ImageSource> CreateImageSource() override {
        flushBatch();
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

    void move(unsigned char* to, std::ptrdiff_t toStep, const unsigned char* from,
              std::ptrdiff_t fromStep, std::size_t count) const {
        if (_copy != nullptr) {
            _copy(to, toStep, from, fromStep, count);
        } else {
            copyPixelsOfAnySize(_bytesPerPixel, to, toStep, from, fromStep, count);
        }
    }

    // The output row (row kinds) or column (column kinds) of source row `row`.
    int outputLine(int row) const {
        return _orientation.reversedLines ? _sourceSize.y - 1 - row : row;
    }

    // The position of the source pixel that lands at `position` along the
    // output line.
    std::size_t sourceColumn(std::size_t position) const {
        return _orientation.mirrored ? static_cast<std::size_t>(_sourceSize.x) - 1 - position
                                     : position;
    }

    // Row kinds: the buffer fills output row `y`.
    void finishRow(int y) {
        const int tileHeight = _layout.tileSize.y;
        useKeeper(y / tileHeight, false);
        const auto inTile = static_cast<std::size_t>(y % tileHeight);
        const auto pixel = static_cast<std::ptrdiff_t>(_bytesPerPixel);
        for (int i = 0; i < _layout.tileCount.x; ++i) {
            const auto tile = static_cast<std::size_t>(i);
            unsigned char* to = _keeper->GetScanline(tile, inTile);
            const auto count = static_cast<std::size_t>(_keeper->GetSize(tile).x);
            const unsigned char* from =
                _buffer.data() +
                sourceColumn(static_cast<std::size_t>(i) * _layout.tileSize.x) * _bytesPerPixel;
            if (_orientation.mirrored) {
                move(to, pixel, from, -pixel, count);
            } else {
                std::memcpy(to, from, count * _bytesPerPixel);
            }
        }
    }

    // Column kinds: whether source row `row` can join the batch, that is follow
    // its last row into the same tile column.
    bool continuesBatch(int row) const {
        return _batchCount < _batchRows && row == _batchFirst + _batchCount &&
               row < _sourceSize.y &&
               outputLine(row) / _layout.tileSize.x == outputLine(_batchFirst) / _layout.tileSize.x;
    }

    // Column kinds: the batched rows fill adjacent output columns of one tile
    // column; each output row takes its run of pixels, one from every row.
    void flushBatch() {
        if (_batchCount == 0) {
            return;
        }
        const int count = _batchCount;
        _batchCount = 0;
        const int first = outputLine(_batchFirst);
        const int last = outputLine(_batchFirst + count - 1);
        const int tileWidth = _layout.tileSize.x;
        useKeeper(first / tileWidth, true);
        const auto left =
            static_cast<std::size_t>(std::min(first, last) % tileWidth) * _bytesPerPixel;
        // The leftmost output column holds the first batched row, or the last
        // one for the reversed kinds.
        const unsigned char* leftRow =
            _buffer.data() + (_orientation.reversedLines ? count - 1 : 0) * _rowBytes;
        const auto rowStep = static_cast<std::ptrdiff_t>(_orientation.reversedLines ? -1 : 1) *
                             static_cast<std::ptrdiff_t>(_rowBytes);
        for (int i = 0; i < _layout.tileCount.y; ++i) {
            const auto tile = static_cast<std::size_t>(i);
            unsigned char* to = _keeper->GetScanline(tile, 0) + left;
            const std::size_t stride = _keeper->GetStrideBytes(tile);
            const int height = _keeper->GetSize(tile).y;
            const auto firstRow = static_cast<std::size_t>(i) * _layout.tileSize.y;
            for (int j = 0; j < height; ++j, to += stride) {
                move(
                    to, static_cast<std::ptrdiff_t>(_bytesPerPixel),
                    leftRow + sourceColumn(firstRow + static_cast<std::size_t>(j)) * _bytesPerPixel,
                    rowStep, static_cast<std::size_t>(count));
            }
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
    std::size_t _rowBytes = 0;
    // One row (row kinds) or a batch of rows (column kinds).
    int _batchRows = 1;
    std::vector<unsigned char> _buffer;
    int _row = -1;
    // Column kinds: the first source row of the batch and the rows it holds.
    int _batchFirst = 0;
    int _batchCount = 0;
    kav::util::SharedPtr<DataKeeperInterface> _keeper;
    int _keeperIndex = -1;
    void (*_copy)(unsigned char*, std::ptrdiff_t, const unsigned char*, std::ptrdiff_t,
                  std::size_t) = nullptr;
};

}  // namespace

TilingScanlineInterface* TilingScanlineInterface::create(
    int k, kav::math::GenVec<int, 2> size, const kav::imaging::RawPixelFormat& format) {
    return create(k, size, format, Vec(0, 0));
}

TilingScanlineInterface* TilingScanlineInterface::create(int k, kav::math::GenVec<int, 2> size,
                                                         const kav::imaging::RawPixelFormat& format,
                                                         kav::math::GenVec<int, 2> tileSize) {
    if (!validOrientationIndex(k)) {
        KAV_ASSERT(false);
        k = 0;
    }
    return new ConverterState(k, size, format, tileSize);
}

}  // namespace kav::imgio::detail
