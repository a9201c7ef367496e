#pragma once

#include <pugixml.hpp>
#include <string>

namespace kav::checkforupdate {

// Walks an answer of the update service and keeps the text of the last "downloadURL" and of the
// last "newVersion" element, at any depth.
class CFUResponseWalker : public pugi::xml_tree_walker {
public:
    bool for_each(pugi::xml_node& node) override;

    std::string downloadURL;
    std::string newVersion;
};

}  // namespace kav::checkforupdate
