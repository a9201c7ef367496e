#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <boost/filesystem.hpp>
#include <ctime>
#include <string>

#include "filesystem/FileOperations.h"

// The platform layer of the file-system operations, on POSIX and statx.
namespace kav::filesystem {

namespace {

// The path as a zero-terminated C string for the system calls.
std::string cPath(const Path& path) { return std::string(path.data(), path.length()); }

bool accessible(const Path& path, int mode) { return access(cPath(path).c_str(), mode) == 0; }

}  // namespace

bool copyFileMac(const Path& src, const Path& dst) {
    if (!accessible(src, R_OK)) {
        return false;
    }
    // Without an overwrite option the target is created exclusively, so an
    // existing file is never replaced.
    boost::system::error_code error;
    boost::filesystem::copy_file(cPath(src), cPath(dst), boost::filesystem::copy_options::none,
                                 error);
    return !error;
}

bool creationTimeMac(const Path& path, kav::time::Timestamp& creation) {
    if (!accessible(path, R_OK)) {
        return false;
    }
    struct statx info {};
    if (statx(AT_FDCWD, cPath(path).c_str(), AT_STATX_SYNC_AS_STAT, STATX_BTIME, &info) != 0 ||
        (info.stx_mask & STATX_BTIME) == 0) {
        return false;
    }
    const std::time_t seconds = static_cast<std::time_t>(info.stx_btime.tv_sec);
    struct tm local {};
    if (!localtime_r(&seconds, &local)) {
        return false;
    }
    creation = kav::time::Timestamp::fromTime_t(static_cast<int64_t>(seconds) + local.tm_gmtoff);
    return true;
}

bool isReadOnlyMac(const Path& path) { return accessible(path, R_OK) && !accessible(path, W_OK); }

bool isHiddenMac(const Path& path) {
    // Linux keeps no hidden attribute: a name that starts with a dot is
    // hidden, also when the path ends with a separator.
    const Path name = folderName(path);
    return name.length() > 0 && name.data()[0] == '.';
}

bool canAccessRWMac(const Path& path) { return accessible(path, R_OK | W_OK); }

bool canAccessRMac(const Path& path) { return accessible(path, R_OK); }

}  // namespace kav::filesystem
