#pragma once

#include <string>

namespace Qel::detail {

// Why the file at `path` cannot be opened as an image or read for its metadata: "The file … does
// not exist", "The file … is not a regular file" for a folder, a FIFO or a device, which are
// never opened (a FIFO would block the open), or "The file … cannot be read: …" with the system's
// reason; empty for a regular file that can be read.
std::string fileKindProblem(const std::string& path);

// The format the first bytes of the regular file at `path` show (kFileFormatJPEG, kFileFormatTIFF
// for TIFF and BigTIFF, kFileFormatPNG), by the imaging library's rule; -1 for other content, and
// for what is no regular file or cannot be read, which is opened without waiting.
int contentFormat(const std::string& path);

}  // namespace Qel::detail
