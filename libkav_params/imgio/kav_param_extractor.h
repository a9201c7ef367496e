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

// Rewrites the image file at `path` (UTF-8, named ".tif"/".tiff") as a
// one-directory TIFF holding `params` (up to its first NUL) in the private tag:
// the image decoded from directory 0 (or from the JPEG or PNG content), its
// colour profile and metadata (as tags and XMP), and the source's LZW or
// Deflate compression (anything else is written uncompressed). The log gets one
// debug line "the key <key>" per metadata key.
//
// The new file is written beside the old one and replaces it only once it is
// complete, with the old one's permission bits; every refusal and failure
// (no TIFF name, no image, an incompletely decoded source, a format the saver
// does not write, a write, close or XMP failure) is logged at ERROR and leaves
// the file exactly as it was. The third argument has no effect. Never throws;
// calls on distinct files may run at the same time.
KAV_EXPORT void writeKavParameters(const std::string& path, const std::string& params,
                                   unsigned int ifd);

}  // namespace kav
