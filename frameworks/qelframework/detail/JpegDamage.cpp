/*
 * Recovers the numeric code of a libjpeg message from its finished text by trying the text against
 * each format of libjpeg's standard message table. The code and up to two integers parsed from the
 * text then go to the shared rule that decides whether pixels were lost.
 */
#include "qelframework/detail/JpegDamage.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "imgio/jpeg_damage.h"

namespace Qel::detail {

namespace {

// Whether `text` is what libjpeg makes of `format` (its printf conversions of integers); the
// first `count` integers it carries go to `numbers`.
bool matchesFormat(const char* format, const char* text, int* numbers, int count) {
    int found = 0;
    while (*format) {
        if (*format != '%') {
            // At the end of `text` its NUL differs from the format character, so this fails before
            // anything beyond it is read.
            if (*format++ != *text++) return false;
            continue;
        }
        ++format;
        while (*format && std::strchr("0123456789-+ #l", *format)) ++format;
        const char conversion = *format ? *format++ : '\0';
        if (conversion == '%') {
            if (*text++ != '%') return false;
            continue;
        }
        const int base = conversion == 'x' ? 16 : (conversion == 'd' || conversion == 'u') ? 10 : 0;
        // A conversion such as %s cannot be turned back into a number, so its format never
        // matches.
        if (base == 0) return false;
        char* end = nullptr;
        const long value = std::strtol(text, &end, base);
        if (end == text) return false;
        if (found < count) numbers[found++] = static_cast<int>(value);
        text = end;
    }
    return *text == '\0';
}

}  // namespace

bool jpegWarningTextLosesPixels(const char* text) {
    jpeg_error_mgr messages;
    jpeg_std_error(&messages);
    // The lowest code whose whole format fits wins.
    for (int code = 0; code <= messages.last_jpeg_message; ++code) {
        const char* format = messages.jpeg_message_table[code];
        int numbers[2] = {0, 0};
        if (format && matchesFormat(format, text, numbers, 2))
            return kav::jpegWarningLosesPixels(code, numbers[0], numbers[1],
                                               kav::JpegSkippedBytes::Unseen);
    }
    return true;
}

}  // namespace Qel::detail
