/*
 * Keeps one JSON record of non-destructive edits and maintains the running filter's entry in it.
 * Incoming text goes through storeNonDestructiveData, which accepts a current record, converts an
 * older one, or falls back to a fresh template; updateCurrentPluginParams later swaps in new
 * corrections. Both the update and the migration of an older entry go through withPluginEntry, so
 * the rule that this filter's entry sits last and LastProcessedIndex points at it lives in one
 * place. The getters and isCurrentPluginWasLastApplied read whatever record the last store, update
 * or reset left.
 */
#include "logic/SmartCopyPasteDataHandler.h"

#include <spdlog/spdlog.h>

#include "logic/Base64.h"
#include "logic/NonDestructiveRecord.h"

namespace kav::plugin::logic {

namespace {

// The position "LastProcessedIndex" names, or -1 when it names no entry. A
// value that is not a number raises the JSON library's type error.
long long indexWithin(const nlohmann::json& index, size_t count) {
    // The range is tested before the cast, because casting a double that does not fit is
    // undefined. A fraction is cut toward zero: 1.7 with 3 entries gives 1. NaN fails the
    // comparison and gives -1.
    if (index.is_number_float()) {
        const double value = index.get<double>();
        return value >= 0.0 && value < static_cast<double>(count) ? static_cast<long long>(value)
                                                                  : -1;
    }
    if (index.is_number_unsigned()) {
        const auto value = index.get<unsigned long long>();
        return value < count ? static_cast<long long>(value) : -1;
    }
    const auto value = index.get<long long>();
    return value >= 0 && static_cast<unsigned long long>(value) < count ? value : -1;
}

}  // namespace

SmartCopyPasteDataHandler::SmartCopyPasteDataHandler(const std::string& pluginName,
                                                     const std::string& pluginVersion,
                                                     SerializedParamsConverter converter)
    : m_pluginName(pluginName), m_pluginVersion(pluginVersion), m_converter(converter) {}

nlohmann::json SmartCopyPasteDataHandler::withPluginEntry(nlohmann::json record,
                                                          const nlohmann::json& engine,
                                                          const std::string& pluginName,
                                                          const std::string& version) {
    if (record.is_null()) {
        record = nlohmann::json::object();
    }
    // Removal comes before the append, so the new entry's position is size - 1: with entries A,
    // own, B the list becomes A, B, own and the index 2.
    removePluginData(record, pluginName);
    // A missing member is created here as null, and push_back turns null into an array.
    nlohmann::json& entries = record[kRecordKey];
    entries.push_back(createLocalNonDestructiveConfigObject(engine, pluginName, version));
    record["LastProcessedIndex"] = static_cast<unsigned>(entries.size() - 1);
    return record;
}

void SmartCopyPasteDataHandler::updateCurrentPluginParams(const std::string& paramsText) {
    if (paramsText.empty()) {
        spdlog::error("params are empty!");
        return;
    }
    nlohmann::json engine;
    if (!parseJsonText(paramsText, engine)) {
        return;
    }
    // The record is passed by copy, so an exception on the way leaves the stored one as it was.
    m_fullNonDestructiveData =
        withPluginEntry(m_fullNonDestructiveData, engine, m_pluginName, m_pluginVersion);
}

// A current record may still hold an entry that an older version of this filter
// wrote in its own format (base64 under "binary"); it becomes a current entry.
nlohmann::json SmartCopyPasteDataHandler::migrateOlderEntry(nlohmann::json record) const {
    const auto olderName = legacyPluginNames.find(m_pluginName);
    if (olderName == legacyPluginNames.end()) {
        return record;
    }
    const nlohmann::json olderEntry =
        logic::getLocalPluginCorrectionsData(record, olderName->second);
    if (!olderEntry.is_object() || !olderEntry.contains("binary")) {
        return record;
    }
    // A "binary" that is not a string raises here; storeNonDestructiveData catches it and starts a
    // fresh record.
    const std::string olderText =
        kav::text::engineLike::base64Decode(olderEntry.at("binary").get<std::string>());
    nlohmann::json converted;
    if (!parseLegacyFormat(olderText, converted, m_pluginVersion, m_converter)) {
        return record;
    }
    // The older entry is removed after its conversion has succeeded, so the early returns above
    // hand the record back unchanged.
    const nlohmann::json engine = logic::getEnginePluginCorrectionsData(converted, m_pluginName);
    removePluginData(record, olderName->second);
    return withPluginEntry(std::move(record), engine, m_pluginName, m_pluginVersion);
}

bool SmartCopyPasteDataHandler::storeNonDestructiveData(const std::string& text) {
    if (text.empty()) {
        // Most files carry no record: every file that no filter of this family wrote.
        spdlog::debug("The file holds no non-destructive record");
        m_fullNonDestructiveData = createGlobalNonDestructiveDataTemplate(
            nlohmann::json(""), m_pluginName, m_pluginVersion);
        return false;
    }
    if (!isReadableRecordSize(text)) {
        m_fullNonDestructiveData = createGlobalNonDestructiveDataTemplate(
            nlohmann::json(""), m_pluginName, m_pluginVersion);
        return false;
    }
    // An object with the record key is taken as current; other text, even valid JSON, is tried as
    // the older format. The member is assigned after a conversion has succeeded, so an exception
    // reaches the fallback below without leaving a half-built record.
    try {
        nlohmann::json parsed;
        if (parseJsonText(text, parsed) && parsed.is_object() && parsed.contains(kRecordKey)) {
            if (!parsed.at(kRecordKey).is_array()) {
                throw std::invalid_argument("\"QelNonDestructiveData\" is not an array");
            }
            m_fullNonDestructiveData = migrateOlderEntry(std::move(parsed));
            return true;
        }
        nlohmann::json converted;
        if (parseLegacyFormat(text, converted, m_pluginVersion, m_converter)) {
            m_fullNonDestructiveData = std::move(converted);
            return true;
        }
    } catch (const std::exception& error) {
        spdlog::error("Malformed non-destructive record, starting a fresh one: {}", error.what());
    }
    m_fullNonDestructiveData =
        createGlobalNonDestructiveDataTemplate(nlohmann::json(""), m_pluginName, m_pluginVersion);
    return false;
}

// JSON null stands for no record: isCurrentPluginWasLastApplied answers false for it, and
// withPluginEntry starts an object from it.
void SmartCopyPasteDataHandler::resetNonDestructiveData() { m_fullNonDestructiveData = nullptr; }

nlohmann::json SmartCopyPasteDataHandler::getGlobalNonDestructiveData() const {
    return m_fullNonDestructiveData;
}

nlohmann::json SmartCopyPasteDataHandler::getLocalPluginCorrectionsData() const {
    // Inside the class the plain name finds this member without parameters, so the qualifier is
    // needed to reach the free function.
    return logic::getLocalPluginCorrectionsData(m_fullNonDestructiveData, m_pluginName);
}

nlohmann::json SmartCopyPasteDataHandler::getEnginePluginCorrectionsData() const {
    return logic::getEnginePluginCorrectionsData(m_fullNonDestructiveData, m_pluginName);
}

bool SmartCopyPasteDataHandler::isCurrentPluginWasLastApplied() const {
    if (!m_fullNonDestructiveData.is_object()) {
        return false;
    }
    const auto index = m_fullNonDestructiveData.find("LastProcessedIndex");
    const auto entries = m_fullNonDestructiveData.find(kRecordKey);
    if (index == m_fullNonDestructiveData.end() || entries == m_fullNonDestructiveData.end()) {
        return false;
    }
    try {
        // A string or a number reports a size of 1, so the size means a count of entries only for
        // an array.
        if (!entries->is_array()) {
            return false;
        }
        const long long position = indexWithin(*index, entries->size());
        if (position < 0) {
            return false;
        }
        const nlohmann::json& entry = (*entries)[static_cast<size_t>(position)];
        const auto info = entry.find("Info");
        // On a value that is not an object, find gives end() instead of raising, so both tests can
        // follow the lookup.
        if (!entry.is_object() || info == entry.end()) {
            return false;
        }
        const auto name = info->find("pluginName");
        if (!info->is_object() || name == info->end()) {
            return false;
        }
        return name->get<std::string>() == m_pluginName;
    } catch (const nlohmann::json::exception& error) {
        spdlog::error("Unable to read data from m_fullNonDestructiveData: {}", error.what());
        return false;
    }
}

}  // namespace kav::plugin::logic
