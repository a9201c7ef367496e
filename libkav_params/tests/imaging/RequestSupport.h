#pragma once

// Shared pieces of the tile request tests: a recorder of the reports of one
// handle, the check of a handle's report stream, a source whose tiles wait at
// a gate, and the wait for the request queue to let go of a source.

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "SourceSupport.h"
#include "imaging/ComputedTileInfo.h"
#include "imaging/TileRequestExecutor.h"
#include "thread/Gate.h"

namespace kav::imaging::test {

// One report as a handle received it.
struct Report {
    int kind = 0;
    int status = 0;
    Vec pos;
    const ImageSource* source = nullptr;
    TileRef tile;
    int errorType = 0;
    std::string message;
    std::thread::id thread;
};

// Records the reports of one handle. The callbacks hold the recorder, so it
// lives as long as any handle that may still report to it.
class Recorder : public std::enable_shared_from_this<Recorder> {
public:
    static std::shared_ptr<Recorder> make() { return std::shared_ptr<Recorder>(new Recorder); }

    TileRequestExecutor::TileCallback tileCallback() {
        std::shared_ptr<Recorder> self = shared_from_this();
        return TileRequestExecutor::TileCallback(
            [self](const ComputedTileInfo& info) { self->record(info); });
    }
    TileRequestExecutor::ProgressCallback progressCallback() {
        std::shared_ptr<Recorder> self = shared_from_this();
        return TileRequestExecutor::ProgressCallback([self](double value) {
            if (self->onProgress) {
                self->onProgress(value);
            }
            std::lock_guard<std::mutex> lock(self->_mutex);
            self->_progress.push_back(value);
        });
    }

    // Blocks until the end report arrived; false after `limit` (a hang).
    bool waitForEnd(std::chrono::seconds limit = std::chrono::seconds(60)) {
        std::unique_lock<std::mutex> lock(_mutex);
        return _changed.wait_for(lock, limit, [this] { return _ends > 0; });
    }
    // Blocks until `count` tile reports arrived.
    bool waitForTiles(std::size_t count, std::chrono::seconds limit = std::chrono::seconds(60)) {
        std::unique_lock<std::mutex> lock(_mutex);
        return _changed.wait_for(lock, limit, [&] { return _tiles >= count; });
    }

    std::vector<Report> reports() const {
        std::lock_guard<std::mutex> lock(_mutex);
        return _reports;
    }
    std::vector<double> progress() const {
        std::lock_guard<std::mutex> lock(_mutex);
        return _progress;
    }
    // The first end report; kind -1 when none came.
    Report end() const {
        std::lock_guard<std::mutex> lock(_mutex);
        for (const Report& report : _reports) {
            if (report.kind == ComputedTileInfo::RequestEnded) {
                return report;
            }
        }
        Report none;
        none.kind = -1;
        return none;
    }
    std::multiset<Vec> tilePositions() const {
        std::multiset<Vec> positions;
        for (const Report& report : reports()) {
            if (report.kind == ComputedTileInfo::TileComputed) {
                positions.insert(report.pos);
            }
        }
        return positions;
    }

    // Called after each report was recorded, on the reporting thread; for the
    // end report before waitForEnd returns.
    std::function<void(const ComputedTileInfo&)> onReport;
    std::function<void(double)> onProgress;

private:
    Recorder() = default;

    void record(const ComputedTileInfo& info) {
        Report report;
        report.kind = info.kind;
        report.status = info.status;
        report.pos = info.pos;
        report.source = info.source.get();
        report.tile = info.tile;
        report.errorType = info.errorType;
        report.message = info.errorMessage.c_str();
        report.thread = std::this_thread::get_id();
        const bool isEnd = info.kind == ComputedTileInfo::RequestEnded;
        {
            std::lock_guard<std::mutex> lock(_mutex);
            _reports.push_back(report);
            if (!isEnd) {
                ++_tiles;
                _changed.notify_all();
            }
        }
        // The end counts once the hook has run (or thrown): a test that waited
        // for the end sees everything the hook did.
        struct EndMark {
            Recorder* recorder;
            bool isEnd;
            ~EndMark() {
                if (isEnd) {
                    std::lock_guard<std::mutex> lock(recorder->_mutex);
                    ++recorder->_ends;
                    recorder->_changed.notify_all();
                }
            }
        } mark{this, isEnd};
        if (onReport) {
            onReport(info);
        }
    }

    mutable std::mutex _mutex;
    std::condition_variable _changed;
    std::vector<Report> _reports;
    std::vector<double> _progress;
    int _ends = 0;
    std::size_t _tiles = 0;
};

// The stream of one handle: successful tile reports, each with a tile and a
// position, each position once; then exactly one end report; nothing after it.
inline ::testing::AssertionResult wellFormed(const std::vector<Report>& reports) {
    std::set<std::pair<const ImageSource*, Vec>> seen;
    for (std::size_t i = 0; i < reports.size(); ++i) {
        const Report& report = reports[i];
        if (report.kind == ComputedTileInfo::RequestEnded) {
            if (i + 1 != reports.size()) {
                return ::testing::AssertionFailure()
                       << "report " << i + 1 << " of " << reports.size() << " follows the end";
            }
            if (report.tile || report.pos != Vec(-1, -1)) {
                return ::testing::AssertionFailure() << "an end report with a tile or position";
            }
            return ::testing::AssertionSuccess();
        }
        if (report.status != ComputedTileInfo::Success || !report.tile || !report.tile->valid()) {
            return ::testing::AssertionFailure() << "tile report " << i << " is not a tile";
        }
        if (!seen.insert({report.source, report.pos}).second) {
            return ::testing::AssertionFailure()
                   << "tile (" << report.pos.x << ", " << report.pos.y << ") reported twice";
        }
    }
    return ::testing::AssertionFailure() << "no end report among " << reports.size();
}

// Waits until the test holds the only reference to the object: the request
// queue, its tasks and jobs have let go of it.
template <typename T>
bool released(const SharedPtr<T>& object) {
    return eventually([&] { return object.unique(); }, std::chrono::seconds(60));
}

// A source whose tile computations wait at a gate; `entered` counts the
// computations that reached it.
struct GatedSource {
    SharedPtr<TestSource> source;
    std::shared_ptr<Gate> gate = std::make_shared<Gate>();
    std::shared_ptr<std::atomic<int>> entered = std::make_shared<std::atomic<int>>(0);

    explicit GatedSource(Vec size = Vec(32, 16), Vec tileSize = Vec(16, 16))
        : source(TestSource::make(size, tileSize)) {
        auto waitAt = gate;
        auto count = entered;
        source->computeOverride = [waitAt, count](int column, int row) -> TileRef {
            ++*count;
            waitAt->wait();
            return filledTile(Vec(16, 16), tileValue(column, row));
        };
    }
};

}  // namespace kav::imaging::test
