#include "qelframework/detail/FilePixelSource.h"

#include <unistd.h>

#include "qelframework/ProducedRows.h"
#include "qelframework/detail/DecodeOutput.h"
#include "qelframework/detail/ImageCodecs.h"

namespace Qel::detail {

namespace {

// Bands decoded but not yet read: enough that the decoder runs on while the reader works
// through one.
constexpr std::size_t kBandsAhead = 3;

bool sameTime(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// Whether the file open on `descriptor` is still the one of `identity`.
bool unchanged(int descriptor, const FileIdentity& identity) {
    FileIdentity now;
    return identityOf(descriptor, now) && now == identity;
}

}  // namespace

bool identityOf(int descriptor, FileIdentity& identity) {
    struct stat info {};
    if (::fstat(descriptor, &info) != 0) return false;
    identity = {info.st_size, info.st_mtim};
    return true;
}

bool operator==(const FileIdentity& a, const FileIdentity& b) {
    return a.size == b.size && sameTime(a.modified, b.modified);
}

FilePixelSource::OpenFile::OpenFile(int fd, std::string name)
    : descriptor(fd), path(std::move(name)) {}

FilePixelSource::OpenFile::~OpenFile() { ::close(descriptor); }

FilePixelSource::FilePixelSource(int descriptor, std::string path, int format,
                                 uint16_t tiffDirectory, int width, int height, int sampleType,
                                 const FileIdentity& identity, uint64_t wholeBytes)
    : m_file(std::make_shared<const OpenFile>(descriptor, std::move(path))),
      m_format(format),
      m_tiffDirectory(tiffDirectory),
      m_width(width),
      m_height(height),
      m_sampleType(sampleType),
      m_identity(identity),
      m_wholeBytes(static_cast<std::size_t>(wholeBytes)) {}

bool FilePixelSource::Changed() const { return !unchanged(m_file->descriptor, m_identity); }

std::unique_ptr<RowReader> FilePixelSource::Read() const {
    auto decode = [file = m_file, format = m_format, directory = m_tiffDirectory, width = m_width,
                   height = m_height, type = m_sampleType,
                   identity = m_identity](ProducedRows::Bands& bands) {
        ImageStatus status;
        const std::string changed = "The file " + file->path + " changed while it was read";
        if (!unchanged(file->descriptor, identity)) {
            status.Set(ImageStatusCode::ReadError, changed);
            return status;
        }
        PassOutput output(bands, width, height, type);
        DecodeRequest request;
        request.output = &output;
        request.fileDescriptor = file->descriptor;
        request.tiffDirectory = directory;
        DecodedImage header;
        decodeFile(file->path, format, request, header, status);
        // A file changed during the pass may have given rows of both images, or none at all:
        // the change is the reason, whatever the decoder said.
        if (!unchanged(file->descriptor, identity)) status.Set(ImageStatusCode::ReadError, changed);
        return status;
    };
    return std::make_unique<ProducedRows>(
        rgbRowBytes(m_width, m_sampleType), kBandsAhead, std::move(decode),
        outOfMemoryText(m_sampleType, m_width, m_height, m_file->path));
}

}  // namespace Qel::detail
