#include "metadata/Converter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "metadata/RationalHelper.h"
#include "metadata/Types.h"

namespace kav::metadata {

namespace {

// The longest text RoundToString gives (the C library form it follows wrote into a
// buffer of 99 bytes).
constexpr std::size_t kMaxLength = 98;
// Beyond this many decimals the fixed form of a double only adds zeros.
constexpr int kMaxDecimals = 1100;
// Digits before the point of the largest double, with sign and point.
constexpr std::size_t kMaxIntegerPart = 312;

}  // namespace

std::string RoundToString(double value, int decimals, bool plusSign) {
    if (decimals < 0) decimals = 6;  // as printf takes a negative precision
    decimals = std::min(decimals, kMaxDecimals);
    std::vector<char> buffer(kMaxIntegerPart + static_cast<std::size_t>(decimals) + 1);
    char* out = buffer.data();
    if (plusSign && value > 0) *out++ = '+';
    const auto result = std::to_chars(out, buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, decimals);
    const std::size_t length = static_cast<std::size_t>(result.ptr - buffer.data());
    return std::string(buffer.data(), std::min(length, kMaxLength));
}

double RoundToDouble(double value, int decimals) {
    if (decimals < 0 || decimals > 8) return value;
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

std::string RoundRationalToString(const std::string& text, int decimals, bool plusSign) {
    if (text.empty()) return std::string();
    RationalHelper rational;
    rational = text;
    double x = rational.value;
    if (rational.denominator != 0 && rational.value == 0.0) {
        x = static_cast<double>(rational.numerator) / static_cast<double>(rational.denominator);
    }
    return RoundToString(x, decimals, plusSign);
}

std::string ReplaceArrayDelimiters(const std::string& text) {
    std::string result = text;
    result.erase(std::remove(result.begin(), result.end(), kArrayDelimiter), result.end());
    return result;
}

}  // namespace kav::metadata
