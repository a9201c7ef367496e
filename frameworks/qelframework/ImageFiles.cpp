// Loading and saving of images: the public entry points over the codecs.
// Every entry point that takes a progress completes it on every path.

#include <unistd.h>

#include <algorithm>
#include <cmath>

#include "qelframework/ColorSpace.h"
#include "qelframework/Image.h"
#include "qelframework/ImageOptions.h"
#include "qelframework/ImageRows.h"
#include "qelframework/Logging.h"
#include "qelframework/detail/DecodeFile.h"
#include "qelframework/detail/DecodeOutput.h"
#include "qelframework/detail/ExifBlock.h"
#include "qelframework/detail/FileKind.h"
#include "qelframework/detail/FilePixelSource.h"
#include "qelframework/detail/ImageCodecs.h"
#include "qelframework/detail/TiffSupport.h"

namespace Qel {

namespace {

struct ProgressCompleter {
    Progress& progress;
    ~ProgressCompleter() { progress.Complete(); }
};

// The part of the progress the work itself may report: most of what is left
// below 1.0, so that a progress that is already complete receives nothing.
double workShare(const Progress& progress) { return 0.95 * (1.0 - progress.ProgressValue()); }

// Completes the image of a decode with the file's EXIF when asked for and the
// embedded profile as its colour space.
Image* makeImage(const std::string& path, int format, const detail::DecodedImage& decoded,
                 Image* image, bool attachExif) {
    if (!decoded.iccProfile.empty()) {
        ColorSpace* space = new ColorSpace(decoded.iccProfile.data(), decoded.iccProfile.size(), 0);
        if (space->IsValid()) image->SetColorSpace(space);
        space->Release();
    }
    if (attachExif) {
        Exif exif;
        ExifStatus exifStatus;
        exif.Load(path, format, Dictionary{{kImageLoadOptionEXIFMakerNote, Value(true)}},
                  exifStatus, nullptr);
        if (exifStatus.IsError())
            Log("QelFramework", kLogDebug, "no EXIF for %s: %s", path.c_str(),
                exifStatus.GetMessage().c_str());
        image->SetExif(exif);
    }
    return image;
}

std::vector<uint8_t> profileBytes(const ColorSpace* space) {
    if (!space || space->IsUnspecified()) return {};
    const ByteArray icc = space->GetICCData();
    return std::vector<uint8_t>(icc.Bytes(), icc.Bytes() + icc.Count());
}

uint32_t unsignedValue(const Exif& exif, const char* key) {
    const Value v = exif.GetValue(key);
    return v.IsValid() ? v.AsUnsignedInt() : 0;
}

std::string textValue(const Exif& exif, const char* key) { return exif.GetValue(key).AsString(); }

detail::TiffMetadata tiffMetadata(const Exif& exif, const ColorSpace* space) {
    detail::TiffMetadata m;
    m.sRGB = !space || space->IsEquivalentTo(*ColorSpace::sRGBColorSpace());
    m.orientation = unsignedValue(exif, Exif::kMetaDataOrientationKey);
    m.make = textValue(exif, Exif::kMetaDataMakerKey);
    m.model = textValue(exif, Exif::kMetaDataModelKey);
    m.isoSpeed = unsignedValue(exif, Exif::kMetaDataIsoSpeedRatingKey);
    m.pixelXDimension = unsignedValue(exif, Exif::kMetaDataExifImageWidthKey);
    m.pixelYDimension = unsignedValue(exif, Exif::kMetaDataExifImageHeightKey);
    return m;
}

std::vector<uint8_t> bytesOf(const ByteArray& bytes) {
    return std::vector<uint8_t>(bytes.Bytes(), bytes.Bytes() + bytes.Count());
}

// The source's blocks that a result keeps, as the image's EXIF holds them.
detail::CarriedMetadata carriedMetadata(const Exif& exif) {
    return {bytesOf(exif.GetRawExif()), bytesOf(exif.GetRawIPTC()),
            bytesOf(exif.GetPhotoshopResources()), bytesOf(exif.GetXMPPacket())};
}

// A JPEG result's EXIF block: the source's, else one built from the values; in
// both the pixel dimensions are the result's, and a block too large for its
// segment is written anew without what it does not need.
std::vector<uint8_t> jpegExifBlock(const Exif& exif, const ColorSpace* space, int width,
                                   int height) {
    std::vector<uint8_t> block = bytesOf(exif.GetRawExif());
    if (block.empty()) {
        const detail::TiffMetadata m = tiffMetadata(exif, space);
        block = detail::buildExifApp1({m.orientation, m.make, m.model, m.isoSpeed,
                                       m.pixelXDimension, m.pixelYDimension, m.sRGB});
    }
    if (block.size() > detail::kMaxExifApp1Size) block = detail::compactExifApp1(block);
    if (block.size() > detail::kExifHeaderSize)
        detail::setPixelDimensions(block.data() + detail::kExifHeaderSize,
                                   block.size() - detail::kExifHeaderSize,
                                   static_cast<uint32_t>(width), static_cast<uint32_t>(height));
    return block;
}

// The JFIF density of a JPEG source.
std::optional<detail::JfifDensity> jfifDensity(const Exif& exif) {
    const Value unit = exif.GetValue(detail::kJfifDensityUnitKey);
    if (!unit.IsValid()) return std::nullopt;
    return detail::JfifDensity{
        static_cast<uint8_t>(unit.AsUnsignedInt()),
        static_cast<uint16_t>(unsignedValue(exif, detail::kJfifXDensityKey)),
        static_cast<uint16_t>(unsignedValue(exif, detail::kJfifYDensityKey))};
}

bool option(const Dictionary& options, const char* key, bool defaultValue) {
    const Value v = options.GetValueForKey(key);
    bool ok = false;
    const bool b = v.AsBool(&ok);
    return ok ? b : defaultValue;
}

detail::TiffEncoding tiffEncoding(const Dictionary& options) {
    return {option(options, kImageSaveOptionTIFFCompression, false),
            option(options, kImageSaveOptionTIFFTiles, false)};
}

// The format a load reads the file in: the one asked for, or the file's content's.
int formatOf(const std::string& path, int fileFormat) {
    return fileFormat < 0 ? GetFileFormat(path) : fileFormat;
}

// Reads the header of the file `path` names through a descriptor of it, which a source of its
// pixels then keeps. Null with the status set when the file cannot be opened or read.
Image* loadOnDemand(const std::string& path, int format, detail::DecodeRequest request,
                    bool attachExif, ImageStatus& status) {
    const int fd = detail::openDecodeDescriptor(path, -1);
    detail::DecodedImage decoded;
    if (fd < 0) {
        // The decoder's own account of a file it cannot open or of an unknown format.
        if (detail::decodeFile(path, format, request, decoded, status))
            status.Set(ImageStatusCode::ReadError, "Cannot open the file " + path);
        return nullptr;
    }
    request.fileDescriptor = fd;
    // The file as it is now is the one every pass over its pixels must find.
    detail::FileIdentity identity;
    if (!detail::identityOf(fd, identity)) {
        ::close(fd);
        status.Set(ImageStatusCode::ReadError, "Cannot read the file " + path);
        return nullptr;
    }
    if (!detail::decodeFile(path, format, request, decoded, status)) {
        ::close(fd);
        return nullptr;
    }
    auto source = std::make_shared<detail::FilePixelSource>(
        fd, path, format, request.tiffDirectory, decoded.width, decoded.height, decoded.sampleType,
        identity, decoded.wholeBytes);
    return makeImage(path, format, decoded, new Image(std::move(source)), attachExif);
}

// The image of the file: its pixels decoded whole, or with the on-demand option its header only
// and a source that decodes the pixels on every pass. Null with the status set.
Image* loadImage(const std::string& path, int format, const detail::DecodeRequest& request,
                 const Dictionary& options, ImageStatus& status) {
    const bool attachExif = option(options, kImageLoadOptionEXIFData, false);
    if (option(options, kImageLoadOptionPixelsOnDemand, false))
        return loadOnDemand(path, format, request, attachExif, status);
    detail::HeldOutput held;
    detail::DecodeRequest decodePixels = request;
    decodePixels.output = &held;
    detail::DecodedImage decoded;
    if (!detail::decodeFile(path, format, decodePixels, decoded, status)) return nullptr;
    Image* image = new Image(held.takePixels(), decoded.width, decoded.height, decoded.sampleType);
    return makeImage(path, format, decoded, image, attachExif);
}

}  // namespace

Image* LoadInfoImage(const std::string& path, int fileFormat, const Dictionary& options) {
    ImageStatus status;
    return LoadInfoImage(path, fileFormat, options, status);
}

Image* LoadInfoImage(const std::string& path, int fileFormat, const Dictionary& options,
                     ImageStatus& status) {
    (void)options;  // the header read needs no options; EXIF is always attached
    status.Clear();
    detail::DecodeRequest request;
    detail::DecodedImage decoded;
    int format = -1;
    if (const std::string problem = detail::fileKindProblem(path); !problem.empty()) {
        status.Set(ImageStatusCode::FileNotFound, problem);
    } else if (format = formatOf(path, fileFormat);
               detail::decodeFile(path, format, request, decoded, status)) {
        Image* image = new Image(nullptr, decoded.width, decoded.height, decoded.sampleType);
        return makeImage(path, format, decoded, image, true);
    }
    Log("QelFramework", kLogDebug, "cannot read the header of %s: %s", path.c_str(),
        status.GetMessage().c_str());
    return nullptr;
}

Image* LoadFullImage(const std::string& path, int fileFormat, const Dictionary& options,
                     ImageStatus& status, Progress& progress) {
    ProgressCompleter completer{progress};
    status.Clear();
    if (const std::string problem = detail::fileKindProblem(path); !problem.empty()) {
        status.Set(ImageStatusCode::FileNotFound, problem);
        return nullptr;
    }
    const int format = formatOf(path, fileFormat);
    detail::DecodeRequest request;
    request.progress = &progress;
    request.progressShare = workShare(progress);
    return loadImage(path, format, request, options, status);
}

Image* LoadNondestructiveTiffImage(const std::string& path, const Dictionary& options,
                                   int settingsTag, const std::string& sourceName,
                                   std::string& settingsOut, ImageStatus& status,
                                   Progress& progress) {
    ProgressCompleter completer{progress};
    status.Clear();
    settingsOut.clear();
    if (const std::string problem = detail::fileKindProblem(path); !problem.empty()) {
        status.Set(ImageStatusCode::FileNotFound, problem);
        return nullptr;
    }
    if (settingsTag != 0 && settingsTag != static_cast<int>(detail::kKavParameterTag)) {
        status.Set(ImageStatusCode::InvalidArgument,
                   "Settings can only be kept in TIFF tag 65006, not in tag " +
                       std::to_string(settingsTag));
        return nullptr;
    }
    detail::DecodeRequest request;
    request.progress = &progress;
    request.progressShare = workShare(progress);
    request.tiffDirectory = 1;
    request.settingsTag = detail::kKavParameterTag;
    request.settings = &settingsOut;
    Image* image = loadImage(path, kFileFormatTIFF, request, options, status);
    if (image)
        Log("QelFramework", kLogDebug, "loaded the unedited image of %s (written for %s)",
            path.c_str(), sourceName.c_str());
    return image;
}

int Image::Save(const std::string& path, int fileFormat, const Dictionary& options,
                ImageStatus& status, Progress& progress) const {
    ProgressCompleter completer{progress};
    status.Clear();
    const int format = fileFormat < 0 ? GetFileFormatFromPath(path) : fileFormat;
    if (!HasPixels()) {
        status.Set(ImageStatusCode::InvalidArgument, "There are no pixels to save to " + path);
        return static_cast<int>(status.GetCode());
    }
    const bool embedProfile = option(options, kImageSaveOptionOutputColorProfile, true);
    const bool writeExif = option(options, kImageSaveOptionEXIFData, true);
    const std::vector<uint8_t> icc =
        embedProfile ? profileBytes(m_colorSpace) : std::vector<uint8_t>();
    if (format == kFileFormatJPEG) {
        detail::JpegEncoding encoding;
        bool ok = false;
        const double quality = options.GetValueForKey(kImageSaveOptionJPEGQuality).AsDouble(&ok);
        if (ok) encoding.quality = static_cast<int>(std::lround(std::clamp(quality, 0.0, 100.0)));
        detail::CarriedMetadata carried;
        if (writeExif) {
            carried = carriedMetadata(m_exif);
            carried.exifApp1 = jpegExifBlock(m_exif, m_colorSpace, m_width, m_height);
        }
        encoding.iccProfile = &icc;
        encoding.metadata = &carried;
        if (writeExif) encoding.density = jfifDensity(m_exif);
        ImageRows rows = ImageRows::Of(*this);
        detail::encodeJpeg(path, rows, encoding, &progress, workShare(progress), status);
    } else if (format == kFileFormatTIFF) {
        ImageRows rows = ImageRows::Of(*this);
        detail::TiffPage page;
        page.rows = &rows;
        page.iccProfile = &icc;
        bool hasText = false;
        page.settings = options.GetValueForKey(kImageSaveOptionParameterText).AsString(&hasText);
        if (hasText) page.settingsTag = detail::kKavParameterTag;
        const detail::CarriedMetadata carried = carriedMetadata(m_exif);
        if (writeExif) {
            page.metadata = tiffMetadata(m_exif, m_colorSpace);
            page.carried = &carried;
        }
        detail::encodeTiff(path, {page}, tiffEncoding(options), &progress, workShare(progress),
                           status);
    } else {
        status.Set(ImageStatusCode::UnsupportedFormat,
                   "Images are saved as JPEG or TIFF; " + path + " names neither");
    }
    return static_cast<int>(status.GetCode());
}

bool Image::SaveAsNondestructiveTiffImage(const Image* unedited, const std::string& sourceName,
                                          int settingsTag, const std::string& settings,
                                          const std::string& path, const Dictionary& options,
                                          ImageStatus& status, Progress& progress) const {
    ProgressCompleter completer{progress};
    status.Clear();
    if (!HasPixels() || !unedited || !unedited->HasPixels()) {
        status.Set(ImageStatusCode::InvalidArgument,
                   "Both the result and the unedited image need pixels to write " + path);
        return false;
    }
    if (settingsTag != 0 && settingsTag != static_cast<int>(detail::kKavParameterTag)) {
        status.Set(ImageStatusCode::InvalidArgument,
                   "Settings can only be kept in TIFF tag 65006, not in tag " +
                       std::to_string(settingsTag));
        return false;
    }
    const bool embedProfile = option(options, kImageSaveOptionOutputColorProfile, true);
    const bool writeExif = option(options, kImageSaveOptionEXIFData, true);
    const std::vector<uint8_t> resultIcc =
        embedProfile ? profileBytes(m_colorSpace) : std::vector<uint8_t>();
    const std::vector<uint8_t> uneditedIcc =
        embedProfile ? profileBytes(unedited->GetColorSpace()) : std::vector<uint8_t>();

    ImageRows resultRows = ImageRows::Of(*this);
    ImageRows uneditedRows = ImageRows::Of(*unedited);
    std::vector<detail::TiffPage> pages(2);
    pages[0].rows = &resultRows;
    pages[0].iccProfile = &resultIcc;
    const detail::CarriedMetadata carried = carriedMetadata(m_exif);
    if (writeExif) {
        pages[0].metadata = tiffMetadata(m_exif, m_colorSpace);
        pages[0].carried = &carried;
    }
    pages[0].metadata.software = "Qel " + sourceName;
    pages[1].rows = &uneditedRows;
    pages[1].iccProfile = &uneditedIcc;
    if (writeExif) {
        // Beside the EXIF the result carries, the unedited page writes none that readers would
        // take for the photograph's.
        pages[1].carried = &carried;
        // The unedited image may come without EXIF of its own; both pages share the file
        // orientation.
        const Exif& uneditedExif =
            unedited->GetExif().GetValue(Exif::kMetaDataOrientationKey).IsValid()
                ? unedited->GetExif()
                : m_exif;
        pages[1].metadata = tiffMetadata(uneditedExif, unedited->GetColorSpace());
    }
    pages[1].settingsTag = detail::kKavParameterTag;
    pages[1].settings = settings;
    return detail::encodeTiff(path, pages, tiffEncoding(options), &progress, workShare(progress),
                              status);
}

}  // namespace Qel
