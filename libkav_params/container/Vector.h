#pragma once

// A growable array. Storage grows by doubling from 16 places and never shrinks;
// elements 0..size()-1 are constructed, the rest of the storage is raw.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>

namespace kav::container {

// Raw storage from the global heap, aligned for the element type.
struct DefaultAllocator {
    static void* allocate(std::size_t bytes, std::size_t alignment) {
        return ::operator new(bytes, std::align_val_t(alignment));
    }
    static void release(void* p, std::size_t alignment) {
        ::operator delete(p, std::align_val_t(alignment));
    }
};

template <typename T, typename Allocator = DefaultAllocator>
class Vector {
public:
    // The largest number of elements a Vector can hold: its counts are 32-bit and
    // the storage size must fit in memory.
    static constexpr unsigned maxCapacity() {
        constexpr std::size_t bySize = std::numeric_limits<std::size_t>::max() / sizeof(T);
        constexpr std::size_t byCount = std::numeric_limits<unsigned>::max();
        return static_cast<unsigned>(bySize < byCount ? bySize : byCount);
    }

    Vector() noexcept = default;
    Vector(const Vector& other) : Vector() { assignCopy(other); }
    Vector(Vector&& other) noexcept
        : _data(std::exchange(other._data, nullptr)),
          _size(std::exchange(other._size, 0u)),
          _capacity(std::exchange(other._capacity, 0u)) {}
    Vector& operator=(const Vector& other) {
        if (this != &other) {
            Vector copy(other);
            swap(copy);
        }
        return *this;
    }
    Vector& operator=(Vector&& other) noexcept {
        Vector moved(std::move(other));
        swap(moved);
        return *this;
    }
    ~Vector() {
        destroyRange(0, _size);
        if (_data != nullptr) Allocator::release(_data, alignof(T));
    }

    // Sets the size to n: new elements are copies of value, surplus elements are
    // destroyed. Throws std::length_error when n exceeds maxCapacity().
    void resize(unsigned n, const T& value = T()) {
        if (_capacity < n) reserve(grownCapacity(n));
        if (n < _size) {
            for (unsigned i = n; i < _size; ++i) _data[i].~T();
            _size = n;
        }
        while (_size < n) {
            new (_data + _size) T(value);
            ++_size;
        }
    }

    // Makes room for exactly c elements when c is not below the capacity.
    void reserve(unsigned c) {
        if (c < _capacity) return;
        T* storage = static_cast<T*>(Allocator::allocate(std::size_t(c) * sizeof(T), alignof(T)));
        unsigned built = 0;
        try {
            for (; built < _size; ++built) new (storage + built) T(_data[built]);
        } catch (...) {
            while (built > 0) storage[--built].~T();
            Allocator::release(storage, alignof(T));
            throw;
        }
        destroyRange(0, _size);
        if (_data != nullptr) Allocator::release(_data, alignof(T));
        _data = storage;
        _capacity = c;
    }

    T& operator[](unsigned i) noexcept { return _data[i]; }
    const T& operator[](unsigned i) const noexcept { return _data[i]; }

    unsigned size() const noexcept { return _size; }
    unsigned capacity() const noexcept { return _capacity; }
    T* data() noexcept { return _data; }
    const T* data() const noexcept { return _data; }
    T* begin() noexcept { return _data; }
    T* end() noexcept { return _data + _size; }
    const T* begin() const noexcept { return _data; }
    const T* end() const noexcept { return _data + _size; }

    void swap(Vector& other) noexcept {
        std::swap(_data, other._data);
        std::swap(_size, other._size);
        std::swap(_capacity, other._capacity);
    }

private:
    // Capacity, or 16 when there is none, doubled until it holds n; the doubling
    // stops at maxCapacity() instead of wrapping around.
    unsigned grownCapacity(unsigned n) const {
        if (n > maxCapacity()) {
            throw std::length_error("kav::container::Vector: " + std::to_string(n) +
                                    " elements exceed the maximum of " +
                                    std::to_string(maxCapacity()));
        }
        std::uint64_t c = _capacity == 0 ? 16 : _capacity;
        while (c < n) c *= 2;
        return c > maxCapacity() ? maxCapacity() : static_cast<unsigned>(c);
    }

    void destroyRange(unsigned from, unsigned to) noexcept {
        for (unsigned i = to; i > from; --i) _data[i - 1].~T();
    }

    void assignCopy(const Vector& other) {
        if (other._size == 0) return;
        reserve(other._size);
        for (; _size < other._size; ++_size) new (_data + _size) T(other._data[_size]);
    }

    T* _data = nullptr;
    unsigned _size = 0;
    unsigned _capacity = 0;
};

}  // namespace kav::container
