#pragma once

#include <boost/filesystem/path.hpp>
#include <string>

namespace crashreporter {

// Start hook of an external crash reporter. None is used on this platform (the system's own
// core-dump handling applies): the call logs that and returns false.
bool initializeCrashpad(const boost::filesystem::path& installFolder,
                        const std::string& productName);

}  // namespace crashreporter
