/*
 * Turns each event into a named record and appends it under a mutex, which also guards the copy
 * that readers get.
 */
#include "CapturingStatisticsSender.h"

namespace statisticstest {

void CapturingStatisticsSender::sendStatisticMessage(EventType event,
                                                     const PropertyMap& properties) {
    Event recorded{enumToString(event), {}};
    for (const auto& [property, value] : properties)
        if (!value.empty()) recorded.properties[enumToString(property)] = value;
    // The record is built from local data, so the lock covers just the append.
    std::lock_guard lock(mutex);
    captured.push_back(std::move(recorded));
}

std::vector<CapturingStatisticsSender::Event> CapturingStatisticsSender::events() const {
    std::lock_guard lock(mutex);
    return captured;
}

}  // namespace statisticstest
