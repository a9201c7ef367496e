#pragma once

// Conversions between numbers, pointers, paths, URLs and text, and the text
// encodings (percent-encoding, Base64, XML character references).
// None of these functions changes the process-wide locale.

#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <vector>

#include "KavExport.h"
#include "text/FastString.h"

namespace kav::text {

enum class LocaleSetting : int {
    C = 0,            // full stop as decimal separator
    Environment = 1,  // the locale named by the environment (LC_ALL, LC_NUMERIC, LANG)
};

// Digits of the value in radix 2..36 (upper-case letters), "-" before negative values.
KAV_EXPORT FastString<char> itostr(int value, int radix);
KAV_EXPORT FastString<char> itostr(long value, int radix);
KAV_EXPORT FastString<char> itostr(long long value, int radix);
KAV_EXPORT FastString<char> itostr(unsigned int value, int radix);
KAV_EXPORT FastString<char> itostr(unsigned long value, int radix);
KAV_EXPORT FastString<char> itostr(unsigned long long value, int radix);
// printf's "%g" of the value under the chosen locale.
KAV_EXPORT FastString<char> dtostr(double value, LocaleSetting setting);
// "0x" and the upper-case hexadecimal value.
KAV_EXPORT FastString<char> ptostr(const void* pointer);

// Decimal integer as atoi reads it (leading blanks, optional sign, digits);
// values beyond the int range are clamped instead of overflowing.
KAV_EXPORT int strtoi(const FastString<char>& text);
KAV_EXPORT int strtoi(const std::string& text);
// -1 when length >= 50; otherwise reads at most `length` characters.
KAV_EXPORT int strtoi(const char* text, std::uint64_t length);
// Unsigned digits (radix up to 16), wrapping modulo 2^64; no sign, no blanks.
KAV_EXPORT std::uint64_t strtoui64(const FastString<char>& text, int radix);
// strtod under the chosen locale; 0 when nothing can be read.
KAV_EXPORT double strtod(const FastString<char>& text, LocaleSetting setting);
KAV_EXPORT double strtod(const std::string& text, LocaleSetting setting);
// "numerator/denominator" as a double; 0 when either part is 0 or the bar is missing.
KAV_EXPORT double frstrtod(const std::string& text);
// True for "true" in any case and for "1".
KAV_EXPORT bool strtob(const std::string& text);

// "file:///x" -> "/x"; anything else -> "".
KAV_EXPORT FastString<char> urlToLocalPath(const FastString<char>& url);
// "/x" -> "file:///x", "x" -> "file:///x"; nothing is escaped.
KAV_EXPORT FastString<char> localPathToUrl(const FastString<char>& path);

// Pieces between the separators (sharing the text's buffer). An empty separator
// is a failed assertion and gives the whole text as the one piece.
KAV_EXPORT std::list<FastString<char>> split(const FastString<char>& text,
                                             const FastString<char>& separator);
KAV_EXPORT std::list<FastString<unsigned int>> split(const FastString<unsigned int>& text,
                                                     const FastString<unsigned int>& separator);
KAV_EXPORT FastString<char> join(const std::vector<FastString<char>>& parts,
                                 const FastString<char>& separator);
// Text before the first separator (whole text when absent).
KAV_EXPORT FastString<char> splitStrRel2Sep(const FastString<char>& text,
                                            const FastString<char>& separator);
// Text before the last occurrence of the character (whole text when absent).
KAV_EXPORT FastString<char> rsplitStrRel2Sep(const FastString<char>& text, char separator);

KAV_EXPORT FastString<char> urlEncode(const FastString<char>& text, bool spaceAsPercent20);

// Whether Base64 text fills its last group of four characters up with "=".
enum class Base64Padding : int {
    Padded = 0,    // RFC 4648: "=" fills the last group; it carries no bits
    Unpadded = 1,  // no "=" is written; read back, "=" counts as six zero bits like "A"
};
// Base64 of the bytes (standard alphabet, no line breaks); a last partial group has its
// bits filled with zeros and, when padded, "=" for each missing character.
KAV_EXPORT std::string base64Encode(std::string_view bytes, Base64Padding padding);
// Decodes Base64 text into `bytes`. Padded text gives the bytes its groups hold; unpadded text
// gives a byte for each whole eight bits, so a lone last character is refused. False, with
// `bytes` unchanged, for a character outside the alphabet and "=".
KAV_EXPORT bool base64Decode(std::string_view text, Base64Padding padding, std::string& bytes);

// The padded forms on the library's own string type.
KAV_EXPORT FastString<char> base64Encode(const unsigned char* bytes, std::uint64_t count);
// With *size == 0 stores the decoded size and returns true (size query).
// Otherwise decodes into buffer, storing at most min(*size, decoded size) bytes;
// false for a null size or buffer or a character outside the alphabet.
KAV_EXPORT bool base64Decode(const FastString<char>& text, unsigned char* buffer,
                             std::uint64_t* size);
// Decodes into a new string; on failure `result` is left unchanged.
KAV_EXPORT bool base64Decode(const FastString<char>& text, FastString<char>& result);
KAV_EXPORT std::string xmlEncode(const std::string& text);

}  // namespace kav::text
