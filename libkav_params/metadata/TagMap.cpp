/*
 * Gives each caller a private copy of the tag rows to read or edit, while both key lookups go to
 * the shared tables it was built from, so editing a row does not change them.
 */
#include "metadata/TagMap.h"

namespace kav::metadata {

TagMap::TagMap() : TagMap(tiffTagTables()) {}

TagMap::TagMap(const TagTables& tables) : _tables(&tables), _rows(tables.rows) {}

int TagMap::getTagForString(const std::string& key) const {
    const auto it = _tables->tagOfKey.find(key);
    return it != _tables->tagOfKey.end() ? it->second : 0xFFFF;
}

XMPTypes TagMap::getXMPTypeForString(const std::string& key) const {
    const auto it = _tables->xmpTypeOfKey.find(key);
    return it != _tables->xmpTypeOfKey.end() ? it->second : kXmpSimple;
}

TagDescription& TagMap::operator[](int tag) { return _rows[tag]; }

std::size_t TagMap::size() const { return _rows.size(); }

}  // namespace kav::metadata
