#pragma once

#include "Exception.h"
#include "KavExport.h"
#include "text/FastString.h"

namespace kav::filesystem {

// Thrown by the opening constructor of RandomAccessFileStd when the file
// cannot be opened.
class KAV_EXPORT RAFException : public kav::CloneableException<RAFException> {
public:
    explicit RAFException(const kav::text::FastString<char>& message);
};

}  // namespace kav::filesystem
