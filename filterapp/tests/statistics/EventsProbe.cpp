// Sends one session-start event through a capturing sender, as the application does at start, and
// prints the event's properties as a JSON object.
#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "CapturingMixpanelEventSender.h"
#include "StatisticsTestSupport.h"

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QTemporaryDir folder;
    statisticstest::selectTestFilter(folder.path());
    statisticstest::CapturingMixpanelEventSender sender;
    sender.sendSessionStartedMixpanelEvent("Filter Menu", "Always", true);
    const auto events = sender.events();
    if (events.size() != 1) return 1;
    std::printf("%s\n", nlohmann::json(events[0].properties).dump().c_str());
    return 0;
}
