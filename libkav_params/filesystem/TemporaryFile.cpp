#include "filesystem/TemporaryFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fstream>

#include "filesystem/FSException.h"
#include "filesystem/TemporaryRegistry.h"
#include "filesystem/TextCopy.h"

namespace kav::filesystem {

namespace {

constexpr char kPrefix[] = ".kav-";
constexpr char kMarker[] = ".tmp";
// Longer extensions are left out of the name; image writers choose by ".jpg", ".tiff" and such.
constexpr std::size_t kLongestExtension = 16;

// Reads the decimal digits at `text` as this file writes numbers (no leading zero), advancing
// it; false when there are none, too many or a leading zero.
bool readNumber(const char*& text, unsigned long long limit, unsigned long long& value) {
    const char* start = text;
    value = 0;
    while (*text >= '0' && *text <= '9') {
        value = value * 10 + static_cast<unsigned long long>(*text - '0');
        if (value > limit) return false;
        ++text;
    }
    return text != start && (*start != '0' || text == start + 1);
}

// The highest process id the system gives, or the highest it can be set to when unknown.
unsigned long long highestProcessId() {
    static const unsigned long long highest = [] {
        unsigned long long value = 0;
        std::ifstream("/proc/sys/kernel/pid_max") >> value;
        return value > 1 ? value - 1 : 4194303ULL;
    }();
    return highest;
}

// The process id in the name of a temporary file of this process's form for a target with
// `extension`, or 0 for any other name.
pid_t ownerOf(const char* name, const std::string& extension) {
    if (std::strncmp(name, kPrefix, sizeof kPrefix - 1) != 0) return 0;
    const char* rest = name + sizeof kPrefix - 1;
    unsigned long long owner = 0;
    unsigned long long number = 0;
    if (!readNumber(rest, highestProcessId(), owner) || *rest++ != '-' ||
        !readNumber(rest, ULLONG_MAX / 10, number) ||
        std::strncmp(rest, kMarker, sizeof kMarker - 1) != 0)
        return 0;
    rest += sizeof kMarker - 1;
    return extension == rest ? static_cast<pid_t>(owner) : 0;
}

// Removes from the folder of the descriptor `folder` the temporary files for targets with
// `extension` that a process left when it was killed without a chance to remove them: those whose
// process no longer runs. A process id that runs again (reused) keeps its files; those of live
// processes are never touched.
void removeStaleTemporaries(int folder, const std::string& extension) {
    const int readable = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (readable < 0) return;
    DIR* listing = ::fdopendir(readable);
    if (listing == nullptr) {
        ::close(readable);
        return;
    }
    const pid_t self = ::getpid();
    while (const dirent* entry = ::readdir(listing)) {
        const pid_t owner = ownerOf(entry->d_name, extension);
        if (owner <= 0 || owner == self) continue;
        if (::kill(owner, 0) == 0 || errno != ESRCH) continue;
        ::unlinkat(::dirfd(listing), entry->d_name, 0);
    }
    ::closedir(listing);
}

}  // namespace

TemporaryFile::TemporaryFile(const std::string& target) {
    const std::size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "."
                               : slash == 0               ? "/"
                                                          : target.substr(0, slash);
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    const std::string extension =
        dot != std::string::npos && dot != 0 && name.size() - dot <= kLongestExtension
            ? name.substr(dot)
            : std::string();
    _folder = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    const int folderError = errno;
    if (_folder >= 0) removeStaleTemporaries(_folder, extension);

    static std::atomic<unsigned long long> counter{0};
    const std::string start = kPrefix + std::to_string(::getpid()) + "-";
    for (int attempt = 0;; ++attempt) {
        _name = start + std::to_string(counter++) + kMarker + extension;
        _path = (folder == "/" ? folder : folder + "/") + _name;
        int error = folderError;
        if (_folder >= 0) {
            // Remembered first: a signal right after the file appears still finds it.
            _slot = temporaries::remember(_folder, _name.c_str());
            if (_slot == -2) {
                const std::string refused = _path;
                _path.clear();
                ::close(_folder);
                throw FSException(copyText("Cannot create \"" + refused +
                                           "\": the program is ending on a signal"));
            }
            // Mode 0666 lets the umask decide, as for any new file of this process. Readable
            // too, for writers that read back what they wrote (libtiff appending to a file's
            // start).
            _descriptor =
                ::openat(_folder, _name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            error = errno;
            temporaries::created(_slot);
            if (_descriptor >= 0) return;
            temporaries::forget(_slot);
            _slot = -1;
        }
        if (error != EEXIST || attempt == 100) {
            const std::string tried = _path;
            _path.clear();
            if (_folder >= 0) ::close(_folder);
            throw FSException(copyText("Cannot create a file beside " + target + " as \"" + tried +
                                       "\": " + std::strerror(error)),
                              error);
        }
    }
}

TemporaryFile::~TemporaryFile() {
    if (_descriptor >= 0) ::close(_descriptor);
    if (!_path.empty()) ::unlinkat(_folder, _name.c_str(), 0);
    temporaries::forget(_slot);
    ::close(_folder);
}

int TemporaryFile::takeDescriptor() {
    const int descriptor = _descriptor;
    _descriptor = -1;
    return descriptor;
}

int TemporaryFile::openAgain(int flags) const {
    return ::openat(_folder, _name.c_str(), flags | O_CLOEXEC);
}

void TemporaryFile::renameTo(const std::string& destination) {
    if (::renameat(_folder, _name.c_str(), AT_FDCWD, destination.c_str()) != 0)
        throw FSException(
            copyText("Cannot replace \"" + destination + "\": " + std::strerror(errno)));
    temporaries::forget(_slot);
    _slot = -1;
    _path.clear();
}

}  // namespace kav::filesystem
