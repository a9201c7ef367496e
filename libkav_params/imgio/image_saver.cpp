/*
 * Writes a tiled image as full-width scanlines while its tiles are still arriving. Save requests
 * the tiles, and the writer then pulls lines through NextScanline, which waits in NextTileRow
 * until a whole tile row is present. TileNotify files arriving tiles into a grid and counts down
 * each row. One mutex guards the grid, the counters and the outcome flags, and one condition wakes
 * the waiting threads. The line position has no lock, so one thread must pull the lines.
 * FinishSaving and the methods ending in Locked need the mutex held by their caller.
 */
#include "imgio/image_saver.h"

#include <algorithm>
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
#include "imgio/source_save_scope.h"
#include "text/Convert.h"
#include "time/HighresTime.h"

namespace kav::imgio {

namespace {

using kav::debug::LogLevel;
using kav::imaging::ComputedTileInfo;
using kav::imaging::ErrorDescription;
using kav::imaging::RawPixelFormat;
using kav::thread::Mutex;
using kav::thread::ScopedLock;
using Vec = kav::math::GenVec<int, 2>;

constexpr const char* kSource = "imgio/image_saver";

}  // namespace

// Works out which part of each tile column lies inside the image. With a width of 1000 and five
// columns, the first spanning x from -56 to 200 and the others 256 wide, the first column skips 56
// pixels and gives 200, the three middle ones give 256 each, and the last, starting at 968, gives
// 32: together 1000.
ImageSaver::ImageSaver(const kav::util::SharedPtr<kav::imaging::Image>& image)
    : _image(image),
      _layout(image->layout()),
      _columns(_layout.tileCount.x),
      _imageRect(Vec(0, 0), Vec(image->subrect().width(), image->subrect().height())),
      _tileOffset(image->tileOffset()) {
    const int width = _imageRect.width();
    const auto takenFrom = [&](int column) {
        const auto rect = _layout.getTileRect(column, 0);
        return std::min(width, rect.xmax()) - std::max(0, rect.xmin());
    };
    if (_columns >= 1) {
        const auto first = _layout.getTileRect(0, 0);
        _firstColumnSkip = std::max(0, first.xmin()) - first.xmin();
        _firstColumnWidth = takenFrom(0);
    }
    if (_columns >= 2) _lastColumnWidth = takenFrom(_columns - 1);
    // One middle column stands for them all, since the columns between the first and the last
    // share one width.
    if (_columns >= 3) _middleColumnWidth = takenFrom(1);
    _tileArray.resize(static_cast<unsigned>(std::max(_columns, 0)),
                      static_cast<unsigned>(std::max(_layout.tileCount.y, 0)));
    // Each counter starts at the number of tiles its row still lacks.
    _tileArrayRows.assign(_tileArray.rows(), _columns);
}

// Blocks until a running save has finished, because the save and its callbacks use this object's
// members.
ImageSaver::~ImageSaver() { Wait(); }

bool ImageSaver::isSaveFormat(RawPixelFormat format) { return detail::isSaveFormat(format); }

ImageSaver::SaveState ImageSaver::state() const {
    ScopedLock<Mutex> lock(_mutex);
    return _saveState;
}

// Runs the whole save on the calling thread and returns when it has ended. Failures leave as
// exceptions, while a cancelled save whose writer returns normally throws nothing and shows only
// in state().
void ImageSaver::Save(const kav::text::FastString<char>& url, RawPixelFormat format,
                      const ImageSaverInterface& writer) {
    if (!isSaveFormat(format)) {
        throw ImageIOException(std::string("Images cannot be saved as ") +
                               kav::imaging::pixelFormatString(format).c_str());
    }
    {
        ScopedLock<Mutex> lock(_mutex);
        if (!KAV_ASSERT(_saveState != Running)) {
            kav::debug::logf(kSource, __LINE__, LogLevel::Error,
                             "Looks like ImageSaver is used multiple times!");
            throw ImageIOException("ImageSaver::save() asynchronous call!");
        }
        // Both are set under one lock before tiles are requested, so a Wait that starts from here
        // on blocks until the save ends.
        _saveState = Running;
        _finished = false;
    }
    // The tile callback writes the error until the source's work for the save
    // is released: it outlives the scope that releases it.
    ErrorDescription error;
    const detail::SourceSaveScope sourceScope(_image->source());
    const kav::time::StopWatch watch(true);
    try {
        StartTask(error);
    } catch (...) {
        // No request runs: nothing will ever end the save but this.
        HandleException();
        throw;
    }
    // Turns the runtime format into a compile-time constant, which selects the SaveIntern
    // instantiation.
    detail::withSaveFormat(
        format, [&](auto constant) { SaveIntern<decltype(constant)::value>(url, writer); });

    bool ok = false;
    SaveState state = NotStarted;
    {
        ScopedLock<Mutex> lock(_mutex);
        ok = _ok;
        state = _saveState;
    }
    kav::debug::logf(kSource, __LINE__, LogLevel::Debug,
                     "Finished saving full image. status = %* time = %*") %
        (ok ? "true" : "false") %
        kav::text::dtostr(watch.elapsedSeconds(), kav::text::LocaleSetting::C);
    // The error reported by the request goes first because it carries the actual cause; the
    // general message below is for failures without one.
    if (error.failed) {
        throw kav::imaging::ImagingException(error.type, error.message, url);
    }
    if (state == Failed) {
        throw ImageIOException(std::string("Saving ") + url.c_str() +
                               " failed: the image's tiles did not all arrive");
    }
}

void ImageSaver::StartTask(ErrorDescription& error) {
    std::set<Vec> positions;
    _layout.tiles(positions);
    kav::util::SharedPtr<kav::thread::JobScoreFunction> score(
        new kav::imaging::LineOrderScoreFunction());
    ErrorDescription* description = &error;
    const kav::imaging::ImageSource::TileCallback notify(
        [this, description](const ComputedTileInfo& info) { TileNotify(*description, info); });
    const kav::imaging::ImageSource::ProgressCallback progress(
        [this](double value) { _progress.emit(value); });
    // Not under the mutex: reports may arrive before requestTiles returns.
    auto request = _image->requestTiles(positions, score, notify, true, progress);
    ScopedLock<Mutex> lock(_mutex);
    _request = request;
}

// Handles the reports of the request, under the mutex throughout: a computed tile fills a slot,
// the end of the request settles the outcome, and another kind of report makes the save fail.
void ImageSaver::TileNotify(ErrorDescription& error, const ComputedTileInfo& info) {
    ScopedLock<Mutex> lock(_mutex);
    if (info.kind == ComputedTileInfo::TileComputed) {
        KAV_ASSERT(ComputedTileInfo::Success == info.status && info.source);
        if (info.source != _image->source()) return;
        // Reports still in flight after the save let go of its tiles.
        if (_tileArray.rows() == 0) return;
        if (!KAV_ASSERT(info.tile && info.tile->valid())) return;
        // Reported positions count in the image's own tile grid, while the array starts at zero:
        // with an offset of (2,1), position (3,1) belongs in slot (1,0).
        const Vec pos = info.pos - _tileOffset;
        // The single "&" evaluates all three checks, so each violated bound is reported, not just
        // the first.
        const bool inside = KAV_ASSERT(pos.x >= 0 && pos.y >= 0) &
                            KAV_ASSERT(pos.x < static_cast<int>(_tileArray.columns())) &
                            KAV_ASSERT(pos.y < static_cast<int>(_tileArray.rows()));
        if (!inside) return;
        auto& slot = _tileArray(static_cast<unsigned>(pos.x), static_cast<unsigned>(pos.y));
        // A second report for a slot replaces its tile but does not count: a
        // row is complete only when every one of its slots holds a tile.
        const bool first = KAV_ASSERT(!slot);
        slot = info.tile;
        // Waking the saving thread only at zero avoids useless wake-ups: in a row of three tiles,
        // the first two arrivals stay silent.
        if (first && --_tileArrayRows[static_cast<std::size_t>(pos.y)] == 0) {
            _condition.notify_all();
        }
        return;
    }
    if (info.kind == ComputedTileInfo::RequestEnded) {
        if (info.status != ComputedTileInfo::Success) {
            _ok = false;
            if (info.status == ComputedTileInfo::Cancelled) _cancelled = true;
            if (info.status == ComputedTileInfo::Failed) {
                error.failed = true;
                error.type = static_cast<kav::imaging::ImagingException::Type>(info.errorType);
                error.message = info.errorMessage;
            }
            // The save cannot use these tiles any more, so their memory is let go at once.
            clearTilesLocked();
        } else if (std::any_of(_tileArrayRows.begin(), _tileArrayRows.end(),
                               [](int missing) { return missing != 0; }) &&
                   _ok) {
            reportMissingTilesLocked();
            // The save cannot complete; the saving thread must not wait for
            // tiles that will never come.
            _ok = false;
            _requestEnded = true;
            _condition.notify_all();
            throw ImageIOException("terminating tile callback without having computed all tiles");
        }
        _requestEnded = true;
        _condition.notify_all();
        return;
    }
    // Clearing _ok is enough to end the waits, since the loops of the saving thread stop on it
    // even without _requestEnded.
    _ok = false;
    _condition.notify_all();
}

void ImageSaver::reportMissingTilesLocked() const {
    // A negated string literal is false, so this check always fails and puts its text in the
    // report.
    KAV_ASSERT(!"terminating tile callback without having computed all tiles");
    kav::debug::logf(kSource, __LINE__, LogLevel::Error,
                     "terminating tile callback without having computed all tiles");
    kav::debug::logf(kSource, __LINE__, LogLevel::Error,
                     "image size is (%*,%*) pixels. in tiles (%*,%*). tile size is (%*,%*).") %
        _imageRect.width() % _imageRect.height() % _layout.tileCount.x % _layout.tileCount.y %
        _layout.tileSize.x % _layout.tileSize.y;
    for (std::size_t row = 0; row < _tileArrayRows.size(); ++row) {
        kav::debug::logf(kSource, __LINE__, LogLevel::Error, "row %* has %* unfinished tiles.") %
            static_cast<long long>(row) % _tileArrayRows[row];
    }
}

// Empties the slots but keeps the grid's size and the row counters. Callers that are done with the
// grid also resize it to nothing.
void ImageSaver::clearTilesLocked() {
    for (unsigned y = 0; y < _tileArray.rows(); ++y) {
        for (unsigned x = 0; x < _tileArray.columns(); ++x) _tileArray(x, y) = TileRef();
    }
}

template <RawPixelFormat F>
void ImageSaver::SaveIntern(const kav::text::FastString<char>& url,
                            const ImageSaverInterface& writer) {
    using Sample = typename kav::imaging::PixelFormatTraits<F>::DataType;
    constexpr int kChannels = static_cast<int>(kav::imaging::FormatTraits<F>::kChannels);
    {
        // The views and the line buffer live in this inner scope, so they are released before the
        // wait for the end of the request.
        RowData<F> rowData(static_cast<std::size_t>(std::max(_columns, 0)));
        // Holds one line in samples: 1000 RGB pixels take 3000.
        std::vector<Sample> buffer(static_cast<std::size_t>(_imageRect.width()) * kChannels);
        detail::ExportData<F> rows(typename detail::ExportData<F>::NextLine(
            [&]() { return NextScanline<F>(rowData, buffer.data()); }));
        try {
            writer.ExportData(&rows);
        } catch (const std::exception& e) {
            kav::debug::logf(kSource, __LINE__, LogLevel::Error,
                             "Failed to write image (url = %*): %*") %
                url % e.what();
            // The state is settled and waiting threads are released before the writer's exception
            // travels on.
            HandleException();
            throw;
        } catch (...) {
            kav::debug::logf(kSource, __LINE__, LogLevel::Error,
                             "Failed to write image (url = %*): unknown exception") %
                url;
            HandleException();
            throw;
        }
    }
    // The writer may be done before the request has reported its end, and that report still
    // decides the outcome, so the save waits for it or for a failure.
    ScopedLock<Mutex> lock(_mutex);
    while (_ok && !_requestEnded) _condition.wait(lock);
    clearTilesLocked();
    // The empty grid is also the mark by which TileNotify recognises late tile reports and drops
    // them.
    _tileArray.resize(0, 0);
    FinishSaving();
}

// Moves on to the next tile row: releases the tiles of the finished one, sets the range of lines
// to deliver, waits for the row to be complete and takes typed views of its tiles. On a failed or
// cancelled save it returns with rowData unchanged, and NextScanline then ends the output.
template <RawPixelFormat F>
void ImageSaver::NextTileRow(RowData<F>& rowData) {
    {
        ScopedLock<Mutex> lock(_mutex);
        // Finished tiles are dropped here so that a large image need not stay in memory as a
        // whole. The test for a negative row skips this before the first row.
        if (_tileRow >= 0 && static_cast<unsigned>(_tileRow) < _tileArray.rows()) {
            for (unsigned x = 0; x < _tileArray.columns(); ++x) {
                _tileArray(x, static_cast<unsigned>(_tileRow)) = TileRef();
            }
        }
    }
    ++_tileRow;
    const auto rect = _layout.getTileRect(0, _tileRow);
    _rowLine = std::max(0, rect.ymin()) - rect.ymin();
    _rowLastLine = std::min(_imageRect.height(), rect.ymax()) - rect.ymin() - 1;

    ScopedLock<Mutex> lock(_mutex);
    const auto row = static_cast<std::size_t>(_tileRow);
    if (!KAV_ASSERT(row < _tileArrayRows.size())) {
        _ok = false;
        return;
    }
    while (_ok && _tileArrayRows[row] > 0) _condition.wait(lock);
    if (!_ok) return;
    // These copied references keep the tiles alive once the mutex is released, even if TileNotify
    // clears the grid meanwhile.
    std::vector<TileRef> tiles;
    for (int x = 0; x < _columns; ++x) {
        tiles.push_back(_tileArray(static_cast<unsigned>(x), static_cast<unsigned>(row)));
    }
    RowData<F> fetched(tiles.size());
    // Reading the pixels (locking, paging in, converting) is the costly part:
    // the workers keep delivering meanwhile.
    lock.unlock();
    for (std::size_t x = 0; x < tiles.size(); ++x) {
        const auto storage = tiles[x]->template getData<kav::imaging::RawImageStorage>();
        fetched[x] = storage ? storage->template getData<F>() : nullptr;
        // This is how far into each line NextScanline will read. The first column counts its
        // skipped pixels too, for example 56 + 200 = 256, so the check below keeps the later
        // memcpy inside the view.
        const int needed = x == 0                  ? _firstColumnSkip + _firstColumnWidth
                           : x + 1 == tiles.size() ? _lastColumnWidth
                                                   : _middleColumnWidth;
        if (!fetched[x] || fetched[x]->width() < needed || fetched[x]->height() <= _rowLastLine) {
            throw kav::imaging::ImagingException(kav::imaging::ImagingException::IO,
                                                 "A tile of the image holds no pixels for it",
                                                 kav::text::FastString<char>());
        }
    }
    lock.lock();
    // The save may have failed while the mutex was free, so the outcome is looked at again before
    // the new views are adopted.
    if (_ok) rowData.swap(fetched);
}

// Assembles one image line from the views of the current tile row. Null ends the output, both
// after the last line and when the save has failed. Each line overwrites the one before in the
// same buffer, so the caller must use it up before asking for the next.
template <RawPixelFormat F>
const typename kav::imaging::PixelFormatTraits<F>::DataType* ImageSaver::NextScanline(
    RowData<F>& rowData, typename kav::imaging::PixelFormatTraits<F>::DataType* buffer) {
    using Sample = typename kav::imaging::PixelFormatTraits<F>::DataType;
    constexpr std::size_t kChannels = kav::imaging::FormatTraits<F>::kChannels;
    if (_linesDelivered >= static_cast<std::uint64_t>(_imageRect.height())) return nullptr;
    // Fetching the next row may block until its tiles have arrived.
    if (_rowLine > _rowLastLine) NextTileRow<F>(rowData);
    {
        ScopedLock<Mutex> lock(_mutex);
        if (!_ok) return nullptr;
    }
    Sample* out = buffer;
    // Skip and width are in pixels, the pointers advance in samples, and memcpy counts bytes: 200
    // pixels of RGBA16u are 800 samples or 1600 bytes.
    const auto copy = [&](std::size_t column, int skip, int width) {
        const Sample* line = rowData[column]->line(_rowLine);
        std::memcpy(out, line + static_cast<std::size_t>(skip) * kChannels,
                    static_cast<std::size_t>(width) * kChannels * sizeof(Sample));
        out += static_cast<std::size_t>(width) * kChannels;
    };
    const auto columns = static_cast<std::size_t>(_columns);
    copy(0, _firstColumnSkip, _firstColumnWidth);
    for (std::size_t x = 1; x + 1 < columns; ++x) copy(x, 0, _middleColumnWidth);
    // A single column is both first and last and has already been copied.
    if (columns >= 2) copy(columns - 1, 0, _lastColumnWidth);
    ++_linesDelivered;
    ++_rowLine;
    return buffer;
}

void ImageSaver::Cancel() {
    // The local reference keeps the request alive while it is cancelled outside the mutex.
    kav::util::SharedPtr<kav::imaging::RequestHandle> request;
    {
        ScopedLock<Mutex> lock(_mutex);
        request = _request;
    }
    // Without the mutex: cancelling may report the end on this very thread.
    if (request && !request->finished()) request->cancel();
    ScopedLock<Mutex> lock(_mutex);
    // The flag only matters when the save does not succeed: FinishSaving looks at _ok first, so a
    // cancel that comes too late leaves a complete save as Finished.
    _cancelled = true;
}

// Ends a save that left its normal path through an exception. The state must be chosen before
// Cancel is called, because Cancel sets _cancelled and would make a plain failure look like a
// cancellation.
void ImageSaver::HandleException() {
    {
        ScopedLock<Mutex> lock(_mutex);
        _saveState = _cancelled ? Cancelled : Failed;
    }
    Cancel();
    ScopedLock<Mutex> lock(_mutex);
    clearTilesLocked();
    _tileArray.resize(0, 0);
    // Set only after the grid has been emptied, since Wait, and with it the destructor, goes ahead
    // on this flag.
    _finished = true;
    _condition.notify_all();
}

void ImageSaver::FinishSaving() {
    _saveState = _ok ? Finished : _cancelled ? Cancelled : Failed;
    _finished = true;
    _condition.notify_all();
}

// Waits on the flag in a loop, because the same condition is also signalled for completed rows and
// for the end of the request.
void ImageSaver::Wait() {
    ScopedLock<Mutex> lock(_mutex);
    while (!_finished) _condition.wait(lock);
}

}  // namespace kav::imgio
