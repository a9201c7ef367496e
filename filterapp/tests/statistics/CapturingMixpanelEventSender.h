#pragma once

#include <memory>
#include <vector>

#include "CapturingStatisticsSender.h"
#include "statistics/MixpanelEventSender.h"

namespace statisticstest {

// The application's event sender with a capturing statistics sender behind it: every event it
// builds is recorded (see CapturingStatisticsSender) and nothing goes to the network. For the
// tests of the code that sends usage events.
class CapturingMixpanelEventSender : public ui::common::MixpanelEventSender {
public:
    explicit CapturingMixpanelEventSender(
        std::shared_ptr<const ui::history::HistoryCommandController> history = nullptr,
        bool skip = false);

    std::vector<CapturingStatisticsSender::Event> events() const;

private:
    CapturingMixpanelEventSender(
        std::shared_ptr<const ui::history::HistoryCommandController> history, bool skip,
        std::shared_ptr<CapturingStatisticsSender> capture);

    std::shared_ptr<CapturingStatisticsSender> capture;
};

}  // namespace statisticstest
