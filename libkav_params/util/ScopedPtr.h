#pragma once

#include "util/SharedPtr.h"

namespace kav::util {

// The sole owner of an object, destroyed with it. Not copied.
template <typename T>
class ScopedPtr {
public:
    explicit ScopedPtr(T* object = nullptr) noexcept : _object(object) {}
    ScopedPtr(const ScopedPtr&) = delete;
    ScopedPtr& operator=(const ScopedPtr&) = delete;
    ~ScopedPtr() { deleteObject(_object); }

    T* get() const noexcept { return _object; }
    T& operator*() const noexcept { return *_object; }
    T* operator->() const noexcept { return _object; }
    explicit operator bool() const noexcept { return _object != nullptr; }

private:
    T* _object;
};

}  // namespace kav::util
