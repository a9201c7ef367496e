#pragma once

#include <cstddef>
#include <map>
#include <string>

#include "metadata/TagTables.h"
#include "metadata/Types.h"

namespace kav::metadata {

// The TIFF/EXIF/GPS tag table (116 rows) as a map of the caller's own: tag number
// to description. The key lookups read the process-wide reverse tables.
class TagMap {
public:
    TagMap();

    // The tag of the key, or 0xFFFF when no row names it. Exact and case-sensitive.
    int getTagForString(const std::string& key) const;
    // The XMP form of the key, or kXmpSimple when no row names it.
    XMPTypes getXMPTypeForString(const std::string& key) const;

    // The row of the tag; a tag the table lacks gets an empty description.
    TagDescription& operator[](int tag);
    std::size_t size() const;

protected:
    explicit TagMap(const TagTables& tables);

private:
    const TagTables* _tables;
    std::map<int, TagDescription> _rows;
};

}  // namespace kav::metadata
