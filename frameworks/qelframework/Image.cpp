/*
 * Implements the image object, colour sampling from it, and the functions that make images or tell
 * file formats. An image holds its pixels in memory, computes them through a shared source, or has
 * none and knows only its size. Sampling works on held pixels alone: it averages them, converts
 * the mean to the colour space of the caller's colour and only then overwrites that colour. The
 * colour space is a counted reference, taken in the setter and given back in the destructor.
 */
#include "qelframework/Image.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

#include "qelframework/detail/ColorManagement.h"
#include "qelframework/detail/FileKind.h"

namespace Qel {

// Size and sample type come separately because an info image has no pixels to ask. When there are
// pixels the size must match theirs, as GetColorAtPoint checks bounds against it.
Image::Image(std::unique_ptr<PixelData> pixels, int width, int height, int sampleType)
    : m_pixels(std::move(pixels)), m_width(width), m_height(height), m_sampleType(sampleType) {}

// The size is read from the member, since the parameter is empty once moved; this relies on
// `m_source` being declared before the others. The source must not be null, which
// CreateImageFromPixelSource checks.
Image::Image(std::shared_ptr<const PixelSource> source)
    : m_source(std::move(source)),
      m_width(m_source->Width()),
      m_height(m_source->Height()),
      m_sampleType(m_source->GetSampleType()) {}

Image::~Image() {
    if (m_colorSpace) m_colorSpace->Release();
}

int Image::Width() const { return m_width; }
int Image::Height() const { return m_height; }
int Image::GetSampleType() const { return m_sampleType; }
int Image::GetSampleLayout() const { return kLayoutRGBInterleaved; }
bool Image::HasPixels() const { return (m_pixels && !m_pixels->IsEmpty()) || m_source; }
const PixelData* Image::GetPixelData() const { return m_pixels.get(); }
const PixelSource* Image::GetPixelSource() const { return m_source.get(); }

void Image::SetExif(const Exif& exif) { m_exif = exif; }
const Exif& Image::GetExif() const { return m_exif; }

void Image::SetColorSpace(const ColorSpace* space) {
    // Retains first, in case the same space is set again and this image holds its last reference.
    if (space) space->Retain();
    if (m_colorSpace) m_colorSpace->Release();
    m_colorSpace = space;
}

const ColorSpace* Image::GetColorSpace() const { return m_colorSpace; }

unsigned Image::GetColorAtPoint(VecBase2D_T<float, Details::PointTag> point, float radius,
                                Color& color) const {
    // NaN and infinity are turned away here because the conversions to int below have no defined
    // result for them.
    if (!m_pixels || m_pixels->IsEmpty() || !std::isfinite(point.x) || !std::isfinite(point.y) ||
        !std::isfinite(radius))
        return 0;
    const PixelData& pixels = *m_pixels;
    const bool sixteen = pixels.GetSampleType() == kSample16;
    const double maxSample = sixteen ? 65535.0 : 255.0;
    // Rows are RowBytes() apart, with three interleaved samples per pixel. For 16 bits, sample c =
    // 1 of pixel i = 2 is number 7, at byte 14 of the row; memcpy reads it without asking for
    // alignment.
    auto sampleAt = [&](int i, int j, int c) -> double {
        const auto* row = static_cast<const uint8_t*>(pixels.Buffer(0)) + pixels.RowBytes() * j;
        if (sixteen) {
            uint16_t v;
            std::memcpy(&v, row + (static_cast<size_t>(i) * 3 + c) * 2, 2);
            return v;
        }
        return row[static_cast<size_t>(i) * 3 + c];
    };

    double sum[3] = {0, 0, 0};
    unsigned count = 0;
    if (radius < 1.0f) {
        // Floor picks the pixel, so (2.7, 3.2) reads pixel (2, 3). Bounds are checked while the
        // values are still doubles, so the casts below always fit.
        const double fi = std::floor(point.x), fj = std::floor(point.y);
        if (fi < 0 || fj < 0 || fi >= m_width || fj >= m_height) return 0;
        for (int c = 0; c < 3; ++c)
            sum[c] = sampleAt(static_cast<int>(fi), static_cast<int>(fj), c);
        count = 1;
    } else {
        const double r2 = static_cast<double>(radius) * radius;
        // Bounds the disc by a box clipped to the image. At (10, 10) with radius 1 the box spans 9
        // to 11 both ways; the corners, at squared distance 2, fail the test below, and 5 of the 9
        // pixels count.
        const int i0 = std::max(0, static_cast<int>(std::ceil(point.x - radius)));
        const int i1 = std::min(m_width - 1, static_cast<int>(std::floor(point.x + radius)));
        const int j0 = std::max(0, static_cast<int>(std::ceil(point.y - radius)));
        const int j1 = std::min(m_height - 1, static_cast<int>(std::floor(point.y + radius)));
        for (int j = j0; j <= j1; ++j) {
            for (int i = i0; i <= i1; ++i) {
                const double dx = i - point.x, dy = j - point.y;
                if (dx * dx + dy * dy > r2) continue;
                for (int c = 0; c < 3; ++c) sum[c] += sampleAt(i, j, c);
                ++count;
            }
        }
        // The disc missed the image; going on would divide by zero.
        if (count == 0) return 0;
    }
    float rgb[3];
    // Scales the mean to 0..1: four 8-bit samples that sum to 510 give 127.5, hence 0.5.
    for (int c = 0; c < 3; ++c) rgb[c] = static_cast<float>(sum[c] / count / maxSample);
    const ColorSpace* target = color.GetColorSpace();
    // `color` is assigned only after the conversion succeeds, so a return of 0 leaves it as it
    // was.
    if (!detail::convertFloatRGB(m_colorSpace, target, rgb, 1)) return 0;
    color = Color(target, rgb[0], rgb[1], rgb[2]);
    return count;
}

int GetFileFormatFromPath(const std::string& path) {
    const auto slash = path.find_last_of('/');
    const auto dot = path.find_last_of('.');
    // A dot before the last slash belongs to a directory: "/a.b/photo" has no extension.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return -1;
    std::string ext = path.substr(dot + 1);
    // The lambda takes unsigned char because tolower is undefined for the negative values a plain
    // char may hold.
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (ext == "jpg" || ext == "jpeg" || ext == "jpe") return kFileFormatJPEG;
    if (ext == "tif" || ext == "tiff") return kFileFormatTIFF;
    if (ext == "png") return kFileFormatPNG;
    return -1;
}

int GetFileFormat(const std::string& path) { return detail::contentFormat(path); }

Image* CreateImageFromPixelData(const PixelData& pixels) {
    if (pixels.IsEmpty()) return nullptr;
    auto copy = std::make_unique<PixelData>(pixels.GetSampleType(), pixels.GetSampleLayout(),
                                            pixels.Width(), pixels.Height(), pixels.GetName());
    const size_t rowBytes = copy->RowBytes();
    for (int y = 0; y < pixels.Height(); ++y) {
        // Each side advances by its own row length, so the two buffers may be padded differently;
        // the copy's length sets how much is taken.
        std::memcpy(static_cast<uint8_t*>(copy->Buffer(0)) + rowBytes * y,
                    static_cast<const uint8_t*>(pixels.Buffer(0)) + pixels.RowBytes() * y,
                    rowBytes);
    }
    // Read from `pixels` ahead of the call, since `copy` may already be moved from while the other
    // arguments are evaluated.
    const int width = pixels.Width(), height = pixels.Height(), type = pixels.GetSampleType();
    return new Image(std::move(copy), width, height, type);
}

Image* CreateImageFromPixelSource(std::shared_ptr<const PixelSource> source) {
    return source ? new Image(std::move(source)) : nullptr;
}

}  // namespace Qel
