/*
 * Keeps one process-wide creator function behind a mutex: a caller swaps it or copies it under the
 * lock, and runs the copy with the lock released.
 */
#include "imaging/tile_request_executor_creator.h"

#include <utility>

#include "thread/Mutex.h"

namespace kav::imaging {

namespace {

struct CreatorSlot {
    kav::thread::Mutex mutex;
    TileRequestExecutorCreator creator;
};

// Never freed: sources may be made and destroyed during static destruction.
CreatorSlot& slot() {
    static CreatorSlot* const s_slot = new CreatorSlot;
    return *s_slot;
}

}  // namespace

kav::util::SharedPtr<TileRequestExecutor> CreateTileRequestExecutor() {
    TileRequestExecutorCreator creator;
    {
        kav::thread::ScopedLock<kav::thread::Mutex> lock(slot().mutex);
        creator = slot().creator;
    }
    return creator();
}

TileRequestExecutorCreator setTileRequestExecutorCreator(
    const TileRequestExecutorCreator& creator) {
    TileRequestExecutorCreator previous(creator);
    kav::thread::ScopedLock<kav::thread::Mutex> lock(slot().mutex);
    // The argument was copied before locking, so only the swap happens under the mutex; `previous`
    // leaves with the replaced creator.
    std::swap(previous, slot().creator);
    return previous;
}

}  // namespace kav::imaging
