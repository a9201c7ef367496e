#pragma once

#include <string>
#include <vector>

#include "qelframework/Dictionary.h"

namespace kav::plugin::common {

// A copy of the dictionary in which the key's value has moved from the section
// at the source path to the section at the destination path (paths of keys,
// empty meaning the root). The result passes through JSON text, so its values
// take the kinds that JSON gives. An empty key, or equal paths, return the
// dictionary unchanged; a path that does not lead to objects logs and the
// dictionary comes back without the move.
Qel::Dictionary moveKey(const Qel::Dictionary& dictionary, const std::string& key,
                        const std::vector<std::string>& sourcePath,
                        const std::vector<std::string>& destinationPath);

}  // namespace kav::plugin::common
