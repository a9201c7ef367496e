#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "qelframework/Dictionary.h"

namespace ui::image {

// Which open files hold edits not yet saved. Each file's history state is recorded when the file
// starts afresh (opened, or opened again after it was written over) and when the edit shown is
// saved to another file; a file whose history has done commands and now shows another state than
// the one recorded holds unsaved edits, so undoing back to the recorded state leaves none.
class SavedStates {
public:
    // Forgets every record: `files` open files, none recorded yet.
    void reset(std::size_t files);
    void record(std::size_t file, const Qel::Dictionary& state);
    // The files whose state (`states`, one per file, as their histories show them) differs from
    // the one recorded, or that have none recorded; the files in `untouched` (histories without a
    // done command) are left out.
    std::vector<std::size_t> changed(const std::vector<Qel::Dictionary>& states,
                                     const std::vector<unsigned>& untouched) const;

private:
    std::vector<std::optional<Qel::Dictionary>> recorded;
};

}  // namespace ui::image
