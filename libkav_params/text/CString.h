#pragma once

// Functions on zero-terminated C strings. Buffer sizes count bytes including the
// terminator; heap texts are new[] arrays released with str::free / xfree /
// freeString. Misuse throws std::runtime_error("invalid argument") or
// ("invalid arguments").

#include <cstdarg>
#include <cstdint>
#include <string>

#include "KavExport.h"

namespace str {

KAV_EXPORT void copy(char* destination, std::uint64_t size, const char* source);
KAV_EXPORT void copy(char* destination, std::uint64_t size, const char* source,
                     std::uint64_t sourceLength);
KAV_EXPORT void concat(char* destination, std::uint64_t size, const char* source);
KAV_EXPORT std::uint64_t len(const char* text);
// Characters before the first zero, at most `maximum` (0 when maximum <= 0).
KAV_EXPORT std::uint64_t len(const char* text, long long maximum);

KAV_EXPORT bool equals(const char* a, const char* b);
KAV_EXPORT bool equals(const char* a, const char* b, std::uint64_t count);
KAV_EXPORT int compare(const char* a, const char* b);
KAV_EXPORT int compare(const char* a, const char* b, std::uint64_t count);
KAV_EXPORT bool caseequals(const char* a, const char* b);
KAV_EXPORT bool caseequals(const char* a, const char* b, std::uint64_t count);
// Comparison ignoring ASCII case.
KAV_EXPORT int casecompare(const char* a, const char* b);
KAV_EXPORT int casecompare(const char* a, const char* b, std::uint64_t count);
KAV_EXPORT int casecmp(const char* a, const char* b);

KAV_EXPORT const char* find(const char* text, char c);
KAV_EXPORT char* find(char* text, const char* set);
KAV_EXPORT const char* find(const char* text, const char* set);
KAV_EXPORT const char* findLast(const char* text, char c);

KAV_EXPORT char* alloc(std::uint64_t count);
KAV_EXPORT char* duplicate(const char* text);
KAV_EXPORT char* xduplicate(const char* text);
KAV_EXPORT void free(char* text);
KAV_EXPORT void xfree(char* text);
KAV_EXPORT void freeString(char* text);
KAV_EXPORT void freeString(wchar_t* text);
KAV_EXPORT void upr(char* text);
KAV_EXPORT void upper(const char* text);

// printf-style formatting into a new heap text of whatever length the output needs.
KAV_EXPORT char* format(const char* format, ...) __attribute__((format(printf, 1, 2)));
KAV_EXPORT char* vformat(const char* format, va_list arguments)
    __attribute__((format(printf, 1, 0)));
// Formats into the buffer (always terminated); true when the whole output fitted.
KAV_EXPORT bool vsformat(char* buffer, std::uint64_t size, const char* format, va_list arguments)
    __attribute__((format(printf, 3, 0)));
KAV_EXPORT bool sformat(char* buffer, std::uint64_t size, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

// Converts the text's line ends to single carriage returns in place; false (and
// the buffer unchanged) when the result would not fit.
KAV_EXPORT bool convert_newlines(char* text, std::uint64_t size);

// Multi-byte and wide text. Wide units are 32-bit wchar_t (UCS-4); code pages are
// Windows code-page numbers, where 0 and 65001 mean UTF-8. Conversion runs
// through iconv. Buffers given with a size are never written beyond it.
KAV_EXPORT bool wc2mb(char* buffer, std::uint64_t size, const wchar_t* text, std::uint64_t length);
KAV_EXPORT char* wc2mb(const wchar_t* text, std::uint64_t length);
KAV_EXPORT bool mb2wc(wchar_t* buffer, std::uint64_t size, const char* text, int codePage);
KAV_EXPORT bool mb2wc(wchar_t* buffer, std::uint64_t size, const char* text);
KAV_EXPORT wchar_t* mb2wc(const char* text, int codePage);
KAV_EXPORT wchar_t* utf82wc(const char* text);
// Largest UTF-8 size of the wide text in bytes.
KAV_EXPORT std::uint64_t mbNeededLength(const wchar_t* text, std::uint64_t length);
// Wide units of the converted text.
KAV_EXPORT std::uint64_t wcNeededLength(const char* text, int codePage);

}  // namespace str

// Replaces every occurrence, searching on behind each inserted replacement.
KAV_EXPORT void replaceAll(std::string& text, const std::string& from, const std::string& to);
// Every "\r\n", then every "\n", becomes "\r".
KAV_EXPORT void convert_newlines(std::string& text);
