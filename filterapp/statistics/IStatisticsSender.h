#pragma once

#include <map>
#include <string>

// Where usage events go: the sender that reports them over the network, or a stand-in that
// records them in tests.
class IStatisticsSender {
public:
    enum EventType : int { SessionStarted = 0, ImageExported = 1, ImageLoaded = 2 };

    // One enumerator per property; the names are the JSON keys of the message.
    enum CustomProperty : int {
        ApplicationType = 0,
        LaunchedBy,
        PluginName,
        OSVersion,
        Platform,
        PluginVersion,
        StartedFrom,
        Automation,
        STPreferences,
        CategoryOfPreset,
        PresetName,
        TypeOfPreset,
        FileFormat,
        Destructivity,
        ParametersRestored,
    };

    // An event's properties (UTF-8 values); an empty value is left out of the message.
    using PropertyMap = std::map<CustomProperty, std::string>;

    virtual ~IStatisticsSender() = default;

    // Hands one event over; never waits for the network and reports nothing back.
    virtual void sendStatisticMessage(EventType event, const PropertyMap& properties) = 0;

    // The event's name; empty text (and an error in the log) for a value outside the enumeration.
    static std::string enumToString(EventType event);
    // The property's name; empty text (and an error in the log) for a value outside the
    // enumeration.
    static std::string enumToString(CustomProperty property);
};
