#pragma once
// The pixels of a loaded file, decoded again on every pass: the file stays open for the source's
// life and each pass decodes it from the top on a thread of its own, handing over a few bands
// at a time, so that the photograph is never held whole. The file's identity (its size and its
// modification time) is taken when it is loaded: a pass that finds it changed, when it starts or
// once it has read the file, fails, as the rows it gave may be another image's. (Its change time
// is not part of it: that changes too when the file is renamed or its path replaced, which
// leaves its contents as they were.)

#include <sys/stat.h>

#include <cstdint>
#include <memory>
#include <string>

#include "qelframework/PixelSource.h"

namespace Qel::detail {

// What tells a file's contents apart without reading them.
struct FileIdentity {
    off_t size = 0;
    timespec modified{};
};
// The identity of the file open on `descriptor`; false when it cannot be had.
bool identityOf(int descriptor, FileIdentity& identity);
bool operator==(const FileIdentity& a, const FileIdentity& b);

class FilePixelSource final : public PixelSource {
public:
    // Takes `descriptor`, open on the file `path` names, whose image the load found to be
    // `width` x `height` of `sampleType` in directory `tiffDirectory` (TIFF only), with the
    // file's `identity` then; a pass's decoder holds `wholeBytes` at once (DecodedImage).
    FilePixelSource(int descriptor, std::string path, int format, uint16_t tiffDirectory, int width,
                    int height, int sampleType, const FileIdentity& identity, uint64_t wholeBytes);

    int Width() const override { return m_width; }
    int Height() const override { return m_height; }
    int GetSampleType() const override { return m_sampleType; }
    std::unique_ptr<RowReader> Read() const override;
    std::size_t PassBytes() const override { return m_wholeBytes; }
    bool Changed() const override;

private:
    struct OpenFile {
        OpenFile(int fd, std::string name);
        ~OpenFile();  // closes the descriptor
        OpenFile(const OpenFile&) = delete;
        OpenFile& operator=(const OpenFile&) = delete;
        const int descriptor;
        const std::string path;
    };
    std::shared_ptr<const OpenFile> m_file;  // shared with the passes, which may outlive it
    int m_format;
    uint16_t m_tiffDirectory;
    int m_width, m_height, m_sampleType;
    FileIdentity m_identity;
    std::size_t m_wholeBytes;
};

}  // namespace Qel::detail
