/*
 * Checks the tags of one TIFF directory and chooses the reader that decodes it. Init opens the
 * file through TiffHandler, selects the directory, copies its tags into the Store and completes
 * the metadata; GetImageSource later works from those stored values and the directory that is
 * still current in libtiff. Tiling, photometric and compression decide between the tiled RGB,
 * strip RGB and strip YCbCr readers. Init has to succeed first, and DecodeIncomplete speaks of the
 * latest GetImageSource call.
 */
#include "imgio/tiff_image_loader.h"

#include <tiffio.h>

#include <cstring>

#include "debug/Log.h"
#include "imgio/image_io_exception.h"
#include "imgio/image_size_limit.h"
#include "imgio/kav_tiff_tags.h"
#include "imgio/loader_metadata_keys.h"
#include "imgio/tiff_loader_store.h"
#include "text/Convert.h"

namespace kav::imgio {

using kav::debug::LogLevel;
using kav::imaging::RawPixelFormat;
using Text = kav::text::FastString<char>;

namespace {

void logMessage(int line, LogLevel level, const char* text) {
    kav::debug::logf(__FILE__, line, level, text);
}

// Lists what is refused, not what is accepted: RGB, YCbCr and values unknown here pass Init, and
// GetImageSource makes the final choice.
bool refusedPhotometric(std::uint16_t photometric) {
    switch (photometric) {
        case PHOTOMETRIC_MINISWHITE:
        case PHOTOMETRIC_MINISBLACK:
        case PHOTOMETRIC_PALETTE:
        case PHOTOMETRIC_MASK:
        case PHOTOMETRIC_SEPARATED:
        case PHOTOMETRIC_CIELAB:
        case PHOTOMETRIC_ICCLAB:
        case PHOTOMETRIC_ITULAB:
        case PHOTOMETRIC_LOGL:
        case PHOTOMETRIC_LOGLUV:
            return true;
        default:
            return false;
    }
}

}  // namespace

TiffLoader::Store::Store(kav::filesystem::RandomAccessFile* file_, const Text& software_,
                         detail::SizedScanlineConverterFactory converterFactory_)
    : file(file_),
      handler(file_, detail::TiffHandler::Read),
      software(software_),
      converterFactory(converterFactory_) {}

RawPixelFormat TiffLoader::Store::GetPixelFormat() const {
    using namespace kav::imaging;
    // Joins both counts into one decimal key: 4 samples of 16 bits give 416, 3 of 8 bits give 308.
    // The sample format then separates equal keys, so 416 is PfRGBA16u for unsigned and PfRGBA16f
    // for float samples. Two samples of 8 bits give 208, which has no case and ends in the
    // exception.
    const int key = samplesPerPixel * 100 + bitsPerSample;
    if (sampleFormat == SAMPLEFORMAT_UINT) {
        switch (key) {
            case 408:
                return PfRGBA8u;
            case 416:
                return PfRGBA16u;
            case 432:
                return PfRGBA32u;
            case 308:
                return PfRGB8u;
            case 316:
                return PfRGB16u;
            case 332:
                return PfRGB32u;
            case 108:
                return PfR8u;
            case 116:
                return PfR16u;
            default:
                break;
        }
    } else if (sampleFormat == SAMPLEFORMAT_IEEEFP) {
        switch (key) {
            case 416:
                return PfRGBA16f;
            case 432:
                return PfRGBA32f;
            case 316:
                return PfRGB16f;
            case 332:
                return PfRGB32f;
            default:
                break;
        }
    }
    logMessage(__LINE__, LogLevel::Debug,
               "No mapping of bits_per_sample/samples_per_pixel to pixelformat");
    throw ImageIOException("Unsupported image format");
}

// Length of a packed row with its samples side by side: 1000 pixels of 3 samples at 16 bits take
// 1000 * 3 * 2 = 6000 bytes. The first factor is 64 bits wide so that the product is not cut to 32
// bits.
std::uint64_t TiffLoader::Store::rowBytes() const {
    return std::uint64_t{imageWidth} * samplesPerPixel * (bitsPerSample / 8u);
}

// Only associated alpha, where the colours are already multiplied by alpha, needs converting;
// unassociated alpha is straight as stored. The kind may come from the assumption Init makes for
// an unspecified extra sample.
bool TiffLoader::Store::straightensAlpha(RawPixelFormat format) const {
    return extraSamples == 1 && alphaKind == EXTRASAMPLE_ASSOCALPHA &&
           kav::imaging::pixelformat::channelCount(format) == 4;
}

TiffLoader::TiffLoader(kav::filesystem::RandomAccessFile* file, const Text& software,
                       detail::SizedScanlineConverterFactory converterFactory)
    : _store(std::make_unique<Store>(file, software, converterFactory)) {}

TiffLoader::~TiffLoader() = default;

bool TiffLoader::Init() {
    Store& s = *_store;
    // Cleared first, so a failed Init leaves GetImageSource returning null. The handler refuses to
    // open twice, so a second Init on the same loader fails as well.
    s.initialised = false;
    if (s.file == nullptr || !s.handler.Init()) {
        return false;
    }
    TIFF* tif = s.handler.get();

    // The two-directory form: the named product's parameters lie in the second
    // directory, which is then the one decoded.
    const char* softwareTag = nullptr;
    // Both texts belong to libtiff and hold only while their directory is current. softwareTag is
    // therefore compared before the switch to directory 1, and no switch may come between reading
    // parameters and storing them in the metadata.
    const char* parameters = nullptr;
    bool parametersFound = false;
    if (TIFFSetDirectory(tif, 0) != 1) {
        logMessage(__LINE__, LogLevel::Error, "Could not read the first directory.");
        return false;
    }
    TIFFGetField(tif, TIFFTAG_SOFTWARE, &softwareTag);
    if (!s.software.empty() && softwareTag != nullptr) {
        // Only the beginning is compared: the name "Foo" expects "Qel Foo", which a tag "Qel Foo
        // 2" also meets. Without a match, or with a directory count other than two, directory 0
        // stays current, and the tags below are read from it.
        const std::string expected = "Qel " + std::string(s.software.data(), s.software.length());
        if (std::strncmp(softwareTag, expected.c_str(), expected.size()) == 0 &&
            TIFFNumberOfDirectories(tif) == 2) {
            if (TIFFSetDirectory(tif, 1) != 1) {
                logMessage(__LINE__, LogLevel::Error, "Could not read the second directory.");
                return false;
            }
            parametersFound = TIFFGetField(tif, kKavInfoParamTag, &parameters) == 1;
        }
    }

    // The defaulted calls fill in the TIFF standard's value for an absent tag, here 1 bit and 1
    // sample; that pair passes Init but has no pixel format. Width, height and photometric have no
    // default, so their absence is an error.
    TIFFGetFieldDefaulted(tif, TIFFTAG_BITSPERSAMPLE, &s.bitsPerSample);
    TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLESPERPIXEL, &s.samplesPerPixel);
    if (TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &s.imageLength) != 1) {
        logMessage(__LINE__, LogLevel::Error, "No image height.");
        return false;
    }
    if (TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &s.imageWidth) != 1) {
        logMessage(__LINE__, LogLevel::Error, "No image width.");
        return false;
    }
    if (!detail::CheckImageSize(s.imageWidth, s.imageLength)) {
        return false;
    }
    if (TIFFGetField(tif, TIFFTAG_PHOTOMETRIC, &s.photometric) != 1) {
        logMessage(__LINE__, LogLevel::Error, "No photometric tag.");
        return false;
    }
    TIFFGetFieldDefaulted(tif, TIFFTAG_PLANARCONFIG, &s.planarConfig);
    TIFFGetFieldDefaulted(tif, TIFFTAG_COMPRESSION, &s.compression);
    kav::debug::logf(__FILE__, __LINE__, LogLevel::Trace,
                     "Tiff with Photometric %* , PlanarConfig %*, Compression %*, "
                     "SamplesPerPixel %*, BitsPerSample %* ") %
        s.photometric % s.planarConfig % s.compression % s.samplesPerPixel % s.bitsPerSample;
    if (s.compression == COMPRESSION_OJPEG) {
        logMessage(__LINE__, LogLevel::Error, "Unsupported Compression Format OJPEG");
        return false;
    }
    TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLEFORMAT, &s.sampleFormat);
    if (s.sampleFormat == SAMPLEFORMAT_VOID) {
        s.sampleFormat = SAMPLEFORMAT_UINT;
    }
    if (s.sampleFormat != SAMPLEFORMAT_UINT && s.sampleFormat != SAMPLEFORMAT_IEEEFP) {
        kav::debug::logf(__FILE__, __LINE__, LogLevel::Error, "Unsupported Sample Format %*") %
            s.sampleFormat;
        return false;
    }
    std::uint16_t extraCount = 0;
    const std::uint16_t* extraValues = nullptr;
    s.extraSamples = 0;
    s.alphaKind = 0;
    if (TIFFGetField(tif, TIFFTAG_EXTRASAMPLES, &extraCount, &extraValues) == 1) {
        s.extraSamples = extraCount;
        // With two or more extra samples alphaKind stays 0, and GetImageSource refuses the image
        // by the count alone.
        if (extraCount == 1 && extraValues != nullptr) {
            s.alphaKind = extraValues[0];
            // With four samples or more, a single extra sample of unstated meaning is taken as
            // premultiplied alpha. With fewer, it stays unspecified and GetImageSource refuses the
            // image.
            if (s.alphaKind == EXTRASAMPLE_UNSPECIFIED && s.samplesPerPixel >= 4) {
                s.alphaKind = EXTRASAMPLE_ASSOCALPHA;
            }
        }
    }
    if (refusedPhotometric(s.photometric)) {
        kav::debug::logf(__FILE__, __LINE__, LogLevel::Error, "Unsupported Photometric %*") %
            s.photometric;
        return false;
    }

    // The metadata parser reads the whole file; libtiff goes on where it was.
    // It knows classic TIFF only: a BigTIFF's metadata is what libtiff reads
    // below.
    std::int64_t position = 0;
    if (!s.file->Tell(&position)) {
        logMessage(__LINE__, LogLevel::Error, "could not store file position");
        return false;
    }
    if (TIFFIsBigTIFF(tif) == 0) {
        s.metadata.LoadFromFile(s.file);
    }
    if (!s.file->Seek(position, kav::filesystem::RandomAccessFile::Begin)) {
        logMessage(__LINE__, LogLevel::Error, "could not restore file position");
        return false;
    }

    // The parser may not have read the file (BigTIFF, a damaged directory):
    // orientation and profile then come from the directory itself.
    // Orientations outside 1 to 8 are taken as 1, the image as stored.
    std::uint16_t orientationTag = 0;
    s.orientation = 0;
    if (!detail::OrientationIndexFromMetadata(s.metadata, &s.orientation) &&
        TIFFGetField(tif, TIFFTAG_ORIENTATION, &orientationTag) == 1) {
        s.orientation = detail::OrientationIndex(orientationTag);
    }
    std::uint32_t profileLength = 0;
    const unsigned char* profile = nullptr;
    if (s.metadata.GetColorProfile() == nullptr &&
        TIFFGetField(tif, TIFFTAG_ICCPROFILE, &profileLength, &profile) == 1 &&
        profile != nullptr && profileLength > 0) {
        s.metadata.SetColorProfile(kav::icc::ColorProfile::create(profile, profileLength));
    }

    // The keys describe the image delivered: upright, turned for 5 to 8.
    detail::SetDeliveredImageKeys(s.metadata, s.orientation, s.imageWidth, s.imageLength);
    s.metadata.set("tiff:SamplesPerPixel",
                   kav::text::itostr(static_cast<unsigned int>(s.samplesPerPixel), 10));
    // A tag that is present without text still sets the key, to an empty value; an absent tag
    // leaves the key alone.
    if (parametersFound) {
        s.metadata.set("kav:params", parameters != nullptr ? Text(parameters) : Text());
    }
    // Set last, so that an early return or an exception from the metadata load leaves the loader
    // unusable for decoding.
    s.initialised = true;
    return true;
}

kav::util::SharedPtr<Metadata> TiffLoader::GetMetadata() const {
    return kav::util::SharedPtr<Metadata>(new Metadata(_store->metadata));
}

kav::util::SharedPtr<const kav::icc::ColorProfile> TiffLoader::GetColorProfile() const {
    return _store->metadata.GetColorProfile();
}

kav::util::SharedPtr<kav::imaging::ImageSource> TiffLoader::GetImageSource(
    const Progress& progress) const {
    Store& s = *_store;
    // The method is const, yet it writes to the Store behind the pointer: the count starts again
    // with each call, even one that returns null.
    s.failedReads = 0;
    if (!s.initialised) {
        return {};
    }
    TIFF* tif = s.handler.get();
    // Refused here and not in Init, so the metadata of such a file can still be read.
    if (s.extraSamples > 1 || (s.extraSamples == 1 && s.alphaKind != EXTRASAMPLE_ASSOCALPHA &&
                               s.alphaKind != EXTRASAMPLE_UNASSALPHA)) {
        logMessage(__LINE__, LogLevel::Debug, "Unsupported extra image channel");
        return {};
    }
    const bool jpegYCbCr = s.photometric == PHOTOMETRIC_YCBCR && s.compression == COMPRESSION_JPEG;
    if (jpegYCbCr && s.planarConfig == PLANARCONFIG_SEPARATE) {
        // The codec turns YCbCr into RGB only for samples stored together.
        logMessage(__LINE__, LogLevel::Error,
                   "Unsupported JPEG-compressed YCbCr TIFF with separate planes");
        return {};
    }
    // Must be set before a reader starts, because the mode decides what the decoded strips and
    // tiles contain. From here on the image is handled as RGB.
    if (jpegYCbCr) {
        // libtiff's JPEG codec then delivers RGB.
        TIFFSetField(tif, TIFFTAG_JPEGCOLORMODE, JPEGCOLORMODE_RGB);
    }
    if (TIFFIsTiled(tif) != 0) {
        if (jpegYCbCr || s.photometric == PHOTOMETRIC_RGB) {
            return s.GetRGBImageSourceFromTiled(progress);
        }
        logMessage(__LINE__, LogLevel::Debug, "Unsupported tiled TIFF.");
        return {};
    }
    if (s.photometric != PHOTOMETRIC_RGB && s.photometric != PHOTOMETRIC_YCBCR) {
        logMessage(__LINE__, LogLevel::Debug,
                   "Unsupported file format: !(PHOTOMETRIC_YCBCR || PHOTOMETRIC_RGB)");
        return {};
    }
    // YCbCr under another compression, LZW for example, comes out of libtiff unconverted and needs
    // its own reader; the JPEG kind goes on to the RGB reader.
    if (s.photometric == PHOTOMETRIC_YCBCR && !jpegYCbCr) {
        return s.GetYCBCRImageSource(progress);
    }
    return s.GetRGBImageSource(progress);
}

bool TiffLoader::DecodeIncomplete() const { return _store->failedReads > 0; }

std::string TiffLoader::GetTiffSoftware(kav::filesystem::RandomAccessFile* file) {
    detail::TiffHandler handler(file, detail::TiffHandler::Read);
    // The null test must come before Init, since the handler takes a null file for the path form
    // and would try to open its empty path.
    if (file == nullptr || !handler.Init() || TIFFSetDirectory(handler.get(), 0) != 1) {
        return {};
    }
    const char* software = nullptr;
    if (TIFFGetField(handler.get(), TIFFTAG_SOFTWARE, &software) != 1 || software == nullptr) {
        return {};
    }
    // The returned string copies the text before the handler is destroyed and libtiff frees the
    // tag.
    return software;
}

}  // namespace kav::imgio
