#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "statistics/IStatisticsSender.h"

namespace ui::history {
class HistoryCommandController;
}

namespace ui::common {

// Builds the application's usage events (session start, image loaded, image exported) with their
// general, preset and event properties and hands them to the statistics sender. Every operation
// may be called from any thread and returns at once.
class MixpanelEventSender {
public:
    // `identifier` names this installation (the random identifier the settings keep). With
    // `skip` set no event is sent until setSkipSendingParameter(false).
    MixpanelEventSender(std::shared_ptr<const ui::history::HistoryCommandController> history,
                        std::string identifier, bool skip);
    MixpanelEventSender(std::shared_ptr<const ui::history::HistoryCommandController> history,
                        std::string identifier, bool skip,
                        std::shared_ptr<IStatisticsSender> sender);
    virtual ~MixpanelEventSender() = default;

    void setSkipSendingParameter(bool skip);
    const std::string& identifier() const;

    // "Started From" and "S.T. Preferencies" are left out under the host "AffinityPhoto".
    void sendSessionStartedMixpanelEvent(const std::string& startedFrom,
                                         const std::string& stPreferences, bool uiShown);
    void sendImageLoadedPSMixpanelEvent(const std::string& filePath);
    void sendImageLoadedMixpanelEvent(const std::string& filePath, bool parametersRestored);
    void sendImageExportedMixpanelEvent(const std::string& outputPath, bool nonDestructive);
    void sendImageExportedPSMixpanelEvent();

private:
    void send(IStatisticsSender::EventType event, const IStatisticsSender::PropertyMap& properties);
    IStatisticsSender::PropertyMap withPresetProperties(
        IStatisticsSender::PropertyMap properties) const;

    const std::shared_ptr<const ui::history::HistoryCommandController> history;
    const std::string installationIdentifier;
    const std::shared_ptr<IStatisticsSender> sender;
    std::atomic<bool> skip;
};

}  // namespace ui::common
