/*
 * Checks what lies at a path before it is treated as an image. fileKindProblem turns a failure
 * into a message for the user, while contentFormat reads the first bytes and maps the detected
 * format to a file format constant. Each works on its own and closes its descriptor on return.
 */
#include "qelframework/detail/FileKind.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "filesystem/FileDescriptor.h"
#include "imgio/image_file_format.h"
#include "qelframework/Image.h"

namespace Qel::detail {

std::string fileKindProblem(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        // ENOTDIR means that a parent in the path is not a folder, so the file cannot exist
        // either.
        if (errno == ENOENT || errno == ENOTDIR) return "The file " + path + " does not exist";
        return "The file " + path + " cannot be read: " + std::strerror(errno);
    }
    if (!S_ISREG(info.st_mode)) return "The file " + path + " is not a regular file";
    // Opened only to learn whether reading is permitted, which stat does not tell.
    const kav::filesystem::FileDescriptor fd(
        ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) return "The file " + path + " cannot be read: " + std::strerror(errno);
    return {};
}

int contentFormat(const std::string& path) {
    // A FIFO's open would wait for a writer: the open does not wait, and only a regular file is
    // read.
    const kav::filesystem::FileDescriptor fd(
        ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat info {};
    // fstat asks about the descriptor itself, so the kind checked is that of the very file read
    // below, even if the path is replaced meanwhile.
    if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) return -1;
    unsigned char head[kav::kImageFileFormatBytes];
    const ssize_t read = ::pread(fd.get(), head, sizeof head, 0);
    // An empty file gives 0 and counts as unknown. A file shorter than the buffer is judged by the
    // bytes actually read.
    if (read <= 0) return -1;
    switch (kav::imageFileFormatOf(head, static_cast<std::size_t>(read))) {
        case kav::ImageFileFormat::Jpeg:
            return kFileFormatJPEG;
        case kav::ImageFileFormat::Tiff:
        case kav::ImageFileFormat::BigTiff:
            return kFileFormatTIFF;
        case kav::ImageFileFormat::Png:
            return kFileFormatPNG;
        case kav::ImageFileFormat::Unknown:
            break;
    }
    return -1;
}

}  // namespace Qel::detail
