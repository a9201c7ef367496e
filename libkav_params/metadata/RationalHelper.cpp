#include "metadata/RationalHelper.h"

#include <cstdlib>

#include "text/Convert.h"

namespace kav::metadata {

namespace {

// The leading decimal integer as atoi reads it (blanks, sign, digits), modulo 2^32.
// strtoll clamps instead of overflowing, and no locale has other digits for it.
std::uint32_t leadingInteger(const std::string& text) {
    return static_cast<std::uint32_t>(std::strtoll(text.c_str(), nullptr, 10));
}

}  // namespace

RationalHelper& RationalHelper::operator=(const std::string& text) {
    numerator = 0;
    denominator = 0;
    value = 0.0;
    if (text.empty()) return *this;
    const std::size_t slash = text.find('/');
    if (slash == std::string::npos) {
        value = text::strtod(text, text::LocaleSetting::C);
        return *this;
    }
    numerator = leadingInteger(text.substr(0, slash));
    denominator = leadingInteger(text.substr(slash + 1));
    if (denominator != 0 && numerator % denominator == 0) {
        numerator /= denominator;
        denominator = 1;
    }
    return *this;
}

}  // namespace kav::metadata
