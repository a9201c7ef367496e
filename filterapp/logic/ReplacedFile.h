#pragma once

#include <string>

#include "logic/ParameterTagReader.h"

namespace kav::plugin::logic {

// What a result, one RGB page, would lose by replacing the file at `path`: the further pages of a
// TIFF of several pages, or the extra channel (alpha) of a TIFF that has one. Empty when the file
// loses nothing: no file there, not a TIFF, a TIFF of one RGB page, or this program's own
// non-destructive TIFF (its second page is the unedited image, which the save writes anew, and
// holds the record, read with `readTag`).
std::string lossOfReplacing(const std::string& path, common::ParameterTagReader readTag);

}  // namespace kav::plugin::logic
