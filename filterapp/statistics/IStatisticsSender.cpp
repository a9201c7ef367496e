#include "statistics/IStatisticsSender.h"

#include <spdlog/spdlog.h>

#include <array>

namespace {

constexpr std::array<const char*, 3> kEventNames = {"Session Started", "Image exported",
                                                    "Image Loaded"};

// Written exactly so, misspellings included: the analytics project's reports use these keys.
constexpr std::array<const char*, 15> kPropertyNames = {
    "Application Type",  "Launched By",        "Plugin Name",        "OS Version",
    "Platform",          "Plugin Version",     "Started From",       "Automation",
    "S.T. Preferencies", "Category of Preset", "PresetName",         "Type of Preset",
    "File format",       "Destructivity",      "Parameters restored"};

}  // namespace

std::string IStatisticsSender::enumToString(EventType event) {
    const auto index = static_cast<int>(event);
    if (index < 0 || index >= static_cast<int>(kEventNames.size())) {
        spdlog::error("Wrong enum value provided {}", index);
        return {};
    }
    return kEventNames[static_cast<std::size_t>(index)];
}

std::string IStatisticsSender::enumToString(CustomProperty property) {
    const auto index = static_cast<int>(property);
    if (index < 0 || index >= static_cast<int>(kPropertyNames.size())) {
        spdlog::error("Wrong enum value provided: {}", index);
        return {};
    }
    return kPropertyNames[static_cast<std::size_t>(index)];
}
