#pragma once
// The file a decoder reads: named by its path, or a descriptor held open since the load. Each
// read of a held descriptor opens the file anew through it, so that every reader has a read
// position of its own and reads the file the load found, even after its path was replaced or
// removed.

#include <cstdio>
#include <string>

namespace Qel::detail {

// A descriptor of its own on the file: `path` opened, or the held descriptor reopened when it is
// not negative. -1 on failure.
int openDecodeDescriptor(const std::string& path, int heldDescriptor);
// The same as a stream for reading; null on failure.
std::FILE* openDecodeFile(const std::string& path, int heldDescriptor);

}  // namespace Qel::detail
