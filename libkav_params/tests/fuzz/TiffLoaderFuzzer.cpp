// libFuzzer target: kav::imgio::TiffLoader's Init and GetImageSource on a file
// in memory, opened through libtiff over the library's file class. Rows go to a
// converter that builds the turned image in a plain buffer and checks the row
// protocol; images are limited to 512 pixels a side, so that the search finds
// faults rather than large allocations.

#include <cstddef>
#include <cstdint>
#include <string>

#include "Exception.h"
#include "imgio/CollectingConverter.h"
#include "imgio/MemoryFile.h"
#include "imgio/image_size_limit.h"
#include "imgio/tiff_image_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kav::imgio::SetMaxImageSide(512);
    kav::test::CollectingConverter::last() = {};
    kav::test::MemoryFile file(std::string(reinterpret_cast<const char*>(data), size));
    kav::imgio::TiffLoader loader(&file, "Quillon", &kav::test::CollectingConverter::createSized);
    try {
        if (!loader.Init()) return 0;
        loader.GetImageSource();
    } catch (const kav::Exception&) {
        // Samples without a pixel format, or an embedded ICC profile that
        // cannot be opened: both passed on on purpose.
        return 0;
    }
    loader.GetMetadata();
    if (kav::test::CollectingConverter::last().contractBreaches != 0) __builtin_trap();
    return 0;
}
