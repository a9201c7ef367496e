#pragma once

// A whole file mapped read-only into memory, for the metadata parser's path form:
// the readers then touch only the pages they address.

#include <cstddef>
#include <memory>
#include <string>

namespace kav::metadata {

class FileMapping {
public:
    // Maps the file; data() is null (and size() 0) when it cannot be opened or
    // mapped, or when it is empty.
    explicit FileMapping(const std::string& path);
    ~FileMapping();
    FileMapping(const FileMapping&) = delete;
    FileMapping& operator=(const FileMapping&) = delete;

    const unsigned char* data() const;
    std::size_t size() const;

private:
    struct Mapping;
    std::unique_ptr<Mapping> _mapping;
};

}  // namespace kav::metadata
