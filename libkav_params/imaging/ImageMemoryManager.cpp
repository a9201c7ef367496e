/*
 * Hands out image memory through one lazily created context per process. The context builds a base
 * allocator, paging or heap, puts a growable pool on top of it, and lets a switch choose between
 * the two for each block. The public functions fetch the context and forward to it; handles travel
 * as void* and are cast back. The first use of the allocator publishes it for lock-free access and
 * closes the door to setMemoryAllocator. Releasing deletes the context, so no other thread may
 * still be working with it at that moment.
 */
#include "imaging/ImageMemoryManager.h"

#include <atomic>
#include <new>

#include "Assert.h"
#include "debug/Log.h"
#include "imaging/ChooseAllocator.h"
#include "imaging/ImageDataAdapterConfig.h"
#include "imaging/ManagedMemoryAllocator.h"
#include "imaging/MemoryManagerInitializer.h"
#include "memory/GrowablePoolLockableMemory.h"
#include "memory/SwitchedLockableMemoryAllocator.h"
#include "memory/SystemHeapMemoryAllocator.h"
#include "thread/Mutex.h"

namespace kav::imaging {

namespace {

using kav::memory::LockableMemoryAllocator;
using kav::memory::LockableMemoryHandle;
using kav::util::SharedPtr;
using SwitchedAllocator = kav::memory::SwitchedLockableMemoryAllocator<ChooseAllocator>;

constexpr uint64_t kPoolSize = 4194304;

// The process-wide allocator stack of image memory.
class ManagedImageDataContext {
public:
    static ManagedImageDataContext& get();
    static void release();

    // The allocator, building the stack at the first call, and the mark that
    // something was allocated. Lock-free once built.
    LockableMemoryAllocator& allocator() {
        // A thread that sees a pointer here also sees the finished stack behind it, since the
        // pointer is stored only after building.
        if (LockableMemoryAllocator* ready = _ready.load()) {
            return *ready;
        }
        kav::thread::ScopedLock guard(_mutex);
        checkMMInitialized();
        // Set by any call that asks for the allocator, not just alloc. From then on
        // setMemoryAllocator refuses, which keeps _ready from pointing at a replaced allocator.
        _somethingWasAllocated = true;
        _ready.store(_allocator.get());
        return *_allocator;
    }

    // The base allocator below the switch when it is the paging manager's.
    ManagedMemoryAllocator* managedBase() const { return _managedBase; }

    void setMemoryAllocator(const SharedPtr<LockableMemoryAllocator>& allocator) {
        kav::thread::ScopedLock guard(_mutex);
        if (!KAV_ASSERT(!_somethingWasAllocated &&
                        "The allocator may only be set, if nothing was allocated, yet.")) {
            return;
        }
        // A null pointer is accepted and makes the next use build the default stack.
        _allocator = allocator;
        // The old pointer belonged to the stack just replaced, which memoryManager() may have
        // built before anything was allocated.
        _managedBase = nullptr;
    }

    // Builds the stack without marking an allocation, so a memory limit or swap folder can be set
    // and the allocator still be replaced afterwards.
    internal::MemoryManagerInitializer& memoryManager() {
        kav::thread::ScopedLock guard(_mutex);
        checkMMInitialized();
        // An allocator given by setMemoryAllocator skipped the stack.
        if (!_memoryManager) {
            _memoryManager = internal::MemoryManagerInitializer::instance();
        }
        return *_memoryManager;
    }

    // The allocators go first so that references they hold to the manager are gone when the check
    // expects ours to be the last one.
    ~ManagedImageDataContext() {
        _allocator.reset();
        KAV_ASSERT((!_memoryManager || _memoryManager.unique()) &&
                   "No further references should be held by now");
        _memoryManager.reset();
    }

private:
    // Builds the stack on first use; the mutex is held.
    void checkMMInitialized() {
        if (_allocator) {
            return;
        }
        if (!_memoryManager) {
            _memoryManager = internal::MemoryManagerInitializer::instance();
        }
        SharedPtr<LockableMemoryAllocator> base;
        // Read once per stack: a later change of the setting has no effect on this context.
        if (ImageDataAdapterConfig::managingImageData()) {
            auto* managed = new ManagedMemoryAllocator();
            base = SharedPtr<LockableMemoryAllocator>(managed);
            _managedBase = managed;
        } else {
            base = SharedPtr<LockableMemoryAllocator>(new kav::memory::SystemHeapMemoryAllocator());
        }
        SharedPtr<LockableMemoryAllocator> pool(
            new kav::memory::GrowablePoolLockableMemory(base, kPoolSize));
        // The same base serves single blocks directly and supplies the pool.
        _allocator = SharedPtr<LockableMemoryAllocator>(new SwitchedAllocator(base, pool));
    }

    kav::thread::Mutex _mutex;
    bool _somethingWasAllocated = false;
    SharedPtr<LockableMemoryAllocator> _allocator;
    SharedPtr<internal::MemoryManagerInitializer> _memoryManager;
    std::atomic<LockableMemoryAllocator*> _ready{nullptr};
    ManagedMemoryAllocator* _managedBase = nullptr;
};

std::atomic<ManagedImageDataContext*> s_instance{nullptr};

// Allocated once and never deleted, so it can still be locked while static objects are being
// destroyed.
kav::thread::Mutex& s_mutex() {
    static kav::thread::Mutex* mutex = new kav::thread::Mutex;
    return *mutex;
}

ManagedImageDataContext& ManagedImageDataContext::get() {
    if (ManagedImageDataContext* context = s_instance.load()) {
        return *context;
    }
    // Created outside the lock. If two threads both find null, the second to get the mutex finds
    // the first one's context and deletes its own, which is cheap because no stack has been built
    // in it.
    auto* created = new ManagedImageDataContext();
    kav::thread::ScopedLock guard(s_mutex());
    if (ManagedImageDataContext* context = s_instance.load()) {
        delete created;
        return *context;
    }
    s_instance.store(created);
    return *created;
}

void ManagedImageDataContext::release() {
    kav::debug::logf(__FILE__, __LINE__, kav::debug::LogLevel::Debug,
                     "Releasing ImageMemoryManager ressources");
    kav::thread::ScopedLock guard(s_mutex());
    delete s_instance.exchange(nullptr);
}

LockableMemoryHandle* handleOf(void* handle) { return static_cast<LockableMemoryHandle*>(handle); }

}  // namespace

void* ImageMemoryManager::alloc(uint64_t size) {
    try {
        // The try block covers building the context and the stack too, so a bad_alloc from there
        // also ends as null.
        return ManagedImageDataContext::get().allocator().alloc(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void* ImageMemoryManager::lock(void* handle, bool readOnly) {
    return ManagedImageDataContext::get().allocator().lock(handleOf(handle), readOnly);
}

void ImageMemoryManager::unlock(void* handle) {
    ManagedImageDataContext::get().allocator().unlock(handleOf(handle));
}

void ImageMemoryManager::free(void* handle) {
    ManagedImageDataContext::get().allocator().free(handleOf(handle));
}

void ImageMemoryManager::prepareWrite(void* handle) {
    ManagedImageDataContext& context = ManagedImageDataContext::get();
    // Called for its side effect: the stack must exist before managedBase() is read without the
    // mutex.
    context.allocator();
    // Pooled blocks need nothing: a pool keeps its block write-locked below
    // for as long as any of its blocks is locked. A block of its own in the
    // paging manager gets a balanced write lock, which drops its swap copy.
    auto* switched = dynamic_cast<SwitchedAllocator::MemoryHandle*>(handleOf(handle));
    ManagedMemoryAllocator* base = context.managedBase();
    // Nothing happens for handles of a replaced allocator (the cast gives null) or for heap memory
    // (base is null). The unlock runs only after a successful lock, which keeps the lock count
    // balanced.
    if (switched && switched->_pool == 1 && base && base->lock(switched->_inner, false)) {
        base->unlock(switched->_inner);
    }
}

void ImageMemoryManager::freeUnlocked() {}

void ImageMemoryManager::setFreePhysicalMemorySteps(int /*count*/) {}

void ImageMemoryManager::setMemoryAllocator(const SharedPtr<LockableMemoryAllocator>& allocator) {
    ManagedImageDataContext::get().setMemoryAllocator(allocator);
}

void ImageMemoryManager::setPhysicalMemoryLimit(uint64_t megabytes) {
    ManagedImageDataContext::get().memoryManager().setPhysicalMemoryLimit(megabytes);
}

void ImageMemoryManager::initSwapDir(const kav::text::FastString<char>& folder) {
    ManagedImageDataContext::get().memoryManager().initSwapDir(folder);
}

void ImageMemoryManager::release() { ManagedImageDataContext::release(); }

}  // namespace kav::imaging
