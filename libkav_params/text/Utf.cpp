/*
 * Converts text between UTF-8, UTF-16 and UCS-4 and offers case mapping, comparison and trimming
 * on top. Decoding goes through decodeUtf8 and decodeUtf16, which turn broken input into a
 * replacement character and still consume at least one unit, so the loops over them end. The
 * pointer functions write to a caller's buffer that must be large enough, and the length functions
 * walk the text by the same rules to give its size. The string overloads either count first and
 * then convert, or convert into a per-thread buffer and copy the exact result.
 */
#include "text/Utf.h"

#include <cstring>
#include <limits>
#include <memory>

#include "Assert.h"

namespace kav::text {

namespace {

// Stands for the available length when the input is zero-terminated and its size is not known.
constexpr std::size_t kUnbounded = std::numeric_limits<std::size_t>::max();

bool validCodepoint(std::uint32_t codepoint) {
    // Surrogates are units of UTF-16 pairs and not characters, so they are refused along with
    // values past the Unicode limit.
    return codepoint <= 0x10FFFF && (codepoint < 0xD800 || codepoint > 0xDFFF);
}

// A decoded value and the number of input units it used. The length is at least 1, even for broken
// input.
struct Step {
    std::uint32_t codepoint;
    std::uint32_t length;
};

// Decodes one UTF-8 sequence from at most `avail` (>= 1) bytes. Bytes are
// examined one at a time and decoding stops at the first that does not fit, so
// zero-terminated input is never read past its terminator.
Step decodeUtf8(const unsigned char* p, std::size_t avail) {
    const std::uint32_t lead = p[0];
    if (lead < 0x80) return {lead, 1};
    std::uint32_t need;
    std::uint32_t codepoint;
    // The least value that really needs this many bytes. C0 80 decodes to 0, which is below 0x80,
    // so the form is overlong.
    std::uint32_t smallest;
    if ((lead & 0xE0) == 0xC0) {
        need = 1;
        codepoint = lead & 0x1F;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        need = 2;
        codepoint = lead & 0x0F;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        need = 3;
        codepoint = lead & 0x07;
        smallest = 0x10000;
    } else {
        // Continuation bytes (0x80 to 0xBF) and bytes from 0xF8 up cannot start a sequence; one
        // byte is skipped.
        KAV_ASSERT(false && "invalid UTF-8 lead byte");
        return {kReplacementCharacter, 1};
    }
    for (std::uint32_t i = 1; i <= need; ++i) {
        if (i >= avail || (p[i] & 0xC0) != 0x80) {
            KAV_ASSERT(false && "truncated or broken UTF-8 sequence");
            // The byte that did not fit is left for the next call. For E2 41 the length is 1, and
            // 41 is then read as "A".
            return {kReplacementCharacter, i};
        }
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        codepoint = (codepoint << 6) | (p[i] & 0x3F);
    }
    // The bytes have the right shape from here on, so a bad value uses up the whole sequence and
    // gives one replacement character.
    if (!KAV_ASSERT(codepoint >= smallest && "overlong UTF-8 form"))
        return {kReplacementCharacter, need + 1};
    if (!KAV_ASSERT(validCodepoint(codepoint))) return {kReplacementCharacter, need + 1};
    return {codepoint, need + 1};
}

// Decodes one UTF-16 code point from at most `avail` (>= 1) units.
Step decodeUtf16(const unsigned short* p, std::size_t avail) {
    const std::uint32_t unit = p[0];
    if (unit < 0xD800 || unit > 0xDFFF) return {unit, 1};
    if (unit <= 0xDBFF && avail > 1 && (p[1] & 0xFC00) == 0xDC00) {
        // Each half carries ten bits above 0x10000: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
        // 0x1F600.
        return {0x10000 + ((unit - 0xD800) << 10) + (static_cast<std::uint32_t>(p[1]) - 0xDC00), 2};
    }
    KAV_ASSERT(false && "lone UTF-16 surrogate");
    // Only the lone unit is consumed, so an ordinary unit after it is still decoded.
    return {kReplacementCharacter, 1};
}

// Calls f(codepoint) for each code point of the UTF-8 text until f returns false.
template <typename F>
void forEachUtf8(const char* src, std::int64_t length, F&& f) {
    // The length is tested first, so a null pointer with length 0 is accepted without a failed
    // assertion.
    if (length <= 0 || !KAV_ASSERT(src)) return;
    auto p = reinterpret_cast<const unsigned char*>(src);
    const auto end = p + length;
    while (p < end) {
        if (*p < 0x80) {
            if (!f(static_cast<std::uint32_t>(*p))) return;
            ++p;
            continue;
        }
        Step s = decodeUtf8(p, static_cast<std::size_t>(end - p));
        if (!f(s.codepoint)) return;
        p += s.length;
    }
}

template <typename F>
void forEachUtf16(const unsigned short* src, std::int64_t length, F&& f) {
    if (length <= 0 || !KAV_ASSERT(src)) return;
    const auto* p = src;
    const auto* end = src + length;
    while (p < end) {
        Step s = decodeUtf16(p, static_cast<std::size_t>(end - p));
        if (!f(s.codepoint)) return;
        p += s.length;
    }
}

// UCS-4 input is not checked for the Unicode limit, so the old five- and six-byte sizes are
// possible. 0 means the value has no UTF-8 form.
std::uint32_t utf8Size(std::uint32_t codepoint) {
    if (codepoint < 0x80) return 1;
    if (codepoint < 0x800) return 2;
    if (codepoint < 0x10000) return 3;
    if (codepoint < 0x200000) return 4;
    if (codepoint < 0x4000000) return 5;
    if (codepoint < 0x80000000u) return 6;
    return 0;
}

// Writes the UTF-8 form (including the old five- and six-byte forms); a value of
// 2^31 or more writes nothing.
std::uint32_t encodeUtf8(std::uint32_t codepoint, char* out) {
    const std::uint32_t size = utf8Size(codepoint);
    if (!KAV_ASSERT(size != 0 && "code point of 2^31 or more")) return 0;
    if (size == 1) {
        out[0] = static_cast<char>(codepoint);
        return 1;
    }
    // Indexed by the sequence length, so the first two entries are placeholders.
    static constexpr unsigned char kLeadMarks[] = {0, 0, 0xC0, 0xE0, 0xF0, 0xF8, 0xFC};
    // Fills from the last byte backwards, six bits at a time, until what remains fits the lead
    // byte. 0x20AC gives AC, then 82, and the remaining 2 makes the lead E2.
    for (std::uint32_t i = size - 1; i > 0; --i) {
        out[i] = static_cast<char>(0x80 | (codepoint & 0x3F));
        codepoint >>= 6;
    }
    out[0] = static_cast<char>(kLeadMarks[size] | codepoint);
    return size;
}

std::uint32_t utf16Size(std::uint32_t codepoint) { return codepoint >= 0x10000 ? 2 : 1; }

// Must get a value up to 0x10FFFF, as the decoders return; a larger one would push the first unit
// out of the high surrogate range. 0x1F600 becomes 0xF600 after the subtraction, which splits into
// D83D and DE00.
std::uint32_t encodeUtf16(std::uint32_t codepoint, unsigned short* out) {
    if (codepoint < 0x10000) {
        out[0] = static_cast<unsigned short>(codepoint);
        return 1;
    }
    codepoint -= 0x10000;
    out[0] = static_cast<unsigned short>(0xD800 + (codepoint >> 10));
    out[1] = static_cast<unsigned short>(0xDC00 + (codepoint & 0x3FF));
    return 2;
}

unsigned short orderUnit(unsigned short unit, bool nativeOrder) {
    // Swaps the two bytes when the other byte order is wanted: 0x1234 becomes 0x3412. The cast
    // drops the bits that the shift moved above 16.
    return nativeOrder ? unit : static_cast<unsigned short>((unit >> 8) | (unit << 8));
}

unsigned int orderValue(unsigned int value, bool nativeOrder) {
    return nativeOrder ? value : __builtin_bswap32(value);
}

template <typename T>
std::int64_t terminatedLength(const T* src) {
    // Null counts as empty text, so the length functions without a count return 0 for it.
    if (src == nullptr) return 0;
    std::int64_t n = 0;
    while (src[n] != 0) ++n;
    return n;
}

// Conversions that stop before writing past `capacity` elements.
std::int64_t utf8ToUcs4(unsigned int* dst, std::int64_t capacity, const char* src,
                        std::int64_t length, bool nativeOrder) {
    std::int64_t written = 0;
    forEachUtf8(src, length, [&](std::uint32_t cp) {
        // Testing before the write keeps the buffer bound, and returning false also ends the walk
        // over the source.
        if (written >= capacity) return false;
        dst[written++] = orderValue(cp, nativeOrder);
        return true;
    });
    return written;
}

std::int64_t utf16ToUcs4(unsigned int* dst, std::int64_t capacity, const unsigned short* src,
                         std::int64_t length, bool nativeOrder) {
    std::int64_t written = 0;
    forEachUtf16(src, length, [&](std::uint32_t cp) {
        if (written >= capacity) return false;
        dst[written++] = orderValue(cp, nativeOrder);
        return true;
    });
    return written;
}

std::int64_t ucs4ToUtf8(char* dst, std::int64_t capacity, const unsigned int* src,
                        std::int64_t count) {
    std::int64_t written = 0;
    for (std::int64_t i = 0; i < count; ++i) {
        // Stops before a character that would not fit whole, so the output does not end in a
        // partial sequence. A value of 2^31 or more has size 0 and adds no bytes.
        if (written + utf8Size(src[i]) > capacity) break;
        written += encodeUtf8(src[i], dst + written);
    }
    return written;
}

// Fast paths for well-formed text: runs of ASCII are copied eight bytes (four
// units) at a time and complete, valid sequences are decoded in line; anything
// else goes through decodeUtf8/decodeUtf16, so the result is the same as the
// general converters'. The output needs at most `length` units (UTF-16) or
// 3 * `length` bytes (UTF-8).
std::int64_t utf8ToUtf16Fast(unsigned short* dst, const char* src, std::int64_t length) {
    auto p = reinterpret_cast<const unsigned char*>(src);
    const auto end = p + length;
    unsigned short* out = dst;
    while (p < end) {
        while (end - p >= 8) {
            std::uint64_t word;
            // The pointer may be at any address, so the word is loaded with memcpy and not through
            // a cast.
            std::memcpy(&word, p, 8);
            // The mask holds the top bit of each byte; if none is set, all eight bytes are ASCII.
            // The mask is the same in every byte, so byte order does not matter.
            if ((word & 0x8080808080808080ull) != 0) break;
            for (int i = 0; i < 8; ++i) out[i] = p[i];
            out += 8;
            p += 8;
        }
        // The block loop may have used up the text, and p[0] must not be read then.
        if (p >= end) break;
        const std::uint32_t c = p[0];
        if (c < 0x80) {
            *out++ = static_cast<unsigned short>(c);
            ++p;
            continue;
        }
        const std::ptrdiff_t avail = end - p;
        // Starts at C2 because C0 and C1 can only begin overlong forms, which are left to
        // decodeUtf8.
        if (c >= 0xC2 && c <= 0xDF && avail >= 2 && (p[1] & 0xC0) == 0x80) {
            *out++ = static_cast<unsigned short>(((c & 0x1F) << 6) | (p[1] & 0x3F));
            p += 2;
            continue;
        }
        if ((c & 0xF0) == 0xE0 && avail >= 3 && (p[1] & 0xC0) == 0x80 && (p[2] & 0xC0) == 0x80) {
            const std::uint32_t cp = ((c & 0x0F) << 12) | ((p[1] & 0x3Fu) << 6) | (p[2] & 0x3F);
            // Overlong three-byte forms and encoded surrogates fail this test and drop through to
            // the general decoder, which reports and replaces them.
            if (cp >= 0x800 && (cp < 0xD800 || cp > 0xDFFF)) {
                *out++ = static_cast<unsigned short>(cp);
                p += 3;
                continue;
            }
        }
        // Four-byte sequences and everything malformed end up here.
        Step s = decodeUtf8(p, static_cast<std::size_t>(avail));
        out += encodeUtf16(s.codepoint, out);
        p += s.length;
    }
    return out - dst;
}

std::int64_t utf16ToUtf8Fast(char* dst, const unsigned short* src, std::int64_t length) {
    const unsigned short* p = src;
    const unsigned short* end = src + length;
    char* out = dst;
    while (p < end) {
        while (end - p >= 4) {
            std::uint64_t word;
            std::memcpy(&word, p, 8);
            // A unit of 0x80 or more sets at least one bit under its FF80 part of the mask, so
            // zero means four ASCII units.
            if ((word & 0xFF80FF80FF80FF80ull) != 0) break;
            for (int i = 0; i < 4; ++i) out[i] = static_cast<char>(p[i]);
            out += 4;
            p += 4;
        }
        if (p >= end) break;
        const std::uint32_t unit = p[0];
        if (unit < 0x80) {
            *out++ = static_cast<char>(unit);
            ++p;
        } else if (unit < 0x800) {
            out[0] = static_cast<char>(0xC0 | (unit >> 6));
            out[1] = static_cast<char>(0x80 | (unit & 0x3F));
            out += 2;
            ++p;
        } else if (unit < 0xD800 || unit > 0xDFFF) {
            out[0] = static_cast<char>(0xE0 | (unit >> 12));
            out[1] = static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
            out[2] = static_cast<char>(0x80 | (unit & 0x3F));
            out += 3;
            ++p;
        } else {
            // A surrogate pair uses two units for four bytes, which stays within the three bytes
            // per unit that the output must allow.
            Step s = decodeUtf16(p, static_cast<std::size_t>(end - p));
            out += encodeUtf8(s.codepoint, out);
            p += s.length;
        }
    }
    return out - dst;
}

// A per-thread buffer for converting before the exact size is known.
template <typename T>
T* conversionBuffer(std::uint64_t size) {
    // Each element type has its own buffer in each thread. It grows and does not shrink, and
    // growing discards the contents, so a result must be copied out before the next call for the
    // same type.
    thread_local std::unique_ptr<T[]> buffer;
    thread_local std::uint64_t capacity = 0;
    if (size > capacity) {
        buffer.reset(new T[size]);
        // Set after the allocation, so if new throws, the old buffer and its size still match.
        capacity = size;
    }
    return buffer.get();
}

// Counts the result, converts into a string of exactly that size, and reports a
// conversion that stepped differently from the count.
template <typename Out, typename Count, typename Convert>
FastString<Out> convertToString(Count count, Convert convert) {
    const std::int64_t dst_len = count();
    Out* elements = nullptr;
    FastString<Out> result =
        FastString<Out>::allocate(static_cast<std::uint64_t>(dst_len), elements);
    // allocate() gives a null element pointer for length 0, so nothing may be converted in that
    // case.
    if (dst_len == 0) return result;
    const std::int64_t reslen = convert(elements, dst_len);
    // A shorter conversion returns just the written part, as a substring sharing the same block.
    if (!KAV_ASSERT(reslen == dst_len))
        return FastString<Out>(result, 0, static_cast<std::uint64_t>(reslen));
    return result;
}

}  // namespace

// The terminator is not a continuation byte, so a cut sequence ends before it. At the terminator
// itself the result is code point 0 and a pointer one past it, so the caller must stop on 0.
const char* next_codepoint(const char* src, unsigned int& codepoint) {
    if (!KAV_ASSERT(src)) return nullptr;
    Step s = decodeUtf8(reinterpret_cast<const unsigned char*>(src), kUnbounded);
    codepoint = s.codepoint;
    return src + s.length;
}

const unsigned short* next_codepoint(const unsigned short* src, unsigned int& codepoint) {
    if (!KAV_ASSERT(src)) return nullptr;
    // A high surrogate is followed at least by the terminator, so two units are readable.
    Step s = decodeUtf16(src, src[0] == 0 ? 1 : 2);
    codepoint = s.codepoint;
    return src + s.length;
}

// At the end the pointer comes back unchanged and `codepoint` is not set, so a loop must test src
// < end itself.
const char* next_codepoint(const char* src, const char* end, unsigned int& codepoint) {
    if (!KAV_ASSERT(src)) return nullptr;
    if (!KAV_ASSERT(src < end)) return src;
    Step s = decodeUtf8(reinterpret_cast<const unsigned char*>(src),
                        static_cast<std::size_t>(end - src));
    codepoint = s.codepoint;
    return src + s.length;
}

const unsigned short* next_codepoint(const unsigned short* src, const unsigned short* end,
                                     unsigned int& codepoint) {
    if (!KAV_ASSERT(src)) return nullptr;
    if (!KAV_ASSERT(src < end)) return src;
    Step s = decodeUtf16(src, static_cast<std::size_t>(end - src));
    codepoint = s.codepoint;
    return src + s.length;
}

// Writes no terminator and checks no capacity; dst needs room for up to `length` units.
std::int64_t utf8_to_utf16(unsigned short* dst, const char* src, std::int64_t length) {
    if (length <= 0 || !KAV_ASSERT(src)) return 0;
    return utf8ToUtf16Fast(dst, src, length);
}

// Passes the largest capacity, which leaves the bound to the caller: at most one value is written
// per source byte.
std::int64_t utf8_to_ucs4(unsigned int* dst, const char* src, std::int64_t length,
                          bool nativeOrder) {
    return utf8ToUcs4(dst, std::numeric_limits<std::int64_t>::max(), src, length, nativeOrder);
}

std::int64_t utf16_to_ucs4(unsigned int* dst, const unsigned short* src, std::int64_t length,
                           bool nativeOrder) {
    return utf16ToUcs4(dst, std::numeric_limits<std::int64_t>::max(), src, length, nativeOrder);
}

// The caller must allow up to three bytes per source unit, or take the exact size from utf8_len.
std::int64_t utf16_to_utf8(char* dst, const unsigned short* src, std::int64_t length) {
    if (length <= 0 || !KAV_ASSERT(src)) return 0;
    return utf16ToUtf8Fast(dst, src, length);
}

// A value can take up to six bytes, since the old long forms are written too.
std::int64_t ucs4_to_utf8(char* dst, const unsigned int* src, std::int64_t count) {
    if (count <= 0 || !KAV_ASSERT(src)) return 0;
    return ucs4ToUtf8(dst, std::numeric_limits<std::int64_t>::max(), src, count);
}

std::int64_t utf8_to_ucs2(unsigned short* dst, const char* src, std::int64_t length,
                          bool nativeOrder) {
    KAV_ASSERT(false && "utf8_to_ucs2 is obsolete");
    if (length <= 0 || !KAV_ASSERT(src)) return 0;
    auto p = reinterpret_cast<const unsigned char*>(src);
    std::int64_t i = 0;
    std::int64_t written = 0;
    while (i < length) {
        std::uint32_t lead = p[i];
        std::uint32_t value;
        // The size comes from the lead byte alone: one byte below 0x80, two for the 110 bit
        // pattern, and three for everything else.
        std::int64_t size = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : 3;
        if (i + size > length) {  // a sequence cut by the end of the text
            dst[written++] =
                orderUnit(static_cast<unsigned short>(kReplacementCharacter), nativeOrder);
            break;
        }
        if (size == 1) {
            value = lead;
        } else if (size == 2) {
            value = ((lead & 0x1F) << 6) | (p[i + 1] & 0x3F);
        } else {
            value = ((lead & 0x0F) << 12) | ((p[i + 1] & 0x3Fu) << 6) | (p[i + 2] & 0x3F);
        }
        dst[written++] = orderUnit(static_cast<unsigned short>(value), nativeOrder);
        i += size;
    }
    return written;
}

// Decodes just as the conversion does, so a lone surrogate is counted at the size of the
// replacement character that will be written.
std::int64_t utf8_len(const unsigned short* src, std::int64_t length) {
    std::int64_t n = 0;
    forEachUtf16(src, length, [&](std::uint32_t cp) {
        n += utf8Size(cp);
        return true;
    });
    return n;
}

std::int64_t utf8_len(const unsigned short* src) { return utf8_len(src, terminatedLength(src)); }

std::int64_t utf8_len(const unsigned int* src, std::int64_t count) {
    if (count <= 0 || !KAV_ASSERT(src)) return 0;
    std::int64_t n = 0;
    for (std::int64_t i = 0; i < count; ++i) {
        std::uint32_t size = utf8Size(src[i]);
        // The assertions only report; the size is added all the same, which keeps the count equal
        // to what ucs4ToUtf8 writes.
        KAV_ASSERT(size != 5 && "five-byte UTF-8 form");
        KAV_ASSERT(size != 6 && "six-byte UTF-8 form");
        KAV_ASSERT(size != 0 && "code point of 2^31 or more");
        n += size;
    }
    return n;
}

std::int64_t utf8_len(const unsigned int* src) { return utf8_len(src, terminatedLength(src)); }

std::int64_t utf16_len(const char* src, std::int64_t length) {
    std::int64_t n = 0;
    forEachUtf8(src, length, [&](std::uint32_t cp) {
        n += utf16Size(cp);
        return true;
    });
    return n;
}

std::int64_t utf16_len(const char* src) { return utf16_len(src, terminatedLength(src)); }

std::int64_t utf16_len(const unsigned int* src, std::int64_t count) {
    if (count <= 0 || !KAV_ASSERT(src)) return 0;
    std::int64_t n = 0;
    for (std::int64_t i = 0; i < count; ++i) {
        // Counting ends at the first value that UTF-16 cannot hold, so the result covers only the
        // text before it.
        if (!KAV_ASSERT(src[i] <= 0x10FFFF && "code point beyond UTF-16")) break;
        n += utf16Size(src[i]);
    }
    return n;
}

std::int64_t utf16_len(const unsigned int* src) { return utf16_len(src, terminatedLength(src)); }

// Each broken piece counts as one, because the conversion writes one replacement character for it.
std::int64_t ucs4_len(const char* src, std::int64_t length) {
    std::int64_t n = 0;
    forEachUtf8(src, length, [&](std::uint32_t) {
        ++n;
        return true;
    });
    return n;
}

std::int64_t ucs4_len(const char* src) { return ucs4_len(src, terminatedLength(src)); }

std::int64_t ucs4_len(const unsigned short* src, std::int64_t length) {
    std::int64_t n = 0;
    forEachUtf16(src, length, [&](std::uint32_t) {
        ++n;
        return true;
    });
    return n;
}

std::int64_t ucs4_len(const unsigned short* src) { return ucs4_len(src, terminatedLength(src)); }

Ucs4String utf8_to_ucs4(const Utf8String& text) {
    const auto len = static_cast<std::int64_t>(text.length());
    return convertToString<unsigned int>([&] { return ucs4_len(text.data(), len); },
                                         [&](unsigned int* dst, std::int64_t cap) {
                                             return utf8ToUcs4(dst, cap, text.data(), len, true);
                                         });
}

Utf16String utf8_to_utf16(const Utf8String& text) {
    // One pass into a buffer of the largest size, then one exact copy.
    const auto len = static_cast<std::int64_t>(text.length());
    if (len == 0) return {};
    // One unit per byte is enough: ASCII needs one for one, and a four-byte sequence needs only
    // two units.
    unsigned short* buffer = conversionBuffer<unsigned short>(static_cast<std::uint64_t>(len));
    const std::int64_t n = utf8ToUtf16Fast(buffer, text.data(), len);
    // The copy is needed because the thread's next conversion reuses the buffer.
    return Utf16String::copyOf(buffer, static_cast<std::uint64_t>(n));
}

Utf8String utf16_to_utf8(const Utf16String& text) {
    const auto len = static_cast<std::int64_t>(text.length());
    if (len == 0) return {};
    // The worst case is three bytes per unit, for values from 0x800 up that need no surrogate
    // pair.
    char* buffer = conversionBuffer<char>(static_cast<std::uint64_t>(len) * 3);
    const std::int64_t n = utf16ToUtf8Fast(buffer, text.data(), len);
    return Utf8String::copyOf(buffer, static_cast<std::uint64_t>(n));
}

Ucs4String utf16_to_ucs4(const Utf16String& text) {
    const auto len = static_cast<std::int64_t>(text.length());
    return convertToString<unsigned int>([&] { return ucs4_len(text.data(), len); },
                                         [&](unsigned int* dst, std::int64_t cap) {
                                             return utf16ToUcs4(dst, cap, text.data(), len, true);
                                         });
}

Utf8String ucs4_to_utf8(const Ucs4String& text) {
    const auto len = static_cast<std::int64_t>(text.length());
    return convertToString<char>(
        [&] { return utf8_len(text.data(), len); },
        [&](char* dst, std::int64_t cap) { return ucs4ToUtf8(dst, cap, text.data(), len); });
}

Utf8String ucs4_to_utf8(unsigned int codepoint) {
    // Six bytes is the longest form encodeUtf8 writes. For a value of 2^31 or more it writes none,
    // and the result is an empty string.
    char buffer[6];
    std::uint32_t n = encodeUtf8(codepoint, buffer);
    return Utf8String::copyOf(buffer, n);
}

std::wstring utf8_to_wstr(const Utf8String& text) {
    std::wstring out;
    out.reserve(text.length());
    for (std::uint64_t i = 0; i < text.length(); ++i) {
        // Each byte becomes one wchar_t without being decoded, and its sign is extended: 0xE2
        // widens as -30. wstr_to_utf8 recovers the byte by keeping the low eight bits.
        out.push_back(static_cast<wchar_t>(static_cast<signed char>(text[i])));
    }
    return out;
}

Utf8String wstr_to_utf8(const std::wstring& text) {
    std::string bytes;
    bytes.reserve(text.size());
    // Takes one byte from each element, so this reverses utf8_to_wstr; the upper bits of other
    // wide characters are lost.
    for (wchar_t c : text) bytes.push_back(static_cast<char>(static_cast<unsigned int>(c) & 0xFF));
    return Utf8String::copyOf(bytes.data(), bytes.size());
}

// Maps one code point to one code point, so upper-casing UCS-4 text keeps its length. Values
// outside the listed ranges come back unchanged.
unsigned int toUniUpper(unsigned int cp) {
    // For blocks where the capital has the even value and its small letter follows: 0x101 gives
    // 0x100.
    auto oddToEven = [](unsigned int c) { return (c & 1) != 0 ? c - 1 : c; };
    // For blocks where the capital is odd: 0x13A gives 0x139.
    auto evenToOdd = [](unsigned int c) { return (c & 1) == 0 ? c - 1 : c; };
    if (cp >= 0x61 && cp <= 0x7A) return cp - 0x20;
    if (cp < 0xE0) return cp;
    // 0xF7 is left out because it is the division sign and not a letter.
    if ((cp >= 0xE0 && cp <= 0xF6) || (cp >= 0xF8 && cp <= 0xFE)) return cp - 0x20;
    if (cp == 0xFF) return 0x178;
    // Must come before the next range, which includes 0x131 and would turn it into 0x130.
    if (cp == 0x131) return 0x49;
    if ((cp >= 0x100 && cp <= 0x137) || (cp >= 0x14A && cp <= 0x177)) return oddToEven(cp);
    if ((cp >= 0x139 && cp <= 0x148) || (cp >= 0x179 && cp <= 0x17E)) return evenToOdd(cp);
    if (cp == 0x17F) return 0x53;
    if (cp >= 0x200 && cp <= 0x217) return oddToEven(cp);
    if (cp >= 0x430 && cp <= 0x44F) return cp - 0x20;
    if ((cp >= 0x451 && cp <= 0x45C) || cp == 0x45E || cp == 0x45F) return cp - 0x50;
    if (cp >= 0x460 && cp <= 0x47F) return oddToEven(cp);
    if (cp >= 0x561 && cp <= 0x586) return cp - 0x30;
    if (cp >= 0xFF41 && cp <= 0xFF5A) return cp - 0x20;
    return cp;
}

bool isUniUpper(unsigned int codepoint) {
    if (codepoint <= 0x7F) return codepoint >= 'A' && codepoint <= 'Z';
    // Above ASCII the test is that the mapping changes nothing, so characters without case also
    // give true.
    return toUniUpper(codepoint) == codepoint;
}

Ucs4String upcase(const Ucs4String& text) {
    // The text ends at the first zero element, so whatever follows an embedded zero is not in the
    // result.
    std::uint64_t n = 0;
    while (n < text.length() && text[n] != 0) ++n;
    unsigned int* elements = nullptr;
    Ucs4String result = Ucs4String::allocate(n, elements);
    for (std::uint64_t i = 0; i < n; ++i) {
        unsigned int cp = text[i];
        elements[i] = (cp >= 'a' && cp <= 'z') ? cp - 32 : cp > 0x7F ? toUniUpper(cp) : cp;
    }
    return result;
}

// Goes through UCS-4 because the byte length can change: 0x131 takes two bytes and its capital "I"
// takes one. Malformed input comes back with replacement characters.
Utf8String upcase(const Utf8String& text) { return ucs4_to_utf8(upcase(utf8_to_ucs4(text))); }

// Compares upper-cased code points while decoding, without building new strings. "a" against "B"
// compares 0x41 with 0x42 and gives -1.
int stricmp(const Utf8String& a, const Utf8String& b) {
    auto pa = reinterpret_cast<const unsigned char*>(a.data());
    auto pb = reinterpret_cast<const unsigned char*>(b.data());
    const auto ea = pa + a.length();
    const auto eb = pb + b.length();
    while (pa < ea && pb < eb) {
        Step sa = decodeUtf8(pa, static_cast<std::size_t>(ea - pa));
        Step sb = decodeUtf8(pb, static_cast<std::size_t>(eb - pb));
        unsigned int ua = toUniUpper(sa.codepoint);
        unsigned int ub = toUniUpper(sb.codepoint);
        if (ua < ub) return -1;
        if (ua > ub) return 1;
        // The two sides advance separately, since code points with the same capital can differ in
        // byte length.
        pa += sa.length;
        pb += sb.length;
    }
    // All compared characters were equal, so the text with something left is the greater one.
    if (pa < ea) return 1;
    if (pb < eb) return -1;
    return 0;
}

bool isUniCombiningChar(unsigned int c) {
    return (c >= 0x300 && c <= 0x36F) || (c >= 0x1DC0 && c <= 0x1DFF) ||
           (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F);
}

// These values all lie within the ranges of isUniCombiningChar too, so a caller that tells the two
// kinds apart must ask this first.
bool isUniDoubleCombiningChar(unsigned int c) {
    return c == 0x34F || (c >= 0x35C && c <= 0x362) || c == 0x1DCD;
}

Utf8String trim(const Utf8String& text) {
    // Comparing single bytes is enough, because the bytes of a multi-byte UTF-8 sequence are all
    // 0x80 or more.
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    std::uint64_t begin = 0;
    std::uint64_t end = text.length();
    while (begin < end && blank(text[begin])) ++begin;
    while (end > begin && blank(text[end - 1])) --end;
    // For text of blanks alone begin meets end and the result is empty. Otherwise the substring
    // shares the source buffer unless the source is borrowed.
    return Utf8String(text, begin, end - begin);
}

Utf8String ellipsis() { return Utf8String("\xE2\x80\xA6", MemoryReuseMode::Literal); }

Utf8String normalizeEllipsis(const Utf8String& text) {
    std::string out;
    // Three dots become a three-byte character, so the output is as long as the input and is not
    // reallocated.
    out.reserve(text.length());
    const char* p = text.data();
    const std::uint64_t n = text.length();
    for (std::uint64_t i = 0; i < n;) {
        // The bound is tested before the dots are read. Dots are taken in threes from the left, so
        // "...." becomes the ellipsis followed by one dot.
        if (i + 3 <= n && p[i] == '.' && p[i + 1] == '.' && p[i + 2] == '.') {
            out += "\xE2\x80\xA6";
            i += 3;
        } else {
            out.push_back(p[i++]);
        }
    }
    return Utf8String::copyOf(out.data(), out.size());
}

}  // namespace kav::text
