#pragma once

#include "imaging/Image.h"
#include "imaging/PixelFormat.h"
#include "imgio/image_saver_interface.h"
#include "imgio/tiff_saver.h"
#include "util/Function.h"

namespace kav::imgio::detail {

class TiffHandler;

// Writes the pixels of the current directory as strips of libtiff's default
// size (TIFFDefaultStripSize), pulled line by line from the save engine
// (image_saver.h). The directory's other tags are set already. With an alpha
// channel and Premultiplied, colours are multiplied by alpha on the way.
class TiffImageSaver final : public ImageSaverInterface {
public:
    TiffImageSaver(TiffHandler* handler, kav::imaging::RawPixelFormat format,
                   TiffSaver::AlphaType alphaType);

    // Sets RowsPerStrip to libtiff's default and runs the engine over the
    // image with this writer. Throws what the engine throws.
    void Save(const kav::util::SharedPtr<kav::imaging::Image>& image,
              const kav::text::FastString<char>& url, const TiffSaver::Progress& progress);

    // Gathers the rows into strips and writes each full strip; at a null row
    // writes the rows gathered so far and stops. Throws
    // ImageIOException "Tiff write failed" when libtiff cannot write a strip.
    void ExportData(ExportDataInterface* rows) const override;

private:
    template <kav::imaging::RawPixelFormat F>
    void writeRows(ExportDataInterface* rows) const;

    TiffHandler* _handler;
    kav::imaging::RawPixelFormat _format;
    TiffSaver::AlphaType _alphaType;
};

}  // namespace kav::imgio::detail
