#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "statistics/IStatisticsSender.h"

namespace statisticstest {

// A statistics sender that records each event instead of sending it: the event's name and the
// properties the message would carry (those whose value is not empty), by name. Safe on any
// thread.
class CapturingStatisticsSender : public IStatisticsSender {
public:
    struct Event {
        std::string name;
        std::map<std::string, std::string> properties;
    };

    void sendStatisticMessage(EventType event, const PropertyMap& properties) override;
    std::vector<Event> events() const;

private:
    mutable std::mutex mutex;
    std::vector<Event> captured;
};

}  // namespace statisticstest
