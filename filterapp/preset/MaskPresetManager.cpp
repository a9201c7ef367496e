/*
 * Moves the favourites and recently used lists between files and groups in memory. Reading checks
 * what kind of file is there, loads it, has serializeData parse it and sorts the flat entries into
 * groups. Saving flattens the groups again and has deserializeData make the text.
 */
#include "preset/MaskPresetManager.h"

#include <spdlog/spdlog.h>

#include <exception>
#include <string>

#include "filesystem/SmallFile.h"
#include "platform/FileUtils.h"
#include "preset/MaskSerialization.h"

namespace kav::preset::mask {

PresetMaskGroups MaskPresetManager::getPresetMasks(const boost::filesystem::path& file) const {
    PresetMaskGroups groups;
    std::string problem;
    if (!kav::filesystem::isSmallRegularFile(file.string(), problem)) {
        // No problem text means that nothing is there, which counts as an empty list and not as an
        // error.
        if (problem.empty()) return groups;
        throw UnusableListFile(problem);
    }
    const auto content = dav::file::getFileContents(file);
    if (!content) return groups;
    for (PresetMaskData& entry : serializeData(*content))
        groups[entry.groupName].push_back(PresetNames{entry.name, entry.uiName});
    return groups;
}

bool MaskPresetManager::savePresetMasks(const boost::filesystem::path& file,
                                        const PresetMaskGroups& groups) const {
    try {
        std::vector<PresetMaskData> entries;
        // A group without names yields no entry, so it is gone after the next read.
        for (const auto& [group, names] : groups) {
            for (const PresetNames& preset : names)
                entries.emplace_back(group, preset.name, preset.uiName);
        }
        const kav::text::FastString<char> text = deserializeData(entries);
        return dav::file::writeFile(file.filename().wstring(), file.parent_path(), text.c_str());
    } catch (const std::exception& error) {
        spdlog::error("Could not save presets to file: {}", error.what());
        return false;
    }
}

}  // namespace kav::preset::mask
