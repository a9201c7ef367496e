#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "logic/SerializedParams.h"

namespace kav::plugin::logic {

// The non-destructive record kept in TIFF results:
// {"LastProcessedIndex": n, "QelNonDestructiveData": [entry, ...]}, one entry
// {"Engine": corrections, "Info": {"Version", "pluginName"}, "UI": {}} per filter.

// The record's member that holds the entries.
inline constexpr const char* kRecordKey = "QelNonDestructiveData";

// Current plugin name to the plugin name of the filter's older version.
extern const std::map<std::string, std::string> legacyPluginNames;

// Parses the whole text as one JSON value within the limits of kav::parseJson into `out`; on
// failure logs "Can not parse JSON data!", leaves `out` alone and answers false.
bool parseJsonText(const std::string& text, nlohmann::json& out);

// A copy of the first entry named `pluginName`, or null.
nlohmann::json getLocalPluginCorrectionsData(const nlohmann::json& record,
                                             const std::string& pluginName);

// A copy of that entry's "Engine", or null (also for the empty string).
nlohmann::json getEnginePluginCorrectionsData(const nlohmann::json& record,
                                              const std::string& pluginName);

// Erases the first entry named `pluginName`, if any.
void removePluginData(nlohmann::json& record, const std::string& pluginName);

nlohmann::json createLocalNonDestructiveConfigObject(const nlohmann::json& engine,
                                                     const std::string& pluginName,
                                                     const std::string& version);

// A record holding only the given filter's entry, named applied last.
nlohmann::json createGlobalNonDestructiveDataTemplate(const nlohmann::json& engine,
                                                      const std::string& pluginName,
                                                      const std::string& version);

// Converts the record format of the older filter versions (and of other
// products, kept as base64) into a current record. False, with `out` unchanged,
// when the text holds no usable older record.
// The older format is read by `converter`, the correction engine's reader
// unless a caller passes another.
bool parseLegacyFormat(const std::string& text, nlohmann::json& out,
                       const std::string& currentVersion,
                       SerializedParamsConverter converter = convertSerializedParams);

// Whether a record's text is small enough to be read: at most the size of an edit file the user
// names (kav::filesystem::kMaximumSmallFileBytes). A larger one is left out with a warning line
// giving its size: parsing it would take hundreds of times that size in memory, and a result would
// carry it on.
bool isReadableRecordSize(const std::string& text);

// Whether `text` is a record of this family of filters: a current record, or an older version's
// converted by `converter`, with an entry of Palvex or Quillon (under its current or its older
// name). Records too large to be read are none.
bool isFamilyRecord(const std::string& text,
                    SerializedParamsConverter converter = convertSerializedParams);

}  // namespace kav::plugin::logic
