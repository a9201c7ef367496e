#pragma once

#include <string>

namespace Qel::detail {

// Why the file at `path` cannot be opened as an image or read for its metadata: "The file … does
// not exist", or "The file … is not a regular file" for a folder, a FIFO or a device, which are
// never opened (a FIFO would block the open); empty for a regular file.
std::string fileKindProblem(const std::string& path);

}  // namespace Qel::detail
