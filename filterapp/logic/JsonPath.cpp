/*
 * Reaches into a JSON tree by reference, either along one path of keys or to the centre of each
 * positive control point, so that callers change the tree itself.
 */
#include "logic/JsonPath.h"

namespace kav {

nlohmann::json& getKeyRecursive(nlohmann::json& tree, const std::vector<std::string>& path) {
    nlohmann::json* node = &tree;
    for (const auto& key : path) {
        node = &node->at(key);
    }
    return *node;
}

void execForEachCpCenter(nlohmann::json& record,
                         const std::function<bool(int, nlohmann::json&)>& callback) {
    try {
        for (auto& entry : record.at("LocalParameters")) {
            for (auto& point : entry.at("Geometry").at("PositiveControlPoints")) {
                // Read once per point, so a malformed Id in an entry without points does not end
                // the walk.
                const int id = std::stoi(entry.at("Id").get<std::string>(), nullptr, 10);
                if (!callback(id, point.at("Center"))) {
                    break;
                }
            }
        }
    } catch (...) {
        // A malformed record ends the walk; what the callback changed stays changed.
    }
}

}  // namespace kav
