#pragma once

// Shared pieces of the save tests: a source whose tiles hold a known pattern in
// any of the save formats, the pattern itself, a writer that records the lines
// the save engine hands out, and a tile request executor that delivers the
// reports a test scripts (in any order, twice, never, or ending as it says).

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "imaging/Image.h"
#include "imaging/ImageSource.h"
#include "imaging/ImageTile.h"
#include "imaging/RawImageStorage.h"
#include "imaging/SourceSupport.h"
#include "imaging/TileSupport.h"
#include "imaging/tile_request_executor_creator.h"
#include "imgio/image_saver_interface.h"
#include "imgio/save_formats.h"

namespace kav::imgio::test {

using kav::imaging::RawPixelFormat;
using kav::imaging::test::Rect;
using kav::imaging::test::Vec;
using kav::util::SharedPtr;

// Sample c of pixel (x, y) of the pattern in `format`, as a double. Every value
// is exact in the format and they differ from pixel to pixel and channel to
// channel, so a misplaced or converted sample shows.
inline double patternSample(RawPixelFormat format, int x, int y, int c) {
    const unsigned step = static_cast<unsigned>(x * 7 + y * 131 + c * 29);
    const auto kind = kav::imaging::pixelformat::kindOf(format);
    switch (kav::imaging::pixelformat::bitsPerSample(format)) {
        case 8:
            return step % 256;
        case 16:
            return kind == kav::imaging::pixelformat::kKindFloat
                       ? static_cast<double>(step % 2048) / 256.0 - 2.0  // exact halves
                       : static_cast<double>((step * 257u + 3u) % 65536u);
        default:
            return kind == kav::imaging::pixelformat::kKindFloat
                       ? static_cast<double>(step % 100000) / 1024.0 - 7.5
                       : static_cast<double>(
                             (std::uint64_t{step} * 65537u + (c == 3 ? 4000000000u : 0u)) %
                             4294967296u);
    }
}

inline int channelsOf(RawPixelFormat format) {
    return static_cast<int>(kav::imaging::pixelformat::channelCount(format));
}

// The pattern's samples of the rectangle, row by row.
inline std::vector<double> patternSamples(RawPixelFormat format, const Rect& rect) {
    std::vector<double> samples;
    for (int y = rect.ymin(); y < rect.ymax(); ++y)
        for (int x = rect.xmin(); x < rect.xmax(); ++x)
            for (int c = 0; c < channelsOf(format); ++c)
                samples.push_back(patternSample(format, x, y, c));
    return samples;
}

// A tile of `format` holding the pattern of `rect`.
inline kav::imaging::ImageTile::Ref patternTile(RawPixelFormat format, const Rect& rect) {
    auto tile = kav::imaging::ImageTile::createNonCached(Vec(rect.width(), rect.height()), format);
    kav::imaging::test::setPixels(*tile->getDataTarget<kav::imaging::RawImageStorage>(), format,
                                  rect.width(), rect.height(), patternSamples(format, rect));
    return tile;
}

// An image of the pattern in tiles of `format`, computed on request.
class PatternSource : public kav::imaging::ImageSource {
public:
    static SharedPtr<PatternSource> make(Vec size, Vec tileSize, RawPixelFormat format) {
        return kav::util::staticPointerCast<PatternSource>(
            (new PatternSource(size, tileSize, format))->setupSelfRef());
    }
    PatternSource(Vec size, Vec tileSize, RawPixelFormat format)
        : ImageSource(size, format), _layout(size, tileSize, Vec(0, 0), size) {
        setCachingEnabled(false);
    }
    kav::imaging::TileLayout tileLayout() const override { return _layout; }
    kav::imaging::TileRef computeTileData(std::uint64_t column, std::uint64_t row) override {
        if (computeOverride) {
            return computeOverride(static_cast<int>(column), static_cast<int>(row));
        }
        return patternTile(pixelFormat(),
                           getTileRect(static_cast<int>(column), static_cast<int>(row)));
    }
    bool defaultCachingState() const override { return false; }

    std::function<kav::imaging::TileRef(int, int)> computeOverride;

private:
    kav::imaging::TileLayout _layout;
};

// Records every line an engine hands out, as doubles; optionally throws at a
// given line, or stops asking after a number of lines.
class RecordingLineWriter : public ImageSaverInterface {
public:
    RecordingLineWriter(RawPixelFormat format, int width) : _format(format), _width(width) {}

    void ExportData(ExportDataInterface* rows) const override {
        detail::withSaveFormat(_format, [&](auto constant) {
            using Sample =
                typename kav::imaging::PixelFormatTraits<decltype(constant)::value>::DataType;
            for (int y = 0; askFor < 0 || y < askFor; ++y) {
                if (y == throwAt) throw std::runtime_error("the disk is full");
                if (onLine) onLine(y);
                const Sample* line = nullptr;
                rows->GetFinalImage(&line);
                std::lock_guard<std::mutex> lock(_mutex);
                if (line == nullptr) {
                    ++nulls;
                    if (nulls > extraAsks) return;
                    continue;
                }
                std::vector<double> samples;
                for (int i = 0; i < _width * channelsOf(_format); ++i)
                    samples.push_back(kav::imaging::test::toDouble(line[i]));
                lines.push_back(samples);
            }
        });
    }

    // All lines recorded, concatenated.
    std::vector<double> samples() const {
        std::vector<double> all;
        for (const auto& line : lines) all.insert(all.end(), line.begin(), line.end());
        return all;
    }

    int throwAt = -1;
    int askFor = -1;
    // How many further nulls to ask for after the first.
    int extraAsks = 0;
    std::function<void(int)> onLine;
    mutable std::vector<std::vector<double>> lines;
    mutable int nulls = 0;

private:
    RawPixelFormat _format;
    int _width;
    mutable std::mutex _mutex;
};

// A tile request executor whose asynchronous requests run a test's script on
// a thread of their own: the script delivers tile reports and an end report
// through a Delivery. A handle's cancel delivers the cancelled end on the
// cancelling thread when the script has not ended the request yet.
class ScriptedExecutor : public kav::imaging::TileRequestExecutor {
public:
    class Delivery {
    public:
        // Reports the source's tile at the grid position with the pattern.
        void tile(Vec pos) {
            const auto source = _source.lock();
            deliverTile(patternTile(source->pixelFormat(), source->getTileRect(pos.x, pos.y)), pos);
        }
        // Any report, as it stands.
        void deliver(const kav::imaging::ComputedTileInfo& info) { call(info); }
        void deliverTile(const kav::imaging::TileRef& tile, Vec pos) {
            kav::imaging::ComputedTileInfo info;
            info.kind = kav::imaging::ComputedTileInfo::TileComputed;
            info.source = _source.lock();
            info.tile = tile;
            info.pos = pos;
            call(info);
        }
        // Ends the request, unless a cancel did already.
        void end(int status, int errorType = 0, const std::string& message = "") {
            std::lock_guard<std::mutex> lock(*_endMutex);
            if (*_ended) return;
            *_ended = true;
            kav::imaging::ComputedTileInfo info;
            info.kind = kav::imaging::ComputedTileInfo::RequestEnded;
            info.status = status;
            info.source = _source.lock();
            info.pos = Vec(-1, -1);
            info.errorType = errorType;
            info.errorMessage = kav::text::FastString<char>(message.c_str());
            call(info);
            _endChanged->notify_all();
        }
        // Blocks until the request has ended (by the script or a cancel).
        void waitForEnd() {
            std::unique_lock<std::mutex> lock(*_endMutex);
            _endChanged->wait(lock, [this] { return *_ended; });
        }
        bool ended() const {
            std::lock_guard<std::mutex> lock(*_endMutex);
            return *_ended;
        }
        // Every tile position the request asked for, row by row.
        std::vector<Vec> positions;

        // What the callback threw, as the real executor logs it.
        std::string thrown() const {
            std::lock_guard<std::mutex> lock(*_endMutex);
            return _thrown;
        }

    private:
        friend class ScriptedExecutor;
        void call(const kav::imaging::ComputedTileInfo& info) {
            try {
                _callback(info);
            } catch (const std::exception& e) {
                _thrown = e.what();
            }
        }
        std::string _thrown;
        kav::util::WeakSharedPtr<kav::imaging::ImageSource> _source;
        TileCallback _callback;
        std::shared_ptr<std::mutex> _endMutex = std::make_shared<std::mutex>();
        std::shared_ptr<bool> _ended = std::make_shared<bool>(false);
        std::shared_ptr<std::condition_variable> _endChanged =
            std::make_shared<std::condition_variable>();
    };
    using Script = std::function<void(Delivery&)>;

    explicit ScriptedExecutor(Script script) : _script(std::move(script)) {}
    // The last request's delivery; null before the first.
    std::shared_ptr<Delivery> last() {
        std::lock_guard<std::mutex> lock(_mutex);
        return _last;
    }
    // Makes AsyncRun throw instead of starting a request.
    bool refuse = false;
    ~ScriptedExecutor() override { CancelAllTasksAndWait(); }

    void Run(const SharedPtr<kav::imaging::ImageSource>&, const std::set<Vec>&,
             SharedPtr<kav::thread::JobScoreFunction>, const HandleCallback&, TileGrid*,
             VersionGrid*) override {
        ADD_FAILURE() << "a save asks asynchronously";
    }
    SharedPtr<kav::imaging::RequestHandle> AsyncRun(
        const SharedPtr<kav::imaging::ImageSource>& source, const std::set<Vec>& positions,
        SharedPtr<kav::thread::JobScoreFunction>, const TileCallback& tileCallback,
        const ProgressCallback&) override {
        if (refuse) throw std::runtime_error("no worker can take the request");
        auto delivery = std::make_shared<Delivery>();
        delivery->_source = source;
        delivery->_callback = tileCallback;
        std::vector<Vec> rowByRow(positions.begin(), positions.end());
        std::sort(rowByRow.begin(), rowByRow.end(),
                  [](Vec a, Vec b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
        delivery->positions = rowByRow;
        std::lock_guard<std::mutex> lock(_mutex);
        _last = delivery;
        _deliveries.push_back(delivery);
        _threads.emplace_back([script = _script, delivery] { script(*delivery); });
        return SharedPtr<kav::imaging::RequestHandle>(new Handle(delivery));
    }
    void CancelAllTasksAndWait() override {
        std::vector<std::thread> threads;
        std::vector<std::shared_ptr<Delivery>> deliveries;
        {
            std::lock_guard<std::mutex> lock(_mutex);
            threads.swap(_threads);
            deliveries.swap(_deliveries);
        }
        for (auto& delivery : deliveries) delivery->end(kav::imaging::ComputedTileInfo::Cancelled);
        for (auto& thread : threads) thread.join();
    }

private:
    class Handle : public kav::imaging::RequestHandle {
    public:
        explicit Handle(std::shared_ptr<Delivery> delivery) : _delivery(std::move(delivery)) {}
        bool finished() const override { return _delivery->ended(); }
        void cancel() override { _delivery->end(kav::imaging::ComputedTileInfo::Cancelled); }
        bool isSameRequest(const SharedPtr<kav::imaging::ImageSource>&, const std::set<Vec>&,
                           std::uint64_t) const override {
            return false;
        }
        SharedPtr<kav::imaging::ImageSource> source() const override {
            return _delivery->_source.lock();
        }

    private:
        std::shared_ptr<Delivery> _delivery;
    };

    Script _script;
    std::shared_ptr<Delivery> _last;
    std::vector<std::shared_ptr<Delivery>> _deliveries;
    std::mutex _mutex;
    std::vector<std::thread> _threads;
};

}  // namespace kav::imgio::test
