#include "qelframework/detail/FileKind.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace Qel::detail {

std::string fileKindProblem(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return "The file " + path + " does not exist";
        return "The file " + path + " cannot be read: " + std::strerror(errno);
    }
    if (!S_ISREG(info.st_mode)) return "The file " + path + " is not a regular file";
    return {};
}

}  // namespace Qel::detail
