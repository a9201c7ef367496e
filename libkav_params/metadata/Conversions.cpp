#include "metadata/Conversions.h"

#include "Assert.h"

namespace kav::metadata {

namespace {

void report(binary_parse::MemoryStatus status, Error* error) {
    if (status != binary_parse::kMemoryOk && error != nullptr && *error == kErrorNone) {
        *error = kErrorOutOfRange;
    }
}

template <typename R>
double divide(const R& value, Error* error) {
    // The pointer is tested before it is read, and an earlier error ends the call without a
    // division.
    if (!KAV_ASSERT(error != nullptr) || *error != kErrorNone) return 0.0;
    if (value.denominator == 0) {
        *error = kErrorInvalid;
        return 0.0;
    }
    // Converted before dividing, so 1/4 gives 0.25 and not the integer quotient 0.
    return static_cast<double>(value.numerator) / static_cast<double>(value.denominator);
}

}  // namespace

std::uint16_t get16u(const unsigned char* data, bool bigEndian) {
    return binary_parse::load16(data, bigEndian);
}

std::uint32_t get32u(const unsigned char* data, bool bigEndian) {
    return binary_parse::load32(data, bigEndian);
}

std::uint16_t get16u(const binary_parse::RangeCheckedBytePtr& data, bool bigEndian, Error* error) {
    binary_parse::MemoryStatus status = binary_parse::kMemoryOk;
    const std::uint16_t value = binary_parse::Get16u(data, bigEndian, &status);
    report(status, error);
    return value;
}

std::uint32_t get32u(const binary_parse::RangeCheckedBytePtr& data, bool bigEndian, Error* error) {
    binary_parse::MemoryStatus status = binary_parse::kMemoryOk;
    const std::uint32_t value = binary_parse::Get32u(data, bigEndian, &status);
    report(status, error);
    return value;
}

std::int16_t get16s(const binary_parse::RangeCheckedBytePtr& data, bool bigEndian, Error* error) {
    // Unlike the unsigned form, this one reads *error itself, so null is turned away first.
    if (!KAV_ASSERT(error != nullptr)) return 0;
    const std::uint16_t value = get16u(data, bigEndian, error);
    // The same 16 bits taken as two's complement: 0xFFFE, 65534 unsigned, becomes -2.
    return *error == kErrorNone ? static_cast<std::int16_t>(value) : 0;
}

std::int32_t get32s(const binary_parse::RangeCheckedBytePtr& data, bool bigEndian, Error* error) {
    if (!KAV_ASSERT(error != nullptr)) return 0;
    const std::uint32_t value = get32u(data, bigEndian, error);
    return *error == kErrorNone ? static_cast<std::int32_t>(value) : 0;
}

double ToDouble(const tiff_directory::Rational& value, Error* error) {
    return divide(value, error);
}

double ToDouble(const tiff_directory::SRational& value, Error* error) {
    return divide(value, error);
}

}  // namespace kav::metadata
