#pragma once

#include <boost/filesystem/path.hpp>

#include "preset/PresetMaskGroups.h"

namespace kav::preset::mask {

// Reads and writes the favourites and recently used list files: named groups of (name, UI name)
// pairs. Knows nothing of presets.
class IMaskPresetManager {
public:
    virtual ~IMaskPresetManager() = default;
    // The groups of the file; empty when the file cannot be opened. Throws std::runtime_error
    // "Could not load scheme data." when the file is not a well-formed list.
    virtual PresetMaskGroups getPresetMasks(const boost::filesystem::path& file) const = 0;
    // Replaces the file with the groups; false (and an error line) when it was not written.
    virtual bool savePresetMasks(const boost::filesystem::path& file,
                                 const PresetMaskGroups& groups) const = 0;
};

}  // namespace kav::preset::mask
