#pragma once

#include <string>

#include "logic/ParameterTagReader.h"

namespace kav::plugin::logic {

// What a result, one RGB page, would lose by replacing a file.
struct ReplacementLoss {
    enum class Kind {
        None,          // nothing
        AlphaChannel,  // the file's extra channel is an alpha channel
        ExtraChannel,  // an extra channel of unspecified meaning
        Pages,         // the pages after the first; `pages` counts them all
    };
    Kind kind = Kind::None;
    unsigned pages = 0;

    bool empty() const { return kind == Kind::None; }
    // As a reason a user reads ("it holds an alpha channel, …"), in English for the log and the
    // batch run; empty when nothing is lost.
    std::string text() const;
};

// What a result, one RGB page, would lose by replacing the file at `path`: the further pages of a
// TIFF of several pages, or the extra channel (alpha) of a TIFF that has one. Nothing when the file
// loses nothing: no file there, not a TIFF, a TIFF of one RGB page, or this program's own
// non-destructive TIFF (its second page is the unedited image, which the save writes anew, and
// holds the record, read with `readTag`).
ReplacementLoss lossOfReplacing(const std::string& path, common::ParameterTagReader readTag);

}  // namespace kav::plugin::logic
