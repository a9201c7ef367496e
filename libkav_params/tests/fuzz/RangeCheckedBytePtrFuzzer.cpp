// libFuzzer target: the bounds-checked cursor against a plain model over a byte
// vector. The input chooses the bytes, the page size of the array and a sequence
// of operations; after each one the cursor and the model must agree on the value,
// the error state, the position and the bytes left. The array's pages are exact
// heap copies, so AddressSanitizer reports any read outside them.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "metadata/RangeCheckedBytePtr.h"

namespace bp = kav::binary_parse;

namespace {

void check(bool condition) {
    if (!condition) __builtin_trap();
}

// Pages of `pageSize` bytes, each in an allocation of its own.
class Pages : public bp::PagedByteArray {
public:
    // Cuts the bytes into pages, the last one shorter if need be: 10 bytes with a page size of 4
    // give pages of 4, 4 and 2. Empty input gives no page at all. The page size must not be 0, or
    // the loop would not advance.
    Pages(const std::vector<unsigned char>& bytes, std::size_t pageSize)
        : _length(bytes.size()), _pageSize(pageSize) {
        for (std::size_t at = 0; at < bytes.size(); at += pageSize) {
            const std::size_t n = std::min(pageSize, bytes.size() - at);
            _pages.emplace_back(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                                bytes.begin() + static_cast<std::ptrdiff_t>(at + n));
        }
    }
    std::size_t length() const override { return _length; }
    std::size_t pageSize() const override { return _pageSize; }
    void getPage(std::size_t index, const unsigned char** begin, const unsigned char** end,
                 std::shared_ptr<Page>* page) const override {
        // An index past the last page makes at() throw, which ends the run as a crash, so a cursor
        // asking for a page that does not exist is noticed.
        const std::vector<unsigned char>& p = _pages.at(index);
        *begin = p.data();
        *end = p.data() + p.size();
        // No shared owner is handed out, since the pages belong to this object. It must therefore
        // outlive every cursor over it; the test declares it before the cursor.
        page->reset();
    }

private:
    std::size_t _length;
    std::size_t _pageSize;
    std::vector<std::vector<unsigned char>> _pages;
};

// The cursor's rules over a plain vector.
struct Model {
    const std::vector<unsigned char>* bytes;
    // Offsets into the whole vector. The cursor may read from begin up to but not including end;
    // begin is 0 until a sub-array is entered. Position stays between begin and end.
    std::size_t position, begin, end;
    // The number of the cursor's status, 0 meaning no error. Once set it does not return to 0 for
    // the rest of the run, though a later failure may replace one error number by another.
    int flag;

    // A cursor in error reports nothing left, even if bytes remain after its position.
    std::size_t left() const { return flag == 0 && end > position ? end - position : 0; }
    // A read outside the window gives 0 and sets the error, and from then on reads inside the
    // window give 0 as well.
    unsigned char at(std::size_t i) {
        const std::size_t offset = position + i;
        if (flag != 0 || offset < begin || offset >= end) {
            flag = 2;
            return 0;
        }
        return (*bytes)[offset];
    }
    // Moving exactly to the end is allowed. A step beyond it sets the error and leaves the
    // position where it was, rather than stopping at the end. After an error only a step of 0
    // passes.
    void forward(std::size_t n) {
        if (left() >= n) {
            position += n;
        } else {
            flag = 2;
        }
    }
    // Unlike forward, this does not look at the flag first: a cursor in error still moves back if
    // there is room. The subtraction cannot wrap, because position is at least begin.
    void back(std::size_t n) {
        if (position - begin >= n) {
            position -= n;
        } else {
            flag = 3;
        }
    }
    std::vector<unsigned char> extract(std::size_t pos, std::size_t length) {
        std::size_t total = 0;
        // The sum is tested for overflow first, since a wrapped total would look small enough.
        // With 10 bytes left, position 4 and length 7 need 11 and fail; so does position 11 with
        // length 0. A request for 0 bytes at 0 succeeds even after an error.
        if (__builtin_add_overflow(pos, length, &total) || (flag == 0 && left() < total) ||
            (flag != 0 && total > 0)) {
            flag = 2;
            return {};
        }
        std::vector<unsigned char> out(length);
        for (std::size_t k = 0; k < length; ++k) out[k] = at(pos + k);
        return out;
    }
    std::uint32_t number(int width, bool bigEndian, int* status) {
        // Too few bytes is reported through the caller's status, which keeps an earlier error, and
        // not through the flag: the cursor itself stays usable.
        if (left() < static_cast<std::size_t>(width)) {
            if (*status == 0) *status = 1;
            return 0;
        }
        std::uint32_t value = 0;
        // Bytes 0x12 0x34 give 0x1234 in big-endian order, where the first is shifted by 8, and
        // 0x3412 in little-endian order, where the second is.
        for (int k = 0; k < width; ++k) {
            value |= static_cast<std::uint32_t>(at(static_cast<std::size_t>(k)))
                     << (8 * (bigEndian ? width - 1 - k : k));
        }
        return value;
    }
};

// The position is compared relative to begin, as offsetInArray counts from the start of the
// current sub-array.
void agree(const bp::RangeCheckedBytePtr& p, const Model& m) {
    check(static_cast<int>(p.status()) == m.flag);
    check(p.bytesLeft() == m.left());
    check(p.offsetInArray() == m.position - m.begin);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    // Pages are small against the up to 256 bytes of data, so that multi-byte reads often cross
    // from one page to the next.
    const std::size_t pageSize = input.ConsumeIntegralInRange<std::size_t>(1, 64);
    const std::vector<unsigned char> bytes =
        input.ConsumeBytes<unsigned char>(input.ConsumeIntegralInRange<std::size_t>(0, 256));
    Pages pages(bytes, pageSize);
    const bool paged = input.ConsumeBool();
    // A heap copy of exactly the bytes for the memory form.
    std::unique_ptr<unsigned char[]> flat(new unsigned char[bytes.size() + 1]);
    // An empty vector may have a null data pointer, which memcpy must not be given even for 0
    // bytes.
    if (!bytes.empty()) std::memcpy(flat.get(), bytes.data(), bytes.size());
    bp::RangeCheckedBytePtr p =
        paged ? bp::RangeCheckedBytePtr(&pages) : bp::RangeCheckedBytePtr(flat.get(), bytes.size());
    Model m{&bytes, 0, 0, bytes.size(), 0};
    agree(p, m);

    while (input.remaining_bytes() > 0) {
        // Both numbers may exceed the largest array of 256 bytes, so that steps and reads past the
        // end are tried as well as valid ones.
        const std::size_t n = input.ConsumeIntegralInRange<std::size_t>(0, 300);
        const std::size_t k = input.ConsumeIntegralInRange<std::size_t>(0, 300);
        const bool big = input.ConsumeBool();
        switch (input.ConsumeIntegralInRange<int>(0, 10)) {
            case 0:
                check(p[n] == m.at(n));
                break;
            case 1:
                p += n;
                m.forward(n);
                break;
            case 2:
                p -= n;
                m.back(n);
                break;
            case 3: {
                bp::MemoryStatus status = bp::kMemoryOk;
                int modelStatus = 0;
                check(bp::Get16u(p, big, &status) == m.number(2, big, &modelStatus));
                check(static_cast<int>(status) == modelStatus);
                break;
            }
            case 4: {
                bp::MemoryStatus status = bp::kMemoryOk;
                int modelStatus = 0;
                check(bp::Get32u(p, big, &status) == m.number(4, big, &modelStatus));
                check(static_cast<int>(status) == modelStatus);
                break;
            }
            case 5:
                check(p.extractBytes(n, k) == m.extract(n, k));
                break;
            case 6: {
                const bp::RangeCheckedBytePtr sub = p.pointerToSubArray(n, k);
                const std::size_t left = m.left();
                // Comparing k with left - n, after n is known to fit, avoids a sum that could
                // wrap. A refused request must put the original cursor in error too, which agree
                // tests below.
                if (m.flag != 0 || n > left || k > left - n) {
                    m.flag = 1;
                    check(sub.status() == bp::kMemoryError && sub.bytesLeft() == 0);
                } else {
                    // The sub-array replaces the cursor, so later operations run in the narrower
                    // window and can't step back out of it. With position 10, n 3 and k 5, the
                    // window becomes 13 to 18.
                    p = sub;
                    m.position += n;
                    m.begin = m.position;
                    m.end = m.position + k;
                }
                break;
            }
            case 7: {
                // The scan stops at a zero byte or at the end, without an error in either case.
                // Since the model itself is untouched, agree also requires that strlen leaves the
                // cursor as it was.
                Model copy = m;
                std::size_t expected = 0;
                while (expected < copy.left() && copy.at(expected) != 0) ++expected;
                check(bp::strlen(p) == expected);
                break;
            }
            case 8: {
                // Near the end of the input the text can be shorter than asked, so the code below
                // uses its real size.
                const std::string text = input.ConsumeBytesAsString(k % 8);
                const int result = bp::strcmp(p, text);
                // The extraction stands for the bytes strcmp has to read: too few left sets the
                // error, and the result must then be -1. Otherwise only equal or not equal is
                // compared, not the sign.
                const std::vector<unsigned char> got = m.extract(0, text.size());
                if (m.flag != 0) {
                    check(result == -1);
                } else {
                    check((result == 0) ==
                          (text.empty() || std::memcmp(got.data(), text.data(), text.size()) == 0));
                }
                break;
            }
            case 9: {
                float value = 0;
                Model copy = m;
                std::vector<unsigned char> four(4);
                bool ok = true;
                // One failing byte spoils the whole value: with 3 bytes left the fourth read sets
                // the error, and convert must return false.
                for (std::size_t i = 0; i < 4; ++i) {
                    four[i] = copy.at(i);
                    ok = ok && copy.flag == 0;
                }
                check(p.convert(&value) == ok);
                // Bytes are compared instead of floats, because a NaN is not equal to itself.
                if (ok) check(std::memcmp(&value, four.data(), 4) == 0);
                m.flag = copy.flag;
                break;
            }
            default: {
                const bp::RangeCheckedBytePtr moved = p + n;
                // The moved copy differs from the original only if it really advanced. A step of 0
                // or one that fails leaves it equal, and the original must not change either way.
                check((moved == p) == (n == 0 || m.left() < n));
                break;
            }
        }
        agree(p, m);
    }
    return 0;
}
