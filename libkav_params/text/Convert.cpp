/*
 * Turns numbers and pointers into text, parses numbers and flags back, and splits, joins,
 * URL-encodes, Base64-codes and XML-escapes text. Many public functions are thin: they check the
 * radix or locale setting and hand over to shared helpers such as unsignedToText, parseInt,
 * splitText and base64DecodeInto. The number parsers report no error to the caller, so a 0 can
 * also mean unusable input, while the Base64 decoders return false. Floating-point work uses the C
 * locale unless the caller picks the environment's; those locale objects sit in a mutex-guarded
 * cache that lives as long as the process.
 */
#include "text/Convert.h"

#include <locale.h>

#include <charconv>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <string_view>

#include "Assert.h"
#include "debug/Log.h"
#include "text/CString.h"
#include "text/FormatStream.h"

namespace kav::text {

namespace {

constexpr char kDigits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// to_chars writes the digits (lower-case letters above 9, upper-cased here).
template <typename U>
FastString<char> unsignedToText(U magnitude, int radix, bool negative) {
    // Radix 2 needs the most room: one digit per bit, 32 for a 32-bit type, plus the sign. No
    // terminator is needed because copyOf is given the length.
    char buffer[sizeof(U) * 8 + 2];
    char* p = buffer;
    if (negative) *p++ = '-';
    char* end = std::to_chars(p, buffer + sizeof(buffer), magnitude, radix).ptr;
    // p points just past any sign, so only digits are touched; up to radix 10 there are no letters
    // to change.
    if (radix > 10) {
        for (; p < end; ++p) {
            if (*p >= 'a') *p = static_cast<char>(*p - 'a' + 'A');
        }
    }
    return FastString<char>::copyOf(buffer, static_cast<std::uint64_t>(end - buffer));
}

// Handles sign and magnitude apart, so -255 in radix 16 reads "-FF" rather than a two's-complement
// pattern.
template <typename S>
FastString<char> signedToText(S value, int radix) {
    using U = std::make_unsigned_t<S>;
    // The magnitude of the most negative value is exact in the unsigned type.
    U magnitude = value < 0 ? static_cast<U>(0) - static_cast<U>(value) : static_cast<U>(value);
    return unsignedToText<U>(magnitude, radix, value < 0);
}

// std::to_chars requires a radix from 2 to 36, so the itostr overloads call it only when this
// check passes.
bool validRadix(int radix) { return KAV_ASSERT(radix >= 2 && radix <= 36); }

bool isBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// atoi's reading of at most `length` characters, clamped to the int range.
int parseInt(const char* p, std::uint64_t length) {
    const char* end = p + length;
    while (p < end && isBlank(*p)) ++p;
    // Only one sign is accepted: "+-5" stops at the "-" and gives 0.
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
    long long value = 0;
    while (p < end && *p >= '0' && *p <= '9') {
        value = value * 10 + (*p++ - '0');
        // Capping at INT_MAX + 1 after each digit keeps long digit runs from overflowing, yet
        // still lets "-2147483648" reach INT_MIN exactly.
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

// An unsupported setting is logged as critical; if the process goes on, false makes the callers
// use the C locale instead.
bool checkSetting(LocaleSetting setting) {
    if (setting == LocaleSetting::C || setting == LocaleSetting::Environment) return true;
    FastString<char> text =
        (text::FormatStream("assertion failed Unsupported locale setting: '%*'") %
         static_cast<int>(setting))
            .string();
    debug::log_with_stacktrace(text.c_str(), debug::LogLevel::Critical);
    base::abortIfAssertionsAreFatal();
    return false;
}

// Locale objects are used per call or per thread and never installed process-wide.
locale_t cLocale() {
    // The static makes the object once, even when several threads call at the same time, and it is
    // never freed.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

// The numeric locale the environment names (LC_ALL, LC_NUMERIC, LANG), or "C" when
// it names none that exists. Locale objects are made once per distinct setting
// and kept for the life of the process, so threads never free one in use.
locale_t environmentLocale() {
    static std::mutex mutex;
    // Allocated and never deleted, so no destructor can take the map away at exit while another
    // thread still uses it.
    static auto* cache = new std::map<std::string, locale_t>;
    std::string key;
    for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(name);
        key += value != nullptr ? value : "";
        // The separator keeps the variables apart: a name set only in LC_NUMERIC gives a different
        // key from the same name set only in LANG. Unset and empty variables share a key.
        key += '\n';
    }
    std::lock_guard<std::mutex> lock(mutex);
    auto it = cache->find(key);
    if (it == cache->end()) {
        // Only the numeric category follows the environment. A failed lookup is stored as the C
        // locale, so it is not tried again for that key.
        locale_t made = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
        it = cache->emplace(key, made != static_cast<locale_t>(nullptr) ? made : cLocale()).first;
    }
    return it->second;
}

// Switches only the calling thread's locale, and back on destruction.
class ThreadLocaleScope {
public:
    // uselocale returns the thread's former locale, so an instance must be destroyed on the thread
    // that made it, and nested ones in reverse order.
    explicit ThreadLocaleScope(locale_t locale) : _previous(uselocale(locale)) {}
    ~ThreadLocaleScope() { uselocale(_previous); }
    ThreadLocaleScope(const ThreadLocaleScope&) = delete;
    ThreadLocaleScope& operator=(const ThreadLocaleScope&) = delete;

private:
    locale_t _previous;
};

// The null end pointer means trailing characters go unnoticed: "1.5x" gives 1.5, and text without
// a number gives 0.
double parseDouble(const char* text, LocaleSetting setting) {
    if (setting == LocaleSetting::Environment) return strtod_l(text, nullptr, environmentLocale());
    return strtod_l(text, nullptr, cLocale());
}

template <typename T>
std::list<FastString<T>> splitText(const FastString<T>& text, const FastString<T>& separator) {
    std::list<FastString<T>> pieces;
    // An empty separator would add nothing to start after a match, so the loop could not advance;
    // the text comes back as a single piece.
    if (!KAV_ASSERT(separator.length() != 0)) {
        pieces.push_back(text);
        return pieces;
    }
    // Empty pieces are kept, so two separators give three pieces: "a,,b" split at "," gives "a",
    // "" and "b".
    std::uint64_t start = 0;
    for (;;) {
        std::uint64_t at = text.find(separator, start);
        if (at == FastString<T>::npos) break;
        pieces.emplace_back(text, start, at - start);
        start = at + separator.length();
    }
    pieces.emplace_back(text, start);
    return pieces;
}

// The view does not own the characters, so it must not outlive text or a change to it.
std::string_view view(const FastString<char>& text) {
    return std::string_view(text.data(), text.length());
}

constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Value of a Base64 character; "=" counts as 0; -1 for a character outside the alphabet.
int base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    if (c == '=') return 0;
    return -1;
}

// The number of bytes a text decodes to. With padding, trailing "=" only fill the last group;
// without it every character carries six bits and a byte needs eight of them.
std::uint64_t base64DecodedSize(std::string_view text, Base64Padding padding) {
    const std::uint64_t n = text.size();
    // Four characters give 3 bytes, three give 2 and two give 1; leftover bits are dropped.
    if (padding == Base64Padding::Unpadded) return n * 6 / 8;
    if (n % 4 == 0) {
        // Each of up to two trailing "=" stands for a missing byte: "TQ==" gives 3 - 2 = 1.
        std::uint64_t size = n / 4 * 3;
        if (n >= 1 && text[n - 1] == '=') --size;
        if (n >= 2 && text[n - 2] == '=') --size;
        return size;
    }
    // A short last group is accepted in padded mode too: 6 characters give 3 + 1 = 4 bytes.
    std::uint64_t size = n / 4 * 3;
    if (n % 4 == 2) size += 1;
    if (n % 4 == 3) size += 2;
    return size;
}

// Decodes groups of four characters, storing at most `limit` bytes.
bool base64DecodeInto(std::string_view text, unsigned char* out, std::uint64_t limit) {
    std::uint64_t stored = 0;
    const std::uint64_t n = text.size();
    for (std::uint64_t i = 0; i < n; i += 4) {
        std::uint64_t groupLength = n - i < 4 ? n - i : 4;
        std::uint32_t bits = 0;
        for (std::uint64_t j = 0; j < 4; ++j) {
            // Missing characters of a short last group count as 0, so the bits keep the positions
            // they have in a full group.
            int v = j < groupLength ? base64Value(text[i + j]) : 0;
            // Characters are still checked once limit is reached, and bytes of earlier groups are
            // already in out when a bad one turns up.
            if (v < 0) return false;
            bits = (bits << 6) | static_cast<std::uint32_t>(v);
        }
        // Three characters hold 2 bytes, two hold 1 and a lone one none. "=" counts towards the
        // group length, so it is limit that drops the padding bytes.
        std::uint64_t bytes = groupLength == 4 ? 3 : groupLength - 1;
        for (std::uint64_t j = 0; j < bytes && stored < limit; ++j) {
            out[stored++] = static_cast<unsigned char>(bits >> (16 - 8 * j));
        }
    }
    return true;
}

}  // namespace

// A rejected radix gives an empty text in each of the six overloads; the unsigned ones go straight
// to unsignedToText because their value is already a magnitude.
FastString<char> itostr(int value, int radix) {
    return validRadix(radix) ? signedToText(value, radix) : FastString<char>();
}
FastString<char> itostr(long value, int radix) {
    return validRadix(radix) ? signedToText(value, radix) : FastString<char>();
}
FastString<char> itostr(long long value, int radix) {
    return validRadix(radix) ? signedToText(value, radix) : FastString<char>();
}
FastString<char> itostr(unsigned int value, int radix) {
    return validRadix(radix) ? unsignedToText(value, radix, false) : FastString<char>();
}
FastString<char> itostr(unsigned long value, int radix) {
    return validRadix(radix) ? unsignedToText(value, radix, false) : FastString<char>();
}
FastString<char> itostr(unsigned long long value, int radix) {
    return validRadix(radix) ? unsignedToText(value, radix, false) : FastString<char>();
}

FastString<char> dtostr(double value, LocaleSetting setting) {
    char buffer[64];
    if (checkSetting(setting) && setting == LocaleSetting::Environment) {
        // snprintf takes the decimal separator from the calling thread's locale, so the scope has
        // to last until the text is written.
        ThreadLocaleScope scope(environmentLocale());
        int n = std::snprintf(buffer, sizeof(buffer), "%g", value);
        return FastString<char>::copyOf(buffer, n > 0 ? static_cast<std::uint64_t>(n) : 0);
    }
    // to_chars with the general format and precision 6 writes exactly "%g" in the C locale.
    auto result =
        std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::general, 6);
    return FastString<char>::copyOf(buffer, static_cast<std::uint64_t>(result.ptr - buffer));
}

FastString<char> ptostr(const void* pointer) {
    // The digits are upper-case and not padded, so an address of 0 reads "0x0".
    return FastString<char>("0x", MemoryReuseMode::Literal) +
           unsignedToText(static_cast<std::uintptr_t>(reinterpret_cast<std::uintptr_t>(pointer)),
                          16, false);
}

int strtoi(const FastString<char>& text) { return parseInt(text.data(), text.length()); }

int strtoi(const std::string& text) { return parseInt(text.data(), text.size()); }

int strtoi(const char* text, std::uint64_t length) {
    // The length is tested before the pointer, so 50 or more gives -1 even for null. Shorter input
    // is read up to its first zero.
    if (length >= 50) return -1;
    if (text == nullptr) return 0;
    return parseInt(text, str::len(text, static_cast<long long>(length)));
}

std::uint64_t strtoui64(const FastString<char>& text, int radix) {
    KAV_ASSERT(radix <= 16);
    std::uint64_t result = 0;
    std::uint64_t weight = 1;
    // Reads backwards from the last digit with a growing weight: "1F" in radix 16 gives 15 * 1 + 1
    // * 16 = 31.
    for (std::uint64_t i = text.length(); i-- > 0;) {
        char c = text[i];
        int digit = 0;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (c >= 'a' && c <= 'z') {
            digit = c - 'a' + 10;
        } else if (c >= 'A' && c <= 'Z') {
            digit = c - 'A' + 10;
        }
        // When the check returns false, the sum of the digits further right is kept: "0x1F" in
        // radix 16 stops at "x", which counts as 33, with 31.
        if (!KAV_ASSERT(digit >= 0 && digit < radix)) break;
        result += static_cast<std::uint64_t>(digit) * weight;
        weight *= static_cast<std::uint64_t>(radix);
    }
    return result;
}

double strtod(const FastString<char>& text, LocaleSetting setting) {
    if (!checkSetting(setting)) setting = LocaleSetting::C;
    return parseDouble(text.c_str(), setting);
}

double strtod(const std::string& text, LocaleSetting setting) {
    if (!checkSetting(setting)) setting = LocaleSetting::C;
    return parseDouble(text.c_str(), setting);
}

double frstrtod(const std::string& text) {
    // parseInt stops at the "/", so the whole text can be passed: "30000/1001" gives about 29.97.
    // A missing bar or a zero on either side gives 0.
    int numerator = parseInt(text.data(), text.size());
    if (numerator == 0) return 0;
    auto bar = text.find('/');
    if (bar == std::string::npos) return 0;
    int denominator = parseInt(text.data() + bar + 1, text.size() - bar - 1);
    if (denominator == 0) return 0;
    return static_cast<double>(numerator) / static_cast<double>(denominator);
}

bool strtob(const std::string& text) {
    // The word matches in any letter case; other texts, such as "yes" or " true", are false.
    return str::casecompare(text.c_str(), "true") == 0 || text == "1";
}

FastString<char> urlToLocalPath(const FastString<char>& url) {
    static const FastString<char> prefix("file:///", MemoryReuseMode::Literal);
    if (url.length() > 7 && FastString<char>(url, 0, 8) == prefix) return FastString<char>(url, 7);
    return {};
}

FastString<char> localPathToUrl(const FastString<char>& path) {
    if (path.length() == 0) return {};
    if (path[0] == '/') return FastString<char>("file://", MemoryReuseMode::Literal) + path;
    return FastString<char>("file:///", MemoryReuseMode::Literal) + path;
}

std::list<FastString<char>> split(const FastString<char>& text, const FastString<char>& separator) {
    return splitText(text, separator);
}

std::list<FastString<unsigned int>> split(const FastString<unsigned int>& text,
                                          const FastString<unsigned int>& separator) {
    return splitText(text, separator);
}

FastString<char> join(const std::vector<FastString<char>>& parts,
                      const FastString<char>& separator) {
    // Measured first so that the result is built with one allocation.
    if (parts.empty()) return {};
    std::string joined;
    // The subtraction cannot wrap, because an empty parts has already returned.
    std::uint64_t total = separator.length() * (parts.size() - 1);
    for (const auto& part : parts) total += part.length();
    joined.reserve(total);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i != 0) joined.append(separator.data(), separator.length());
        joined.append(parts[i].data(), parts[i].length());
    }
    return FastString<char>::copyOf(joined.data(), joined.size());
}

FastString<char> splitStrRel2Sep(const FastString<char>& text, const FastString<char>& separator) {
    // Keeps what precedes the first separator: "a=b=c" with "=" gives "a". Without a match the
    // text comes back whole.
    std::uint64_t at = text.find(separator);
    return at == FastString<char>::npos ? text : FastString<char>(text, 0, at);
}

FastString<char> rsplitStrRel2Sep(const FastString<char>& text, char separator) {
    // Searching from the end cuts at the last separator: "a/b/c" with '/' gives "a/b".
    for (std::uint64_t i = text.length(); i-- > 0;) {
        if (text[i] == separator) return FastString<char>(text, 0, i);
    }
    return text;
}

FastString<char> urlEncode(const FastString<char>& text, bool spaceAsPercent20) {
    std::string out;
    out.reserve(text.length() * 3);
    for (std::uint64_t i = 0; i < text.length(); ++i) {
        // With a signed char, a byte above 127 would be negative and c >> 4 would index outside
        // kDigits. Bytes of a multi-byte character are encoded one by one, 0xC3 as "%C3".
        auto c = static_cast<unsigned char>(text[i]);
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                     c == '-' || c == '.' || c == '_' || c == '~';
        if (plain) {
            out.push_back(static_cast<char>(c));
        } else if (c == ' ') {
            out.append(spaceAsPercent20 ? "%20" : "+");
        } else {
            out.push_back('%');
            out.push_back(kDigits[c >> 4]);
            out.push_back(kDigits[c & 0xF]);
        }
    }
    return FastString<char>::copyOf(out.data(), out.size());
}

FastString<char> base64Encode(const unsigned char* bytes, std::uint64_t count) {
    if (count == 0 || bytes == nullptr) return {};
    const std::string out = base64Encode(
        std::string_view(reinterpret_cast<const char*>(bytes), count), Base64Padding::Padded);
    return FastString<char>::copyOf(out.data(), out.size());
}

std::string base64Encode(std::string_view bytes, Base64Padding padding) {
    const bool padded = padding == Base64Padding::Padded;
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::uint64_t i = 0; i < bytes.size(); i += 3) {
        const std::uint64_t n = bytes.size() - i < 3 ? bytes.size() - i : 3;
        std::uint32_t bits = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << 16;
        if (n > 1)
            bits |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8;
        if (n > 2) bits |= static_cast<unsigned char>(bytes[i + 2]);
        // The first two characters always exist, since one byte already spans both: 0x4D gives the
        // values 19 and 16, "TQ", and padding then adds "==".
        out.push_back(kBase64[(bits >> 18) & 63]);
        out.push_back(kBase64[(bits >> 12) & 63]);
        if (n > 1) out.push_back(kBase64[(bits >> 6) & 63]);
        if (n > 2) out.push_back(kBase64[bits & 63]);
        // A short last group: "=" for each character the group lacks.
        if (padded) out.append(3 - n, '=');
    }
    return out;
}

bool base64Decode(const FastString<char>& text, unsigned char* buffer, std::uint64_t* size) {
    if (size == nullptr) return false;
    std::uint64_t decoded = base64DecodedSize(view(text), Base64Padding::Padded);
    // A size of 0 is a query that stores the decoded size without touching buffer or checking
    // characters. Otherwise *size is only read, and a smaller buffer receives just the leading
    // bytes.
    if (*size == 0) {
        *size = decoded;
        return true;
    }
    if (buffer == nullptr) return false;
    return base64DecodeInto(view(text), buffer, *size < decoded ? *size : decoded);
}

bool base64Decode(const FastString<char>& text, FastString<char>& result) {
    // Text too short for a byte decodes to nothing, whatever its characters.
    std::string bytes;
    if (base64DecodedSize(view(text), Base64Padding::Padded) != 0 &&
        !base64Decode(view(text), Base64Padding::Padded, bytes)) {
        return false;
    }
    // Assigned only after decoding succeeded, so a failure leaves result as it was.
    result =
        bytes.empty() ? FastString<char>() : FastString<char>::copyOf(bytes.data(), bytes.size());
    return true;
}

bool base64Decode(std::string_view text, Base64Padding padding, std::string& bytes) {
    // Without padding a lone last character holds too few bits for a byte.
    if (padding == Base64Padding::Unpadded && text.size() % 4 == 1) return false;
    // Decoding into a local string keeps bytes unchanged on failure, and its size is the limit
    // that cuts off the padding bytes.
    std::string decoded(base64DecodedSize(text, padding), '\0');
    if (!base64DecodeInto(text, reinterpret_cast<unsigned char*>(decoded.data()), decoded.size())) {
        return false;
    }
    bytes = std::move(decoded);
    return true;
}

std::string xmlEncode(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    // Each input character is handled once and the output is not scanned again, so the ampersands
    // of inserted entities are not escaped a second time.
    for (char c : text) {
        switch (c) {
            case '"':
                out += "&quot;";
                break;
            case '&':
                out += "&amp;";
                break;
            case '\'':
                out += "&apos;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            default:
                out.push_back(c);
                break;
        }
    }
    return out;
}

}  // namespace kav::text
