/*
 * Out-of-line half of a byte cursor whose inline reads touch only a window of one page. A read
 * that misses the window loads the page holding the offset, clips it to the cursor's range and
 * tries once more. That clipping is what lets the inline read get by with a single comparison.
 * Failures empty the window, so later reads come back to the slow path and yield 0. Bulk copies
 * and comparisons check the range first and then go through the same window.
 */
#include "metadata/RangeCheckedBytePtr.h"

#include <algorithm>
#include <cstring>

#include "Assert.h"

namespace kav::binary_parse {

namespace {

constexpr MemoryStatus kMemoryBeforeBegin = static_cast<MemoryStatus>(3);

// A caller's buffer as one page. It never frees the buffer.
class MemoryPagedByteArray : public PagedByteArray {
public:
    MemoryPagedByteArray(const unsigned char* data, std::size_t size) : _data(data), _size(size) {}

    std::size_t length() const override { return _size; }
    // The whole buffer is page 0. An empty buffer gives page size 0, which loadPageForOffset tests
    // before it divides.
    std::size_t pageSize() const override { return _size; }
    void getPage(std::size_t, const unsigned char** begin, const unsigned char** end,
                 std::shared_ptr<Page>* page) const override {
        *begin = _data;
        *end = _data + _size;
        page->reset();
    }

private:
    const unsigned char* _data;
    std::size_t _size;
};

// Deleter of the shared pointer to an array the caller owns.
struct NullFunctor {
    void operator()(PagedByteArray*) const {}
};

}  // namespace

RangeCheckedBytePtr::RangeCheckedBytePtr() = default;

// The window starts empty, so the first read loads the page.
RangeCheckedBytePtr::RangeCheckedBytePtr(const unsigned char* data, std::size_t size)
    : _array(std::make_shared<MemoryPagedByteArray>(data, data != nullptr ? size : 0)),
      _subArrayEnd(data != nullptr ? size : 0),
      _error(data != nullptr ? kMemoryOk : kMemoryError) {}

RangeCheckedBytePtr::RangeCheckedBytePtr(PagedByteArray* array)
    : _array(array, NullFunctor()),
      _subArrayEnd(array != nullptr ? array->length() : 0),
      _error(array != nullptr ? kMemoryOk : kMemoryError) {}

RangeCheckedBytePtr RangeCheckedBytePtr::invalidPointer() { return RangeCheckedBytePtr(); }

std::size_t RangeCheckedBytePtr::offsetInArray() const {
    return _position > _subArrayBegin ? _position - _subArrayBegin : 0;
}

RangeCheckedBytePtr RangeCheckedBytePtr::operator+(std::size_t n) const {
    RangeCheckedBytePtr moved = *this;
    moved += n;
    return moved;
}

RangeCheckedBytePtr& RangeCheckedBytePtr::operator-=(std::size_t n) {
    // With the range starting at 10 and the position at 14, n = 4 moves to 10, while n = 5 fails
    // and the position stays 14.
    if (_position >= _subArrayBegin && _position - _subArrayBegin >= n) {
        _position -= n;
    } else {
        fail(kMemoryBeforeBegin);
    }
    return *this;
}

RangeCheckedBytePtr RangeCheckedBytePtr::operator-(std::size_t n) const {
    RangeCheckedBytePtr moved = *this;
    moved -= n;
    return moved;
}

unsigned char RangeCheckedBytePtr::readByteOutsideWindow(std::size_t offset) const {
    // A cursor in an error state has no window, so every read of it arrives here.
    if (_error != kMemoryOk || offset < _subArrayBegin || offset >= _subArrayEnd) {
        fail(kMemoryOutOfRange);
        return 0;
    }
    loadPageForOffset(offset);
    // If the load was refused, the offset is still outside the old window; an offset before it
    // wraps to a huge number, so one comparison covers both sides.
    const std::size_t inWindow = offset - _pageOffset;
    if (inWindow < _pageLength) return _pageData[inWindow];
    fail(kMemoryOutOfRange);
    return 0;
}

std::uint32_t RangeCheckedBytePtr::readNumber(std::size_t count, bool bigEndian,
                                              MemoryStatus* status) const {
    // A short read is refused before any byte is touched. The status is written only while it is
    // kMemoryOk, so the first failure of a group of reads survives.
    if (bytesLeft() < count) {
        if (status != nullptr && *status == kMemoryOk) *status = kMemoryError;
        return 0;
    }
    unsigned char bytes[4] = {};
    // Each byte may load another page, so a number can straddle a page boundary.
    for (std::size_t k = 0; k < count; ++k) bytes[k] = (*this)[k];
    return count == 2 ? load16(bytes, bigEndian) : load32(bytes, bigEndian);
}

void RangeCheckedBytePtr::loadPageForOffset(std::size_t offset) const {
    const std::size_t length = _array->length();
    const std::size_t pageSize = _array->pageSize();
    if (offset >= length || pageSize == 0) return;
    const std::size_t index = offset / pageSize;
    const unsigned char* begin = nullptr;
    const unsigned char* end = nullptr;
    _array->getPage(index, &begin, &end, &_page);
    // Length 10 with page size 4 expects 4 bytes for pages 0 and 1, and 10 - 8 = 2 for page 2.
    const std::size_t expected =
        index == (length - 1) / pageSize ? length - pageSize * index : pageSize;
    // A page of the wrong size is not used: the window keeps its former place.
    if (begin == nullptr || end < begin || static_cast<std::size_t>(end - begin) != expected) {
        // The handle may already be replaced here, but the caller then fails and empties the
        // window, so the old bytes are not read again.
        return;
    }
    _pageData = begin;
    _pageOffset = index * pageSize;
    _pageLength = expected;
    restrictPageToSubArray();
}

// Offset and data pointer move together, so _pageData[0] stays the byte at _pageOffset. A page at
// 4 with 4 bytes and the range [6, 7) becomes offset 6 with length 2, then length 1. A page wholly
// outside the range ends with length 0 instead of wrapping.
void RangeCheckedBytePtr::restrictPageToSubArray() const {
    if (_pageOffset < _subArrayBegin) {
        const std::size_t d = std::min(_subArrayBegin - _pageOffset, _pageLength);
        _pageOffset += d;
        _pageData += d;
        _pageLength -= d;
    }
    if (_pageOffset + _pageLength > _subArrayEnd) {
        _pageLength =
            std::min(_subArrayEnd > _pageOffset ? _subArrayEnd - _pageOffset : 0, _pageLength);
    }
}

void RangeCheckedBytePtr::fail(MemoryStatus status) const {
    _error = status;
    _pageLength = 0;
}

bool RangeCheckedBytePtr::copyBytes(std::size_t offset, std::size_t count,
                                    unsigned char* out) const {
    const std::size_t inWindow = offset - _pageOffset;
    if (inWindow < _pageLength && count <= _pageLength - inWindow) {
        std::memcpy(out, _pageData + inWindow, count);
        return true;
    }
    for (std::size_t k = 0; k < count; ++k) {
        // operator[] counts from the position, hence the subtraction. The state is tested after
        // each byte because 0 is also a valid byte.
        out[k] = (*this)[offset - _position + k];
        if (_error != kMemoryOk) return false;
    }
    return true;
}

RangeCheckedBytePtr RangeCheckedBytePtr::pointerToSubArray(std::size_t pos,
                                                           std::size_t length) const {
    const std::size_t left = bytesLeft();
    // Testing pos first keeps left - pos from wrapping. With 10 bytes left and pos 4, length 6
    // fits and 7 is refused.
    if (_error != kMemoryOk || pos > left || length > left - pos) {
        fail(kMemoryError);
        return invalidPointer();
    }
    RangeCheckedBytePtr sub = *this;
    sub._position = _position + pos;
    sub._subArrayBegin = sub._position;
    sub._subArrayEnd = sub._position + length;
    // The copy inherits this cursor's window, which may reach past the narrower range; unclipped,
    // operator[] would return bytes outside it.
    sub.restrictPageToSubArray();
    return sub;
}

std::vector<unsigned char> RangeCheckedBytePtr::extractBytes(std::size_t pos,
                                                             std::size_t length) const {
    std::size_t total = 0;
    const bool overflow = __builtin_add_overflow(pos, length, &total);
    // The range is checked before the vector is allocated, so an oversized length costs no memory.
    if (overflow || (_error == kMemoryOk && bytesLeft() < total) ||
        (_error != kMemoryOk && total > 0)) {
        fail(kMemoryOutOfRange);
        return {};
    }
    // Bytes from one that fails on stay 0 (the failure sets the error state).
    std::vector<unsigned char> bytes(length);
    if (length > 0) copyBytes(_position + pos, length, bytes.data());
    return bytes;
}

std::string RangeCheckedBytePtr::substr(std::size_t pos, std::size_t length) const {
    const std::vector<unsigned char> bytes = extractBytes(pos, length);
    return std::string(bytes.begin(), bytes.end());
}

// Arrays compare by address: two cursors built separately over the same buffer differ, since each
// constructor call makes its own array object.
bool RangeCheckedBytePtr::operator==(const RangeCheckedBytePtr& other) const {
    return _array == other._array && _position == other._position;
}

int memcmp(const RangeCheckedBytePtr& a, const RangeCheckedBytePtr& b, std::size_t n) {
    const std::vector<unsigned char> left = a.extractBytes(0, n);
    const std::vector<unsigned char> right = b.extractBytes(0, n);
    // A normal comparison can be negative too, so only failed() tells an unreadable range from a
    // smaller one.
    if (a.failed() || b.failed()) return -1;
    return n == 0 ? 0 : std::memcmp(left.data(), right.data(), n);
}

// This is a prefix test: bytes "abcd" against "abc" give 0. A failed cursor gives -1 even for an
// empty s.
int strcmp(const RangeCheckedBytePtr& p, const std::string& s) {
    const std::vector<unsigned char> bytes = p.extractBytes(0, s.size());
    if (p.failed()) return -1;
    return s.empty() ? 0 : std::memcmp(bytes.data(), s.data(), s.size());
}

std::size_t strlen(const RangeCheckedBytePtr& p) {
    // An unreadable page sets the error state of this copy, not of p.
    const RangeCheckedBytePtr cursor = p;
    const std::size_t left = cursor.bytesLeft();
    std::size_t count = 0;
    while (count < left) {
        const unsigned char byte = cursor[count];
        if (byte == 0 || cursor.failed()) break;
        ++count;
    }
    return count;
}

std::int16_t Get16s(const RangeCheckedBytePtr& p, bool bigEndian, MemoryStatus* status) {
    if (!KAV_ASSERT(status != nullptr)) return 0;
    const std::uint16_t value = Get16u(p, bigEndian, status);
    // Big-endian bytes FF FE read as 65534 and become -2. Get16u leaves an earlier failure in the
    // status, so the value is then dropped even if it was readable.
    return *status == kMemoryOk ? static_cast<std::int16_t>(value) : 0;
}

std::int32_t Get32s(const RangeCheckedBytePtr& p, bool bigEndian, MemoryStatus* status) {
    if (!KAV_ASSERT(status != nullptr)) return 0;
    const std::uint32_t value = Get32u(p, bigEndian, status);
    return *status == kMemoryOk ? static_cast<std::int32_t>(value) : 0;
}

}  // namespace kav::binary_parse
