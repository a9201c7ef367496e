/*
 * Implements helpers over the C string library: bounded copying, comparing, searching, heap
 * duplication, printf-style formatting and conversion between multi-byte and wide text. Wide
 * conversions go through iconvConvert, which fills a std::string that the callers then size-check
 * and copy into a buffer or a new array. Heap texts come from new[], so they have to go back
 * through free, xfree or freeString here, not the C library's free. Two functions outside the
 * namespace edit a std::string in place, and the buffer form of convert_newlines builds on one of
 * them.
 */
#include "text/CString.h"

#include <iconv.h>
#include <strings.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace str {

namespace {

[[noreturn]] void invalidArgument() { throw std::runtime_error("invalid argument"); }
[[noreturn]] void invalidArguments() { throw std::runtime_error("invalid arguments"); }

// Code pages not listed fall through to the CP form, so 1251 becomes "CP1251"; a number iconv does
// not know only shows when iconv_open fails.
std::string codePageName(int codePage) {
    if (codePage == 0 || codePage == 65001) return "UTF-8";
    if (codePage == 1200) return "UTF-16LE";
    if (codePage == 1201) return "UTF-16BE";
    if (codePage == 20127) return "ASCII";
    if (codePage == 28591) return "ISO-8859-1";
    return "CP" + std::to_string(codePage);
}

// Converts `length` bytes with iconv; false when the encodings are unknown or the
// input is not valid in the source encoding.
bool iconvConvert(const char* to, const char* from, const char* input, std::size_t length,
                  std::string& output) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    output.clear();
    char* in = const_cast<char*>(input);
    std::size_t inLeft = length;
    char chunk[4096];
    bool ok = true;
    // Each pass fills at most one chunk, and iconv advances in and inLeft, so the next pass
    // resumes where this one stopped. Empty input skips the loop and succeeds with an empty
    // output.
    while (inLeft > 0) {
        char* out = chunk;
        std::size_t outLeft = sizeof(chunk);
        std::size_t r = iconv(cd, &in, &inLeft, &out, &outLeft);
        output.append(chunk, sizeof(chunk) - outLeft);
        // E2BIG only means the chunk is full and another pass is needed; an invalid or cut-off
        // sequence ends the conversion, with the part already converted left in output.
        if (r == static_cast<std::size_t>(-1) && errno != E2BIG) {
            ok = false;
            break;
        }
    }
    iconv_close(cd);
    return ok;
}

bool wideToUtf8(const wchar_t* text, std::uint64_t length, std::string& out) {
    return iconvConvert("UTF-8", "WCHAR_T", reinterpret_cast<const char*>(text),
                        length * sizeof(wchar_t), out);
}

bool toWide(const char* text, int codePage, std::string& out) {
    return iconvConvert("WCHAR_T", codePageName(codePage).c_str(), text, std::strlen(text), out);
}

}  // namespace

// Truncates silently: "abcdef" into size 4 leaves "abc" and the terminator. strncpy adds no
// terminator when the source fills the space, so the last byte is set separately.
void copy(char* destination, std::uint64_t size, const char* source) {
    if (size == 0 || destination == nullptr || source == nullptr) invalidArguments();
    if (size > 1) std::strncpy(destination, source, size - 1);
    destination[size - 1] = '\0';
}

// Lowers the size so that at most sourceLength characters are taken: sourceLength 3 and size 10
// give a limit of 4, three characters plus the terminator.
void copy(char* destination, std::uint64_t size, const char* source, std::uint64_t sourceLength) {
    std::uint64_t limited = sourceLength + 1 < size ? sourceLength + 1 : size;
    copy(destination, limited, source);
}

void concat(char* destination, std::uint64_t size, const char* source) {
    if (size == 0 || destination == nullptr || source == nullptr) invalidArguments();
    std::uint64_t used = len(destination, static_cast<long long>(size));
    // Without a terminator within size there is no end to append to; the check also keeps left at
    // 1 or more.
    if (used >= size) invalidArguments();
    std::uint64_t left = size - used;
    // strncat writes its own terminator behind the copied characters, hence left - 1: with size 8
    // and 5 used, 3 are left and two characters fit.
    if (left > 1) std::strncat(destination + used, source, left - 1);
    destination[size - 1] = '\0';
}

std::uint64_t len(const char* text) { return std::strlen(text); }

std::uint64_t len(const char* text, long long maximum) {
    if (maximum <= 0) return 0;
    return strnlen(text, static_cast<std::size_t>(maximum));
}

bool equals(const char* a, const char* b) { return std::strcmp(a, b) == 0; }
bool equals(const char* a, const char* b, std::uint64_t count) {
    return std::strncmp(a, b, count) == 0;
}
int compare(const char* a, const char* b) { return std::strcmp(a, b); }
int compare(const char* a, const char* b, std::uint64_t count) { return std::strncmp(a, b, count); }
bool caseequals(const char* a, const char* b) { return casecompare(a, b) == 0; }
bool caseequals(const char* a, const char* b, std::uint64_t count) {
    return casecompare(a, b, count) == 0;
}
int casecompare(const char* a, const char* b) { return strcasecmp(a, b); }
int casecompare(const char* a, const char* b, std::uint64_t count) {
    return strncasecmp(a, b, count);
}
int casecmp(const char* a, const char* b) { return strcasecmp(a, b); }

const char* find(const char* text, char c) { return std::strchr(text, c); }
// Stops at the first character that is in set, not at set as a substring: searching "a=b;c" for
// ";=" finds the "=".
char* find(char* text, const char* set) { return std::strpbrk(text, set); }
const char* find(const char* text, const char* set) { return std::strpbrk(text, set); }
const char* findLast(const char* text, char c) { return std::strrchr(text, c); }

// The extra element is room for the terminator; the contents are left uninitialized.
char* alloc(std::uint64_t count) { return new char[count + 1]; }

char* duplicate(const char* text) {
    if (text == nullptr) invalidArgument();
    std::size_t n = std::strlen(text);
    char* copy = new char[n + 1];
    std::memcpy(copy, text, n + 1);
    return copy;
}

char* xduplicate(const char* text) { return text == nullptr ? nullptr : duplicate(text); }

// Stricter than xfree and freeString: null throws here, whereas their delete[] on null does
// nothing.
void free(char* text) {
    if (text == nullptr) invalidArgument();
    delete[] text;
}

void xfree(char* text) { delete[] text; }
void freeString(char* text) { delete[] text; }
void freeString(wchar_t* text) { delete[] text; }

// toupper is undefined for negative values other than EOF, so each char goes through unsigned char
// first.
void upr(char* text) {
    if (text == nullptr) return;
    for (; *text != '\0'; ++text)
        *text = static_cast<char>(std::toupper(static_cast<unsigned char>(*text)));
}

void upper(const char* text) {
    if (text == nullptr) invalidArgument();
}

char* format(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    char* result = nullptr;
    // vformat throws on a null format, and va_end has to run on that path too.
    try {
        result = vformat(fmt, args);
    } catch (...) {
        va_end(args);
        throw;
    }
    va_end(args);
    return result;
}

char* vformat(const char* fmt, va_list arguments) {
    if (fmt == nullptr) invalidArgument();
    // Measure first, then format into a buffer of exactly that size.
    va_list measureArgs;
    // vsnprintf leaves its va_list unusable, so measuring runs on a copy and arguments stays fresh
    // for the second call.
    va_copy(measureArgs, arguments);
    int needed = std::vsnprintf(nullptr, 0, fmt, measureArgs);
    va_end(measureArgs);
    // A formatting error yields an empty heap text rather than null, so the caller frees the
    // result in the same way.
    if (needed < 0) return duplicate("");
    char* result = new char[static_cast<std::size_t>(needed) + 1];
    std::vsnprintf(result, static_cast<std::size_t>(needed) + 1, fmt, arguments);
    return result;
}

bool vsformat(char* buffer, std::uint64_t size, const char* fmt, va_list arguments) {
    if (buffer == nullptr || size == 0 || fmt == nullptr) invalidArgument();
    int needed = std::vsnprintf(buffer, size, fmt, arguments);
    buffer[size - 1] = '\0';
    // vsnprintf reports the full length it wanted: "hello" into size 5 needs 5, so "hell" is
    // stored and the result is false.
    return needed >= 0 && static_cast<std::uint64_t>(needed) < size;
}

bool sformat(char* buffer, std::uint64_t size, const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    bool fitted = false;
    try {
        fitted = vsformat(buffer, size, fmt, args);
    } catch (...) {
        va_end(args);
        throw;
    }
    va_end(args);
    return fitted;
}

bool convert_newlines(char* text, std::uint64_t size) {
    if (text == nullptr || size == 0) return false;
    std::string converted(text, len(text, static_cast<long long>(size)));
    ::convert_newlines(converted);
    // Conversion never lengthens the text, so this happens only when the buffer held no terminator
    // within size.
    if (converted.size() >= size) return false;
    std::memcpy(text, converted.c_str(), converted.size() + 1);
    return true;
}

bool wc2mb(char* buffer, std::uint64_t size, const wchar_t* text, std::uint64_t length) {
    if (buffer == nullptr || size == 0 || text == nullptr) return false;
    std::string utf8;
    if (!wideToUtf8(text, length, utf8) || utf8.size() >= size) return false;
    std::memcpy(buffer, utf8.c_str(), utf8.size() + 1);
    return true;
}

char* wc2mb(const wchar_t* text, std::uint64_t length) {
    if (text == nullptr) invalidArgument();
    std::string utf8;
    if (!wideToUtf8(text, length, utf8)) return nullptr;
    // Sized by the upper bound of four bytes per wide unit, so utf8 and its terminator fit, often
    // with room to spare.
    char* result = new char[mbNeededLength(text, length) + 1];
    std::memcpy(result, utf8.c_str(), utf8.size() + 1);
    return result;
}

bool mb2wc(wchar_t* buffer, std::uint64_t size, const char* text, int codePage) {
    if (buffer == nullptr || size == 0 || text == nullptr) return false;
    std::string wide;
    if (!toWide(text, codePage, wide)) return false;
    // The string holds raw bytes; dividing gives wide units, which must stay below size to leave
    // room for the terminator.
    std::uint64_t units = wide.size() / sizeof(wchar_t);
    if (units >= size) return false;
    std::memcpy(buffer, wide.data(), wide.size());
    buffer[units] = L'\0';
    return true;
}

bool mb2wc(wchar_t* buffer, std::uint64_t size, const char* text) {
    return mb2wc(buffer, size, text, 0);
}

wchar_t* mb2wc(const char* text, int codePage) {
    if (text == nullptr) invalidArgument();
    std::string wide;
    if (!toWide(text, codePage, wide)) return nullptr;
    std::uint64_t units = wide.size() / sizeof(wchar_t);
    auto* result = new wchar_t[units + 1];
    std::memcpy(result, wide.data(), wide.size());
    result[units] = L'\0';
    return result;
}

wchar_t* utf82wc(const char* text) { return mb2wc(text, 65001); }

std::uint64_t mbNeededLength(const wchar_t*, std::uint64_t length) { return length * 4; }

// Runs the full conversion just to count. The terminator is not included, and 0 stands for both an
// empty text and one that cannot be converted.
std::uint64_t wcNeededLength(const char* text, int codePage) {
    if (text == nullptr) invalidArgument();
    std::string wide;
    if (!toWide(text, codePage, wide)) return 0;
    return wide.size() / sizeof(wchar_t);
}

}  // namespace str

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    if (from.empty()) return;
    std::size_t at = 0;
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        // Stepping over the inserted text lets the search end even when to contains from, as in
        // replacing "a" by "aa".
        at += to.size();
    }
}

void convert_newlines(std::string& text) {
    // Pairs go first; otherwise the "\n" pass would turn "\r\n" into two carriage returns.
    replaceAll(text, "\r\n", "\r");
    replaceAll(text, "\n", "\r");
}
