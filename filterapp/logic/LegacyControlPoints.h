#pragma once

#include <nlohmann/json.hpp>

namespace kav::plugin::common {

// Older records keep a group of control points as one entry of
// "LocalParameters" with several positive points. These two functions turn such
// a record into the current layout; call generateControlPointUIParams first and
// decomposeLegacyCpGroups on its result so that the ids agree.

// Gives every positive point an entry of its own, with the ids "1", "2", ...
// counted over the whole record. Entries without positive points stay (with a
// warning); an entry that is not an object raises the JSON library's error.
nlohmann::json decomposeLegacyCpGroups(const nlohmann::json& record);

// Replaces "UIParams" by the control-point panel state worked out from
// "LocalParameters": names, groups, group names and the next indices. Raises
// the JSON library's error for an entry that is not an object and
// std::invalid_argument for a point key that is not a number.
nlohmann::json generateControlPointUIParams(const nlohmann::json& record);

}  // namespace kav::plugin::common
