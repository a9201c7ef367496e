#pragma once

#include "Exception.h"
#include "KavExport.h"
#include "text/FastString.h"

namespace kav::filesystem {

// Thrown by the file-system operations that touch the disk.
class KAV_EXPORT FSException : public kav::CloneableException<FSException> {
public:
    explicit FSException(const kav::text::FastString<char>& message);
};

}  // namespace kav::filesystem
