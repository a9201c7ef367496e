#pragma once

// Reference-counted owning pointer (SharedPtr) and its non-owning companion
// (WeakSharedPtr), sharing one heap control block (SharedPtrCount).
//
// The control block keeps a strong count (SharedPtr references) and a total
// count: one for every weak reference plus one shared by all strong references
// together while any exists. Taking or dropping a strong reference therefore
// changes the strong count alone, one atomic operation, and only the last
// strong reference to go also drops the strong references' share of the total.
// The object is destroyed by the thread that drops the last strong reference,
// before that thread drops the share; the block is freed when the total count
// reaches zero. A strong count that has reached zero is never raised again, so
// a weak pointer can never revive a dying object.
//
// Copies of one pointer may be made and dropped on any threads at once; one
// pointer variable must not be assigned on one thread while another reads it.

#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

#include "Assert.h"
#include "KavExport.h"
#include "thread/Atomic.h"
#include "util/Bind.h"
#include "util/Function.h"

namespace kav::util {

// Destroys an object through the type it was created as; does nothing for null.
template <typename U>
void deleteObject(U* object) {
    static_assert(sizeof(U) > 0, "cannot delete an incomplete type");
    delete object;
}

// The control block of one shared object.
class KAV_EXPORT SharedPtrCount {
public:
    // Both counts start at 1; the deleter is stored by copy and runs once.
    explicit SharedPtrCount(const Function0<void>& deleter) : _deleter(deleter) {}
    SharedPtrCount(const SharedPtrCount&) = delete;
    SharedPtrCount& operator=(const SharedPtrCount&) = delete;

    // The caller already holds a strong reference, so the strong references'
    // share of the total count is in place.
    void addRef() { thread::atomicIncrementAcquire(&_refCount); }
    static void addRef(SharedPtrCount* count) {
        if (count != nullptr) count->addRef();
    }

    // Drops one strong reference; the last one destroys the object and drops the
    // strong references' share of the total count, and the block is freed once
    // no weak reference remains either.
    void releaseRef() {
        if (thread::atomicDecrementRelease(&_refCount) != 0) return;
        destroyObject();
        releaseTotal();
    }
    static void releaseRef(SharedPtrCount* count) {
        if (count != nullptr) count->releaseRef();
    }

    void addWeakRef() { thread::atomicIncrementAcquire(&_totalCount); }
    static void addWeakRef(SharedPtrCount* count) {
        if (count != nullptr) count->addWeakRef();
    }

    void releaseWeakRef() { releaseTotal(); }
    static void releaseWeakRef(SharedPtrCount* count) {
        if (count != nullptr) count->releaseWeakRef();
    }

    // Turns a weak hold into a new strong reference while the object lives.
    // On success the caller owns one more strong reference. The caller holds a
    // weak or strong reference, which keeps the block alive during the attempt.
    bool tryWeakLock();

    bool isReferenced() const { return thread::atomicLoad(&_refCount) > 0; }
    bool isUnique() const { return thread::atomicLoad(&_refCount) == 1; }

private:
    ~SharedPtrCount() = default;

    void releaseTotal() {
        if (thread::atomicDecrementRelease(&_totalCount) == 0) destroyBlock();
    }
    void destroyObject();
    void destroyBlock();

    int volatile _refCount = 1;
    int volatile _totalCount = 1;
    Function0<void> _deleter;
};

template <typename T>
class WeakSharedPtr;

template <typename T>
class SharedPtr {
public:
    using element_type = T;

    SharedPtr() noexcept = default;
    SharedPtr(std::nullptr_t) noexcept {}  // NOLINT(google-explicit-constructor)

    // Takes ownership of an object the caller has just created; it is destroyed
    // as a U. A null pointer gives an empty SharedPtr. If the control block
    // cannot be allocated, the object is destroyed and the exception propagates.
    template <typename U>
    requires std::is_convertible_v<U*, T*>
    explicit SharedPtr(U* object) {
        if (object == nullptr) return;
        try {
            _count = new SharedPtrCount(Function0<void>(bind(&deleteObject<U>, object)));
        } catch (...) {
            deleteObject(object);
            throw;
        }
        _object = object;
    }

    // Takes ownership of an object that the given deleter destroys. If the
    // control block cannot be allocated, the deleter runs and the exception
    // propagates.
    template <typename U>
    requires std::is_convertible_v<U*, T*> SharedPtr(U* object, const Function0<void>& deleter) {
        try {
            _count = new SharedPtrCount(deleter);
        } catch (...) {
            deleter();
            throw;
        }
        _object = object;
    }

    // A new strong reference on an object whose count the caller already holds
    // (conversions between pointer types, handing out `this`). A count without
    // an object, or one whose object is already destroyed, is reported and gives
    // an empty pointer: a destroyed object is never revived.
    SharedPtr(T* obj, SharedPtrCount* count) : _count(count) {
        if (!KAV_ASSERT(!_count || obj) || !KAV_ASSERT(!_count || _count->isReferenced())) {
            _count = nullptr;
            return;
        }
        _object = obj;
        SharedPtrCount::addRef(_count);
    }

    SharedPtr(const SharedPtr& other) noexcept : _object(other._object), _count(other._count) {
        SharedPtrCount::addRef(_count);
    }
    template <typename U>
    requires std::is_convertible_v<U*, T*> SharedPtr(const SharedPtr<U>& other)
    noexcept  // NOLINT(google-explicit-constructor)
        : _object(other._object), _count(other._count) {
        SharedPtrCount::addRef(_count);
    }

    SharedPtr(SharedPtr&& other) noexcept
        : _object(std::exchange(other._object, nullptr)),
          _count(std::exchange(other._count, nullptr)) {}
    template <typename U>
    requires std::is_convertible_v<U*, T*> SharedPtr(SharedPtr<U>&& other)
    noexcept  // NOLINT(google-explicit-constructor)
        : _object(std::exchange(other._object, nullptr)),
          _count(std::exchange(other._count, nullptr)) {}

    ~SharedPtr() { SharedPtrCount::releaseRef(_count); }

    // The new reference is taken before the old one is dropped, so assigning a
    // pointer to itself (or to another pointer to the same object) keeps it alive.
    // The old reference is dropped last, outside any destructor, so that an
    // exception from a deleter reaches the caller.
    SharedPtr& operator=(const SharedPtr& other) {
        SharedPtrCount::addRef(other._count);
        adopt(other._object, other._count);
        return *this;
    }
    SharedPtr& operator=(SharedPtr&& other) {
        if (this != &other) {
            T* object = std::exchange(other._object, nullptr);
            adopt(object, std::exchange(other._count, nullptr));
        }
        return *this;
    }
    template <typename U>
    requires std::is_convertible_v<U*, T*> SharedPtr& operator=(const SharedPtr<U>& other) {
        SharedPtrCount::addRef(other._count);
        adopt(other._object, other._count);
        return *this;
    }

    void reset() { adopt(nullptr, nullptr); }
    template <typename U>
    requires std::is_convertible_v<U*, T*>
    void reset(U* object) {
        SharedPtr replacement(object);
        adopt(std::exchange(replacement._object, nullptr),
              std::exchange(replacement._count, nullptr));
    }

    void swap(SharedPtr& other) noexcept {
        std::swap(_object, other._object);
        std::swap(_count, other._count);
    }

    T* get() const noexcept { return _object; }
    std::add_lvalue_reference_t<T> operator*() const noexcept { return *_object; }
    T* operator->() const noexcept { return _object; }
    explicit operator bool() const noexcept { return _object != nullptr; }
    // True when this is the only strong reference to its object.
    bool unique() const noexcept { return _count != nullptr && _count->isUnique(); }

    // The control block, for building pointers of other types to the same object.
    SharedPtrCount* getCount() const noexcept { return _count; }

private:
    template <typename U>
    friend class SharedPtr;
    template <typename U>
    friend class WeakSharedPtr;

    // Takes over a strong reference the caller owns, then drops the old one.
    void adopt(T* obj, SharedPtrCount* count) {
        SharedPtrCount* old = _count;
        _object = obj;
        _count = count;
        SharedPtrCount::releaseRef(old);
    }

    struct AdoptReference {};
    // Takes over a strong reference that the caller already owns.
    SharedPtr(T* obj, SharedPtrCount* count, AdoptReference) noexcept
        : _object(obj), _count(count) {
        KAV_ASSERT(!_count || obj);
    }

    T* _object = nullptr;
    SharedPtrCount* _count = nullptr;
};

// Pointers compare by the address of their objects.
template <typename T, typename U>
bool operator==(const SharedPtr<T>& a, const SharedPtr<U>& b) noexcept {
    return a.get() == b.get();
}
template <typename T>
bool operator==(const SharedPtr<T>& a, std::nullptr_t) noexcept {
    return a.get() == nullptr;
}
template <typename T, typename U>
bool operator<(const SharedPtr<T>& a, const SharedPtr<U>& b) noexcept {
    using P = std::common_type_t<T*, U*>;
    return std::less<P>()(a.get(), b.get());
}

// A copy of the given pointer: the same object with one more strong reference.
template <typename T>
SharedPtr<T> copy(const SharedPtr<T>& pointer) {
    return pointer;
}

// The same object seen as a T, with one more strong reference: for a pointer
// whose object the caller knows to be a T (static_cast rules apply).
template <typename T, typename U>
SharedPtr<T> staticPointerCast(const SharedPtr<U>& pointer) {
    if (!pointer) return SharedPtr<T>();
    return SharedPtr<T>(static_cast<T*>(pointer.get()), pointer.getCount());
}

template <typename T>
class WeakSharedPtr {
public:
    WeakSharedPtr() noexcept = default;

    template <typename U>
    requires std::is_convertible_v<U*, T*> WeakSharedPtr(const SharedPtr<U>& shared)
    noexcept  // NOLINT(google-explicit-constructor)
        : _object(shared._object), _count(shared._count) {
        SharedPtrCount::addWeakRef(_count);
    }

    WeakSharedPtr(const WeakSharedPtr& other) noexcept
        : _object(other._object), _count(other._count) {
        SharedPtrCount::addWeakRef(_count);
    }
    template <typename U>
    requires std::is_convertible_v<U*, T*> WeakSharedPtr(const WeakSharedPtr<U>& other)
    noexcept  // NOLINT(google-explicit-constructor)
        : _object(other._object), _count(other._count) {
        SharedPtrCount::addWeakRef(_count);
    }
    WeakSharedPtr(WeakSharedPtr&& other) noexcept
        : _object(std::exchange(other._object, nullptr)),
          _count(std::exchange(other._count, nullptr)) {}

    ~WeakSharedPtr() { SharedPtrCount::releaseWeakRef(_count); }

    WeakSharedPtr& operator=(const WeakSharedPtr& other) noexcept {
        WeakSharedPtr(other).swap(*this);
        return *this;
    }
    WeakSharedPtr& operator=(WeakSharedPtr&& other) noexcept {
        WeakSharedPtr(std::move(other)).swap(*this);
        return *this;
    }
    template <typename U>
    requires std::is_convertible_v<U*, T*> WeakSharedPtr& operator=(
        const SharedPtr<U>& shared) noexcept {
        WeakSharedPtr(shared).swap(*this);
        return *this;
    }

    void swap(WeakSharedPtr& other) noexcept {
        std::swap(_object, other._object);
        std::swap(_count, other._count);
    }

    // A new owning pointer while the object lives, else an empty one. Safe
    // against a concurrent release of the last strong reference.
    SharedPtr<T> lock() const {
        if (_count == nullptr || !_count->tryWeakLock()) return SharedPtr<T>();
        return SharedPtr<T>(_object, _count, typename SharedPtr<T>::AdoptReference());
    }

    // True when this refers to no control block at all (never set or reset),
    // as opposed to referring to an object that has died.
    bool empty() const noexcept { return _count == nullptr; }

    // Weak pointers order by their control block: the order does not change when
    // the object dies, and all weak pointers to one object are equivalent.
    template <typename U>
    bool operator<(const WeakSharedPtr<U>& other) const noexcept {
        return std::less<const SharedPtrCount*>()(_count, other._count);
    }

private:
    template <typename U>
    friend class WeakSharedPtr;

    T* _object = nullptr;
    SharedPtrCount* _count = nullptr;
};

}  // namespace kav::util
