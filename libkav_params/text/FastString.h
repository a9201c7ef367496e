#pragma once

// kav::text::FastString: the library's reference-counted string type.
//
// Copies and substrings share one counted buffer; a literal can be wrapped
// without allocating, and a caller's buffer can be borrowed or adopted. No
// operation changes characters another string may see: assignment and appending
// make the string point to a new buffer. Lengths count elements of T.
//
// Ownership forms (the `_link` field):
//   - literal: static text or text that outlives every string pointing into it;
//     zero-terminated at `_length` or inside a longer zero-terminated text;
//   - view: a pointer-and-length wrap of foreign memory (for example a
//     std::string's data); nothing is owned and nothing past `_length` is read;
//   - borrowed: the caller's text for the lifetime of this one object; copies and
//     substrings of it are private counted copies;
//   - counted: a shared block (inline elements, or an adopted new[] array).

#include <concepts>
#include <cstdint>

#include "KavExport.h"
#include "thread/Atomic.h"

namespace kav::text {

enum class MemoryReuseMode : int {
    Literal = 0,  // point to the text; nothing owned
    Borrow = 1,   // point to the text for this object's lifetime only
    Adopt = 2,    // take over a new[]-allocated text
    Copy = 3,     // copy the text into a new counted block
};

template <typename T>
class KAV_EXPORT FastString {
public:
    static constexpr std::uint64_t npos = ~std::uint64_t{0};

    FastString() : _data(ptrToZero()), _length(0), _link(0) {}
    // Measures a zero-terminated text; null is a failed assertion and gives "".
    FastString(const T* szstr, MemoryReuseMode mode = MemoryReuseMode::Copy);
    // A view of `len` elements at `str`; nothing is copied or owned.
    FastString(const T* str, std::uint64_t len);
    // The substring of `len` elements (npos: to the end) from index `begin`.
    // Out-of-range requests are failed assertions and are clamped to `src`.
    FastString(const FastString& src, std::uint64_t begin, std::uint64_t len = npos);
    FastString(const FastString& other)
        : _data(other._data), _length(other._length), _link(other._link) {
        if (_link == kBorrowed) {
            makeCountedCopy(other._data, other._length);
        } else if (isCounted()) {
            thread::atomicIncrementAcquire(&header()->refCount);
        }
    }
    ~FastString() { release(); }

    FastString& operator=(const FastString& other);
    FastString& operator+=(const FastString& other);
    FastString& operator+=(const T* szstr);

    std::uint64_t length() const { return _length; }
    bool empty() const { return _length == 0; }
    const T* data() const { return _data; }
    T operator[](std::uint64_t i) const { return _data[i]; }

    // Zero-terminated text. The string's own pointer when its elements are
    // terminated at `_length`; otherwise a copy in a per-thread ring of eight
    // buffers, valid until the same thread has made eight more such copies (so
    // several c_str() calls in one expression do not overwrite each other).
    const char* c_str() const requires std::same_as<T, char>;

    // Smallest index >= offset where `needle` occurs, or npos.
    std::uint64_t find(const FastString& needle, std::uint64_t offset = 0) const;
    std::uint64_t find(T c, std::uint64_t offset = 0) const;

    bool operator==(const FastString& other) const;
    // Null is a failed assertion and compares as the empty text.
    bool operator==(const T* szstr) const;
    // Element-wise order over the shorter length; a prefix sorts first.
    bool operator<(const FastString& other) const;

    static const T* ptrToZero();
    // A new counted string holding a copy of `len` elements at `str`.
    static FastString copyOf(const T* str, std::uint64_t len);
    // A new counted string of `len` elements (and a terminating zero) that the
    // caller fills through `elements` before the string is shared.
    static FastString allocate(std::uint64_t len, T*& elements);

    // Number of strings sharing this string's counted block (0 when not counted).
    int shareCount() const { return isCounted() ? thread::atomicLoad(&header()->refCount) : 0; }

private:
    struct Header {
        T* adopted;
        int volatile refCount;
    };
    static constexpr std::uintptr_t kLiteral = 0;
    static constexpr std::uintptr_t kView = 8;
    static constexpr std::uintptr_t kBorrowed = 16;

    bool isCounted() const { return _link != kLiteral && _link != kView && _link != kBorrowed; }
    Header* header() const { return reinterpret_cast<Header*>(_link); }
    void release() {
        if (isCounted() && thread::atomicDecrementRelease(&header()->refCount) == 0)
            freeBlock(header());
    }
    static void freeBlock(Header* header);
    // Makes this string a new inline block holding `len` elements plus a zero.
    void makeCountedCopy(const T* src, std::uint64_t len);
    static T* allocateInline(std::uint64_t len, std::uintptr_t& link);
    // Releases this string's text and moves `from`'s into it, leaving `from` empty.
    void takeOver(FastString& from);
    void setEmpty() {
        _data = ptrToZero();
        _length = 0;
        _link = kLiteral;
    }

    template <typename U>
    friend FastString<U> operator+(const FastString<U>& a, const FastString<U>& b);

    const T* _data;
    std::uint64_t _length;
    std::uintptr_t _link;
};

// Joins two strings into one new inline block.
template <typename T>
FastString<T> operator+(const FastString<T>& a, const FastString<T>& b);

template <typename T>
bool operator!=(const FastString<T>& a, const FastString<T>& b) {
    return !(a == b);
}
template <typename T>
bool operator!=(const FastString<T>& a, const T* b) {
    return !(a == b);
}

extern template class FastString<char>;
extern template class FastString<unsigned short>;
extern template class FastString<unsigned int>;
extern template KAV_EXPORT FastString<char> operator+(const FastString<char>&,
                                                      const FastString<char>&);
extern template KAV_EXPORT FastString<unsigned short> operator+(const FastString<unsigned short>&,
                                                                const FastString<unsigned short>&);
extern template KAV_EXPORT FastString<unsigned int> operator+(const FastString<unsigned int>&,
                                                              const FastString<unsigned int>&);

}  // namespace kav::text
