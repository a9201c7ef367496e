/*
 * Turns application events into property maps and passes them to a statistics sender. Each event
 * method first tests the skip flag, then collects the general properties, adds those of its own
 * event and ends in send(). Export events also take in the current preset through
 * withPresetProperties(). The skip flag is atomic and the other members are const, so calls share
 * no other changeable state in this class.
 */
#include "statistics/MixpanelEventSender.h"

#include <spdlog/spdlog.h>

#include "statistics/MixpanelProperties.h"
#include "statistics/StatisticsSender.h"

namespace ui::common {

using Property = IStatisticsSender::CustomProperty;
using PropertyMap = IStatisticsSender::PropertyMap;

// Delegates with the shared StatisticsSender, which is obtained even when skipFlag is set, since
// sending may be enabled later.
MixpanelEventSender::MixpanelEventSender(
    std::shared_ptr<const ui::history::HistoryCommandController> historyController,
    std::string identifier, bool skipFlag)
    : MixpanelEventSender(std::move(historyController), std::move(identifier), skipFlag,
                          StatisticsSender::instance()) {}

// Takes the sender from the caller, which allows a recording one in tests. Both history and sender
// may be null: without history the preset properties are missing, without a sender events are
// dropped.
MixpanelEventSender::MixpanelEventSender(
    std::shared_ptr<const ui::history::HistoryCommandController> historyController,
    std::string identifier, bool skipFlag, std::shared_ptr<IStatisticsSender> statisticsSender)
    : history(std::move(historyController)),
      installationIdentifier(std::move(identifier)),
      sender(std::move(statisticsSender)),
      skip(skipFlag) {
    if (skipFlag)
        spdlog::info("Statistic Sending was disabled in constructor of MixpanelEventSender");
}

// The identifier is only kept for callers to read; the property maps built here do not contain it.
const std::string& MixpanelEventSender::identifier() const { return installationIdentifier; }

// Takes effect for later events. One that has already passed its skip test on another thread is
// still sent.
void MixpanelEventSender::setSkipSendingParameter(bool skipFlag) {
    skip = skipFlag;
    spdlog::info("Statistic Sending was set to {}", skipFlag ? "DISABLED" : "ENABLED");
}

void MixpanelEventSender::sendSessionStartedMixpanelEvent(const std::string& startedFrom,
                                                          const std::string& stPreferences,
                                                          bool uiShown) {
    // Tested before any property is gathered, so a disabled sender costs no host, system or
    // history queries.
    if (skip) return;
    PropertyMap properties = mixpanel::getGeneralPropertyValues();
    properties[Property::Automation] = uiShown ? "UI Displayed" : "UI Skipped";
    // The comparison uses the host's statistic type, the same value sent as the application type,
    // and not the host's name. For that host the two keys are absent from the map, not present
    // with empty values.
    if (mixpanel::getPropertyValue(Property::ApplicationType) != "AffinityPhoto") {
        properties[Property::StartedFrom] = startedFrom;
        properties[Property::STPreferences] = stPreferences;
    }
    send(IStatisticsSender::SessionStarted, properties);
}

// Differs from sendImageLoadedMixpanelEvent() in carrying no "Parameters restored" property; the
// event type is the same.
void MixpanelEventSender::sendImageLoadedPSMixpanelEvent(const std::string& filePath) {
    if (skip) return;
    PropertyMap properties = mixpanel::getGeneralPropertyValues();
    properties[Property::FileFormat] = mixpanel::getFileFormatString(filePath);
    send(IStatisticsSender::ImageLoaded, properties);
}

void MixpanelEventSender::sendImageLoadedMixpanelEvent(const std::string& filePath,
                                                       bool parametersRestored) {
    if (skip) return;
    PropertyMap properties = mixpanel::getGeneralPropertyValues();
    properties[Property::ParametersRestored] = parametersRestored ? "Yes" : "No";
    properties[Property::FileFormat] = mixpanel::getFileFormatString(filePath);
    send(IStatisticsSender::ImageLoaded, properties);
}

void MixpanelEventSender::sendImageExportedMixpanelEvent(const std::string& outputPath,
                                                         bool nonDestructive) {
    if (skip) return;
    // Preset values are merged first and the event's own values assigned afterwards, so an
    // assignment would win if both supplied the same key.
    PropertyMap properties = withPresetProperties(mixpanel::getGeneralPropertyValues());
    properties[Property::Destructivity] = nonDestructive ? "Non-destructive" : "Destructive";
    properties[Property::FileFormat] = mixpanel::getFileFormatString(outputPath);
    send(IStatisticsSender::ImageExported, properties);
}

// Carries neither destructivity nor file format, only the general and preset properties.
void MixpanelEventSender::sendImageExportedPSMixpanelEvent() {
    if (skip) return;
    send(IStatisticsSender::ImageExported,
         withPresetProperties(mixpanel::getGeneralPropertyValues()));
}

PropertyMap MixpanelEventSender::withPresetProperties(PropertyMap properties) const {
    // Preset properties are only added, never replace a value already there.
    properties.merge(mixpanel::getGeneralPresetPropertyValues(history));
    return properties;
}

void MixpanelEventSender::send(IStatisticsSender::EventType event, const PropertyMap& properties) {
    if (sender) sender->sendStatisticMessage(event, properties);
}

}  // namespace ui::common
