#pragma once

#include <cstdio>

#include "KavExport.h"

namespace kav {

// The one place where the library opens a C stream: fopen, unchanged.
KAV_EXPORT std::FILE* fopen_wrapper(const char* path, const char* mode);

}  // namespace kav
