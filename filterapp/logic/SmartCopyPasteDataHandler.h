#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "logic/SerializedParams.h"

namespace kav::plugin::logic {

// The non-destructive record of the current image and the running filter's
// share of it. A plain value type without a lock: its owner must not let two
// calls overlap.
class SmartCopyPasteDataHandler {
public:
    // Older records are read through `converter`, the correction engine's reader
    // unless a caller passes another.
    SmartCopyPasteDataHandler(const std::string& pluginName, const std::string& pluginVersion,
                              SerializedParamsConverter converter = convertSerializedParams);

    // Makes the text of a TIFF parameter tag the record: a current record, or an
    // older version's record converted. Never raises: text that gives no usable
    // record (malformed JSON, wrong member kinds, bad base64, an empty older
    // record) leaves a fresh record for this filter, and the answer is false.
    bool storeNonDestructiveData(const std::string& text);

    // Forgets the record, as for an image that carries none.
    void resetNonDestructiveData();

    // Replaces this filter's entry by one holding the given corrections (JSON
    // text) at the end, and names it applied last. Empty or malformed text logs
    // and changes nothing.
    void updateCurrentPluginParams(const std::string& paramsText);

    nlohmann::json getGlobalNonDestructiveData() const;
    nlohmann::json getLocalPluginCorrectionsData() const;
    nlohmann::json getEnginePluginCorrectionsData() const;
    bool isCurrentPluginWasLastApplied() const;

private:
    nlohmann::json migrateOlderEntry(nlohmann::json record) const;
    static nlohmann::json withPluginEntry(nlohmann::json record, const nlohmann::json& engine,
                                          const std::string& pluginName,
                                          const std::string& version);

    nlohmann::json m_fullNonDestructiveData;
    std::string m_pluginName;
    std::string m_pluginVersion;
    SerializedParamsConverter m_converter;
};

}  // namespace kav::plugin::logic
