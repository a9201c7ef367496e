#pragma once

#include <cstdint>
#include <string>

namespace kav::metadata {

// The text form of a rational ("numerator/denominator") or of a decimal number,
// as the metadata map and RoundRationalToString read it. Numbers are read the same
// under every locale, and without overflow (a part outside the 64-bit range is
// clamped, then kept modulo 2^32 like the C library's atoi).
struct RationalHelper {
    std::uint32_t numerator = 0;
    std::uint32_t denominator = 0;
    double value = 0.0;  // set when the text holds no '/'

    // Resets all three, then: without '/', `value` is the decimal number; with one,
    // numerator and denominator are the integers before and after it, and a
    // fraction whose numerator is a multiple of its denominator is reduced to n/1.
    RationalHelper& operator=(const std::string& text);
};

}  // namespace kav::metadata
