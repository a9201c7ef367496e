#include "host/HostApplicationControl.h"

#include <spdlog/spdlog.h>

#include <stdexcept>

namespace ui::common {

void HostApplicationControl::connectToPhotoshop(const std::string& newTarget) {
    spdlog::debug("Connecting to the host plug-in at {}", newTarget);
    {
        std::lock_guard lock(targetMutex);
        linkTarget = newTarget;
    }
    connected = true;
}

std::string HostApplicationControl::target() const {
    std::lock_guard lock(targetMutex);
    return linkTarget;
}

void HostApplicationControl::requireLink(const char* message) const {
    if (!connected) throw std::runtime_error(message);
}

PhotoshopImageInfo HostApplicationControl::getPhotoshopImageInfo() const {
    requireLink(
        "Could not provide photoshop image info while not being connected to photoshop host");
    return {};
}

PhotoshopColorProfileInfo HostApplicationControl::getPhotoshopColorProfileInfo() const {
    requireLink(
        "Could not provide photoshop color profile info while not being connected to photoshop "
        "host");
    return {};
}

bool HostApplicationControl::runnedFromSmartLayer() const {
    requireLink(
        "Could not provide info about is runned from smart layer while not being connected to "
        "photoshop host");
    return false;
}

bool HostApplicationControl::runnedFromSelectiveTool() const {
    requireLink(
        "Could not provide info about is runned from selective tool while not being connected to "
        "photoshop host");
    return false;
}

std::string HostApplicationControl::presetName() const {
    requireLink(
        "Could not provide info about preset name while not being connected to photoshop host");
    return {};
}

bool HostApplicationControl::skipSendingStatisticForAutomaticRunOfSelectiveTool() const {
    return false;
}

std::string HostApplicationControl::getStartedFromMixpanelString() const { return {}; }

std::string HostApplicationControl::getSTPreferencesMixpanelString() const { return {}; }

void HostApplicationControl::apply(bool /*showUI*/, bool /*async*/) {
    spdlog::error("The host plug-in at {} did not answer: there is nothing to apply the result to",
                  target());
    Q_EMIT applicationExitRequested(-1);
}

void HostApplicationControl::cancel() { Q_EMIT applicationExitRequested(-1); }

}  // namespace ui::common
