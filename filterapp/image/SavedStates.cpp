/*
 * Keeps one optional state per file index and compares current states against these baselines, so
 * files come back as ascending indices into the caller's list.
 */
#include "image/SavedStates.h"

#include <algorithm>

namespace ui::image {

void SavedStates::reset(std::size_t files) { recorded.assign(files, std::nullopt); }

void SavedStates::record(std::size_t file, const Qel::Dictionary& state) {
    // Recording file 4 with two slots grows the list to five; slots 2 and 3 stay empty and so
    // count as changed.
    if (file >= recorded.size()) recorded.resize(file + 1);
    recorded[file] = state;
}

std::vector<std::size_t> SavedStates::changed(const std::vector<Qel::Dictionary>& states,
                                              const std::vector<unsigned>& untouched) const {
    std::vector<std::size_t> files;
    for (std::size_t file = 0; file < states.size(); ++file) {
        if (std::find(untouched.begin(), untouched.end(), file) != untouched.end()) continue;
        // The order matters: the bounds test guards the indexing, and the empty test guards the
        // dereference.
        if (file >= recorded.size() || !recorded[file] || !(*recorded[file] == states[file]))
            files.push_back(file);
    }
    return files;
}

}  // namespace ui::image
