/*
 * Rewrites older control-point records, in which one entry may hold several points. Both functions
 * copy the record, walk its entries with forEachEntry and replace one member of the copy. Both
 * count from 1 in the order of the walk, which is what lets their ids agree. The panel state must
 * be worked out first, since splitting removes the groups it is read from.
 */
#include "logic/LegacyControlPoints.h"

#include <spdlog/spdlog.h>

#include <string>
#include <vector>

namespace kav::plugin::common {

namespace {

const char* const kNoPositivePoints = "There are no any positive control points!";

// The positive points of an entry, or null when the entry has none.
const nlohmann::json* positivePoints(const nlohmann::json& entry) {
    const auto geometry = entry.find("Geometry");
    if (geometry == entry.end() || !geometry->is_object()) {
        return nullptr;
    }
    const auto points = geometry->find("PositiveControlPoints");
    return points == geometry->end() ? nullptr : &*points;
}

// Calls visit(entry, positive points) for each control-point entry of the record. An entry that
// is not an object is a type error; one without positive points is reported with a warning and
// visited with null points.
template <typename Visit>
void forEachEntry(const nlohmann::json& record, Visit&& visit) {
    const auto found = record.find("LocalParameters");
    if (found == record.end()) {
        return;
    }
    for (const auto& entry : *found) {
        if (!entry.is_object()) {
            throw nlohmann::json::type_error::create(302, "a control point entry must be an object",
                                                     &entry);
        }
        const nlohmann::json* points = positivePoints(entry);
        if (points == nullptr) {
            // An entry without points survives both functions, so a record put through both logs
            // this warning twice.
            spdlog::warn(kNoPositivePoints);
        }
        visit(entry, points);
    }
}

}  // namespace

nlohmann::json decomposeLegacyCpGroups(const nlohmann::json& record) {
    nlohmann::json result = record;
    nlohmann::json split;
    int nextId = 1;
    forEachEntry(record, [&](const nlohmann::json& entry, const nlohmann::json* points) {
        if (points == nullptr) {
            split.push_back(entry);
            return;
        }
        // Each point gets a copy of the whole entry, so the split ones keep its other settings.
        // Entries with two, no and one points give the ids "1" and "2", an entry with its old id,
        // and then "3".
        for (const auto& point : *points) {
            nlohmann::json single = entry;
            single["Geometry"]["PositiveControlPoints"] = nlohmann::json::array({point});
            single["Id"] = std::to_string(nextId++);
            split.push_back(std::move(single));
        }
    });
    result["LocalParameters"] = std::move(split);
    return result;
}

nlohmann::json generateControlPointUIParams(const nlohmann::json& record) {
    nlohmann::json result = record;
    std::vector<std::string> names;
    nlohmann::json groups = nlohmann::json::array();
    nlohmann::json groupNames;
    unsigned groupCounter = 1;
    forEachEntry(record, [&](const nlohmann::json&, const nlohmann::json* points) {
        if (points == nullptr) {
            return;
        }
        if ((points->is_array() || points->is_object()) && points->size() >= 2) {
            // Take entries with one, three and one points: the group starts with one name present,
            // so its base is 2, its members are 2, 3 and 4 and its names "Group 1", "Control Point
            // 3" and "Control Point 4". The last point becomes "Control Point 5".
            const int base = static_cast<int>(names.size()) + 1;
            nlohmann::json members = nlohmann::json::array();
            for (const auto& item : points->items()) {
                // For an array the key is the position as text; for an object it is the member's
                // own name, and stoi throws when that does not begin with a number.
                const int index = std::stoi(item.key(), nullptr, 10);
                members.push_back(base + index);
                names.push_back(index == 0 ? "Group " + std::to_string(groupCounter)
                                           : "Control Point " + std::to_string(names.size() + 1));
            }
            const std::string groupId = std::to_string(base);
            groups.push_back(nlohmann::json{{groupId, std::move(members)}});
            groupNames[groupId] = "Control Point " + groupId;
            ++groupCounter;
        } else {
            names.push_back("Control Point " + std::to_string(names.size() + 1));
        }
    });

    nlohmann::json info = nlohmann::json::array();
    for (size_t i = 0; i < names.size(); ++i) {
        info.push_back({{"Id", static_cast<unsigned>(i + 1)}, {"Inking", 0}, {"Name", names[i]}});
    }
    // The next indices are the first free ones: in the example above, 6 for points and 2 for
    // groups.
    result["UIParams"] = {
        {"CPsInfo", std::move(info)},
        {"ControlPointNextInd", static_cast<unsigned>(names.size() + 1)},
        {"GroupNextInd", groupCounter},
        {"GroupRealNames", std::move(groupNames)},
        {"Groups", std::move(groups)},
        {"SelectedCpIds", nlohmann::json::array()},
    };
    return result;
}

}  // namespace kav::plugin::common
