#include "filesystem/SmallFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "filesystem/FileDescriptor.h"

namespace kav::filesystem {

namespace {

std::string systemReason(int error) { return std::strerror(error); }

std::string tooLarge() {
    return "larger than " + std::to_string(kMaximumSmallFileBytes >> 20) + " MB";
}

// The reason a file of this status is not a small regular file; empty when it is one.
std::string statusProblem(const struct stat& status) {
    if (!S_ISREG(status.st_mode)) return "not a regular file";
    if (static_cast<std::size_t>(status.st_size) > kMaximumSmallFileBytes) return tooLarge();
    return {};
}

}  // namespace

std::optional<std::string> readSmallRegularFile(const std::string& path, std::string& problem) {
    problem.clear();
    // Non-blocking, so that a FIFO without a writer opens at once instead of waiting for one;
    // the kind of file is then told from the open descriptor itself, so that nothing can be put
    // in its place between the check and the read.
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0) {
        problem = systemReason(errno);
        return std::nullopt;
    }
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) {
        problem = systemReason(errno);
        return std::nullopt;
    }
    problem = statusProblem(status);
    if (!problem.empty()) return std::nullopt;
    // The file may grow while it is read: one byte beyond the limit tells.
    std::string content(static_cast<std::size_t>(status.st_size) + 1, '\0');
    std::size_t filled = 0;
    for (;;) {
        if (filled == content.size()) {
            if (content.size() > kMaximumSmallFileBytes) {
                problem = tooLarge();
                return std::nullopt;
            }
            content.resize(std::min(content.size() * 2, kMaximumSmallFileBytes + 1));
        }
        const ssize_t got = ::read(file.get(), content.data() + filled, content.size() - filled);
        if (got < 0) {
            if (errno == EINTR) continue;
            problem = systemReason(errno);
            return std::nullopt;
        }
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    content.resize(filled);
    return content;
}

bool isSmallRegularFile(const std::string& path, std::string& problem) {
    problem.clear();
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        if (errno != ENOENT) problem = systemReason(errno);
        return false;
    }
    problem = statusProblem(status);
    if (problem.empty() && ::access(path.c_str(), R_OK) != 0) problem = systemReason(errno);
    return problem.empty();
}

}  // namespace kav::filesystem
