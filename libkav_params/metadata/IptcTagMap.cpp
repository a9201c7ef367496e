/*
 * Builds the base TagMap from the table that iptcTagTables() returns.
 */
#include "metadata/IptcTagMap.h"

namespace kav::metadata {

IptcTagMap::IptcTagMap() : TagMap(iptcTagTables()) {}

}  // namespace kav::metadata
