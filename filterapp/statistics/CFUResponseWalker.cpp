/*
 * Overwrites a field on each matching element while pugixml traverses the document; returning true
 * lets the traversal go on.
 */
#include "statistics/CFUResponseWalker.h"

#include <cstring>

namespace kav::checkforupdate {

bool CFUResponseWalker::for_each(pugi::xml_node& node) {
    if (std::strcmp(node.name(), "downloadURL") == 0) downloadURL = node.text().get();
    if (std::strcmp(node.name(), "newVersion") == 0) newVersion = node.text().get();
    return true;
}

}  // namespace kav::checkforupdate
