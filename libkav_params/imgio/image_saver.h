#pragma once

#include <cstdint>
#include <vector>

#include "container/Array2D.h"
#include "container/GenRect.h"
#include "container/GenVec.h"
#include "imaging/ComputedTileInfo.h"
#include "imaging/ErrorDescription.h"
#include "imaging/Image.h"
#include "imaging/ImageDataType.h"
#include "imaging/PixelFormat.h"
#include "imaging/RequestHandle.h"
#include "imaging/TileLayout.h"
#include "imgio/image_saver_interface.h"
#include "text/FastString.h"
#include "thread/ConditionVariable.h"
#include "thread/Mutex.h"
#include "util/SharedPtr.h"
#include "util/Signal.h"

namespace kav::imaging {
class ImageTile;
}

namespace kav::imgio {

// Turns a tiled image into the scanlines a file writer consumes, top line
// first. One asynchronous tile request asks the image's source for every tile
// of the image; the tiles arrive on worker threads in any order and wait in a
// grid until their tile row is complete; the writer then receives the lines of
// that row, copied out of the tiles in the format the caller chose.
//
// One saver serves one save: construct, connect progress functions, Save,
// destroy. Save runs on the calling thread; Cancel and Wait may come from any
// thread. A tile error, a cancelled request and the writer's own exceptions
// reach the saving thread (see Save).
class ImageSaver {
public:
    enum SaveState : int { NotStarted = 0, Running = 1, Finished = 2, Cancelled = 3, Failed = 4 };

    explicit ImageSaver(const kav::util::SharedPtr<kav::imaging::Image>& image);
    ~ImageSaver();
    ImageSaver(const ImageSaver&) = delete;
    ImageSaver& operator=(const ImageSaver&) = delete;

    // Emitted on worker threads with the request's progress (0 to 1).
    kav::util::Signal1<double>& progressSignal() { return _progress; }

    // The formats a save delivers: RGB and RGBA in 8, 16 and 32 bits unsigned
    // and 16 and 32 bits float.
    static bool isSaveFormat(kav::imaging::RawPixelFormat format);

    // Hands the writer every line of the image in `format` and returns once the
    // writer is done and the request is over. `url` names the file in log lines
    // and errors. Throws ImageIOException for a format outside isSaveFormat, for
    // a second Save while one runs and for a save that ended without all of its
    // tiles; ImagingException (with `url` as detail) for a failed tile; and
    // passes the writer's exceptions on. A cancelled save returns normally.
    void Save(const kav::text::FastString<char>& url, kav::imaging::RawPixelFormat format,
              const ImageSaverInterface& writer);
    // Asks the running request to stop: the writer's next lines are null.
    void Cancel();
    // Blocks until no save runs.
    void Wait();
    SaveState state() const;

private:
    using TileRef = kav::util::SharedPtr<const kav::imaging::ImageTile>;
    template <kav::imaging::RawPixelFormat F>
    using RowData = std::vector<typename kav::imaging::ImageDataType<F>::RefR>;

    void StartTask(kav::imaging::ErrorDescription& error);
    void TileNotify(kav::imaging::ErrorDescription& error,
                    const kav::imaging::ComputedTileInfo& info);
    template <kav::imaging::RawPixelFormat F>
    void SaveIntern(const kav::text::FastString<char>& url, const ImageSaverInterface& writer);
    template <kav::imaging::RawPixelFormat F>
    void NextTileRow(RowData<F>& rowData);
    template <kav::imaging::RawPixelFormat F>
    const typename kav::imaging::PixelFormatTraits<F>::DataType* NextScanline(
        RowData<F>& rowData, typename kav::imaging::PixelFormatTraits<F>::DataType* buffer);
    void HandleException();
    // The caller holds _mutex.
    void FinishSaving();
    void clearTilesLocked();
    void reportMissingTilesLocked() const;

    kav::util::Signal1<double> _progress;
    mutable kav::thread::Mutex _mutex;
    bool _ok = true;
    bool _cancelled = false;
    kav::util::SharedPtr<kav::imaging::Image> _image;
    std::uint64_t _linesDelivered = 0;
    kav::imaging::TileLayout _layout;
    int _columns;
    kav::math::GenRect<int> _imageRect;
    kav::math::GenVec<int, 2> _tileOffset;
    int _firstColumnWidth = 0;
    int _firstColumnSkip = 0;
    int _middleColumnWidth = 0;
    int _lastColumnWidth = 0;
    kav::container::Array2D<TileRef> _tileArray;
    // Per tile row, the slots that hold no tile yet.
    std::vector<int> _tileArrayRows;
    kav::thread::ConditionVariable _condition;
    kav::util::SharedPtr<kav::imaging::RequestHandle> _request;
    bool _requestEnded = false;
    bool _finished = true;
    int _rowLine = -1;
    int _rowLastLine = -2;
    int _tileRow = -1;
    SaveState _saveState = NotStarted;
};

}  // namespace kav::imgio
