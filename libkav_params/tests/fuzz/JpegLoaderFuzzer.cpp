// libFuzzer target: kav::imgio::JpegLoader's Init and GetImageSource on a file in
// memory. Rows go to a converter that builds the turned image in a plain buffer
// and checks the row protocol; images are limited to 512 pixels a side, so that
// the search finds faults rather than large allocations.

#include <cstddef>
#include <cstdint>
#include <string>

#include "Exception.h"
#include "imgio/CollectingConverter.h"
#include "imgio/MemoryFile.h"
#include "imgio/image_size_limit.h"
#include "imgio/jpeg_image_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kav::imgio::SetMaxImageSide(512);
    kav::test::CollectingConverter::last() = {};
    kav::test::MemoryFile file(std::string(reinterpret_cast<const char*>(data), size));
    kav::imgio::JpegLoader loader(&file, &kav::test::CollectingConverter::create);
    try {
        if (!loader.Init()) return 0;
    } catch (const kav::Exception&) {
        // An embedded ICC profile that cannot be opened: passed on on purpose.
        return 0;
    }
    loader.GetImageSource();
    loader.GetMetadata();
    if (kav::test::CollectingConverter::last().contractBreaches != 0) __builtin_trap();
    return 0;
}
