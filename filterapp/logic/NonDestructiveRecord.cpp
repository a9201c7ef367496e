/*
 * Reads, builds and edits the JSON record of corrections that filters leave with an image, and
 * converts older records to the current layout. Lookups go through one name test, so malformed
 * entries are passed over instead of raising errors. parseLegacyFormat turns an older text into a
 * fresh record with a single entry, and isFamilyRecord combines size check, current format and
 * older format to tell whether a text belongs to these filters.
 */
#include "logic/NonDestructiveRecord.h"

#include <spdlog/spdlog.h>

#include <optional>
#include <utility>

#include "filesystem/SmallFile.h"
#include "logic/Base64.h"
#include "logic/LegacyControlPoints.h"
#include "logic/ValueJson.h"
#include "qelframework/Dictionary.h"
#include "qelframework/ValueArray.h"

namespace kav::plugin::logic {

// isFamilyRecord walks this table, but parseLegacyFormat spells out the same pairs itself, so a
// new pair has to be added in both places.
const std::map<std::string, std::string> legacyPluginNames = {
    {"Palvex 3", "Palvex2"},
    {"Quillon Pro 3", "QuillonPro2"},
};

namespace {

// Checks the kind of each level before looking into it, since find on a JSON value that is not an
// object finds nothing and the entries come from a file.
bool isNamed(const nlohmann::json& entry, const nlohmann::json& name) {
    if (!entry.is_object()) {
        return false;
    }
    const auto info = entry.find("Info");
    if (info == entry.end() || !info->is_object()) {
        return false;
    }
    const auto pluginName = info->find("pluginName");
    return pluginName != info->end() && *pluginName == name;
}

void logAbsent() { spdlog::error("Nondestructive data is absent!"); }

}  // namespace

bool parseJsonText(const std::string& text, nlohmann::json& out) {
    std::string problem;
    std::optional<nlohmann::json> parsed = kav::parseJson(text, problem);
    if (!parsed) {
        spdlog::error("Can not parse JSON data!");
        spdlog::debug("The record's JSON was not read: {}", problem);
        return false;
    }
    // Assigned only after a complete parse, which is what keeps the caller's value intact on
    // failure.
    out = std::move(*parsed);
    return true;
}

nlohmann::json getLocalPluginCorrectionsData(const nlohmann::json& record,
                                             const std::string& pluginName) {
    if (!record.is_object()) {
        return nullptr;
    }
    const auto entries = record.find(kRecordKey);
    // Structured means an array or an object; in an object the loop below goes over the member
    // values.
    if (entries == record.end() || !entries->is_structured()) {
        return nullptr;
    }
    const nlohmann::json name = pluginName;
    for (const auto& entry : *entries) {
        if (isNamed(entry, name)) {
            return entry;
        }
    }
    return nullptr;
}

nlohmann::json getEnginePluginCorrectionsData(const nlohmann::json& record,
                                              const std::string& pluginName) {
    const nlohmann::json entry = getLocalPluginCorrectionsData(record, pluginName);
    if (!entry.is_object()) {
        return nullptr;
    }
    const auto engine = entry.find("Engine");
    // An entry without corrections may carry an empty string here; callers get null for it, the
    // same as for a missing member.
    if (engine == entry.end() || *engine == "") {
        return nullptr;
    }
    return *engine;
}

void removePluginData(nlohmann::json& record, const std::string& pluginName) {
    if (!record.is_object()) {
        return;
    }
    const auto entries = record.find(kRecordKey);
    if (entries == record.end() || !entries->is_structured()) {
        return;
    }
    const nlohmann::json name = pluginName;
    for (auto it = entries->begin(); it != entries->end(); ++it) {
        if (isNamed(*it, name)) {
            // Erasing invalidates the iterator, so the loop must end here. Later entries with the
            // same name stay.
            entries->erase(it);
            return;
        }
    }
}

nlohmann::json createLocalNonDestructiveConfigObject(const nlohmann::json& engine,
                                                     const std::string& pluginName,
                                                     const std::string& version) {
    // The nested braces build objects because each inner pair starts with a string. The empty UI
    // part is written explicitly as an object, as bare braces would give null.
    return {{"Engine", engine},
            {"Info", {{"pluginName", pluginName}, {"Version", version}}},
            {"UI", nlohmann::json::object()}};
}

nlohmann::json createGlobalNonDestructiveDataTemplate(const nlohmann::json& engine,
                                                      const std::string& pluginName,
                                                      const std::string& version) {
    // The explicit array call keeps the single entry inside an array; the index 0 refers to that
    // entry.
    return {{"LastProcessedIndex", 0U},
            {kRecordKey, nlohmann::json::array({createLocalNonDestructiveConfigObject(
                             engine, pluginName, version)})}};
}

// Works in stages: the converter fills a dictionary, the first entry gives name and version, and
// then the corrections are either translated or stored whole as base64. `out` is assigned only at
// the end, so each early return leaves it alone.
bool parseLegacyFormat(const std::string& text, nlohmann::json& out,
                       const std::string& currentVersion, SerializedParamsConverter converter) {
    Qel::Dictionary converted;
    converter(text, converted);
    const Qel::Value records = converted.GetValueForKey(kRecordKey, Qel::Value::InvalidValue());
    if (!records.IsValid()) {
        logAbsent();
        return false;
    }
    // An older record must hold at least one entry, and that entry a dictionary.
    bool isArray = false;
    const Qel::ValueArray entries = records.AsValueArray(&isArray);
    bool isDictionary = false;
    // The emptiness test comes before the access to index 0, and isDictionary stays false when the
    // entry is never read, so one check below covers a wrong kind, an empty array and a wrong
    // entry.
    const Qel::Dictionary older = isArray && !entries.Empty()
                                      ? entries.GetValueAtIndex(0).AsDictionary(&isDictionary)
                                      : Qel::Dictionary();
    if (!isDictionary) {
        logAbsent();
        return false;
    }

    const Qel::Dictionary info = older.GetValueForKey("Info").AsDictionary();
    std::string name = info.GetValueForKey("pluginName").AsString();
    if (const auto suffix = name.find("_filter"); suffix != std::string::npos) {
        // Seven is the length of "_filter": "Palvex2_filter" becomes "Palvex2", which the
        // comparison below then maps to "Palvex 3".
        name.erase(suffix, 7);
    }
    if (name == "Palvex2") {
        name = "Palvex 3";
    } else if (name == "QuillonPro2") {
        name = "Quillon Pro 3";
    }
    std::string version = info.GetValueForKey("Version").AsString();

    nlohmann::json engine;
    if (name == "Palvex 3" || name == "Quillon Pro 3") {
        std::string engineText;
        try {
            engineText = kav::ValueToJson(older.GetValueForKey("Engine").AsDictionary());
        } catch (const nlohmann::json::exception&) {
            // An empty text is not a JSON value, so the parse below fails and the conversion is
            // refused through the same path as unreadable corrections.
            engineText.clear();
        }
        if (!parseJsonText(engineText, engine)) {
            spdlog::error("Can not parse JSON data during convertation from old plugin format!");
            return false;
        }
        engine = common::decomposeLegacyCpGroups(common::generateControlPointUIParams(engine));
        // The corrections now have the current layout, so they carry the current version. Entries
        // stored as base64 keep the version they came with.
        version = currentVersion;
    } else {
        if (text.find("Trevalo3") != std::string::npos) {
            if (text.find("OutputSharpening") != std::string::npos) {
                name = "TVL3OS";
            } else if (text.find("RawPresharpening") != std::string::npos) {
                name = "TVL3RPS";
            }
        }
        // The complete original text is kept, not just the entry that was read.
        engine = {{"binary", kav::text::engineLike::base64Encode(text)}};
    }
    out = createGlobalNonDestructiveDataTemplate(engine, name, version);
    return true;
}

bool isReadableRecordSize(const std::string& text) {
    if (text.size() <= kav::filesystem::kMaximumSmallFileBytes) {
        return true;
    }
    spdlog::warn(
        "The edit record holds {} bytes, more than the {} MB an edit may hold: it is left out "
        "and not carried into the result",
        text.size(), kav::filesystem::kMaximumSmallFileBytes >> 20);
    return false;
}

// A text that is not a current record is tried as an older one, so parseJsonText may log an error
// although the answer is still true.
bool isFamilyRecord(const std::string& text, SerializedParamsConverter converter) {
    if (text.empty() || !isReadableRecordSize(text)) {
        return false;
    }
    nlohmann::json record;
    const bool current = parseJsonText(text, record) && record.is_object() &&
                         record.contains(kRecordKey) && record.at(kRecordKey).is_array();
    // The version is left empty because the converted record is only searched by name and then
    // dropped.
    if (!current && !parseLegacyFormat(text, record, "", converter)) {
        return false;
    }
    for (const auto& [name, olderName] : legacyPluginNames) {
        if (getLocalPluginCorrectionsData(record, name).is_object() ||
            getLocalPluginCorrectionsData(record, olderName).is_object()) {
            return true;
        }
    }
    return false;
}

}  // namespace kav::plugin::logic
