#pragma once

#include <QString>
#include <boost/optional.hpp>
#include <map>
#include <string>
#include <vector>

#include "qelframework/Dictionary.h"

// Parameters whose engine place differs from their place in the correction model: each rule
// moves one parameter from its container to another section of the tree (the root for an empty
// target) on the way to the engine.
class RelocationTable {
public:
    using Path = std::vector<std::string>;

    // Enters a rule for a location that holds "/": the source is the container path's pieces
    // followed by the name, the target the location's pieces. Other locations ("Geometry",
    // "Corrections") and a source that has a rule already enter nothing.
    void add(const QString& containerPath, const boost::optional<QString>& location,
             const QString& name);
    // The tree with every rule applied in table order.
    Qel::Dictionary apply(const Qel::Dictionary& tree) const;
    // Source path to target path, in lexicographic order of the sources.
    const std::map<Path, Path>& rules() const;

private:
    std::map<Path, Path> table;
};
