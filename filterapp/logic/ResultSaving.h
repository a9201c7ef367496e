#pragma once

#include <string>

#include "logic/RecordAccess.h"
#include "logic/SaveFailure.h"
#include "logic/SmartCopyPasteDataHandler.h"
#include "qelframework/Dictionary.h"
#include "qelframework/Image.h"
#include "qelframework/Progress.h"

namespace kav::plugin::logic {

// A rendered result and what its file holds beside the pixels.
struct ResultToSave {
    const Qel::Image& result;
    // The edit record; a TIFF keeps it in its parameter tag, a JPEG does not keep it.
    const SmartCopyPasteDataHandler& record;
    // The framework's save options (compression, quality, metadata).
    Qel::Dictionary options;
    // With a source name: a non-destructive TIFF, whose second page is `unedited` and holds the
    // record. Without: a plain JPEG or TIFF, as the path's extension says, a TIFF with the record
    // in its one page.
    std::string sourceName;
    const Qel::Image* unedited = nullptr;
};

// Writes the result over `path` in one pass of the framework's writer, pixels and record together,
// into a new file that replaces `path` only once it is whole: any failure (a full disk, a
// cancelled render) leaves the file at `path` as it was. A file there that holds what the result
// cannot keep (further pages, an alpha channel; see lossOfReplacing, which reads the record
// through `access`) is not replaced. Every failure is logged at error level with its reason, and
// returned; no failure when the file was written.
SaveFailure saveResult(const std::string& path, const ResultToSave& save,
                       const RecordAccess& access, Qel::Progress& progress);

}  // namespace kav::plugin::logic
