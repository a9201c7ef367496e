#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace kav {

// The member reached by looking up the keys of the path one after the other
// (with at(), so a missing key raises out_of_range 403 and a step through
// something other than an object raises type_error 304). An empty path gives
// the tree itself. The reference points into the tree.
nlohmann::json& getKeyRecursive(nlohmann::json& tree, const std::vector<std::string>& path);

// Calls the callback for every positive control point of a control-point record
// with the decimal "Id" of its entry and a reference to the point's "Center".
// Returning false skips the entry's remaining points. The first missing member,
// malformed "Id" or exception of the callback ends the whole walk silently.
void execForEachCpCenter(nlohmann::json& record,
                         const std::function<bool(int, nlohmann::json&)>& callback);

}  // namespace kav
