#pragma once

// Decimal texts of numbers and rationals for metadata values. They are written the
// same under every locale (a full stop before the decimals).

#include <string>

namespace kav::metadata {

// The value with `decimals` decimals ("%.*f" in the C locale: an exact binary half
// rounds to the even digit), "+" before values above 0 when `plusSign` is set; at
// most 98 characters.
std::string RoundToString(double value, int decimals, bool plusSign);

// The value rounded to 0 to 8 decimals (half away from zero); any other number of
// decimals leaves it unchanged.
double RoundToDouble(double value, int decimals);

// RoundToString of a rational ("30/1") or decimal ("12.5") text; an empty text
// gives an empty text and a zero denominator 0.
std::string RoundRationalToString(const std::string& text, int decimals, bool plusSign);

// The text without its array delimiters.
std::string ReplaceArrayDelimiters(const std::string& text);

}  // namespace kav::metadata
