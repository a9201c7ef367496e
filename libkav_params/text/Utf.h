#pragma once

// Conversion between UTF-8 (FastString<char>), UTF-16 (FastString<unsigned short>)
// and UCS-4 (FastString<unsigned int>), lengths in each encoding, upper-case
// mapping by a fixed table, case-blind comparison, combining characters, trimming
// and the ellipsis.
//
// Decoders are bounded by the given length and never read past it. Malformed
// input (a truncated or broken sequence, an invalid lead byte, an overlong form,
// an encoded surrogate, a value above U+10FFFF, a lone UTF-16 surrogate) is
// reported as a failed assertion and decodes to U+FFFD. Length functions and
// conversions decode alike, so a counted length always matches the conversion.
//
// Pointer forms write into caller buffers sized with the length functions and
// return the number of elements written. A length of 0 or below gives 0; forms
// without a length read zero-terminated input.

#include <cstdint>
#include <string>

#include "KavExport.h"
#include "text/FastString.h"

namespace kav::text {

using Utf8String = FastString<char>;
using Utf16String = FastString<unsigned short>;
using Ucs4String = FastString<unsigned int>;

constexpr unsigned int kReplacementCharacter = 0xFFFD;

// Decodes the code point at `src` (zero-terminated text) and returns the pointer
// behind it; null for a null `src`.
KAV_EXPORT const char* next_codepoint(const char* src, unsigned int& codepoint);
KAV_EXPORT const unsigned short* next_codepoint(const unsigned short* src, unsigned int& codepoint);
// The same, reading nothing at or after `end`.
KAV_EXPORT const char* next_codepoint(const char* src, const char* end, unsigned int& codepoint);
KAV_EXPORT const unsigned short* next_codepoint(const unsigned short* src,
                                                const unsigned short* end, unsigned int& codepoint);

// Byte-order flag: true writes units in the platform's order, false byte-reversed.
KAV_EXPORT std::int64_t utf8_to_utf16(unsigned short* dst, const char* src, std::int64_t length);
KAV_EXPORT std::int64_t utf8_to_ucs4(unsigned int* dst, const char* src, std::int64_t length,
                                     bool nativeOrder);
KAV_EXPORT std::int64_t utf16_to_ucs4(unsigned int* dst, const unsigned short* src,
                                      std::int64_t length, bool nativeOrder);
KAV_EXPORT std::int64_t utf16_to_utf8(char* dst, const unsigned short* src, std::int64_t length);
KAV_EXPORT std::int64_t ucs4_to_utf8(char* dst, const unsigned int* src, std::int64_t count);
// Old callers only (reported on every call): one 16-bit unit per character,
// without validation.
KAV_EXPORT std::int64_t utf8_to_ucs2(unsigned short* dst, const char* src, std::int64_t length,
                                     bool nativeOrder);

KAV_EXPORT std::int64_t utf8_len(const unsigned short* src, std::int64_t length);
KAV_EXPORT std::int64_t utf8_len(const unsigned short* src);
KAV_EXPORT std::int64_t utf8_len(const unsigned int* src, std::int64_t count);
KAV_EXPORT std::int64_t utf8_len(const unsigned int* src);
KAV_EXPORT std::int64_t utf16_len(const char* src, std::int64_t length);
KAV_EXPORT std::int64_t utf16_len(const char* src);
KAV_EXPORT std::int64_t utf16_len(const unsigned int* src, std::int64_t count);
KAV_EXPORT std::int64_t utf16_len(const unsigned int* src);
KAV_EXPORT std::int64_t ucs4_len(const char* src, std::int64_t length);
KAV_EXPORT std::int64_t ucs4_len(const char* src);
KAV_EXPORT std::int64_t ucs4_len(const unsigned short* src, std::int64_t length);
KAV_EXPORT std::int64_t ucs4_len(const unsigned short* src);

KAV_EXPORT Ucs4String utf8_to_ucs4(const Utf8String& text);
KAV_EXPORT Utf16String utf8_to_utf16(const Utf8String& text);
KAV_EXPORT Utf8String utf16_to_utf8(const Utf16String& text);
KAV_EXPORT Ucs4String utf16_to_ucs4(const Utf16String& text);
KAV_EXPORT Utf8String ucs4_to_utf8(const Ucs4String& text);
KAV_EXPORT Utf8String ucs4_to_utf8(unsigned int codepoint);
// One wide character per byte (the byte read as signed) and back (low 8 bits).
KAV_EXPORT std::wstring utf8_to_wstr(const Utf8String& text);
KAV_EXPORT Utf8String wstr_to_utf8(const std::wstring& text);

KAV_EXPORT unsigned int toUniUpper(unsigned int codepoint);
KAV_EXPORT bool isUniUpper(unsigned int codepoint);
// Upper-cased text; ends at the first U+0000.
KAV_EXPORT Ucs4String upcase(const Ucs4String& text);
KAV_EXPORT Utf8String upcase(const Utf8String& text);
// -1, 0 or 1, comparing upper-cased code points; a text that ends first is smaller.
KAV_EXPORT int stricmp(const Utf8String& a, const Utf8String& b);
KAV_EXPORT bool isUniCombiningChar(unsigned int codepoint);
KAV_EXPORT bool isUniDoubleCombiningChar(unsigned int codepoint);

// Without leading and trailing spaces and tabs.
KAV_EXPORT Utf8String trim(const Utf8String& text);
// U+2026 as UTF-8.
KAV_EXPORT Utf8String ellipsis();
// Every "..." (left to right) replaced by the ellipsis character.
KAV_EXPORT Utf8String normalizeEllipsis(const Utf8String& text);

}  // namespace kav::text
