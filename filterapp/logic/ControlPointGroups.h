#pragma once

#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "qelframework/Dictionary.h"

namespace kav::plugin::common {

// Group id to member control-point ids (stored order), read from "Groups" of
// the control-point dictionary. A malformed group logs and gives an empty map.
std::unordered_map<int, std::deque<int>> getGroups(const Qel::Dictionary& uiParams);

// Group id to display name, read from "GroupRealNames". A malformed id logs
// and gives an empty map.
std::unordered_map<int, std::string> getGroupsRealNames(const Qel::Dictionary& uiParams);

// True when every required key equals some present key (true for none).
bool requiredKeysPresent(const std::vector<std::string>& required,
                         const std::vector<std::string>& present);

}  // namespace kav::plugin::common
