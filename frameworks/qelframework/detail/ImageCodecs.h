#pragma once
// Decoders and encoders of the file formats the framework handles. Each
// reports its failures in the status; none of them completes the progress
// (the public entry points do that on every path).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "qelframework/PixelData.h"
#include "qelframework/Progress.h"
#include "qelframework/Status.h"
#include "qelframework/detail/JpegMarkers.h"

namespace Qel {
class ImageRows;
}

namespace Qel::detail {

// Largest image the decoders accept: sides up to 65535, at most 500 megapixels.
constexpr uint32_t kMaxSide = 65535;
constexpr uint64_t kMaxPixels = 500'000'000;
bool checkDimensions(uint64_t width, uint64_t height, ImageStatus& status);
// The buffer a decoder fills; null when memory runs out, with the status saying how much the
// image needed.
std::unique_ptr<PixelData> allocatePixels(int sampleType, int width, int height,
                                          const std::string& path, ImageStatus& status);
// What that status says.
std::string outOfMemoryText(int sampleType, int width, int height, const std::string& path);
// A byte count in whole megabytes (rounded up), as messages name it.
std::string megabytesText(uint64_t bytes);
// The memory one decode may hold for data it needs whole before the first row comes out (a
// progressive JPEG's coefficients): a quarter of the machine's physical memory, or half the
// process's address-space limit when that is less.
uint64_t decodeMemoryBudget();

class DecodeOutput;

struct DecodeRequest {
    DecodeOutput* output = nullptr;  // receives the rows; none: the header only
    // A descriptor of the file held open since the load, read instead of the path (which then
    // only names the file in messages); -1: the path.
    int fileDescriptor = -1;
    Progress* progress = nullptr;
    double progressShare = 0.0;  // part of the progress the decoder may add
    uint16_t tiffDirectory = 0;
    uint32_t settingsTag = 0;         // TIFF tag whose text to read (0: none)
    std::string* settings = nullptr;  // receives that text
};

struct DecodedImage {
    int width = 0;
    int height = 0;
    int sampleType = kSample8;
    std::vector<uint8_t> iccProfile;
    std::vector<uint8_t>
        exifTiff;  // PNG eXIf chunk: a TIFF structure, when present before the pixels
    // What a decode of the pixels holds whole before its first rows come out: a progressive
    // JPEG's coefficients, an interlaced PNG or a TIFF of separate planes gathered whole. 0 for a
    // decode that hands its rows over band by band as it reads them.
    uint64_t wholeBytes = 0;
};

bool decodeJpeg(const std::string& path, const DecodeRequest& request, DecodedImage& image,
                ImageStatus& status);
bool decodeTiff(const std::string& path, const DecodeRequest& request, DecodedImage& image,
                ImageStatus& status);
bool decodePng(const std::string& path, const DecodeRequest& request, DecodedImage& image,
               ImageStatus& status);
// The decoder of `format` (a FileFormat); an unknown format is refused.
bool decodeFile(const std::string& path, int format, const DecodeRequest& request,
                DecodedImage& image, ImageStatus& status);

// The metadata blocks of a source that its results keep (see Exif); each is
// written when not empty.
struct CarriedMetadata {
    std::vector<uint8_t> exifApp1;   // "Exif\0\0" and a TIFF structure
    std::vector<uint8_t> iptc;       // IPTC datasets
    std::vector<uint8_t> photoshop;  // Photoshop image resources
    std::vector<uint8_t> xmp;        // the XMP packet
};

// From this quality up, a JPEG is written with its chroma at full resolution (4:4:4); below it,
// with the chroma halved both ways (4:2:0, libjpeg's default), which makes files about a third
// smaller at some cost to sharp colour edges.
constexpr int kFullResolutionChromaQuality = 90;

struct JpegEncoding {
    int quality = 90;                                  // when the save options name none
    std::optional<JfifDensity> density;                // libjpeg's 1:1 aspect when absent
    const std::vector<uint8_t>* iccProfile = nullptr;  // embedded when not null and not empty
    const CarriedMetadata* metadata = nullptr;         // written when not null
};
// Writes the rows as the feed hands them over.
bool encodeJpeg(const std::string& path, ImageRows& rows, const JpegEncoding& encoding,
                Progress* progress, double progressShare, ImageStatus& status);

struct TiffMetadata {
    uint32_t orientation = 0;  // 0: not written
    std::string make, model, software;
    uint32_t isoSpeed = 0, pixelXDimension = 0, pixelYDimension = 0;  // 0: not written
    bool sRGB = true;  // EXIF colour space: sRGB, else uncalibrated
};

struct TiffPage {
    ImageRows* rows = nullptr;  // written strip by strip, or tile row by tile row, as they come
    const std::vector<uint8_t>* iccProfile = nullptr;
    TiffMetadata metadata;
    // The source's blocks: the first page's directory gets them; a page with them writes no
    // EXIF directory of its own.
    const CarriedMetadata* carried = nullptr;
    uint32_t settingsTag = 0;  // written with `settings` when not 0
    std::string settings;
};
struct TiffEncoding {
    bool compress = false;  // LZW with the horizontal predictor
    bool tiles = false;     // square tiles, else strips
};
bool encodeTiff(const std::string& path, const std::vector<TiffPage>& pages,
                const TiffEncoding& encoding, Progress* progress, double progressShare,
                ImageStatus& status);

}  // namespace Qel::detail
