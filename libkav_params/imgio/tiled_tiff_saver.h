#pragma once

#include <cstdint>

#include "container/GenVec.h"
#include "imaging/ComputedTileInfo.h"
#include "imaging/ErrorDescription.h"
#include "imaging/Image.h"
#include "imaging/PixelFormat.h"
#include "imaging/RequestHandle.h"
#include "imaging/TileLayout.h"
#include "imgio/tiff_saver.h"
#include "thread/ConditionVariable.h"
#include "thread/Mutex.h"

namespace kav::imgio::detail {

class TiffHandler;

// Writes the pixels of the current directory as TIFF tiles of the source's own
// tile size, each encoded as soon as the source has computed it, in whatever
// order the tiles arrive. The image must be its source's whole extent with the
// grid starting at (0, 0). Edge tiles are padded with zeros.
class TiledTiffSaver {
public:
    // Checks the image and the tile size, sets TileWidth and TileLength and
    // allocates the tile buffer; throws ImageIOException ("TileSize does not
    // match tif requirements", "Could not allocate temporary tile", and for
    // images it cannot place or premultiplied alpha) before anything is written.
    TiledTiffSaver(TiffHandler* handler, kav::imaging::RawPixelFormat format,
                   const kav::util::SharedPtr<kav::imaging::Image>& image,
                   TiffSaver::AlphaType alphaType);
    // Waits for a running Save.
    ~TiledTiffSaver();
    TiledTiffSaver(const TiledTiffSaver&) = delete;
    TiledTiffSaver& operator=(const TiledTiffSaver&) = delete;

    // Requests every tile, writes them as they come and returns when the
    // request is over. Throws ImagingException when a tile failed to compute
    // or to be written, or the request ended without delivering every tile; a
    // cancelled request returns normally.
    void Save(const TiffSaver::Progress& progress);
    // Returns once no Save runs.
    void Wait();

private:
    void TileCallback(kav::imaging::ErrorDescription& error,
                      const kav::imaging::ComputedTileInfo& info);
    void writeTile(const kav::imaging::ImageTile& tile, kav::math::GenVec<int, 2> position);
    template <kav::imaging::RawPixelFormat F>
    void copyToBuffer(const kav::imaging::ImageTile& tile);

    TiffHandler* _handler;
    kav::imaging::RawPixelFormat _format;
    kav::util::SharedPtr<kav::imaging::Image> _image;
    kav::math::GenVec<int, 2> _tileOffset;
    bool _done = false;
    bool _active = true;
    kav::thread::Mutex _stateLock;
    kav::thread::Mutex _writeLock;
    kav::util::SharedPtr<kav::imaging::RequestHandle> _request;
    kav::thread::ConditionVariable _condition;
    bool _finished = true;
    kav::imaging::TileLayout _layout;
    void* _tileBuffer = nullptr;
    std::int64_t _tileBufferSize = 0;
    TiffSaver::AlphaType _alphaType;
    std::int64_t _tilesWritten = 0;
};

}  // namespace kav::imgio::detail
