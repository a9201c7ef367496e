#pragma once
// The pixels of a loaded file, decoded again on every pass: the file stays open for the source's
// life and each pass decodes it from the top on a thread of its own, handing over a few bands
// at a time, so that the photograph is never held whole.

#include <memory>
#include <string>

#include "qelframework/PixelSource.h"

namespace Qel::detail {

class FilePixelSource final : public PixelSource {
public:
    // Takes `descriptor`, open on the file `path` names, whose image the load found to be
    // `width` x `height` of `sampleType` in directory `tiffDirectory` (TIFF only).
    FilePixelSource(int descriptor, std::string path, int format, uint16_t tiffDirectory, int width,
                    int height, int sampleType);

    int Width() const override { return m_width; }
    int Height() const override { return m_height; }
    int GetSampleType() const override { return m_sampleType; }
    std::unique_ptr<RowReader> Read() const override;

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
};

}  // namespace Qel::detail
