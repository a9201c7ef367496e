// libFuzzer target: the text forms of numbers and dates in metadata values
// (RationalHelper, RoundRationalToString, convertTimeXMP). Runs under UBSan, so an
// overflowing parse traps; the checks below hold for every text.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "metadata/Converter.h"
#include "metadata/RationalHelper.h"
#include "metadata/StringConverter.h"
#include "metadata/Types.h"

namespace km = kav::metadata;

namespace {

void check(bool condition) {
    if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const int decimals = input.ConsumeIntegralInRange<int>(-2, 120);
    const bool plus = input.ConsumeBool();
    const std::string text = input.ConsumeRemainingBytesAsString();

    km::RationalHelper rational;
    rational = text;
    if (rational.denominator == 1) check(text.find('/') != std::string::npos);
    if (text.find('/') != std::string::npos) check(rational.value == 0.0);

    const std::string rounded = km::RoundRationalToString(text, decimals, plus);
    check(rounded.size() <= 98);
    check(text.empty() == rounded.empty());
    check(rounded.find(',') == std::string::npos);

    std::string date = text;
    km::StringConverter converter;
    const int result = converter.convertTimeXMP(date);
    check(result == km::kErrorNone || result == km::kErrorInvalid);
    if (result == km::kErrorInvalid) check(date == text);
    if (text.size() <= 4) check(date == "0000-00-00T00:00:00");

    check(km::ReplaceArrayDelimiters(text).find(km::kArrayDelimiter) == std::string::npos);
    return 0;
}
