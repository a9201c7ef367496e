#include "filesystem/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "filesystem/FSException.h"
#include "filesystem/FileDescriptor.h"
#include "filesystem/TemporaryFile.h"
#include "filesystem/TextCopy.h"

namespace kav::filesystem {

namespace {

[[noreturn]] void fail(const std::string& what, const std::string& path) {
    throw FSException(copyText(what + " \"" + path + "\": " + std::strerror(errno)));
}

}  // namespace

bool replaceFile(const std::string& target,
                 const std::function<bool(const std::string& newFile)>& write) {
    struct stat existing {};
    bool replacing = false;
    if (::stat(target.c_str(), &existing) == 0) {
        if (!S_ISREG(existing.st_mode)) {
            throw FSException(copyText("Cannot replace \"" + target + "\": not a regular file"));
        }
        // A rename would replace a write-protected file as long as its folder is writable; the
        // protection is the user's decision, so it is honoured here.
        if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
            fail("Cannot replace", target);
        }
        replacing = true;
    } else if (errno != ENOENT) {
        fail("Cannot read the state of", target);
    }

    TemporaryFile file(target);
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
    FileDescriptor written(::open(file.path().c_str(), O_RDONLY | O_CLOEXEC));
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
    if (::rename(file.path().c_str(), target.c_str()) != 0) {
        fail("Cannot replace", target);
    }
    file.keep();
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
