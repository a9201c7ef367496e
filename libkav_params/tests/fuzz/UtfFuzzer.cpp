// libFuzzer target for the UTF decoders and the case-blind comparison.
// Every input is held in an exactly sized buffer, so AddressSanitizer reports
// any read past it; the invariants below trap when the converters disagree.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "text/Utf.h"

namespace kt = kav::text;

namespace {

void check(bool condition) {
    if (!condition) __builtin_trap();
}

template <typename T>
bool same(const kt::FastString<T>& a, const kt::FastString<T>& b) {
    return a.length() == b.length() &&
           (a.length() == 0 || std::memcmp(a.data(), b.data(), a.length() * sizeof(T)) == 0);
}

void fuzzUtf8(const char* data, std::size_t size) {
    kt::Utf8String text = size == 0 ? kt::Utf8String() : kt::Utf8String(data, size);
    const auto length = static_cast<std::int64_t>(size);
    kt::Ucs4String ucs4 = kt::utf8_to_ucs4(text);
    kt::Utf16String utf16 = kt::utf8_to_utf16(text);
    check(static_cast<std::int64_t>(ucs4.length()) == kt::ucs4_len(data, length));
    check(static_cast<std::int64_t>(utf16.length()) == kt::utf16_len(data, length));
    // Decoded text is well-formed: every further conversion is lossless.
    kt::Utf8String clean = kt::ucs4_to_utf8(ucs4);
    check(same(kt::utf16_to_utf8(utf16), clean));
    check(same(kt::utf8_to_ucs4(clean), ucs4));
    check(same(kt::utf16_to_ucs4(utf16), ucs4));
    // Walking code point by code point visits the same values.
    const char* p = data;
    const char* end = data + size;
    std::uint64_t i = 0;
    while (p < end) {
        unsigned int cp = 0;
        const char* next = kt::next_codepoint(p, end, cp);
        check(next > p && next <= end && i < ucs4.length() && ucs4[i] == cp);
        p = next;
        ++i;
    }
    check(i == ucs4.length());
    kt::Utf8String upper = kt::upcase(text);
    check(kt::stricmp(text, text) == 0);
    check(kt::stricmp(upper, clean) == 0 ||
          kt::ucs4_len(upper.data(), static_cast<std::int64_t>(upper.length())) !=
              static_cast<std::int64_t>(ucs4.length()));
}

void fuzzUtf16(const std::uint8_t* data, std::size_t size) {
    const std::size_t count = size / 2;
    std::vector<unsigned short> units(count);
    if (count != 0) std::memcpy(units.data(), data, count * 2);
    kt::Utf16String text = count == 0 ? kt::Utf16String() : kt::Utf16String(units.data(), count);
    kt::Ucs4String ucs4 = kt::utf16_to_ucs4(text);
    kt::Utf8String utf8 = kt::utf16_to_utf8(text);
    check(static_cast<std::int64_t>(ucs4.length()) ==
          kt::ucs4_len(units.data(), static_cast<std::int64_t>(count)));
    check(static_cast<std::int64_t>(utf8.length()) ==
          kt::utf8_len(units.data(), static_cast<std::int64_t>(count)));
    check(same(kt::utf8_to_ucs4(utf8), ucs4));
}

void fuzzStricmp(const char* data, std::size_t size) {
    const std::size_t half = size / 2;
    // Separate exact copies, so that each text ends where its buffer ends.
    std::vector<char> a(data, data + half);
    std::vector<char> b(data + half, data + size);
    kt::Utf8String sa = a.empty() ? kt::Utf8String() : kt::Utf8String(a.data(), a.size());
    kt::Utf8String sb = b.empty() ? kt::Utf8String() : kt::Utf8String(b.data(), b.size());
    const int ab = kt::stricmp(sa, sb);
    check(ab >= -1 && ab <= 1);
    check(kt::stricmp(sb, sa) == -ab);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // libFuzzer's buffer is exactly `size` bytes long.
    const char* text = reinterpret_cast<const char*>(data);
    fuzzUtf8(text, size);
    fuzzUtf16(data, size);
    fuzzStricmp(text, size);
    return 0;
}
