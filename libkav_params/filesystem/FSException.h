#pragma once

#include "Exception.h"
#include "KavExport.h"
#include "text/FastString.h"

namespace kav::filesystem {

// Thrown by the file-system operations that touch the disk. `systemError` is the system's error
// number (errno) of the call that failed, 0 for a failure the system did not report (a file of
// the wrong kind): a caller can tell the user the system's own reason without the message's paths.
class KAV_EXPORT FSException : public kav::CloneableException<FSException> {
public:
    explicit FSException(const kav::text::FastString<char>& message, int systemError = 0);

    int systemError() const;

private:
    int _systemError = 0;
};

}  // namespace kav::filesystem
