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

// The name of an enumerator; an error in the log and the empty text for a value outside the table.
// The two enumerations' messages differ by a colon, which log searches may rely on.
template <std::size_t size>
std::string nameAt(const std::array<const char*, size>& names, int value, const char* colon) {
    if (value < 0 || value >= static_cast<int>(size)) {
        spdlog::error("Wrong enum value provided{} {}", colon, value);
        return {};
    }
    return names[static_cast<std::size_t>(value)];
}

}  // namespace

std::string IStatisticsSender::enumToString(EventType event) {
    return nameAt(kEventNames, event, "");
}

std::string IStatisticsSender::enumToString(CustomProperty property) {
    return nameAt(kPropertyNames, property, ":");
}
