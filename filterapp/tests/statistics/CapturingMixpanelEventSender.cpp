/*
 * Creates the recording sender before the base class is built, so that the base sends into the
 * same object that events() reads.
 */
#include "CapturingMixpanelEventSender.h"

namespace statisticstest {

CapturingMixpanelEventSender::CapturingMixpanelEventSender(
    std::shared_ptr<const ui::history::HistoryCommandController> history, bool skip)
    : CapturingMixpanelEventSender(std::move(history), skip,
                                   std::make_shared<CapturingStatisticsSender>()) {}

// Bases are initialized before members, so the pointer is still set when the base receives it and
// is moved from afterwards.
CapturingMixpanelEventSender::CapturingMixpanelEventSender(
    std::shared_ptr<const ui::history::HistoryCommandController> history, bool skip,
    std::shared_ptr<CapturingStatisticsSender> captureSender)
    : MixpanelEventSender(std::move(history), "installation", skip, captureSender),
      capture(std::move(captureSender)) {}

std::vector<CapturingStatisticsSender::Event> CapturingMixpanelEventSender::events() const {
    return capture->events();
}

}  // namespace statisticstest
