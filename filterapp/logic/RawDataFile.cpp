#include "logic/RawDataFile.h"

#include <filesystem>
#include <fstream>

namespace kav::plugin::logic {

bool readRawDataFile(const std::string& path, std::vector<char>& buffer) {
    // Only regular files have a length to read: a folder "opens" as a stream
    // whose end position is meaningless.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return false;
    }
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
