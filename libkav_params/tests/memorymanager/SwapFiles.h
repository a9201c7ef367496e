#pragma once

// Finds the swap files of this process through /proc/self/fd: a swap file
// has no name in its folder, so its descriptor's link reads
// "<folder>/<something> (deleted)".

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace kav::test {

inline std::vector<int> unnamedFilesIn(const std::string& folder) {
    std::vector<int> found;
    const std::string prefix = folder + "/";
    const std::string suffix = " (deleted)";
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        char target[4096];
        const ssize_t length = readlink(entry.path().c_str(), target, sizeof target - 1);
        if (length <= 0) {
            continue;
        }
        const std::string link(target, static_cast<size_t>(length));
        if (link.size() > prefix.size() + suffix.size() && link.rfind(prefix, 0) == 0 &&
            link.compare(link.size() - suffix.size(), suffix.size(), suffix) == 0) {
            found.push_back(std::stoi(entry.path().filename().string()));
        }
    }
    return found;
}

// The length of the one swap file in the folder by fstat; -1 when there is
// not exactly one.
inline int64_t swapFileLength(const std::string& folder) {
    const std::vector<int> files = unnamedFilesIn(folder);
    struct stat status;
    if (files.size() != 1 || fstat(files[0], &status) != 0) {
        return -1;
    }
    return status.st_size;
}

inline size_t entriesIn(const std::string& folder) {
    size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) {
        ++count;
    }
    return count;
}

// Caps the size of files this process may write (a write or reservation
// beyond it fails with EFBIG), and lifts the cap again.
class FileSizeCap {
public:
    explicit FileSizeCap(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &_saved);
        rlimit capped = _saved;
        capped.rlim_cur = bytes;
        _set = setrlimit(RLIMIT_FSIZE, &capped) == 0;
    }
    ~FileSizeCap() { lift(); }
    FileSizeCap(const FileSizeCap&) = delete;
    FileSizeCap& operator=(const FileSizeCap&) = delete;

    void lift() {
        if (_set) {
            setrlimit(RLIMIT_FSIZE, &_saved);
            _set = false;
        }
    }

private:
    rlimit _saved{};
    bool _set = false;
};

}  // namespace kav::test
