#pragma once

#include <string>
#include <vector>

namespace kav::plugin::logic {

// Reads the whole file into `buffer` (resized to the file's length). False when
// it cannot be opened (the buffer is left as it was) or read.
bool readRawDataFile(const std::string& path, std::vector<char>& buffer);

}  // namespace kav::plugin::logic
