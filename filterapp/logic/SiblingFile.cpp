/*
 * Wraps the library's atomic replace so that its FSException becomes a false return, a log line
 * and an optional reason.
 */
#include "logic/SiblingFile.h"

#include <spdlog/spdlog.h>

#include <cstring>

#include "filesystem/AtomicFile.h"
#include "filesystem/FSException.h"

namespace kav::plugin::logic {

bool writeThroughSiblingFile(const std::string& target,
                             const std::function<bool(const std::string&)>& write,
                             std::string* reason) {
    try {
        return kav::filesystem::replaceFile(target, write);
    } catch (const kav::filesystem::FSException& error) {
        spdlog::error("Could not replace {}: {}", target, error.what());
        // The reason is set only for an exception; when `write` returns false, giving one is left
        // to the callback, as in saveResult.
        if (reason != nullptr)
            *reason = error.systemError() != 0 ? std::strerror(error.systemError()) : error.what();
        return false;
    }
}

std::ofstream openSiblingFile(const std::string& newFile) {
    // Adding `in` makes the open fail on a missing file, where `out` alone would create it.
    return std::ofstream(newFile, std::ios::binary | std::ios::in | std::ios::out);
}

}  // namespace kav::plugin::logic
