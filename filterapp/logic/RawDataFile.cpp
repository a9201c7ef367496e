#include "logic/RawDataFile.h"

#include <fstream>

namespace kav::plugin::logic {

bool readRawDataFile(const std::string& path, std::vector<char>& buffer) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file.is_open()) {
        return false;
    }
    const std::streamoff size = file.tellg();
    if (size < 0) {
        return false;
    }
    buffer.resize(static_cast<size_t>(size));
    file.seekg(0);
    file.read(buffer.data(), size);
    return !file.fail() && !file.bad();
}

}  // namespace kav::plugin::logic
