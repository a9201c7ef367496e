#pragma once

#include <atomic>
#include <cstdint>

#include "memorymanager/CacheObject.h"
#include "thread/Mutex.h"

namespace kav::memorymanager {

// A least-recently-used queue of memory objects: the front end holds the
// object used longest ago. The links live in the objects, so queue
// operations never allocate.
//
// The queue is kept in order of each object's queuedRecency. A use of an
// object that is already in the queue (touch) only records the time in the
// object; the queue moves such an object to its place when fetchLRU next
// meets it. The order fetchLRU sees is therefore that of the last uses.
//
// Lock order: an object's mutex before a queue's mutex. fetchLRU holds the
// queue's mutex and only tries the objects' mutexes.
class CacheQueue {
public:
    CacheQueue() = default;
    CacheQueue(const CacheQueue&) = delete;
    CacheQueue& operator=(const CacheQueue&) = delete;

    // The least recently used object that is not locked, taken out of the
    // queue and returned with its mutex held and claimed (release it with
    // releaseClaim); objects whose mutex is busy are passed over. Null when
    // there is none.
    CacheObject* fetchLRU();
    // Makes the object the most recently used of this queue, taking it out
    // of the other queue first.
    void moveBack(LockedCacheObject object);
    // Makes the object the first to be fetched.
    void moveFront(LockedCacheObject object);
    // Records a use: for an object of this queue, in the object only; any
    // other object is moved to the back.
    void touch(LockedCacheObject object);
    // Takes the object out of whichever queue holds it.
    static void remove(LockedCacheObject object);

    // Sum of the pageCount of the queued objects.
    uint64_t pageTotal() const { return _pageTotal.load(); }
    // Sum of the byteSize of the queued objects that are locked.
    uint64_t lockedBytes() const;

private:
    // Takes the object out of its queue and links it into this one.
    void relink(LockedCacheObject object, void (CacheQueue::*link)(CacheObject&));
    void unlinkUnlocked(CacheObject& object);
    void linkBackUnlocked(CacheObject& object);
    void linkFrontUnlocked(CacheObject& object);
    // Moves a used object toward the back to the place of its recency.
    void repositionUnlocked(CacheObject& object, uint64_t recency);

    mutable kav::thread::Mutex _mutex;
    CacheObject* _front = nullptr;
    CacheObject* _back = nullptr;
    std::atomic<uint64_t> _pageTotal{0};
};

}  // namespace kav::memorymanager
