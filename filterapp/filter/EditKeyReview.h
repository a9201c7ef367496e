#pragma once

#include <string>
#include <vector>

#include "qelframework/Dictionary.h"

// Which keys of an edit (a pasted parameters file) a filter takes nothing from. The edit is laid
// beside the trees the filter holds (KavCorrectionController's getCorrections) before and after it
// took the edit, key by key through the groups they hold:
// - a key neither tree holds is unknown to the filter;
// - a key whose value is of another kind than the tree's (a text or null where it holds a number,
//   a list where it holds a group) was not read; numbers and true or false count as one kind, as
//   the filter's readers take one for the other;
// - a text that does not come back (a choice the filter does not offer, which clears the choice)
//   was not taken.
// Lists are not looked into.
struct EditKeyReview {
    // One line for each key ignored, naming it by its path ("QuillonParams/GlobalAdjustments/x")
    // and saying why.
    std::vector<std::string> ignored;
    // Whether the edit holds a value the filter took (a group counts by what it holds), other
    // than the shared switches.
    bool holdsFilterSetting = false;
};

// `filterName` names the filter in the lines. `sharedSwitches` are top-level keys the filter
// takes that say nothing about it: switches the other filters' edits carry as well.
EditKeyReview reviewEditKeys(const Qel::Dictionary& edit, const Qel::Dictionary& before,
                             const Qel::Dictionary& after, const std::string& filterName,
                             const std::vector<std::string>& sharedSwitches);
