#pragma once
// An image: RGB pixels (absent for an info image), its EXIF and its colour
// space; plus the free functions that load files and make images.

#include <memory>
#include <string>

#include "qelframework/Color.h"
#include "qelframework/Dictionary.h"
#include "qelframework/Exif.h"
#include "qelframework/Geometry.h"
#include "qelframework/Object.h"
#include "qelframework/PixelData.h"
#include "qelframework/PixelSource.h"
#include "qelframework/Progress.h"
#include "qelframework/Status.h"

namespace Qel {

enum FileFormat {
    // Loads take the format from the file's content (GetFileFormat), saves from the name's
    // extension (GetFileFormatFromPath).
    kFileFormatFromPath = -1,
    kFileFormatJPEG = 0,
    kFileFormatTIFF = 1,
    kFileFormatPNG = 20
};

class Image : public Object {
public:
    // Takes the pixels (may be null for an info image of the given size).
    Image(std::unique_ptr<PixelData> pixels, int width, int height, int sampleType);
    // Pixels computed by `source` each time the image is saved.
    explicit Image(std::shared_ptr<const PixelSource> source);

    int Width() const;
    int Height() const;
    int GetSampleType() const;
    int GetSampleLayout() const;
    bool HasPixels() const;                     // held or computed
    const PixelData* GetPixelData() const;      // null for an info image and a computed one
    const PixelSource* GetPixelSource() const;  // null unless computed

    void SetExif(const Exif& exif);  // copies
    const Exif& GetExif() const;
    void SetColorSpace(const ColorSpace* space);  // retains; null clears
    const ColorSpace* GetColorSpace() const;      // borrowed, may be null

    // Averages the pixels (i, j) with (i - x)^2 + (j - y)^2 <= radius^2, or the
    // single pixel (floor x, floor y) when radius < 1. The average is
    // expressed in the colour space of `color` (converted from the image's
    // own); returns the number of pixels averaged, 0 leaving `color` unchanged (also for a
    // computed image).
    unsigned GetColorAtPoint(VecBase2D_T<float, Details::PointTag> point, float radius,
                             Color& color) const;

    // Saves as JPEG or TIFF (`fileFormat` -1: from the path's extension).
    // Returns 0 on success and writes the status; completes `progress`.
    int Save(const std::string& path, int fileFormat, const Dictionary& options,
             ImageStatus& status, Progress& progress) const;

    // Writes a two-directory TIFF: directory 0 holds this image, directory 1
    // the unedited image with the settings text in tag `settingsTag` (0 means
    // the parameter tag 65006). Completes `progress`.
    bool SaveAsNondestructiveTiffImage(const Image* unedited, const std::string& sourceName,
                                       int settingsTag, const std::string& settings,
                                       const std::string& path, const Dictionary& options,
                                       ImageStatus& status, Progress& progress) const;

protected:
    ~Image() override;

private:
    std::unique_ptr<PixelData> m_pixels;
    std::shared_ptr<const PixelSource> m_source;
    int m_width;
    int m_height;
    int m_sampleType;
    Exif m_exif;
    const ColorSpace* m_colorSpace = nullptr;
};

// 0 for .jpg .jpeg .jpe, 1 for .tif .tiff, 20 for .png (any case), else -1: the format a file
// written under that name gets.
int GetFileFormatFromPath(const std::string& path);
// The format of the file at `path` by its content, as the loads judge it (kFileFormatFromPath):
// 0 JPEG, 1 TIFF (BigTIFF too), 20 PNG, whatever the name says; -1 for other content, and for what
// is no regular file or cannot be read.
int GetFileFormat(const std::string& path);

// Header and EXIF only, no pixels. New image (+1) or null.
Image* LoadInfoImage(const std::string& path, int fileFormat, const Dictionary& options);
// The same, with the reason in `status` when there is no image.
Image* LoadInfoImage(const std::string& path, int fileFormat, const Dictionary& options,
                     ImageStatus& status);

// The whole image in file orientation, RGB interleaved, 8 or 16 bits.
// New image (+1) or null with the status set; completes `progress`.
Image* LoadFullImage(const std::string& path, int fileFormat, const Dictionary& options,
                     ImageStatus& status, Progress& progress);

// The unedited image (directory 1) of a non-destructive TIFF, and its
// settings text. Completes `progress`.
Image* LoadNondestructiveTiffImage(const std::string& path, const Dictionary& options,
                                   int settingsTag, const std::string& sourceName,
                                   std::string& settingsOut, ImageStatus& status,
                                   Progress& progress);

// A new image (+1) holding a copy of the pixels; null for an empty buffer.
Image* CreateImageFromPixelData(const PixelData& pixels);

// A new image (+1) whose pixels `source` computes whenever the image is saved, band by band,
// so that they are never held whole; null without a source.
Image* CreateImageFromPixelSource(std::shared_ptr<const PixelSource> source);

}  // namespace Qel
