#pragma once

#include "metadata/TagMap.h"

namespace kav::metadata {

// The IPTC dataset table (24 rows, all of record 2) as a map of the caller's own:
// record × 256 + dataset to description, with the lookups of TagMap over it.
class IptcTagMap : public TagMap {
public:
    IptcTagMap();
};

}  // namespace kav::metadata
