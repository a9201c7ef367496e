/*
 * Forwards to fopen: null on failure, and the caller closes the stream.
 */
#include "time/FileOpen.h"

namespace kav {

std::FILE* fopen_wrapper(const char* path, const char* mode) { return std::fopen(path, mode); }

}  // namespace kav
