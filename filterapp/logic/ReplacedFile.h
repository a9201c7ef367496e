#pragma once

#include <string>

#include "logic/RecordAccess.h"

namespace kav::plugin::logic {

// What a result, one RGB image, would lose by replacing the file at `path`: the further images of
// a TIFF (pages, and images its pages keep in sub-directories), or the extra channel (alpha) of a
// TIFF that has one. Empty when the file loses nothing: no file there, not a TIFF, a TIFF of one
// RGB image, or this program's own non-destructive TIFF: two pages of one size, the second the
// unedited image, which the save writes anew, holding a record of this family of filters (read
// through `access`).
std::string lossOfReplacing(const std::string& path, const RecordAccess& access);

}  // namespace kav::plugin::logic
