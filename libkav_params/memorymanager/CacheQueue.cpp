/*
 * Keeps objects in an intrusive list ordered by queuedRecency, oldest at the front, so that
 * eviction can start with the least recently used. A use of an object already in its queue only
 * raises its recency stamp; fetchLRU compares the two stamps and moves such objects later. Linking
 * and unlinking also keep the page total in step, under the queue's mutex.
 */
#include "memorymanager/CacheQueue.h"

#include <algorithm>

namespace kav::memorymanager {

// The object returned is unlinked, claimed and has its mutex held, so the caller must end with
// releaseClaim. Locked or busy objects keep their place; null means the walk found nothing to
// take.
CacheObject* CacheQueue::fetchLRU() {
    kav::thread::ScopedLock guard(_mutex);
    CacheObject* node = _front;
    while (node) {
        // Read first, because repositioning rewrites the node's links.
        CacheObject* next = node->towardBack;
        const uint64_t recency = node->recency.load();
        // An object's mutex normally comes before the queue's; here the order is reversed, so
        // waiting instead of trying could deadlock.
        if (recency > node->queuedRecency) {
            // Used since it was placed: it goes behind every object used
            // before it, which is at or behind `next`, so the walk meets it
            // again there.
            repositionUnlocked(*node, recency);
        } else if (node->mutex.try_lock()) {
            if (node->tryClaim()) {
                unlinkUnlocked(*node);
                return node;
            }
            node->mutex.unlock();
        }
        node = next;
    }
    return nullptr;
}

void CacheQueue::moveBack(LockedCacheObject object) {
    relink(object, &CacheQueue::linkBackUnlocked);
}

void CacheQueue::moveFront(LockedCacheObject object) {
    relink(object, &CacheQueue::linkFrontUnlocked);
}

void CacheQueue::relink(LockedCacheObject object, void (CacheQueue::*link)(CacheObject&)) {
    CacheQueue* other = object.queue.load();
    // This guard ends before the next begins, so two queue mutexes are never held together. The
    // object's mutex keeps its queue from changing in between.
    if (other && other != this) {
        kav::thread::ScopedLock guard(other->_mutex);
        other->unlinkUnlocked(object);
    }
    kav::thread::ScopedLock guard(_mutex);
    if (object.queue.load() == this) {
        unlinkUnlocked(object);
    }
    (this->*link)(object);
}

void CacheQueue::touch(LockedCacheObject object) {
    if (object.queue.load() == this) {
        // Placed at 100 and used at 250, the object stays put until fetchLRU sees 250 > 100.
        object.recency.store(currentRecency());
    } else {
        moveBack(object);
    }
}

void CacheQueue::remove(LockedCacheObject object) {
    if (CacheQueue* queue = object.queue.load()) {
        kav::thread::ScopedLock guard(queue->_mutex);
        queue->unlinkUnlocked(object);
    }
}

uint64_t CacheQueue::lockedBytes() const {
    kav::thread::ScopedLock guard(_mutex);
    uint64_t bytes = 0;
    for (const CacheObject* node = _front; node; node = node->towardBack) {
        // A claimed object has a negative count and is left out; one locked several times counts
        // once.
        if (node->lockCount.load() > 0) {
            bytes += node->byteSize;
        }
    }
    return bytes;
}

// The object must be in this queue: with null links, an unqueued one would empty the list's ends.
void CacheQueue::unlinkUnlocked(CacheObject& object) {
    (object.towardFront ? object.towardFront->towardBack : _front) = object.towardBack;
    (object.towardBack ? object.towardBack->towardFront : _back) = object.towardFront;
    object.towardFront = nullptr;
    object.towardBack = nullptr;
    object.queue.store(nullptr);
    _pageTotal.fetch_sub(object.pageCount);
}

void CacheQueue::linkBackUnlocked(CacheObject& object) {
    // The stamp never falls below the back's, so the queue stays in order
    // even where two processors' clocks differ slightly.
    const uint64_t recency = std::max(currentRecency(), _back ? _back->queuedRecency : 0);
    object.queuedRecency = recency;
    object.recency.store(recency);
    object.towardBack = nullptr;
    object.towardFront = _back;
    (_back ? _back->towardBack : _front) = &object;
    _back = &object;
    object.queue.store(this);
    _pageTotal.fetch_add(object.pageCount);
}

void CacheQueue::linkFrontUnlocked(CacheObject& object) {
    // The stamp of the front keeps the queue in order.
    const uint64_t recency = _front ? _front->queuedRecency : 0;
    // Equal stamps keep fetchLRU from taking the object for a used one and moving it back.
    object.queuedRecency = recency;
    object.recency.store(recency);
    object.towardFront = nullptr;
    object.towardBack = _front;
    (_front ? _front->towardFront : _back) = &object;
    _front = &object;
    object.queue.store(this);
    _pageTotal.fetch_add(object.pageCount);
}

void CacheQueue::repositionUnlocked(CacheObject& object, uint64_t recency) {
    CacheObject* before = object.towardFront;
    CacheObject* after = object.towardBack;
    (before ? before->towardBack : _front) = after;
    (after ? after->towardFront : _back) = before;
    // Behind the last object placed no later than the use.
    CacheObject* place = _back;
    // With stamps 10, 20, 30 and the first used at 25, the search stops at 20, giving 20, 25, 30.
    while (place && place->queuedRecency > recency) {
        place = place->towardFront;
    }
    object.queuedRecency = recency;
    object.towardFront = place;
    object.towardBack = place ? place->towardBack : _front;
    (object.towardBack ? object.towardBack->towardFront : _back) = &object;
    (place ? place->towardBack : _front) = &object;
}

}  // namespace kav::memorymanager
