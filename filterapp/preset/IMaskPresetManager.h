#pragma once

#include <boost/filesystem/path.hpp>
#include <stdexcept>

#include "preset/PresetMaskGroups.h"

namespace kav::preset::mask {

// Something other than a list file is there (a FIFO, a device, a folder, a file too large to be
// one) or the file cannot be read; what() says why.
class UnusableListFile : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads and writes the favourites and recently used list files: named groups of (name, UI name)
// pairs. Knows nothing of presets.
class IMaskPresetManager {
public:
    virtual ~IMaskPresetManager() = default;
    // The groups of the file; empty when nothing is there. Throws UnusableListFile when what is
    // there is no regular file of at most kav::filesystem::kMaximumSmallFileBytes that can be
    // read (told without opening it, so that a FIFO does not block), and std::runtime_error
    // "Could not load scheme data." when the file is not a well-formed list.
    virtual PresetMaskGroups getPresetMasks(const boost::filesystem::path& file) const = 0;
    // Replaces the file with the groups; false (and an error line) when it was not written.
    virtual bool savePresetMasks(const boost::filesystem::path& file,
                                 const PresetMaskGroups& groups) const = 0;
};

}  // namespace kav::preset::mask
