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

}  // namespace

FilePixelSource::OpenFile::OpenFile(int fd, std::string name)
    : descriptor(fd), path(std::move(name)) {}

FilePixelSource::OpenFile::~OpenFile() { ::close(descriptor); }

FilePixelSource::FilePixelSource(int descriptor, std::string path, int format,
                                 uint16_t tiffDirectory, int width, int height, int sampleType)
    : m_file(std::make_shared<const OpenFile>(descriptor, std::move(path))),
      m_format(format),
      m_tiffDirectory(tiffDirectory),
      m_width(width),
      m_height(height),
      m_sampleType(sampleType) {}

std::unique_ptr<RowReader> FilePixelSource::Read() const {
    auto decode = [file = m_file, format = m_format, directory = m_tiffDirectory, width = m_width,
                   height = m_height, type = m_sampleType](ProducedRows::Bands& bands) {
        PassOutput output(bands, width, height, type);
        DecodeRequest request;
        request.output = &output;
        request.fileDescriptor = file->descriptor;
        request.tiffDirectory = directory;
        DecodedImage header;
        ImageStatus status;
        decodeFile(file->path, format, request, header, status);
        return status;
    };
    return std::make_unique<ProducedRows>(
        rgbRowBytes(m_width, m_sampleType), kBandsAhead, std::move(decode),
        outOfMemoryText(m_sampleType, m_width, m_height, m_file->path));
}

}  // namespace Qel::detail
