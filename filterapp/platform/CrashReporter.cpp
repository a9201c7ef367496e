/*
 * Ignores both arguments, writes one trace line and reports false, so no crash handler is ever
 * started.
 */
#include "platform/CrashReporter.h"

#include <spdlog/spdlog.h>

namespace crashreporter {

bool initializeCrashpad(const boost::filesystem::path&, const std::string&) {
    spdlog::trace("Crashpad is not used on this platform, the system's own crash handling applies");
    return false;
}

}  // namespace crashreporter
