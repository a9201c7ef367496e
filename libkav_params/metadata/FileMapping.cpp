/*
 * Maps a whole file read-only through Boost.Interprocess and hands out its address and size. The
 * constructor stores a finished mapping or leaves _mapping null, and both accessors test that one
 * pointer.
 */
#include "metadata/FileMapping.h"

#include <boost/interprocess/file_mapping.hpp>
#include <boost/interprocess/mapped_region.hpp>
#include <exception>

namespace kav::metadata {

namespace ipc = boost::interprocess;

struct FileMapping::Mapping {
    ipc::file_mapping file;
    ipc::mapped_region region;
};

FileMapping::FileMapping(const std::string& path) {
    try {
        auto mapping = std::make_unique<Mapping>();
        mapping->file = ipc::file_mapping(path.c_str(), ipc::read_only);
        // Offset 0 with size 0 asks Boost for the file from its start to its end.
        mapping->region = ipc::mapped_region(mapping->file, ipc::read_only, 0, 0);
        _mapping = std::move(mapping);
    } catch (const std::exception&) {
        // A missing, unreadable or empty file: nothing is mapped.
        _mapping.reset();
    }
}

// Defaulted here, where Mapping is complete, because unique_ptr needs the full type to delete it.
FileMapping::~FileMapping() = default;

const unsigned char* FileMapping::data() const {
    return _mapping != nullptr ? static_cast<const unsigned char*>(_mapping->region.get_address())
                               : nullptr;
}

std::size_t FileMapping::size() const {
    return _mapping != nullptr ? _mapping->region.get_size() : 0;
}

}  // namespace kav::metadata
