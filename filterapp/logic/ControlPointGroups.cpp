/*
 * Reads control-point groups and their display names out of the UI dictionary, turning text keys
 * into integer ids. Both readers build a local map and return it only if the whole input parses;
 * an exception on the way is logged and discards what was gathered.
 */
#include "logic/ControlPointGroups.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <stdexcept>

#include "qelframework/ValueArray.h"

namespace kav::plugin::common {

std::unordered_map<int, std::deque<int>> getGroups(const Qel::Dictionary& uiParams) {
    std::unordered_map<int, std::deque<int>> groups;
    try {
        const Qel::ValueArray elements = uiParams.GetValueForKey("Groups").AsValueArray();
        for (const Qel::Value& element : elements) {
            const Qel::Dictionary group = element.AsDictionary();
            // Each element is a dictionary whose first key is the group id and whose value lists
            // the members: {"3": [5, 8]} becomes groups[3] = {5, 8}. Further keys are ignored.
            const std::vector<std::string> keys = group.GetKeys();
            if (keys.empty()) {
                throw std::invalid_argument("a group without an id");
            }
            std::deque<int> members;
            for (const Qel::Value& member : group.GetValueForKey(keys.front()).AsValueArray()) {
                members.push_back(member.AsInt());
            }
            // std::stoi throws on text without leading digits or out of int range, which ends in
            // the catch below. If an id occurs twice, the later group replaces the earlier.
            groups[std::stoi(keys.front(), nullptr, 10)] = std::move(members);
        }
    } catch (const std::exception& error) {
        spdlog::error("Exception handled: {}", error.what());
        return {};
    }
    return groups;
}

std::unordered_map<int, std::string> getGroupsRealNames(const Qel::Dictionary& uiParams) {
    std::unordered_map<int, std::string> names;
    try {
        const Qel::Dictionary realNames = uiParams.GetValueForKey("GroupRealNames").AsDictionary();
        for (const std::string& key : realNames.GetKeys()) {
            names[std::stoi(key, nullptr, 10)] = realNames.GetValueForKey(key).AsString();
        }
    } catch (const std::exception& error) {
        spdlog::error("Exception handled: {}", error.what());
        return {};
    }
    return names;
}

bool requiredKeysPresent(const std::vector<std::string>& required,
                         const std::vector<std::string>& present) {
    // Order and duplicates in either list do not matter.
    return std::all_of(required.begin(), required.end(), [&](const std::string& key) {
        return std::find(present.begin(), present.end(), key) != present.end();
    });
}

}  // namespace kav::plugin::common
