#pragma once

// Shared pieces of the tile and storage tests: a fixture that gives every
// test fresh image memory, a fresh storage manager and a fresh storage type
// registry; pixel helpers that write and read any storage format as doubles;
// and a small storage type of its own (TestStorage) for the generic paths
// that the raw type alone never takes.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "filesystem/TempDir.h"
#include "imaging/Half.h"
#include "imaging/ImageMemoryManager.h"
#include "imaging/ImageStorage.h"
#include "imaging/ImageStorageHandler.h"
#include "imaging/ImageStorageManager.h"
#include "imaging/ImageTile.h"
#include "imaging/RawImageStorage.h"
#include "memorymanager/nmManager.h"
#include "support/RecordingWriter.h"
#include "thread/Mutex.h"

namespace kav::imaging::test {

using Vec = kav::math::GenVec<int, 2>;
using Rect = kav::math::GenRect<int>;

// Each test starts with no storage types but the raw one, an empty storage
// manager and its own swap folder, and must leave no tile or storage alive.
class TileTest : public ::testing::Test {
protected:
    void SetUp() override { ImageMemoryManager::initSwapDir(_folder.path().c_str()); }
    void TearDown() override {
        ImageTile::cleanupStorageTypes();
        ImageStorageManager::freeInstance();
        ImageMemoryManager::setPhysicalMemoryLimit(512);
        ImageMemoryManager::release();
        EXPECT_EQ(kav::memorymanager::nmGetStatistic(nullptr),
                  kav::memorymanager::NM_INVALID_PARAMETER)
            << "every pixel buffer was freed";
    }

    kav::test::TempDir _folder;
};

// A sample as a double, and back.
template <typename T>
double toDouble(T sample) {
    if constexpr (std::is_same_v<T, kav::math::Half>) {
        return kav::math::halfToFloat32(sample);
    } else {
        return static_cast<double>(sample);
    }
}
template <typename T>
T fromDouble(double value) {
    if constexpr (std::is_same_v<T, kav::math::Half>) {
        return kav::math::halfFromFloat(static_cast<float>(value));
    } else {
        return static_cast<T>(value);
    }
}

// A plain buffer of format F whose samples, row by row, are `samples`.
template <RawPixelFormat F>
typename ImageDataType<F>::RefR makeData(int width, int height,
                                         const std::vector<double>& samples) {
    using Data = typename ImageDataType<F>::Data;
    typename Data::Ref data(new Data(width, height));
    const int perRow = width * Data::kChannels;
    for (int y = 0; y < height; ++y) {
        for (int i = 0; i < perRow; ++i) {
            data->line(y)[i] =
                fromDouble<typename Data::Sample>(samples.at(static_cast<size_t>(y * perRow + i)));
        }
    }
    return data;
}

template <typename View>
std::vector<double> samplesOf(const View& view) {
    std::vector<double> samples;
    const int perRow = view->width() * std::remove_cvref_t<decltype(*view)>::kChannels;
    for (int y = 0; y < view->height(); ++y) {
        for (int i = 0; i < perRow; ++i) {
            samples.push_back(toDouble(view->line(y)[i]));
        }
    }
    return samples;
}

// setData of the format named at run time.
inline void setPixels(RawImageStorage& storage, RawPixelFormat format, int width, int height,
                      const std::vector<double>& samples) {
    const bool known = RawImageStorage::withStorageFormat(format, [&](auto constant) {
        constexpr RawPixelFormat F = decltype(constant)::value;
        storage.setData<F>(makeData<F>(width, height, samples));
    });
    ASSERT_TRUE(known) << format;
}

// getData of the format named at run time, as doubles.
inline std::vector<double> readPixels(const RawImageStorage& storage, RawPixelFormat format) {
    std::vector<double> samples;
    RawImageStorage::withStorageFormat(format, [&](auto constant) {
        samples = samplesOf(storage.getData<decltype(constant)::value>());
    });
    return samples;
}

// getTarget of the format named at run time, as doubles.
inline std::vector<double> targetPixels(RawImageStorage& storage, RawPixelFormat format) {
    std::vector<double> samples;
    RawImageStorage::withStorageFormat(format, [&](auto constant) {
        samples = samplesOf(storage.getTarget<decltype(constant)::value>());
    });
    return samples;
}

// The formats registered with the storage manager for the storage, and the
// one among them used most recently (PfInvalid when none).
struct Registration {
    std::set<RawPixelFormat> formats;
    RawPixelFormat mostRecent = PfInvalid;
    std::uint64_t bytes = 0;
};
inline Registration registrationOf(const ImageStorage* storage) {
    Registration found;
    for (const auto& record : ImageStorageManager::instance()->records()) {
        if (record.storage.lock().get() == storage) {
            found.formats.insert(record.pixelFormat);
            found.mostRecent = record.pixelFormat;
            found.bytes += record.memoryConsumption;
        }
    }
    return found;
}

inline bool logged(const RecordingWriter& log, const std::string& text, int level) {
    const auto messages = log.messages();
    return std::any_of(messages.begin(), messages.end(), [&](const LoggedMessage& message) {
        return message.level == level && message.message.find(text) != std::string::npos;
    });
}

constexpr int kWarning = static_cast<int>(kav::debug::LogLevel::Warning);
constexpr int kError = static_cast<int>(kav::debug::LogLevel::Error);

// A storage type of the tests' own. It registers the formats it is told
// to with the storage manager, gives up those it is told it may, and counts
// what it is asked. Its mutex stands for the storage being busy.
class TestStorage : public ImageStorage {
public:
    TestStorage(const kav::util::WeakSharedPtr<ImageTile>& parent, Vec size, RawPixelFormat format)
        : ImageStorage(parent), _size(size), _format(format) {}

    static kav::util::SharedPtr<TestStorage> make(const kav::util::WeakSharedPtr<ImageTile>& parent,
                                                  Vec size, RawPixelFormat format) {
        return kav::util::staticPointerCast<TestStorage>(
            (new TestStorage(parent, size, format))->setupSelfRef());
    }

    // Registers (this, format) with its bytes under the dynamic type's name.
    void record(RawPixelFormat format, std::uint64_t bytes) {
        {
            std::lock_guard guard(_recordedMutex);
            _recorded.insert(format);
        }
        ImageStorageManager::instance()->registerStorage(typeid(*this).name(), selfRef().lock(),
                                                         format, bytes);
    }
    void allowDiscard(RawPixelFormat format) { _releasable.insert(format); }

    void unregister() override {
        std::set<RawPixelFormat> recorded;
        {
            std::lock_guard guard(_recordedMutex);
            recorded.swap(_recorded);
        }
        for (RawPixelFormat format : recorded) {
            ImageStorageManager::instance()->unregisterStorage(selfRef(), format);
        }
    }
    RawPixelFormat getCurrentPixelFormat() const override { return _format; }
    int width() const override { return _size.x; }
    int height() const override { return _size.y; }
    // A raw copy of one RGBA8 colour, when allowed.
    kav::util::SharedPtr<RawImageStorage> readBack(
        RawPixelFormat /*format*/,
        const kav::util::SharedPtr<RawImageStorage>& /*target*/) override {
        ++readBacks;
        if (!readsBack) {
            return {};
        }
        auto raw = kav::util::staticPointerCast<RawImageStorage>(
            (new RawImageStorage(_size.x, _size.y, parent()))->setupSelfRef());
        raw->setDataRGBA8(
            makeData<PfRGBA8u>(_size.x, _size.y,
                               std::vector<double>(static_cast<size_t>(_size.x * _size.y * 4),
                                                   static_cast<double>(readBackValue))));
        return raw;
    }
    void setDrawParameters(const DrawParameters& params) override {
        ++drawParameterCalls;
        lastParameters = params;
    }
    void updateMipmaps() override { ++mipmapUpdates; }
    bool writeRect(const ImageStorage* /*src*/, const Rect& /*srcRect*/, Vec /*dstOffset*/,
                   CopyFlippedMode /*mode*/) override {
        ++writeRects;
        return acceptsWrites;
    }
    unsigned long long memoryConsumption() const override { return 0; }
    bool tryDiscardPixelFormat(RawPixelFormat format) override {
        ++discardRequests;
        if (onDiscardRequest) {
            onDiscardRequest();
        }
        if (!mutex.try_lock()) {
            return false;
        }
        const bool releasable = _releasable.count(format) != 0;
        if (releasable) {
            {
                std::lock_guard guard(_recordedMutex);
                _recorded.erase(format);
            }
            ImageStorageManager::instance()->unregisterStorage(selfRef(), format);
        }
        mutex.unlock();
        return releasable;
    }

    kav::thread::Mutex mutex;
    std::atomic<int> discardRequests{0};
    int readBacks = 0;
    int drawParameterCalls = 0;
    int mipmapUpdates = 0;
    int writeRects = 0;
    bool readsBack = true;
    int readBackValue = 9;
    bool acceptsWrites = false;
    DrawParameters lastParameters;
    kav::util::Function0<void> onDiscardRequest;

private:
    Vec _size;
    RawPixelFormat _format;
    std::mutex _recordedMutex;
    std::set<RawPixelFormat> _recorded;
    std::set<RawPixelFormat> _releasable;
};

// The same in GPU memory: another type name.
class GpuTestStorage : public TestStorage {
public:
    using TestStorage::TestStorage;
    static kav::util::SharedPtr<GpuTestStorage> make(
        const kav::util::WeakSharedPtr<ImageTile>& parent, Vec size, RawPixelFormat format) {
        return kav::util::staticPointerCast<GpuTestStorage>(
            (new GpuTestStorage(parent, size, format))->setupSelfRef());
    }
};

// The handler of TestStorage: makes empty storages and storages from raw
// ones when told to, and counts its calls. The storages it makes register
// their format as storages do.
class TestStorageHandler : public ImageStorageHandler {
public:
    bool supportsReadBack() const override { return readBack; }
    kav::util::SharedPtr<ImageStorage> createStorage(
        Vec size, RawPixelFormat format, const kav::util::WeakSharedPtr<ImageTile>& tile,
        const DrawParameters& /*params*/) override {
        ++emptyCreations;
        if (onCreate) {
            onCreate();
        }
        if (!createsEmpty) {
            return {};
        }
        auto storage = TestStorage::make(tile, size, format);
        storage->acceptsWrites = createdAcceptWrites;
        storage->record(format, ImageStorage::computeMemoryCost(size.x, size.y, format));
        return storage;
    }
    kav::util::SharedPtr<ImageStorage> createStorage(
        const RawImageStorage* from, RawPixelFormat /*format*/,
        const kav::util::WeakSharedPtr<ImageTile>& tile,
        const DrawParameters& /*params*/) override {
        ++rawCreations;
        if (!createsFromRaw) {
            return {};
        }
        const RawPixelFormat format = from->getCurrentPixelFormat();
        auto storage = TestStorage::make(tile, Vec(from->width(), from->height()), format);
        storage->record(format,
                        ImageStorage::computeMemoryCost(from->width(), from->height(), format));
        return storage;
    }

    bool readBack = true;
    bool createsEmpty = false;
    bool createsFromRaw = true;
    bool createdAcceptWrites = false;
    int emptyCreations = 0;
    int rawCreations = 0;
    kav::util::Function0<void> onCreate;
};

// Registers TestStorage with the tile registry (which owns the handler) and
// the storage manager, in the given memory areas.
inline TestStorageHandler* registerTestStorage(ImageStorageMemInfo areas = MemoryAreaCPU) {
    auto* handler = new TestStorageHandler;
    ImageTile::registerStorageTypeGeneric(handler, typeid(TestStorage).name());
    ImageStorageManager::instance()->setupStorageGeneric(typeid(TestStorage).name(), areas);
    return handler;
}

inline const char* testType() { return typeid(TestStorage).name(); }

}  // namespace kav::imaging::test
