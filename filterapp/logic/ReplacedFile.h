#pragma once

#include <string>

#include "logic/RecordAccess.h"

namespace kav::plugin::logic {

// What a result, one RGB image, would lose by replacing a file.
struct ReplacementLoss {
    enum class Kind {
        None,          // nothing
        AlphaChannel,  // the file's extra channel is an alpha channel
        ExtraChannel,  // an extra channel of unspecified meaning
        Pages,         // the images after the first; `pages` counts them all
    };
    Kind kind = Kind::None;
    // The images the file holds: its pages and those its pages keep in sub-directories (SubIFDs),
    // `subImages` of them.
    unsigned pages = 0;
    unsigned subImages = 0;

    bool empty() const { return kind == Kind::None; }
    // As a reason a user reads ("it holds an alpha channel, …"), in English for the log and the
    // batch run; empty when nothing is lost.
    std::string text() const;
};

// The extra channel of the first image of the TIFF at `path`, which a result, RGB only, does not
// keep: an alpha channel or one of unspecified meaning; nothing when it has none or is no TIFF.
ReplacementLoss extraChannelOf(const std::string& path);

// What a result, one RGB image, would lose by replacing the file at `path`: the further images of
// a TIFF (pages, and images its pages keep in sub-directories), or the extra channel (alpha) of a
// TIFF that has one. Nothing when the file loses nothing: no file there, not a TIFF, a TIFF of one
// RGB image, or this program's own non-destructive TIFF: two pages of one size, the second the
// unedited image, which the save writes anew, holding a record of this family of filters (read
// through `access`).
ReplacementLoss lossOfReplacing(const std::string& path, const RecordAccess& access);

}  // namespace kav::plugin::logic
