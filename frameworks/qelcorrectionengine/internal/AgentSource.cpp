#include "qelcorrectionengine/internal/AgentSource.h"

#include "qelframework/ColorSpace.h"
#include "qelframework/Image.h"

namespace Qel::Engine::Internal {

namespace {

std::string bytesOf(const ColorSpace* space) {
    if (!space) return {};
    const ByteArray icc = space->GetICCData();
    return icc.Count() ? std::string(reinterpret_cast<const char*>(icc.Bytes()), icc.Count())
                       : std::string();
}

// The held pixels, else the source that computes or decodes them pass by pass.
SourcePyramid pyramidOf(const Image& image) {
    if (const PixelData* pixels = image.GetPixelData())
        return SourcePyramid(SourceView{static_cast<const uint8_t*>(pixels->Buffer(0)),
                                        {pixels->Width(), pixels->Height()},
                                        pixels->RowBytes(0),
                                        pixels->GetSampleType() == kSample16});
    return SourcePyramid(*image.GetPixelSource());
}

// The image's own space; else the profile its EXIF carries (images handed over by a host
// come with that only); else none, which renders as sRGB.
std::string sourceProfileOf(const Image& image) {
    std::string icc = bytesOf(image.GetColorSpace());
    if (icc.empty()) {
        if (ColorSpace* fromExif = image.GetExif().GetICCProfileCopy()) {
            icc = bytesOf(fromExif);
            fromExif->Release();
        }
    }
    return icc == srgbProfileBytes() ? std::string() : icc;
}

}  // namespace

const std::string& srgbProfileBytes() {
    static const std::string bytes = bytesOf(ColorSpace::sRGBColorSpace());
    return bytes;
}

AgentSource::AgentSource(Image* sourceImage)
    : image(sourceImage),
      inputSize{sourceImage->Width(), sourceImage->Height()},
      pyramid(pyramidOf(*sourceImage)),
      profile(sourceProfileOf(*sourceImage)) {
    image->Retain();
}

AgentSource::~AgentSource() { image->Release(); }

}  // namespace Qel::Engine::Internal
