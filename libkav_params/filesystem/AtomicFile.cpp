#include "filesystem/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "filesystem/FSException.h"
#include "filesystem/FileDescriptor.h"
#include "filesystem/TemporaryFile.h"
#include "filesystem/TextCopy.h"

namespace kav::filesystem {

namespace {

[[noreturn]] void fail(const std::string& what, const std::string& path) {
    const int error = errno;
    throw FSException(copyText(what + " \"" + path + "\": " + std::strerror(error)), error);
}

// The file a save to `target` replaces: `target` itself or, when it is a symbolic link, the file
// the link leads to (through any further links), so that the link stays a link and the file it
// names gets the new content. A link that leads to no file, or round in a loop, is refused.
std::string replacedPath(const std::string& target) {
    struct stat link {};
    if (::lstat(target.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return target;
    std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(target.c_str(), nullptr),
                                                         &std::free);
    if (resolved) return resolved.get();
    if (errno != ENOENT) fail("Cannot read the state of", target);
    // The name the link holds, which is itself missing or a link that leads nowhere.
    std::string leadsTo(PATH_MAX, '\0');
    const ssize_t length = ::readlink(target.c_str(), leadsTo.data(), leadsTo.size());
    leadsTo.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
    throw FSException(copyText("Cannot replace \"" + target + "\": it is a symbolic link to \"" +
                               leadsTo + "\", which leads to no file"));
}

}  // namespace

bool replaceFile(const std::string& target,
                 const std::function<bool(const std::string& newFile)>& write) {
    const std::string replaced = replacedPath(target);
    struct stat existing {};
    bool replacing = false;
    if (::stat(replaced.c_str(), &existing) == 0) {
        if (!S_ISREG(existing.st_mode)) {
            throw FSException(copyText("Cannot replace \"" + replaced + "\": not a regular file"));
        }
        // A rename would replace a write-protected file as long as its folder is writable; the
        // protection is the user's decision, so it is honoured here.
        if (::faccessat(AT_FDCWD, replaced.c_str(), W_OK, AT_EACCESS) != 0) {
            fail("Cannot replace", replaced);
        }
        replacing = true;
    } else if (errno != ENOENT) {
        fail("Cannot read the state of", replaced);
    }

    TemporaryFile file(replaced);
    struct stat created {};
    {
        FileDescriptor descriptor(file.takeDescriptor());
        if (::fstat(descriptor.get(), &created) != 0) {
            fail("Cannot read the state of", file.path());
        }
    }
    if (!write(file.path())) {
        return false;
    }
    // Opened again: a writer may have put a file of its own at the path.
    FileDescriptor written(file.openAgain(O_RDONLY));
    if (written.get() < 0) {
        fail("Cannot open the written file", file.path());
    }
    if (::fchmod(written.get(), (replacing ? existing.st_mode : created.st_mode) & 07777) != 0) {
        fail("Cannot set the permissions of", file.path());
    }
    if (::fsync(written.get()) != 0) {
        fail("Cannot flush", file.path());
    }
    if (!written.close()) {
        fail("Cannot close", file.path());
    }
    file.renameTo(replaced);
    return true;
}

void replaceFileContent(const std::string& target, std::string_view bytes) {
    replaceFile(target, [bytes](const std::string& newFile) {
        FileDescriptor out(::open(newFile.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC));
        if (out.get() < 0) {
            fail("Cannot open", newFile);
        }
        if (!writeAt(out.get(), bytes, 0)) {
            fail("Cannot write", newFile);
        }
        if (!out.close()) {
            fail("Cannot close", newFile);
        }
        return true;
    });
}

}  // namespace kav::filesystem
