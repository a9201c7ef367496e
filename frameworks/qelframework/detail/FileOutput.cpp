/*
 * Writes a file under a temporary name and renames it to its final path once complete, so an
 * unfinished write leaves an existing file there untouched. open comes first, then the content is
 * written through stream, takeDescriptor or the temporary path, and commit closes what is still
 * held and renames. The descriptor has one owner at a time: this object, its stream or the caller
 * who took it.
 */
#include "qelframework/detail/FileOutput.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "filesystem/FSException.h"
#include "filesystem/TemporaryFile.h"

namespace Qel::detail {

namespace {

std::string errnoText() { return std::strerror(errno); }

// Mode for a new file: what the process umask allows of 0666.
mode_t newFileMode() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("Umask:", 0) == 0) {
            // The mask is printed in octal, hence base 8: with 0022 the result is 0666 & ~0022 =
            // 0644. Calling umask() instead would change the mask of the whole process just to
            // read it.
            return static_cast<mode_t>(0666 & ~std::stoul(line.substr(6), nullptr, 8));
        }
    }
    return 0644;
}

}  // namespace

FileOutput::FileOutput(std::string path) : m_path(std::move(path)) {}

FileOutput::~FileOutput() {
    if (m_stream)
        std::fclose(m_stream);
    else if (m_fd >= 0)
        ::close(m_fd);
    // The temporary file, unless committed, goes with m_temporary.
}

bool FileOutput::open(ImageStatus& status) {
    const auto slash = m_path.find_last_of('/');
    const std::string name = slash == std::string::npos ? m_path : m_path.substr(slash + 1);
    if (name.empty()) {
        status.Set(ImageStatusCode::InvalidArgument, "The path " + m_path + " names no file");
        return false;
    }
    try {
        m_temporary = std::make_unique<kav::filesystem::TemporaryFile>(m_path);
    } catch (const kav::filesystem::FSException& error) {
        status.Set(ImageStatusCode::WriteError, error.what());
        return false;
    }
    m_fd = m_temporary->takeDescriptor();
    struct stat existing {};
    // A file being replaced passes its permission bits on to the new one.
    const mode_t mode =
        ::stat(m_path.c_str(), &existing) == 0 ? (existing.st_mode & 07777) : newFileMode();
    ::fchmod(m_fd, mode);
    return true;
}

const std::string& FileOutput::temporaryPath() const { return m_temporary->path(); }

std::FILE* FileOutput::stream() {
    if (!m_stream && m_fd >= 0) {
        m_stream = ::fdopen(m_fd, "wb");
        // From here on the stream owns the descriptor, and closing both would close it twice.
        if (m_stream) m_fd = -1;
    }
    return m_stream;
}

int FileOutput::takeDescriptor() {
    const int fd = m_fd;
    // The caller must now close the descriptor. stream() returns null from then on, and commit
    // only renames.
    m_fd = -1;
    return fd;
}

bool FileOutput::commit(ImageStatus& status) {
    bool ok = true;
    if (m_stream) {
        ok = std::fflush(m_stream) == 0;
        // The stream is closed even when the flush failed, and a failure of either stops the
        // rename.
        ok = (std::fclose(m_stream) == 0) && ok;
        m_stream = nullptr;
    } else if (m_fd >= 0) {
        ok = ::close(m_fd) == 0;
        m_fd = -1;
    }
    if (!ok) {
        status.Set(ImageStatusCode::WriteError, "Cannot write " + m_path + ": " + errnoText());
        return false;
    }
    try {
        m_temporary->renameTo(m_path);
    } catch (const kav::filesystem::FSException& error) {
        status.Set(ImageStatusCode::WriteError, error.what());
        return false;
    }
    return true;
}

}  // namespace Qel::detail
