// libFuzzer target: MetaDataParser::parseHeader on any bytes, then every getter
// of what it read. The XMP toolkit is started once for the process.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "metadata/MetaDataParser.h"

namespace km = kav::metadata;

namespace {

void check(bool condition) {
    if (!condition) __builtin_trap();
}

}  // namespace

// libFuzzer calls this once before the first input. A toolkit that fails to start traps here, so
// it can't be mistaken for a parser error later.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    check(km::MetaDataParser::initXMP() == 0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    km::MetaDataParser parser;
    // A failed parse does not end the run: the getters below are also called on a parser that
    // stopped half-way, and their rules must hold there too.
    const km::Error code = parser.parseHeader(data, size);
    check(code == km::kErrorNone || (code >= km::kErrorInvalid && code <= km::kErrorXmp));
    std::map<std::string, std::string>* map = nullptr;
    parser.getMetadata(&map);
    for (const auto& [key, value] : *map) check(!key.empty() && !value.empty());
    std::vector<std::uint8_t> icc;
    parser.getIccProfile(&icc);
    check(icc.size() == parser.getIccProfileLength());
    std::uint8_t* note = nullptr;
    std::size_t length = 0;
    std::size_t offset = 0;
    parser.getMakernoteData(&note, &length, &offset);
    // The note's offset counts from the start of the input, so its end may not pass the input's
    // size. With length 0 there is no note, and the offset is left unchecked.
    check(length == 0 || offset + length <= size);
    // The result is dropped; the call is made for what the sanitizers may find in it.
    parser.GetExifData().GetTagOrder();
    return 0;
}
