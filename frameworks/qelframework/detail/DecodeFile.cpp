/*
 * Opens image files for reading and hands a file to the decoder for its format. openDecodeFile
 * wraps the descriptor that openDecodeDescriptor returns in a stdio stream, and its caller then
 * closes the stream. decodeFile does not look at the file's content: it goes by the format it is
 * given and passes on the chosen decoder's result and status.
 */
#include "qelframework/detail/DecodeFile.h"

#include <fcntl.h>
#include <unistd.h>

#include "qelframework/Image.h"
#include "qelframework/detail/ImageCodecs.h"

namespace Qel::detail {

int openDecodeDescriptor(const std::string& path, int heldDescriptor) {
    if (heldDescriptor < 0) return ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    // The descriptor's own link opens the file it refers to, also once unlinked or renamed over.
    const std::string link = "/proc/self/fd/" + std::to_string(heldDescriptor);
    // dup() would not do here: its copy would share one file offset with the held descriptor.
    return ::open(link.c_str(), O_RDONLY | O_CLOEXEC);
}

std::FILE* openDecodeFile(const std::string& path, int heldDescriptor) {
    const int fd = openDecodeDescriptor(path, heldDescriptor);
    if (fd < 0) return nullptr;
    std::FILE* file = ::fdopen(fd, "rb");
    // fdopen takes over the descriptor only when it succeeds, so on failure it is closed here.
    if (!file) ::close(fd);
    return file;
}

bool decodeFile(const std::string& path, int format, const DecodeRequest& request,
                DecodedImage& image, ImageStatus& status) {
    switch (format) {
        case kFileFormatJPEG:
            return decodeJpeg(path, request, image, status);
        case kFileFormatTIFF:
            return decodeTiff(path, request, image, status);
        case kFileFormatPNG:
            return decodePng(path, request, image, status);
        default:
            status.Set(ImageStatusCode::UnsupportedFormat,
                       "The file " + path + " is not a JPEG, TIFF or PNG file");
            return false;
    }
}

}  // namespace Qel::detail
