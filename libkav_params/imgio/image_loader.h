#pragma once

#include "filesystem/RandomAccessFile.h"
#include "imgio/image_loader_interface.h"
#include "text/FastString.h"
#include "util/SharedPtr.h"

namespace kav::imgio {

// A ready loader for the open file, chosen by its first bytes: TIFF (classic or
// BigTIFF), JPEG or PNG; the name is never looked at. The first format whose
// bytes match decides: when its loader's Init refuses the file (with a log
// line), null is returned and no other format is tried. Null as well for a file
// of none of the three. `software` is handed to the TIFF loader only (its
// two-directory form). The file is borrowed and must outlive the loader.
// Exceptions of a loader's metadata load pass.
kav::util::SharedPtr<ImageLoaderInterface> GetImageLoader(
    kav::filesystem::RandomAccessFile* file, const kav::text::FastString<char>& software);

}  // namespace kav::imgio
