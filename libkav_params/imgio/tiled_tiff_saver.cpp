/*
 * Writes an image into the current TIFF directory tile by tile, driven by the image source. Save
 * requests the whole grid and sleeps on a condition variable, while TileCallback receives each
 * computed tile, has it copied into one shared buffer and encoded, and records failures for Save
 * to throw. The state lock guards the flags, the count and the error passed between the two; the
 * write lock guards the buffer and is taken inside the state lock.
 */
#include "imgio/tiled_tiff_saver.h"

#include <tiffio.h>

#include <cstring>
#include <exception>
#include <set>

#include "Assert.h"
#include "debug/Log.h"
#include "imaging/ImageTile.h"
#include "imaging/RawImageStorage.h"
#include "imaging/ScoreFunctions.h"
#include "imgio/image_io_exception.h"
#include "imgio/save_formats.h"
#include "imgio/tiff_helper.h"

namespace kav::imgio::detail {

namespace {

using kav::debug::LogLevel;
using kav::imaging::ComputedTileInfo;
using kav::imaging::ErrorDescription;
using kav::imaging::ImagingException;
using kav::thread::Mutex;
using kav::thread::ScopedLock;
using Vec = kav::math::GenVec<int, 2>;

constexpr const char* kSource = "imgio/tiff_saver";

[[noreturn]] void refuse(int line, const char* text) {
    kav::debug::logf(kSource, line, LogLevel::Error, text);
    throw ImageIOException(text);
}

}  // namespace

// The directory must already describe samples that match the format: the buffer is sized from its
// tags, but filled according to the format.
TiledTiffSaver::TiledTiffSaver(TiffHandler* handler, kav::imaging::RawPixelFormat format,
                               const kav::util::SharedPtr<kav::imaging::Image>& image,
                               TiffSaver::AlphaType alphaType)
    : _handler(handler),
      _format(format),
      _image(image),
      _tileOffset(image->tileOffset()),
      _layout(image->source()->tileLayout()),
      _alphaType(alphaType) {
    const auto sourceSize = image->source()->size();
    // Tile positions are later used directly as places in the TIFF grid, which holds only if
    // image, source and grid share the same corner and extent.
    if (image->subrect() != kav::math::GenRect<int>(Vec(0, 0), sourceSize) ||
        _layout.origin != Vec(0, 0)) {
        refuse(__LINE__, "Only whole images whose tiles start at (0, 0) can be saved as tiles");
    }
    if (kav::imaging::pixelformat::channelCount(format) == 4 &&
        alphaType == TiffSaver::Premultiplied) {
        refuse(__LINE__, "Saving tiled tiffs with premultiplied alpha channel is not supported.");
    }
    // Zero also passes the modulo test, so the sign is checked separately. A side of 256 is
    // accepted; 100 leaves a remainder of 4 and is refused.
    if (!KAV_ASSERT(_layout.tileSize.x % 16 == 0 && _layout.tileSize.y % 16 == 0) ||
        _layout.tileSize.x <= 0 || _layout.tileSize.y <= 0) {
        refuse(__LINE__, "TileSize does not match tif requirements");
    }
    TIFF* tif = handler->get();
    TIFFSetField(tif, TIFFTAG_TILEWIDTH, static_cast<std::uint32_t>(_layout.tileSize.x));
    TIFFSetField(tif, TIFFTAG_TILELENGTH, static_cast<std::uint32_t>(_layout.tileSize.y));
    // libtiff derives this size from the directory's tags, so tile width and length have to be set
    // first.
    _tileBufferSize = TIFFTileSize(tif);
    _tileBuffer = _tileBufferSize > 0 ? _TIFFmalloc(_tileBufferSize) : nullptr;
    if (_tileBuffer == nullptr) refuse(__LINE__, "Could not allocate temporary tile");
}

TiledTiffSaver::~TiledTiffSaver() {
    // A running Save may still have tiles copied into the buffer, so it must end before the buffer
    // is freed.
    Wait();
    _TIFFfree(_tileBuffer);
}

void TiledTiffSaver::Wait() {
    ScopedLock<Mutex> lock(_stateLock);
    while (!_finished) _condition.wait(lock);
}

void TiledTiffSaver::Save(const TiffSaver::Progress& progress) {
    std::set<Vec> positions;
    _layout.tiles(positions);
    ErrorDescription error;
    {
        // The flags are reset before the request exists, because a callback may arrive before
        // requestTiles returns. The lock is released again for that call, since TileCallback takes
        // it.
        ScopedLock<Mutex> lock(_stateLock);
        _finished = false;
        _done = false;
        _active = true;
        _tilesWritten = 0;
    }
    try {
        ErrorDescription* description = &error;
        auto request = _image->requestTiles(positions,
                                            kav::util::SharedPtr<kav::thread::JobScoreFunction>(
                                                new kav::imaging::LineOrderScoreFunction()),
                                            kav::imaging::ImageSource::TileCallback(
                                                [this, description](const ComputedTileInfo& info) {
                                                    TileCallback(*description, info);
                                                }),
                                            true, progress);
        ScopedLock<Mutex> lock(_stateLock);
        _request = request;
    } catch (...) {
        // No request runs: nothing else would end the save.
        ScopedLock<Mutex> lock(_stateLock);
        _finished = true;
        _condition.notify_all();
        throw;
    }
    // Waiting releases the lock so that callbacks can get in; the loop rechecks the flags after
    // each wake-up. From the moment _finished is set, TileCallback drops further tiles.
    ScopedLock<Mutex> lock(_stateLock);
    while (_active && !_done) _condition.wait(lock);
    _finished = true;
    _condition.notify_all();
    // A recorded error goes first, so its own message is reported rather than the general one
    // about missing tiles.
    if (error.failed) throw ImagingException(error.type, error.message, {});
    // Catches a request that ended successfully but delivered too little, such as 11 tiles written
    // for 12 positions. A cancelled request has cleared _active and skips this check.
    if (_active && _tilesWritten != static_cast<std::int64_t>(positions.size())) {
        throw ImagingException(ImagingException::IO, "Saving tile failed.", {});
    }
}

void TiledTiffSaver::TileCallback(ErrorDescription& error, const ComputedTileInfo& info) {
    ScopedLock<Mutex> lock(_stateLock);
    if (info.kind == ComputedTileInfo::RequestEnded) {
        // A status that is neither Success nor Failed only clears _active, so Save returns without
        // throwing.
        if (info.status != ComputedTileInfo::Success) {
            _active = false;
            if (info.status == ComputedTileInfo::Failed) {
                error.failed = true;
                error.type = static_cast<ImagingException::Type>(info.errorType);
                error.message = info.errorMessage;
            }
        }
        _done = true;
        _condition.notify_all();
        return;
    }
    if (info.kind != ComputedTileInfo::TileComputed) {
        _active = false;
        _condition.notify_all();
        return;
    }
    if (info.source != _image->source() || _finished) return;
    // A failed write is recorded instead of thrown into the code that delivers tiles. The request
    // carries on, and Save throws once it is over.
    try {
        if (!KAV_ASSERT(info.tile && info.tile->valid())) {
            refuse(__LINE__, "Saving tile failed.");
        }
        // Subtracting the offset turns the source's tile position into one counted from the
        // image's first tile.
        writeTile(*info.tile, info.pos - _tileOffset);
        ++_tilesWritten;
    } catch (const kav::Exception& e) {
        error.failed = true;
        error.type = static_cast<ImagingException::Type>(0);
        error.message = kav::text::FastString<char>(e.what() != nullptr ? e.what() : "");
    }
}

void TiledTiffSaver::writeTile(const kav::imaging::ImageTile& tile, Vec position) {
    // Copying and encoding share the one buffer, so the lock spans both; otherwise a second tile
    // could overwrite the first before it is encoded.
    ScopedLock<Mutex> lock(_writeLock);
    if (position.x < 0 || position.y < 0 || position.x >= _layout.tileCount.x ||
        position.y >= _layout.tileCount.y) {
        refuse(__LINE__, "Saving tile failed.");
    }
    // Turns the runtime format into a compile-time constant, which selects the matching
    // copyToBuffer instance.
    withSaveFormat(_format, [&](auto constant) { copyToBuffer<decltype(constant)::value>(tile); });
    const auto rect = _layout.getTileRect(position.x, position.y);
    TIFF* tif = _handler->get();
    // TIFFComputeTile takes pixel coordinates, not tile indices. With 256-pixel tiles in a picture
    // 1000 pixels wide, position (2, 1) starts at pixel (512, 256) and gets number 1 * 4 + 2 = 6.
    const ttile_t number = TIFFComputeTile(tif, static_cast<std::uint32_t>(rect.xmin()),
                                           static_cast<std::uint32_t>(rect.ymin()), 0, 0);
    if (TIFFWriteEncodedTile(tif, number, _tileBuffer, _tileBufferSize) == -1) {
        refuse(__LINE__, "TIFFWriteEncodedTile failed.");
    }
}

template <kav::imaging::RawPixelFormat F>
void TiledTiffSaver::copyToBuffer(const kav::imaging::ImageTile& tile) {
    using Sample = typename kav::imaging::PixelFormatTraits<F>::DataType;
    constexpr std::size_t kChannels = kav::imaging::FormatTraits<F>::kChannels;
    const auto storage = tile.getData<kav::imaging::RawImageStorage>();
    const auto data =
        storage ? storage->getData<F>() : typename kav::imaging::ImageDataType<F>::RefR();
    // A tile without storage in this format gives null data; one larger than the grid's tile would
    // run past the buffer.
    if (!data || data->width() > _layout.tileSize.x || data->height() > _layout.tileSize.y) {
        refuse(__LINE__, "Saving tile failed.");
    }
    // Edge tiles: the part beyond the image holds zeros, not a previous tile.
    if (data->width() < _layout.tileSize.x || data->height() < _layout.tileSize.y) {
        std::memset(_tileBuffer, 0, static_cast<std::size_t>(_tileBufferSize));
    }
    const std::size_t rowBytes =
        static_cast<std::size_t>(data->width()) * kChannels * sizeof(Sample);
    // Rows in the buffer are spaced by the full tile width, whatever the data's width. An edge
    // tile 232 pixels wide in a 256-pixel grid, with three 8-bit channels, copies 696 bytes into
    // rows 768 bytes apart.
    const std::size_t bufferRow =
        static_cast<std::size_t>(_layout.tileSize.x) * kChannels * sizeof(Sample);
    auto* out = static_cast<unsigned char*>(_tileBuffer);
    for (int y = 0; y < data->height(); ++y) {
        std::memcpy(out + static_cast<std::size_t>(y) * bufferRow, data->line(y), rowBytes);
    }
}

}  // namespace kav::imgio::detail
