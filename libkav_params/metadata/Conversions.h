#pragma once

// 16- and 32-bit numbers of TIFF-style files in either byte order (true: big-endian,
// files beginning "MM"), and rationals as doubles.
//
// Errors go to the caller's Error and only into one that still holds kErrorNone,
// so after a run of reads the first failure is what the caller sees.

#include <cstdint>

#include "metadata/RangeCheckedBytePtr.h"
#include "metadata/TiffDirectory.h"
#include "metadata/Types.h"

namespace kav::metadata {

// Over raw bytes: the caller guarantees two (four) readable bytes.
std::uint16_t get16u(const unsigned char* data, bool bigEndian);
std::uint32_t get32u(const unsigned char* data, bool bigEndian);

// At the cursor's position, which does not move: 0 and kErrorOutOfRange when
// unreadable. `error` may be null for the unsigned forms.
std::uint16_t get16u(const binary_parse::RangeCheckedBytePtr& data, bool bigEndian, Error* error);
std::uint32_t get32u(const binary_parse::RangeCheckedBytePtr& data, bool bigEndian, Error* error);
// 0 whenever *error is not kErrorNone afterwards (set now or earlier).
std::int16_t get16s(const binary_parse::RangeCheckedBytePtr& data, bool bigEndian, Error* error);
std::int32_t get32s(const binary_parse::RangeCheckedBytePtr& data, bool bigEndian, Error* error);

// Numerator over denominator; 0.0 when *error is already set, and 0.0 with
// kErrorInvalid for a zero denominator.
double ToDouble(const tiff_directory::Rational& value, Error* error);
double ToDouble(const tiff_directory::SRational& value, Error* error);

}  // namespace kav::metadata
