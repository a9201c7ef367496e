#pragma once

#include <memory>
#include <string>

#include "statistics/IStatisticsSender.h"

namespace ui::history {
class HistoryCommandController;
}

// The values of the usage events' properties, computed afresh for every event.
namespace mixpanel {

// One of the six general properties (host, filter, system, platform and version); for any other
// property a warning in the log and the empty text.
std::string getPropertyValue(IStatisticsSender::CustomProperty property);
IStatisticsSender::PropertyMap getGeneralPropertyValues();
// The three preset properties when the history's current row applies a preset, else none. Read
// from the history's snapshot, so safe on any thread.
IStatisticsSender::PropertyMap getGeneralPresetPropertyValues(
    const std::shared_ptr<const ui::history::HistoryCommandController>& history);
// "JPEG", "TIFF" or "PNG" by the path's extension; empty for any other file.
std::string getFileFormatString(const std::string& path);

}  // namespace mixpanel
