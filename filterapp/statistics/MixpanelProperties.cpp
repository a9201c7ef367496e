/*
 * Supplies the property values that usage events have in common. General values come from the
 * application configuration, the operating system and the platform layer; preset values come from
 * the history's current snapshot. A missing preset yields an empty map and an unlisted file format
 * an empty text, so callers can add the results without checking first.
 */
#include "statistics/MixpanelProperties.h"

#include <spdlog/spdlog.h>

#include <QSysInfo>

#include "common/ApplicationConfiguration.h"
#include "history/HistoryCommandController.h"
#include "platform/Locations.h"
#include "qelframework/Image.h"

namespace mixpanel {

using Property = IStatisticsSender::CustomProperty;

std::string getPropertyValue(Property property) {
    const auto& configuration = ui::common::ApplicationConfiguration::get();
    switch (property) {
        case Property::ApplicationType:
            return configuration.host().statisticType().toStdString();
        case Property::LaunchedBy:
            return configuration.host().name().toStdString();
        case Property::PluginName:
            return configuration.getProductName().toStdString();
        case Property::OSVersion:
            return QSysInfo::prettyProductName().toStdString();
        case Property::Platform:
            return dav::getPlatformString();
        case Property::PluginVersion:
            return configuration.getVersion().toStdString();
        // Properties that depend on a single event or preset end up here, as do numbers outside
        // the enumeration; the caller gets empty text and a warning is logged.
        default:
            spdlog::warn("This property: {} can not be filled by this method. Empty value provided",
                         static_cast<int>(property));
            return {};
    }
}

IStatisticsSender::PropertyMap getGeneralPropertyValues() {
    IStatisticsSender::PropertyMap values;
    // These six are exactly the properties getPropertyValue() has a case for. A property added
    // here without a case there would log a warning for every event and carry an empty value.
    for (const Property property :
         {Property::ApplicationType, Property::LaunchedBy, Property::PluginName,
          Property::OSVersion, Property::Platform, Property::PluginVersion})
        values[property] = getPropertyValue(property);
    return values;
}

IStatisticsSender::PropertyMap getGeneralPresetPropertyValues(
    const std::shared_ptr<const ui::history::HistoryCommandController>& history) {
    if (!history) return {};
    // Category and name are taken from one snapshot, so they belong to the same preset even if the
    // history changes meanwhile.
    const auto preset = history->getSnapshot().preset;
    if (!preset) return {};
    return {{Property::CategoryOfPreset, preset->category.toStdString()},
            {Property::PresetName, preset->name.toStdString()},
            {Property::TypeOfPreset, "Recipe"}};
}

std::string getFileFormatString(const std::string& path) {
    switch (Qel::GetFileFormatFromPath(path)) {
        case Qel::kFileFormatJPEG:
            return "JPEG";
        case Qel::kFileFormatTIFF:
            return "TIFF";
        case Qel::kFileFormatPNG:
            return "PNG";
        // Any other format gives empty text, which the sender's contract leaves out of the
        // message; the event itself is still sent.
        default:
            return {};
    }
}

}  // namespace mixpanel
