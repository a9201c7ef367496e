#pragma once

// A cursor over untrusted bytes that never reads outside the range it was given.
// An access outside the range yields 0 and records an error state in the cursor,
// so a parser reads freely and tests the state (or a MemoryStatus) once after a
// group of reads. Once set, the error state never clears: every later read of the
// cursor yields 0 (only assigning a fresh cursor starts over).
//
// The bytes come from a PagedByteArray; the cursor keeps a window onto the page it
// last used, so that a read inside that window costs one subtraction and one
// comparison. A cursor belongs to one thread at a time (even its const operations
// update its error state and window); copies may share the array across threads.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "metadata/ByteOrder.h"
#include "metadata/PagedByteArray.h"

namespace kav::binary_parse {

enum MemoryStatus : std::int32_t {
    kMemoryOk = 0,
    // The cursor is unusable (default-constructed, null buffer, refused
    // sub-array), or a multi-byte read did not start.
    kMemoryError = 1,
    // A byte outside the range, or on a page that cannot be loaded, was addressed.
    kMemoryOutOfRange = 2,
    // (3: a backward move passed the start of the range.)
};

class RangeCheckedBytePtr {
public:
    // An invalid cursor: no bytes, error state kMemoryError.
    RangeCheckedBytePtr();
    // Over a caller's buffer, which must outlive every cursor over it. A null
    // `data` gives an invalid cursor.
    RangeCheckedBytePtr(const unsigned char* data, std::size_t size);
    // Over a caller's array, which must outlive every cursor over it.
    explicit RangeCheckedBytePtr(PagedByteArray* array);

    static RangeCheckedBytePtr invalidPointer();

    // Bytes from the position to the end of the range; 0 in an error state.
    std::size_t bytesLeft() const {
        return _error == kMemoryOk && _subArrayEnd > _position ? _subArrayEnd - _position : 0;
    }
    bool failed() const { return _error != kMemoryOk; }
    MemoryStatus status() const { return _error; }
    // Position relative to the start of the range.
    std::size_t offsetInArray() const;

    // Moves forward by n when n bytes are left; otherwise sets kMemoryOutOfRange
    // and stays.
    RangeCheckedBytePtr& operator+=(std::size_t n) {
        if (__builtin_expect(bytesLeft() >= n, 1)) {
            _position += n;
        } else {
            fail(kMemoryOutOfRange);
        }
        return *this;
    }
    RangeCheckedBytePtr operator+(std::size_t n) const;
    RangeCheckedBytePtr& operator++() { return *this += 1; }
    // Moves back by n when the range starts at least n bytes earlier; otherwise
    // sets state 3 and stays.
    RangeCheckedBytePtr& operator-=(std::size_t n);
    RangeCheckedBytePtr operator-(std::size_t n) const;

    // The byte at position + i; 0 (and kMemoryOutOfRange) outside the range.
    unsigned char operator[](std::size_t i) const {
        const std::size_t offset = _position + i;
        const std::size_t inWindow = offset - _pageOffset;
        if (__builtin_expect(inWindow < _pageLength, 1)) return _pageData[inWindow];
        return readByteOutsideWindow(offset);
    }

    // A cursor over [position + pos, position + pos + length) of the same array.
    // Refused (this cursor's state becomes kMemoryError, the result is invalid)
    // in an error state or when the range does not fit in the bytes left.
    RangeCheckedBytePtr pointerToSubArray(std::size_t pos, std::size_t length) const;

    // The `length` bytes from position + pos. Refused (empty result,
    // kMemoryOutOfRange) when they are not all inside the range, or in an error
    // state unless pos and length are both 0.
    std::vector<unsigned char> extractBytes(std::size_t pos, std::size_t length) const;
    std::string substr(std::size_t pos, std::size_t length) const;

    // Copies sizeof(T) bytes from the position, in stored order, into *out. False
    // (and *out untouched) when any byte cannot be read; this cursor is then in
    // its error state.
    template <typename T>
    bool convert(T* out) const;
    // The same for element `index` of an array of T starting at the position.
    template <typename T>
    bool convert(std::size_t index, T* out) const;

    // Same array and same position (ranges, windows and states do not count).
    bool operator==(const RangeCheckedBytePtr& other) const;
    bool operator!=(const RangeCheckedBytePtr& other) const { return !(*this == other); }

private:
    friend std::uint16_t Get16u(const RangeCheckedBytePtr& p, bool bigEndian, MemoryStatus* status);
    friend std::uint32_t Get32u(const RangeCheckedBytePtr& p, bool bigEndian, MemoryStatus* status);

    // Whether the window holds the `count` bytes at the position.
    bool inWindow(std::size_t count) const {
        const std::size_t at = _position - _pageOffset;
        return at < _pageLength && _pageLength - at >= count;
    }
    const unsigned char* atPosition() const { return _pageData + (_position - _pageOffset); }
    // Get16u and Get32u outside the window: the bytes one by one.
    std::uint32_t readNumber(std::size_t count, bool bigEndian, MemoryStatus* status) const;
    unsigned char readByteOutsideWindow(std::size_t offset) const;
    void loadPageForOffset(std::size_t offset) const;
    void restrictPageToSubArray() const;
    // Records an error state. A cursor in an error state reads nothing, so its
    // window is dropped: the window test of operator[] then covers the state test.
    void fail(MemoryStatus status) const;
    bool copyBytes(std::size_t offset, std::size_t count, unsigned char* out) const;

    std::shared_ptr<PagedByteArray> _array;
    mutable std::shared_ptr<PagedByteArray::Page> _page;
    mutable const unsigned char* _pageData = nullptr;
    std::size_t _position = 0;
    std::size_t _subArrayBegin = 0;
    std::size_t _subArrayEnd = 0;
    mutable std::size_t _pageOffset = 0;
    mutable std::size_t _pageLength = 0;
    mutable MemoryStatus _error = kMemoryError;
};

template <typename T>
bool RangeCheckedBytePtr::convert(T* out) const {
    static_assert(std::is_trivially_copyable_v<T>);
    unsigned char bytes[sizeof(T)];
    if (!copyBytes(_position, sizeof(T), bytes)) return false;
    static_assert(sizeof(bytes) == sizeof(T));
    __builtin_memcpy(static_cast<void*>(out), bytes, sizeof(T));
    return true;
}

template <typename T>
bool RangeCheckedBytePtr::convert(std::size_t index, T* out) const {
    std::size_t offset = 0;
    RangeCheckedBytePtr element = *this;
    if (__builtin_mul_overflow(index, sizeof(T), &offset)) {
        element.fail(kMemoryOutOfRange);
    } else {
        element += offset;
    }
    if (element.convert(out)) return true;
    fail(element._error);
    return false;
}

// Compares n bytes of both cursors; -1 when either cannot supply them.
int memcmp(const RangeCheckedBytePtr& a, const RangeCheckedBytePtr& b, std::size_t n);
// Compares the bytes at the cursor with the characters of s (no terminator);
// 0 when equal, -1 when the bytes cannot be read.
int strcmp(const RangeCheckedBytePtr& p, const std::string& s);
// Bytes from the position up to the first zero byte, the end of the range or an
// unreadable page; 0 in an error state. The cursor is not changed.
std::size_t strlen(const RangeCheckedBytePtr& p);

// 16- and 32-bit numbers at the position. In an error state, or with fewer bytes
// left than the width, they yield 0 and store kMemoryError in a status that holds
// kMemoryOk (the cursor is not changed). The status may be null for the unsigned
// forms; the signed forms yield 0 whenever the status is not kMemoryOk afterwards.
inline std::uint16_t Get16u(const RangeCheckedBytePtr& p, bool bigEndian, MemoryStatus* status) {
    if (__builtin_expect(p.inWindow(2), 1)) return load16(p.atPosition(), bigEndian);
    return static_cast<std::uint16_t>(p.readNumber(2, bigEndian, status));
}

inline std::uint32_t Get32u(const RangeCheckedBytePtr& p, bool bigEndian, MemoryStatus* status) {
    if (__builtin_expect(p.inWindow(4), 1)) return load32(p.atPosition(), bigEndian);
    return p.readNumber(4, bigEndian, status);
}

std::int16_t Get16s(const RangeCheckedBytePtr& p, bool bigEndian, MemoryStatus* status);
std::int32_t Get32s(const RangeCheckedBytePtr& p, bool bigEndian, MemoryStatus* status);

}  // namespace kav::binary_parse
