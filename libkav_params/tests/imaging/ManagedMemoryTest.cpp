/*
 * Checks image memory at each level, from the views that adapters hand out, through the
 * allocators, to the paging manager and its swap file. Buffers are filled with a seeded pattern,
 * pushed out of RAM by other buffers and read back, while the manager's counters show that paging
 * took place. A recording allocator put in place of the real one shows when views lock, unlock and
 * free their block. The manager, its limit and its swap path are shared by the whole process, so
 * the fixture sets the folder before each test and puts back the limit and releases the stack
 * after it.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "filesystem/TempDir.h"
#include "imaging/ImageDataAdapter.h"
#include "imaging/ImageMemoryManager.h"
#include "imaging/ManagedImageData.h"
#include "imaging/ManagedMemoryAllocator.h"
#include "imaging/MemoryManagerInitializer.h"
#include "memory/HugeAllocation.h"
#include "memorymanager/nmManager.h"
#include "support/AssertionCapture.h"
#include "support/RecordingWriter.h"
#include "thread/Watchdog.h"

namespace kav::imaging {
namespace {

namespace mm = kav::memorymanager;
using internal::MemoryManagerInitializer;

constexpr uint64_t kMiB = 1048576;

mm::nmStatistic statistic() {
    mm::nmStatistic figures;
    mm::nmGetStatistic(&figures);
    return figures;
}

// Finds the text anywhere inside a message, so callers can leave out variable parts such as a
// handle's address.
bool logged(const RecordingWriter& log, const std::string& text) {
    for (const std::string& message : log.texts()) {
        if (message.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Image memory in a fresh stack per test, its swap file in a folder of its own.
class ImageMemoryTest : public ::testing::Test {
protected:
    void SetUp() override { ImageMemoryManager::initSwapDir(_folder.path().c_str()); }
    void TearDown() override {
        // Tests lower the limit to a few megabytes; it is put back before the release so that the
        // next test doesn't start with it.
        ImageMemoryManager::setPhysicalMemoryLimit(512);
        ImageMemoryManager::release();
        EXPECT_EQ(mm::nmGetStatistic(nullptr), mm::NM_INVALID_PARAMETER);
    }

    // As a member, the folder is made before SetUp() and removed after TearDown(), so it is still
    // there while release() runs.
    kav::test::TempDir _folder;
};

using Rgba8 = ImageDataAdapter<unsigned char, 4>;
using Rgb8 = ImageDataAdapter<unsigned char, 3>;

// Pushes every unlocked buffer out of RAM by making and dropping 1 MiB
// buffers beyond the limit.
void pushOut(uint64_t limitMB) {
    // The vector keeps the fillers alive together until the function returns. With a limit of 4
    // that makes 8 buffers of 512 * 512 * 4 bytes, or 8 MiB, twice what may stay in RAM. A buffer
    // that still has a live view is locked and stays where it is.
    std::vector<Rgba8::Ref> fillers;
    for (uint64_t i = 0; i < 2 * limitMB; ++i) {
        fillers.push_back(Rgba8::createManaged(512, 512));
    }
}

// Writes a pattern that depends on seed, row and sample: with seed 1, sample 5 of row 2 gets 1 + 2
// * 3 + 5 = 12, modulo 256. Only width * channels samples of a row are touched, not its padding.
// holds() computes the same formula, so the two must change together.
template <typename Adapter>
void fill(const typename Adapter::Ref& adapter, unsigned char seed) {
    auto view = adapter->writeView();
    for (int y = 0; y < view->height(); ++y) {
        for (int i = 0; i < view->width() * Adapter::View::kChannels; ++i) {
            view->line(y)[i] = static_cast<unsigned char>(seed + y * 3 + i);
        }
    }
}

// Takes the view instead of the adapter, so a test can check a view it already holds without
// asking for another. The channel count therefore comes from the type the view points to.
template <typename View>
bool holds(const View& view, unsigned char seed) {
    for (int y = 0; y < view->height(); ++y) {
        for (int i = 0; i < view->width() * std::remove_cvref_t<decltype(*view)>::kChannels; ++i) {
            if (view->line(y)[i] != static_cast<unsigned char>(seed + y * 3 + i)) {
                return false;
            }
        }
    }
    return true;
}

template <typename View>
bool allZero(const View& view) {
    for (int y = 0; y < view->height(); ++y) {
        for (int i = 0; i < view->width() * std::remove_cvref_t<decltype(*view)>::kChannels; ++i) {
            if (view->line(y)[i] != 0) {
                return false;
            }
        }
    }
    return true;
}

// A buffer of its own in the paging manager (256 x 256 RGBA8, 256 KiB) and
// a pooled one (64 x 16 RGB8, 3 KiB).
enum class Kind { Own, Pooled };

class BothAllocators : public ImageMemoryTest, public ::testing::WithParamInterface<Kind> {
protected:
    // The two kinds have different adapter types, so a test passes a generic lambda that is
    // instantiated once for each. The buffer is handed over as a temporary, and the lambda's
    // parameter is what keeps it alive.
    template <typename F>
    void withBuffer(F&& test) {
        if (GetParam() == Kind::Own) {
            test(Rgba8::createManaged(256, 256));
        } else {
            test(Rgb8::createManaged(64, 16));
        }
    }
};

TEST_P(BothAllocators, ANewBufferReadsAsZero) {
    withBuffer([](auto adapter) {
        auto view = adapter->readView();
        EXPECT_TRUE(allZero(view));
    });
}

// A write asked for while a read view lives shares that view; the writes
// survive the next page-out although the block had a valid swap copy.
TEST_P(BothAllocators, AWriteThroughAReadViewSurvivesPageOut) {
    ImageMemoryManager::setPhysicalMemoryLimit(4);
    withBuffer([](auto adapter) {
        using Adapter = typename decltype(adapter)::element_type;
        fill<Adapter>(adapter, 1);
        pushOut(4);
        // The counter has to be read before the view is taken, since taking the view is what loads
        // the block. If the number grows, the data came from the swap file and not from RAM.
        const uint32_t readsBefore = statistic().readOperations;
        {
            auto reading = adapter->readView();
            EXPECT_GT(statistic().readOperations, readsBefore) << "it was paged out";
            EXPECT_TRUE(holds(reading, 1));
            // Both views must point to the same object: the write request joins the lock that the
            // read view already holds.
            auto writing = adapter->writeView();
            EXPECT_EQ(static_cast<const void*>(writing.get()),
                      static_cast<const void*>(reading.get()));
            for (int y = 0; y < writing->height(); ++y) {
                for (int i = 0; i < writing->width() * Adapter::View::kChannels; ++i) {
                    // Seed 2 differs from seed 1 by one in each sample, so if the old swap copy
                    // came back, the check at the end would fail at the first sample.
                    writing->line(y)[i] = static_cast<unsigned char>(2 + y * 3 + i);
                }
            }
        }
        // Both views ended with the scope above. While either lived the block would be locked and
        // could not be paged out.
        pushOut(4);
        const uint32_t readsAgain = statistic().readOperations;
        auto view = adapter->readView();
        EXPECT_GT(statistic().readOperations, readsAgain) << "it was paged out again";
        EXPECT_TRUE(holds(view, 2));
    });
}

INSTANTIATE_TEST_SUITE_P(Kinds, BothAllocators, ::testing::Values(Kind::Own, Kind::Pooled),
                         [](const ::testing::TestParamInfo<Kind>& info) {
                             return info.param == Kind::Own ? "OwnObject" : "Pooled";
                         });

// An allocator below ImageMemoryManager that records what it is asked and
// refuses a second lock of a block, so that nested locks show.
class CountingAllocator : public kav::memory::LockableMemoryAllocator {
public:
    // The count is 0 or 1, because a second lock is refused before it is added.
    struct Handle : kav::memory::LockableMemoryHandle {
        std::vector<unsigned char> bytes;
        int locks = 0;
    };

    kav::memory::LockableMemoryHandle* alloc(uint64_t numBytes) override {
        record("alloc");
        auto* handle = new Handle;
        // The fill value is not zero, so a buffer that reads as zero proves that its creation
        // wrote the zeros.
        handle->bytes.resize(numBytes, 0xCD);
        return handle;
    }
    void free(kav::memory::LockableMemoryHandle* handle) override {
        record("free");
        delete static_cast<Handle*>(handle);
    }
    void* lock(kav::memory::LockableMemoryHandle* handle, bool readOnly) override {
        auto* block = static_cast<Handle*>(handle);
        // One mutex guards the event list, the nested count and the locks of each handle. The
        // events are pushed directly here, because record() takes the same mutex and std::mutex
        // can't be locked twice by one thread.
        std::lock_guard guard(_mutex);
        _events.push_back(readOnly ? "lock:read" : "lock:write");
        if (block->locks != 0) {
            // The refusal is counted as well as returned, so a test can look for it after its
            // threads have ended.
            ++_nested;
            return nullptr;
        }
        ++block->locks;
        return block->bytes.data();
    }
    void unlock(kav::memory::LockableMemoryHandle* handle) override {
        std::lock_guard guard(_mutex);
        _events.push_back("unlock");
        --static_cast<Handle*>(handle)->locks;
    }
    uint64_t memoryFootprint(kav::memory::LockableMemoryHandle* handle) const override {
        return static_cast<Handle*>(handle)->bytes.size();
    }

    std::vector<std::string> events() {
        std::lock_guard guard(_mutex);
        return _events;
    }
    int nested() {
        std::lock_guard guard(_mutex);
        return _nested;
    }

private:
    void record(const char* event) {
        std::lock_guard guard(_mutex);
        _events.push_back(event);
    }

    std::mutex _mutex;
    std::vector<std::string> _events;
    int _nested = 0;
};

class ViewSharing : public ImageMemoryTest {
protected:
    void SetUp() override {
        // The allocator can't be replaced once something was allocated, so the stack is released
        // first. The base SetUp() is not called, as these blocks live in ordinary vectors and need
        // no swap folder.
        ImageMemoryManager::release();
        _allocator = new CountingAllocator;
        ImageMemoryManager::setMemoryAllocator(
            kav::util::SharedPtr<kav::memory::LockableMemoryAllocator>(_allocator));
    }

    // Not owning: the SharedPtr handed to ImageMemoryManager holds the allocator, and this pointer
    // just lets the tests read its records.
    CountingAllocator* _allocator = nullptr;
};

TEST_F(ViewSharing, LiveViewsShareOneLock) {
    auto buffer = ManagedImageData<float, 1>::create(16, 4);
    EXPECT_EQ(_allocator->events(), (std::vector<std::string>{"alloc", "lock:write", "unlock"}))
        << "a new buffer is written with zeros once";
    auto reading = buffer->lock(true);
    EXPECT_EQ(reading->data()[0], 0.0f);
    auto writing = buffer->lock(false);
    // Asking for write access while a read view lives gives the same view, and the event list
    // below shows no second lock for it.
    EXPECT_EQ(writing.get(), reading.get());
    reading.reset();
    writing.reset();
    EXPECT_EQ(_allocator->events(),
              (std::vector<std::string>{"alloc", "lock:write", "unlock", "lock:read", "unlock"}))
        << "one lock, one unlock once every reference is gone";
    auto again = buffer->lock(true);
    EXPECT_EQ(_allocator->events().back(), "lock:read") << "a new view takes a new lock";
}

TEST_F(ViewSharing, ABufferLivesAsLongAsItsView) {
    auto adapter = ImageDataAdapter<unsigned short, 3>::createManaged(10, 10);
    auto view = adapter->writeView();
    // The last sample of the last row: 10 pixels of 3 channels make samples 0 to 29, and the rows
    // are 0 to 9.
    view->line(9)[29] = 4321;
    adapter.reset();
    EXPECT_EQ(view->line(9)[29], 4321);
    // The newest event is still the lock, so dropping the adapter has neither unlocked nor freed
    // the block.
    EXPECT_EQ(_allocator->events().back(), "lock:write");
    view.reset();
    const std::vector<std::string> events = _allocator->events();
    ASSERT_GE(events.size(), 2u);
    // The order matters: the block has to be unlocked before its handle is deleted.
    EXPECT_EQ(events[events.size() - 2], "unlock");
    EXPECT_EQ(events.back(), "free");
}

// Threads take and drop views of one buffer as fast as they can: a lock that
// finds the last view just expired must not lock the block a second time.
TEST_F(ViewSharing, ExpiringViewsNeverNestLocks) {
    Watchdog watchdog("expiring views", std::chrono::seconds(120));
    auto buffer = ManagedImageData<unsigned char, 4>::create(8, 8);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&buffer, t] {
            for (int i = 0; i < 2000; ++i) {
                // One view in three asks to write. The offset t shifts the turn from thread to
                // thread, so read and write requests meet on the same buffer.
                auto view = buffer->lock((i + t) % 3 != 0);
                EXPECT_NE(view->data(), nullptr);
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    // Checked after the joins, when no thread can add another event or refusal.
    EXPECT_EQ(_allocator->nested(), 0);
    int balance = 0;
    for (const std::string& event : _allocator->events()) {
        // Counts +1 for each event that starts with "lock:" and -1 for each "unlock"; "alloc" and
        // "free" count 0. "unlock" doesn't match the first test, because rfind with position 0
        // looks only at the start of the string. A sum of 0 means each lock was given back.
        balance += event.rfind("lock:", 0) == 0 ? 1 : event == "unlock" ? -1 : 0;
    }
    EXPECT_EQ(balance, 0);
}

// The same on the real stack: the pool refuses (and reports) a second write
// lock of a block, so a nested lock would fail the test. The threads only
// look at the pixels: writers of one buffer need it to themselves.
TEST_F(ImageMemoryTest, ExpiringPooledViewsNeverNestLocks) {
    Watchdog watchdog("expiring pooled views", std::chrono::seconds(120));
    auto adapter = Rgb8::createManaged(16, 16);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&adapter] {
            for (int i = 0; i < 2000; ++i) {
                auto view = adapter->writeView();
                EXPECT_EQ(view->line(0)[0], 0);
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
}

TEST_F(ImageMemoryTest, LockingNeverWrittenMemoryForReadingFails) {
    ManagedMemoryAllocator allocator;
    // The allocator is used directly, without a ManagedImageData above it that would write zeros
    // at once, so the block stays unwritten.
    auto* handle = allocator.alloc(65536);
    ASSERT_NE(handle, nullptr);
    RecordingWriter log;
    EXPECT_EQ(allocator.lock(handle, true), nullptr);
    EXPECT_TRUE(logged(log, "FAILED TO LOCK DATA: NM_OBJECT_CLEARED"));
    EXPECT_TRUE(logged(log, "the memory has never been written to (handle ptr @"));
    EXPECT_FALSE(logged(log, "Called new handler")) << "no out-of-memory handler was asked";
    {
        // The expectation covers this one call. A block never written has no data in RAM, so its
        // footprint is the handle alone, and asking for it is reported.
        kav::test::ExpectAssertion reported("status != mm::NM_OBJECT_CLEARED");
        EXPECT_EQ(allocator.memoryFootprint(handle), sizeof(ManagedMemoryAllocator::MemoryHandle));
    }
    // A write lock is what gives the block its memory. From here on the footprint includes the
    // 65536 bytes.
    void* written = allocator.lock(handle, false);
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(allocator.lock(handle, true), written) << "locks nest, read and write mixed";
    EXPECT_EQ(allocator.memoryFootprint(handle),
              65536 + sizeof(ManagedMemoryAllocator::MemoryHandle));
    // Two locks were granted, the write and the nested read, so two unlocks have to come before
    // the free.
    allocator.unlock(handle);
    allocator.unlock(handle);
    allocator.free(handle);
}

TEST_F(ImageMemoryTest, AllocationsBeyondFourGigabytesFail) {
    ManagedMemoryAllocator allocator;
    RecordingWriter log;
    // 4294967296 is 2 to the power of 32, one more than a 32-bit size can hold; cut to 32 bits it
    // would be 0.
    EXPECT_EQ(allocator.alloc(4294967296ull), nullptr);
    EXPECT_TRUE(logged(log, "Overflow occurred, trying to allocate 4294967296 bytes"));
    EXPECT_TRUE(logged(log, "could not allocate the required space (2)"));
    EXPECT_TRUE(logged(log, "Memory manager internal statistics:"));
    EXPECT_EQ(ImageMemoryManager::alloc(4294967296ull), nullptr);
    // A row takes 32768 * 4 * 4 = 524288 bytes, so 8192 rows make exactly 4 GiB and 8193 go beyond
    // it. The allocators answer with null, while creating a buffer throws.
    EXPECT_THROW((ManagedImageData<float, 4>::create(32768, 8193)), std::bad_alloc);
}

TEST_F(ImageMemoryTest, TheAllocatorCannotChangeOnceUsed) {
    auto adapter = Rgb8::createManaged(4, 4);
    auto* replacement = new CountingAllocator;
    // This reference keeps the replacement alive although the manager refuses it, so its event
    // list can still be read below.
    kav::util::SharedPtr<kav::memory::LockableMemoryAllocator> held(replacement);
    {
        kav::test::ExpectAssertion reported("!_somethingWasAllocated");
        ImageMemoryManager::setMemoryAllocator(held);
    }
    auto other = Rgb8::createManaged(4, 4);
    EXPECT_TRUE(replacement->events().empty()) << "the first allocator stays";
}

TEST_F(ImageMemoryTest, TheSwapFolderIsChecked) {
    RecordingWriter log;
    ImageMemoryManager::initSwapDir(_folder.file("missing").c_str());
    EXPECT_TRUE(logged(log, "Could not set the Memory Manager swap path (NM_INVALID_PARAMETER)!"));
    // The refused folder leaves the earlier path in force.
    EXPECT_EQ(std::string(mm::nmGetSwapPath()), _folder.path());
    kav::test::TempDir other;
    ImageMemoryManager::initSwapDir(other.path().c_str());
    EXPECT_TRUE(logged(log, "Swap path set to " + other.path()));
}

TEST_F(ImageMemoryTest, StatisticsSayWhenSwapIsUnavailable) {
    const std::string folder = _folder.file("swap");
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    ImageMemoryManager::initSwapDir(folder.c_str());
    ImageMemoryManager::setPhysicalMemoryLimit(4);
    // The folder has to exist when it is set, since a missing one is refused, and is removed only
    // afterwards. rmdir removes only empty folders, so its success also shows that no swap file
    // had been made there yet.
    ASSERT_EQ(rmdir(folder.c_str()), 0);
    RecordingWriter log;
    {
        std::vector<Rgba8::Ref> buffers;
        for (int i = 0; i < 6; ++i) {
            buffers.push_back(Rgba8::createManaged(512, 512));
        }
        // Six buffers of 1 MiB exceed the limit of 4. With nowhere to page to, they stay in RAM
        // beyond the limit, and creating them doesn't fail.
        EXPECT_GT(statistic().memoryAllocated, 4 * kMiB);
    }
    MemoryManagerInitializer::instance()->logStatistics();
    EXPECT_TRUE(logged(log, "swap file unavailable in " + folder));
}

// Each call of the out-of-memory handler lowers the eviction target by 32 MB;
// a successful allocation puts it back; below 32 the handler gives up.
TEST_F(ImageMemoryTest, OutOfMemoryHandlerSteps) {
    auto initializer = MemoryManagerInitializer::instance();
    // A successful allocation sets the target to its starting value, so the steps below don't
    // depend on what ran before.
    ImageMemoryManager::free(ImageMemoryManager::alloc(65536));
    EXPECT_EQ(MemoryManagerInitializer::freeUnlockedSize(), 480u);
    for (int call = 0; call < 3; ++call) {
        initializer->freeMemory();
    }
    // Three steps of 32 from 480 leave 480 - 96 = 384.
    EXPECT_EQ(MemoryManagerInitializer::freeUnlockedSize(), 384u);
    ImageMemoryManager::free(ImageMemoryManager::alloc(65536));
    EXPECT_EQ(MemoryManagerInitializer::freeUnlockedSize(), 480u);
    // 480 / 32 = 15, so the fifteenth call brings the target to exactly 0 and still returns; the
    // next one has no step left and throws.
    for (int call = 1; call <= 15; ++call) {
        EXPECT_NO_THROW(initializer->freeMemory()) << "call " << call;
    }
    EXPECT_EQ(MemoryManagerInitializer::freeUnlockedSize(), 0u);
    EXPECT_THROW(initializer->freeMemory(), std::bad_alloc) << "the 16th call";
}

// A failing operator new anywhere in the process first evicts saved,
// unlocked image memory.
TEST_F(ImageMemoryTest, AFailingAllocationEvictsSavedImageMemory) {
    ImageMemoryManager::setPhysicalMemoryLimit(8);
    std::vector<Rgba8::Ref> buffers;
    for (unsigned char seed = 0; seed < 12; ++seed) {
        // Twelve buffers of 1 MiB under a limit of 8: at least four have to be in the swap file by
        // the end of the loop.
        buffers.push_back(Rgba8::createManaged(512, 512));
        fill<Rgba8>(buffers.back(), seed);
    }
    // Reading the buffers paged out brings them back with their swap copy:
    // once they make way for others they are saved memory that can go at once.
    for (unsigned char seed = 0; seed < 12; ++seed) {
        EXPECT_TRUE(holds(buffers[seed]->readView(), seed)) << int(seed);
    }
    const uint64_t before = statistic().memoryAllocated;
    // The allocation still fails in the end. What counts is that the handler ran on the way and
    // gave image memory back.
    EXPECT_THROW(kav::test::failingAllocation(), std::bad_alloc);
    EXPECT_LT(statistic().memoryAllocated, before);
    for (unsigned char seed = 0; seed < 12; ++seed) {
        // The evicted buffers are read again to show that their contents came back from the swap
        // file unchanged.
        EXPECT_TRUE(holds(buffers[seed]->readView(), seed)) << int(seed);
    }
}

// Calls the out-of-memory handlers, and makes a failing allocation, from
// inside the manager: while it evicts (holding its eviction locks) and while
// it holds an object's mutex.
class AllocatingObserver : public mm::IMemoryManagerObserver {
public:
    void onError(void*, const char*, mm::nmError) override { allocate(); }
    void onAlloc(void*, uint32_t, mm::nmPrio, const char*) override {}
    void onFree(void*) override {}
    void onFreed(void*) override {}
    void onLock(void*, mm::nmLockingMode) override {}
    void onUnlock(void*) override {}
    void onClear(void*) override {}
    void onStatus(void*, mm::nmError) override {}
    void onDiscard(void*) override {
        // The handlers are called directly first, because their return value says whether they
        // freed anything; an allocation shows just that it failed.
        handlersFreed.push_back(kav::memory::NewHandler::callOurHandlers());
        allocate();
    }

    void allocate() {
        try {
            kav::test::failingAllocation();
        } catch (const std::bad_alloc&) {
            ++failedAllocations;
        }
    }

    std::vector<bool> handlersFreed;
    int failedAllocations = 0;
};

TEST_F(ImageMemoryTest, HandlersCalledInsideTheManagerDoNotDeadlock) {
    Watchdog watchdog("out-of-memory handler inside the manager", std::chrono::seconds(60));
    auto initializer = MemoryManagerInitializer::instance();
    ASSERT_EQ(mm::nmSetPhysicalMemoryLimit(1), mm::NM_SUCCESS);
    void* temporary = nullptr;
    // The object is not written yet, which is what makes the read lock below fail and call
    // onError().
    ASSERT_EQ(mm::nmAlloc(kMiB, -1, &temporary, "temporary"), mm::NM_SUCCESS);
    void* data = nullptr;
    AllocatingObserver observer;
    mm::nmSetObserver(&observer);

    // Under the object's mutex: the handler evicts and steps its target
    // down until it has nothing left to give.
    ImageMemoryManager::free(ImageMemoryManager::alloc(65536));
    EXPECT_EQ(mm::nmLock(temporary, mm::NM_LOCK_READ, &data), mm::NM_OBJECT_CLEARED);
    // One failing allocation calls the handler again and again, each time 32 lower, until the
    // target is 0 and the handler throws.
    EXPECT_EQ(MemoryManagerInitializer::freeUnlockedSize(), 0u);

    // Under the eviction's locks: the handler reports that it freed nothing
    // and leaves its target alone.
    ImageMemoryManager::free(ImageMemoryManager::alloc(65536));
    // Writing gives the object memory, so that the eviction below has something to discard.
    ASSERT_EQ(mm::nmLock(temporary, mm::NM_LOCK_WRITE, &data), mm::NM_SUCCESS);
    ASSERT_EQ(mm::nmUnlock(temporary), mm::NM_SUCCESS);
    EXPECT_TRUE(mm::nmClearUnlocked(0));
    // The observer is a local variable, so it is taken out before the test ends and before the
    // fixture releases the manager.
    mm::nmSetObserver(nullptr);
    // A single entry shows that onDiscard() ran once, and false that the handlers freed nothing
    // while the eviction held its locks.
    EXPECT_EQ(observer.handlersFreed, std::vector<bool>{false});
    EXPECT_EQ(MemoryManagerInitializer::freeUnlockedSize(), 480u);
    // One failure came from onError() during the refused read lock, the other from onDiscard()
    // during the eviction.
    EXPECT_EQ(observer.failedAllocations, 2);
    EXPECT_EQ(mm::nmFree(temporary), mm::NM_SUCCESS);
}

}  // namespace
}  // namespace kav::imaging
