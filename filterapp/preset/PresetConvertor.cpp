/*
 * Carries the user and imported presets of an older title over to the current one. For each file
 * in an older folder, extractLegacyPreset reads the corrections and the name, the name is made
 * usable and unique in the target folder, and createPreset writes a new preset file there. The
 * older files are only read. A preset that cannot be converted is logged and skipped, so it does
 * not hold up the others. No state is kept between calls: whether the conversion is still due is
 * told from the target folders alone.
 */
#include "preset/PresetConvertor.h"

#include <spdlog/spdlog.h>

#include <boost/filesystem/operations.hpp>
#include <exception>
#include <optional>
#include <string_view>

#include "filesystem/SmallFile.h"
#include "logic/LegacyControlPoints.h"
#include "logic/ValueJson.h"
#include "platform/FileUtils.h"
#include "platform/Locations.h"
#include "preset/PresetFile.h"
#include "preset/PresetName.h"
#include "qelcorrectionengine/Catalogue.h"

namespace fs = boost::filesystem;

namespace kav::plugin::logic::presetConvertor {
namespace {

// The dot is among them, so "Soft v1.2" becomes "Soft v1_2".
constexpr std::string_view kProhibitedSymbols = "%^{}.";

// The whole content; empty when the file cannot be read (a folder among the files included) or
// is not a small regular file.
std::string readWholeFile(const std::string& path) {
    std::string problem;
    std::optional<std::string> content = kav::filesystem::readSmallRegularFile(path, problem);
    if (!content) {
        spdlog::error("The preset file {} was not read: {}", path, problem);
        return {};
    }
    return std::move(*content);
}

// Older control points (a non-empty "LocalParameters" array) in the current layout.
Qel::Dictionary withCurrentControlPoints(const Qel::Dictionary& corrections) {
    bool isArray = false;
    const Qel::ValueArray points =
        corrections.GetValueForKey("LocalParameters").AsValueArray(&isArray);
    // Presets without older control points are returned as they are and never take the way through
    // JSON below.
    if (!isArray || points.Count() == 0) return corrections;
    const nlohmann::json record = kav::DumpValueToJson(Qel::Value(corrections));
    // The UI parameters are generated first, as the splitting of the groups works on their result.
    const nlohmann::json converted = kav::plugin::common::decomposeLegacyCpGroups(
        kav::plugin::common::generateControlPointUIParams(record));
    return kav::ValueFromJson(converted.dump()).AsDictionary();
}

}  // namespace

void convertLegacyPresets(const std::string& currentTitle, const std::string& olderTitle) {
    const fs::path userPresets = dav::getUserPresetsLocation(currentTitle);
    const fs::path importedPresets = dav::getImportedPresetsLocation(currentTitle);
    // One existing folder is enough to skip both, so a later start does not bring back presets the
    // user has since deleted. If neither folder was made, the next call tries again.
    if (ui::preset::isFileSystemEntry(userPresets) ||
        ui::preset::isFileSystemEntry(importedPresets)) {
        spdlog::debug("User Preset or Imported Preset folder already exists.");
        return;
    }
    spdlog::debug("Legacy presets conversion started.");
    convertPresetForFolder(dav::getUserPresetsLocation(olderTitle), userPresets);
    convertPresetForFolder(dav::getImportedPresetsLocation(olderTitle), importedPresets);
}

void convertPresetForFolder(const fs::path& source, const fs::path& target) {
    boost::system::error_code error;
    if (!fs::exists(source, error)) {
        spdlog::debug("No legacy presets found by path: {}", source.string());
        return;
    }
    fs::directory_iterator entry(source, error);
    // The error code form of increment does not throw; a failure in the middle of the listing ends
    // the loop and is logged after it, and the presets converted so far stay.
    for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
        Qel::Dictionary corrections;
        std::string name;
        extractLegacyPreset(entry->path().wstring(), corrections, name);
        // extractLegacyPreset has no return value: it reports failure by leaving both outputs
        // untouched. They must therefore be declared anew for each entry, or a bad file would pass
        // with the values of the one before it.
        if (corrections.Count() == 0 || name.empty()) {
            spdlog::error("Older preset {} was not converted", entry->path().string());
            continue;
        }
        ui::preset::PresetNameProblem problem;
        const std::optional<QString> safeName = ui::preset::safePresetName(name, problem);
        if (!safeName) {
            spdlog::error("Older preset {} was not converted: its name can not be used",
                          entry->path().string());
            continue;
        }
        // Names are checked against the files in the target, including those written earlier in
        // this loop. Older presets "A.B" and "A_B" both arrive here as "A_B", and the second must
        // not meet the file of the first.
        const QString unique = ui::preset::uniquePresetName(*safeName, [&](const QString& taken) {
            const auto file = ui::preset::presetFileIn(target, taken);
            // A name that gives no file path counts as taken, so it is not chosen.
            return !file || ui::preset::isFileSystemEntry(*file);
        });
        // The result is not looked at: when one preset is not written, the loop goes on with the
        // next.
        createPreset(corrections, unique.toStdString(), target);
    }
    if (error) spdlog::error("Failed to list {}: {}", source.string(), error.message());
}

void extractLegacyPreset(const std::wstring& file, Qel::Dictionary& corrections,
                         std::string& name) {
    const std::string path = dav::file::toUtf8(file);
    const std::string content = readWholeFile(path);
    // Covers a file that could not be read as well as one that holds nothing, as readWholeFile
    // returns empty text for both.
    if (content.empty()) {
        spdlog::error("Provided preset file is empty!");
        return;
    }
    Qel::Dictionary converted;
    Qel::KavSerializedParamToFwkParam(content, converted);
    // Only the first element of the array is used; its "Engine" part holds the corrections and its
    // "UI" part the name.
    const Qel::Dictionary element = converted.GetValueForKey("QelNonDestructiveData")
                                        .AsValueArray()
                                        .GetValueAtIndex(0)
                                        .AsDictionary();
    Qel::Dictionary engine = element.GetValueForKey("Engine").AsDictionary();
    std::string presetName =
        element.GetValueForKey("UI").AsDictionary().GetValueForKey("name").AsString();
    if (engine.Count() == 0 || presetName.empty()) {
        spdlog::error("Provided preset file {} is not an older preset", path);
        return;
    }
    replaceProhibitedSymbols(presetName);
    // The conversion goes through JSON and may throw. Caught here, a failure costs this one preset
    // and not the whole folder.
    try {
        engine = withCurrentControlPoints(engine);
    } catch (const std::exception& error) {
        spdlog::error("Control points of older preset {} can not be converted: {}", path,
                      error.what());
        return;
    }
    // The outputs are set only after every step has succeeded, which is what lets the caller take
    // empty values as failure.
    corrections = std::move(engine);
    name = std::move(presetName);
}

bool createPreset(const Qel::Dictionary& corrections, const std::string& name,
                  const fs::path& folder) {
    if (corrections.Count() == 0 || name.empty()) {
        spdlog::error("Incorrect corrections or preset name, failed to create povided preset!");
        return false;
    }
    // The text and the path are both settled before anything is written, so a failure in either
    // leaves no file behind.
    const std::optional<std::string> text =
        ui::preset::presetFileText(ui::preset::presetFileTree(corrections, name));
    if (!text) return false;
    const auto file = ui::preset::presetFileIn(folder, QString::fromStdString(name));
    if (!file) {
        spdlog::error("Preset name {} does not name a file in {}", name, folder.string());
        return false;
    }
    if (!ui::preset::writeNewPresetFile(*file, *text)) {
        spdlog::warn("Preset was not created!");
        return false;
    }
    return true;
}

// Replaces byte by byte. The symbols are all ASCII, so the bytes of a multi-byte UTF-8 character
// never match and the length stays the same.
void replaceProhibitedSymbols(std::string& name) {
    for (char& c : name) {
        if (kProhibitedSymbols.find(c) != std::string_view::npos) c = '_';
    }
}

}  // namespace kav::plugin::logic::presetConvertor
