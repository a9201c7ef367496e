// libFuzzer target: kav::imgio::Metadata::LoadFromMemory with a file and an XMP
// text. The input is the file's bytes, optionally followed by the separator
// "\0XMP\0" and the XMP text; the object is then copied and its profile asked.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Exception.h"
#include "imgio/metadata.h"

namespace {

void check(bool condition) {
    if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    constexpr std::string_view kSeparator("\0XMP\0", 5);
    const std::size_t split = input.find(kSeparator);
    const std::string_view file = input.substr(0, split);
    const std::string xmp(split == std::string_view::npos
                              ? std::string_view()
                              : input.substr(split + kSeparator.size()));
    kav::imgio::Metadata metadata;
    metadata.set(kav::imgio::Metadata::Text("dc:title"), kav::imgio::Metadata::Text("before"));
    try {
        const bool loaded = metadata.LoadFromMemory(
            kav::binary_parse::RangeCheckedBytePtr(
                reinterpret_cast<const unsigned char*>(file.data()), file.size()),
            kav::imgio::Metadata::Text(xmp.c_str()));
        if (!loaded) check(metadata.GetKeys().size() == 1);
    } catch (const kav::Exception&) {
        // An embedded ICC profile that cannot be opened: thrown on purpose.
    }
    const kav::imgio::Metadata copy(metadata);
    check(copy.GetKeys() == metadata.GetKeys());
    copy.GetColorProfile();
    return 0;
}
