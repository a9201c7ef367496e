#pragma once

// The library's two tag tables: TIFF/EXIF/GPS directory tags (one number space;
// GPS tags keep their GPS numbers 0 to 30) and IPTC datasets (record × 256 +
// dataset), each with its reverse lookups. Built once, at first use, and only read
// afterwards, so any thread may use them without a lock.

#include <map>
#include <string>

#include "metadata/Types.h"

namespace kav::metadata {

struct TagTables {
    std::map<int, TagDescription> rows;
    std::map<std::string, int> tagOfKey;
    std::map<std::string, XMPTypes> xmpTypeOfKey;
};

const TagTables& tiffTagTables();
const TagTables& iptcTagTables();

// The XMP form of a key from both tables: the TIFF/EXIF/GPS row's, unless that is
// simple text and an IPTC row gives another; kXmpSimple for a key of no row.
XMPTypes xmpTypeOfKey(const std::string& key);

}  // namespace kav::metadata
