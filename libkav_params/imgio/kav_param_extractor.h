#pragma once

#include <string>

#include "KavExport.h"

namespace kav {

// The filter-parameter text kept in the private TIFF tag of directory `ifd`
// (0 is the first) of the TIFF file at `path` (UTF-8). Empty whenever there is
// no such text: the name has no ".tif"/".tiff" extension, the file cannot be
// opened or is no readable TIFF, the directory does not exist or cannot be
// read, or it has no such tag. Never throws; safe to call from several threads.
KAV_EXPORT std::string readKavParameters(const std::string& path, unsigned int ifd);

}  // namespace kav
