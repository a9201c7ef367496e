// libFuzzer target: XMPInterface::init with any text, then iteration of every
// node; the nodes then go back into a fresh object as a metadata map (setMetadata)
// and are serialised. The toolkit (exempi) is started once for the process.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "metadata/Types.h"
#include "metadata/XMPInterface.h"
#include "metadata/XMPIteratorInterface.h"

namespace km = kav::metadata;

namespace {

void check(bool condition) {
    if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    check(km::XMPInterface::XMPinit() == 0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string packet(reinterpret_cast<const char*>(data), size);
    km::XMPInterface xmp;
    const int result = xmp.init(packet.c_str());
    check(result == km::kErrorNone || result == km::kErrorXmp);
    if (result != km::kErrorNone) return 0;
    std::map<std::string, std::string> map;
    km::XMPIteratorInterface iterator(xmp);
    std::string schema, path, value;
    while (iterator.Next(&schema, &path, &value)) {
        check(!path.empty());
        map[path] += value + km::kArrayDelimiter;
    }
    km::XMPInterface copy;
    copy.setMetadata(&map);
    std::string serialised;
    check(copy.getXMP(serialised) == km::kErrorNone);
    return 0;
}
