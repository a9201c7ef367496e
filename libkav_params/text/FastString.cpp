/*
 * Builds, shares, compares and joins the reference-counted strings and instantiates them for three
 * element types. The constructors defined here start from setEmpty(), so an early return leaves a
 * valid empty string, and then pick one ownership form through _link. Counted text starts in
 * allocateInline or as an adopted array and ends in freeBlock once the last sharer lets go.
 * Assignment and appending build the complete new string first and move it in with takeOver, so
 * the operands stay readable until the result exists.
 */
#include "text/FastString.h"

#include <array>
#include <cstring>
#include <new>
#include <string>

#include "Assert.h"

namespace kav::text {

namespace {

template <typename T>
std::uint64_t measure(const T* s) {
    std::uint64_t n = 0;
    while (s[n] != T(0)) ++n;
    return n;
}

}  // namespace

template <typename T>
const T* FastString<T>::ptrToZero() {
    // One zero per element type serves the strings made by setEmpty(), so they need no block and
    // can still be read at index 0.
    static const T zero = T(0);
    return &zero;
}

template <typename T>
T* FastString<T>::allocateInline(std::uint64_t len, std::uintptr_t& link) {
    // One allocation: the header, then len + 1 elements.
    char* raw = new char[sizeof(Header) + (len + 1) * sizeof(T)];
    // The count starts at 1 for the string that receives the link. The null `adopted` tells
    // freeBlock that the elements lie in this same allocation.
    auto* h = new (raw) Header{nullptr, 1};
    link = reinterpret_cast<std::uintptr_t>(h);
    return reinterpret_cast<T*>(raw + sizeof(Header));
}

template <typename T>
void FastString<T>::freeBlock(Header* h) {
    // An adopted array and its header are two allocations. An inline block is one char array, so
    // its header is destroyed by hand and the memory goes back as char[], the type it was
    // allocated with.
    if (h->adopted != nullptr) {
        delete[] h->adopted;
        delete h;
    } else {
        h->~Header();
        delete[] reinterpret_cast<char*>(h);
    }
}

// Overwrites the fields without releasing the old text, so the string must not hold a counted
// block when this is called.
template <typename T>
void FastString<T>::makeCountedCopy(const T* src, std::uint64_t len) {
    std::uintptr_t link;
    T* elements = allocateInline(len, link);
    if (len != 0) std::memcpy(elements, src, len * sizeof(T));
    elements[len] = T(0);
    _data = elements;
    _length = len;
    _link = link;
}

template <typename T>
FastString<T>::FastString(const T* szstr, MemoryReuseMode mode) {
    setEmpty();
    if (!KAV_ASSERT(szstr != 0)) return;
    std::uint64_t len = measure(szstr);
    if (len == 0) {
        // No header will own the adopted array here, so it has to be freed at once.
        if (mode == MemoryReuseMode::Adopt) delete[] szstr;
        return;
    }
    switch (mode) {
        case MemoryReuseMode::Literal:
            _data = szstr;
            _length = len;
            _link = kLiteral;
            break;
        case MemoryReuseMode::Borrow:
            _data = szstr;
            _length = len;
            _link = kBorrowed;
            break;
        case MemoryReuseMode::Adopt: {
            T* owned = const_cast<T*>(szstr);
            // The elements stay where they are; the header only remembers the array so that
            // freeBlock can delete it.
            auto* h = new Header{owned, 1};
            _data = owned;
            _length = len;
            _link = reinterpret_cast<std::uintptr_t>(h);
            break;
        }
        case MemoryReuseMode::Copy:
        default:
            makeCountedCopy(szstr, len);
            break;
    }
}

template <typename T>
FastString<T>::FastString(const T* str, std::uint64_t len) {
    setEmpty();
    if (!KAV_ASSERT(str != 0)) return;
    if (len == 0) return;
    _data = str;
    _length = len;
    _link = kView;
}

template <typename T>
FastString<T>::FastString(const FastString& src, std::uint64_t begin, std::uint64_t len) {
    setEmpty();
    if (!KAV_ASSERT(begin <= src.length())) return;
    std::uint64_t rest = src.length() - begin;
    // npos is larger than any real rest, so it is handled before the range check. With length 5,
    // begin 3 and len 10, rest is 2 and len is cut to 2.
    if (len == npos) {
        len = rest;
    } else if (!KAV_ASSERT(len == npos || len <= rest)) {
        len = rest;
    }
    if (len == 0) return;
    // Borrowed text is promised only for the lifetime of src, so the substring needs its own copy.
    if (src._link == kBorrowed) {
        makeCountedCopy(src._data + begin, len);
        return;
    }
    // Only the pointer moves; _link still names the whole block, so a short substring keeps the
    // full buffer alive.
    _data = src._data + begin;
    _length = len;
    _link = src._link;
    if (isCounted()) thread::atomicIncrementAcquire(&header()->refCount);
}

template <typename T>
FastString<T> FastString<T>::copyOf(const T* str, std::uint64_t len) {
    FastString result;
    if (len != 0) result.makeCountedCopy(str, len);
    return result;
}

template <typename T>
FastString<T> FastString<T>::allocate(std::uint64_t len, T*& elements) {
    FastString result;
    if (len == 0) {
        // A zero length gives no buffer at all, so the caller must not write through `elements`.
        elements = nullptr;
        return result;
    }
    elements = allocateInline(len, result._link);
    elements[len] = T(0);
    result._data = elements;
    result._length = len;
    return result;
}

template <typename T>
FastString<T>& FastString<T>::operator=(const FastString& other) {
    if (this == &other) return *this;
    // The copy takes its own reference before takeOver releases the old text, which keeps a block
    // shared by both strings from being freed in between.
    FastString copy(other);
    takeOver(copy);
    return *this;
}

template <typename T>
void FastString<T>::takeOver(FastString& from) {
    // The old reference must go before _link is overwritten, or its block could no longer be
    // found.
    release();
    _data = from._data;
    _length = from._length;
    _link = from._link;
    from.setEmpty();  // ownership moved to *this
}

template <typename T>
FastString<T>& FastString<T>::operator+=(const FastString& other) {
    // Building the sum first makes s += s work, since both operands are still intact while they
    // are copied.
    FastString joined = *this + other;
    takeOver(joined);
    return *this;
}

template <typename T>
FastString<T>& FastString<T>::operator+=(const T* szstr) {
    if (!KAV_ASSERT(szstr != 0)) szstr = ptrToZero();
    return *this += FastString(szstr, measure(szstr));
}

template <typename T>
FastString<T> operator+(const FastString<T>& a, const FastString<T>& b) {
    FastString<T> result;
    std::uint64_t len = a._length + b._length;
    // A new block is made even when one side is empty. "ab" + "c" gives len 3, with copies at 0
    // and 2 and the zero at 3.
    T* elements = FastString<T>::allocateInline(len, result._link);
    if (a._length != 0) std::memcpy(elements, a._data, a._length * sizeof(T));
    if (b._length != 0) std::memcpy(elements + a._length, b._data, b._length * sizeof(T));
    elements[len] = T(0);
    result._data = elements;
    result._length = len;
    return result;
}

template <typename T>
const char* FastString<T>::c_str() const requires std::same_as<T, char> {
    // (Written with if constexpr because some compilers instantiate this member
    // for every element type in the explicit instantiations below.)
    if constexpr (std::same_as<T, char>) {
        // Views of foreign memory may not be readable at _length: always copy them.
        if (_link != kView && _data[_length] == '\0') return _data;
        struct Ring {
            std::array<std::string, 8> buffers;
            unsigned next = 0;
        };
        thread_local Ring ring;
        std::string& buffer = ring.buffers[ring.next];
        ring.next = (ring.next + 1) % ring.buffers.size();
        // Reached for views and for substrings such as "abc" of "abcdef", where the element at
        // _length is 'd' and not zero.
        buffer.assign(_data, _length);
        return buffer.c_str();
    } else {
        return nullptr;
    }
}

template <typename T>
std::uint64_t FastString<T>::find(const FastString& needle, std::uint64_t offset) const {
    if (!KAV_ASSERT(offset <= _length)) return npos;
    // Subtracting avoids the wrap that offset + needle length could have; the check above keeps
    // the difference from going below zero.
    if (needle._length > _length - offset) return npos;
    // An empty needle matches at the offset itself, even at the end of the text, and must return
    // before its first element is read.
    if (needle._length == 0) return offset;
    const std::uint64_t last = _length - needle._length;
    const T first = needle._data[0];
    for (std::uint64_t start = offset; start <= last; ++start) {
        if (_data[start] != first) continue;
        if (std::memcmp(_data + start, needle._data, needle._length * sizeof(T)) == 0) return start;
    }
    return npos;
}

template <typename T>
std::uint64_t FastString<T>::find(T c, std::uint64_t offset) const {
    if (!KAV_ASSERT(offset <= _length)) return npos;
    for (std::uint64_t i = offset; i < _length; ++i) {
        if (_data[i] == c) return i;
    }
    return npos;
}

template <typename T>
bool FastString<T>::operator==(const FastString& other) const {
    if (_length != other._length) return false;
    if (_data == other._data || _length == 0) return true;
    return std::memcmp(_data, other._data, _length * sizeof(T)) == 0;
}

template <typename T>
bool FastString<T>::operator==(const T* szstr) const {
    if (!KAV_ASSERT(szstr != 0)) return _length == 0;
    // With the same start the elements agree, so only the position of the first zero matters.
    if (szstr == _data) return measure(szstr) == _length;
    for (std::uint64_t i = 0; i < _length; ++i) {
        // Stopping at the zero of szstr keeps the loop inside it; a zero within this string
        // therefore compares as different.
        if (szstr[i] == T(0) || szstr[i] != _data[i]) return false;
    }
    return szstr[_length] == T(0);
}

template <typename T>
bool FastString<T>::operator<(const FastString& other) const {
    std::uint64_t n = _length < other._length ? _length : other._length;
    for (std::uint64_t i = 0; i < n; ++i) {
        // The order is that of T, so for char the place of bytes from 0x80 up depends on whether
        // plain char is signed.
        if (_data[i] != other._data[i]) return _data[i] < other._data[i];
    }
    return _length < other._length;
}

// The member templates are defined in this source file, so another element type needs its own
// lines here and in the header's extern list.
template class FastString<char>;
template class FastString<unsigned short>;
template class FastString<unsigned int>;
template KAV_EXPORT FastString<char> operator+(const FastString<char>&, const FastString<char>&);
template KAV_EXPORT FastString<unsigned short> operator+(const FastString<unsigned short>&,
                                                         const FastString<unsigned short>&);
template KAV_EXPORT FastString<unsigned int> operator+(const FastString<unsigned int>&,
                                                       const FastString<unsigned int>&);

}  // namespace kav::text
