#include "logic/SiblingFile.h"

#include <spdlog/spdlog.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <system_error>

namespace kav::plugin::logic {

namespace {

std::string siblingPath(const std::string& target) {
    static std::atomic<unsigned> counter{0};
    const std::filesystem::path path(target);
    const std::string name = ".~" + path.stem().string() + "-" + std::to_string(::getpid()) + "-" +
                             std::to_string(counter++) + path.extension().string();
    return (path.parent_path() / name).string();
}

}  // namespace

bool writeThroughSiblingFile(const std::string& target,
                             const std::function<bool(const std::string&)>& write) {
    const std::string temporary = siblingPath(target);
    bool written = false;
    try {
        written = write(temporary);
    } catch (...) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw;
    }
    std::error_code error;
    if (written) {
        std::filesystem::rename(temporary, target, error);
        if (!error) {
            return true;
        }
        spdlog::error("Could not replace {}: {}", target, error.message());
    }
    std::filesystem::remove(temporary, error);
    return false;
}

}  // namespace kav::plugin::logic
