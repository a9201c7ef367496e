// Exif::Load: the metadata of JPEG, TIFF and PNG files through our bounded
// readers, with the colour profile the file declares and the raw blocks a
// save writes back.

#include <algorithm>

#include "qelframework/ColorSpace.h"
#include "qelframework/Exif.h"
#include "qelframework/Image.h"
#include "qelframework/ImageOptions.h"
#include "qelframework/Progress.h"
#include "qelframework/detail/ByteSource.h"
#include "qelframework/detail/ColorManagement.h"
#include "qelframework/detail/ExifBlock.h"
#include "qelframework/detail/FileKind.h"
#include "qelframework/detail/ImageCodecs.h"
#include "qelframework/detail/JpegMarkers.h"
#include "qelframework/detail/PhotoshopResources.h"
#include "qelframework/detail/TiffStructure.h"

namespace Qel {

namespace {

// Values of the TIFF Compression tag that Load records as "compressed" for a later save. Any other
// scheme counts as uncompressed.
constexpr uint32_t kCompressionLZW = 5;
constexpr uint32_t kCompressionAdobeDeflate = 8;
constexpr uint32_t kCompressionDeflate = 32946;

// An absent field leaves its key unset, so GetValue reports it as invalid and not as a zero that
// looks like a real reading.
void setUnsigned(Exif& exif, const char* key, const std::optional<uint32_t>& value) {
    if (value) exif.SetValue(key, Value(*value));
}

void setText(Exif& exif, const char* key, const std::optional<std::string>& value) {
    if (value) exif.SetValue(key, Value(*value));
}

// Embedded profile first; else what the EXIF colour-space tags declare.
// Returns, for a profile that cannot be read and is left out, what was left out and why.
std::string setProfile(Exif& exif, const std::vector<uint8_t>& icc,
                       const detail::TiffFields& fields, const std::string& path) {
    std::string leftOut;
    if (!icc.empty()) {
        // Discards a message left by earlier colour work, so that the reason taken further down
        // belongs to this profile.
        detail::takeColorError();
        ColorSpace* space = new ColorSpace(icc.data(), icc.size(), 0);
        const bool valid = space->IsValid();
        if (valid) exif.SetICCProfile(space);
        // Gives up the reference that came with `new`. A valid profile lives on through the one
        // SetICCProfile took; an invalid one has no other holder, which is why validity was read
        // beforehand.
        space->Release();
        if (valid) return leftOut;
        const std::string reason = detail::takeColorError();
        leftOut = "The colour profile embedded in " + path +
                  " is not carried into the result: its " + std::to_string(icc.size()) +
                  " bytes are not a readable ICC profile" + (reason.empty() ? "" : ": " + reason);
    }
    // Reached without an embedded profile and also after an unreadable one, so the image still
    // gets the colour space its tags declare. In EXIF, ColorSpace 1 means sRGB, and the
    // interoperability index R03 marks Adobe RGB files. With neither, the profile stays null.
    if (fields.exifColorSpace == 1u) {
        exif.SetICCProfile(ColorSpace::sRGBColorSpace());
    } else if (fields.interopIndex == std::string("R03")) {
        // This space is created for the caller, so the local reference has to be released after
        // the setter has taken its own; the sRGB one above is only borrowed.
        ColorSpace* wide = ColorSpace::CreateWideGamutRGBColorSpace();
        exif.SetICCProfile(wide);
        wide->Release();
    }
    return leftOut;
}

}  // namespace

ExifStatus Exif::Load(const std::string& path, int fileFormat, const Dictionary& options,
                      ExifStatus& status, Progress* progress) {
    // A destructor does the completing so that the early error returns are covered as well as the
    // normal end.
    struct Completer {
        Progress* progress;
        ~Completer() {
            if (progress) progress->Complete();
        }
    } completer{progress};

    *this = Exif();
    // The object has just been reset to an empty Exif, and the error returns below all come before
    // anything is stored in it. A failed load therefore leaves empty metadata, not that of the
    // file loaded before.
    status.Clear();
    if (const std::string problem = detail::fileKindProblem(path); !problem.empty()) {
        status.Set(ExifStatusCode::FileNotFound, problem);
        return status;
    }
    // A negative format asks for detection by content. If that finds nothing known it gives -1
    // again, which ends in the unsupported branch.
    const int format = fileFormat < 0 ? GetFileFormat(path) : fileFormat;
    const bool keepMakerNote = options.GetValueForKey(kImageLoadOptionEXIFMakerNote).AsBool();
    detail::TiffFields fields;
    std::vector<uint8_t> icc;
    std::string error;

    if (format == kFileFormatJPEG) {
        detail::FileSource file(path);
        detail::JpegMarkers markers;
        if (!detail::readJpegMarkers(file, markers, error)) {
            status.Set(ExifStatusCode::ReadError,
                       "The metadata of " + path + " cannot be read: " + error);
            return status;
        }
        if (!markers.exifApp1.empty()) {
            m_rawExif = ByteArray(markers.exifApp1);
            // Offsets inside the EXIF block count from its TIFF header, so the reader must start
            // after the six bytes "Exif\0\0". A block that is not empty is taken to begin with
            // them.
            detail::MemorySource block(markers.exifApp1.data() + 6, markers.exifApp1.size() - 6);
            std::string ignored;  // a damaged EXIF block leaves the values absent
            detail::readTiffStructure(block, 0, keepMakerNote, fields, ignored);
            // These tags would describe the TIFF structure inside the block, not the JPEG's own
            // samples. Left in place, the sample count would be reported below as the image's.
            fields.samplesPerPixel.reset();
            fields.compression.reset();
        }
        icc = std::move(markers.iccProfile);
        // Kept under internal keys, from which saving as JPEG restores the density. Without a JFIF
        // density the unit key stays unset, and the save takes that as none.
        if (markers.jfifDensity) {
            SetValue(detail::kJfifDensityUnitKey, Value(unsigned{markers.jfifDensity->unit}));
            SetValue(detail::kJfifXDensityKey, Value(unsigned{markers.jfifDensity->x}));
            SetValue(detail::kJfifYDensityKey, Value(unsigned{markers.jfifDensity->y}));
        }
        // Must run before the next statement, which moves the Photoshop resources away and would
        // leave nothing to search for IPTC data.
        m_rawIptc = ByteArray(detail::iptcOfResources(markers.photoshop));
        m_photoshop = ByteArray(std::move(markers.photoshop));
        m_xmp = ByteArray(std::move(markers.xmpPacket));
        if (markers.lumaQuantZigzag)
            SetValue(kImageSaveOptionJPEGQuality,
                     Value(detail::estimateJpegQuality(*markers.lumaQuantZigzag)));
    } else if (format == kFileFormatTIFF) {
        detail::FileSource file(path);
        if (!detail::readTiffStructure(file, 0, keepMakerNote, fields, error)) {
            status.Set(ExifStatusCode::ReadError,
                       "The metadata of " + path + " cannot be read: " + error);
            return status;
        }
        icc = std::move(fields.iccProfile);
        // A TIFF has no ready-made EXIF segment, so one is built from the file in the same form as
        // a JPEG's, and saving need not know where it came from.
        m_rawExif = ByteArray(detail::exifApp1FromTiff(file));
        // The file's own IPTC tag wins; the copy inside the Photoshop resources serves only when
        // that is empty. This too has to precede the move of the resources.
        m_rawIptc = ByteArray(fields.iptc.empty() ? detail::iptcOfResources(fields.photoshop)
                                                  : fields.iptc);
        m_photoshop = ByteArray(std::move(fields.photoshop));
        m_xmp = ByteArray(std::move(fields.xmp));
        // A TIFF without the tag has one sample per pixel, the format's default; reporting it
        // keeps such a greyscale or palette file from passing for a colour one.
        if (!fields.samplesPerPixel) fields.samplesPerPixel = 1;
        // A TIFF's pixel dimensions are its image size (EXIF leaves them out of TIFF files).
        if (!fields.pixelXDimension) fields.pixelXDimension = fields.imageWidth;
        if (!fields.pixelYDimension) fields.pixelYDimension = fields.imageLength;
        // A missing tag means 1, no compression. What is stored is a yes or no and not the scheme:
        // 5 (LZW) gives true, while an absent tag gives false.
        const uint32_t compression = fields.compression.value_or(1);
        SetValue(kImageSaveOptionTIFFCompression,
                 Value(compression == kCompressionLZW || compression == kCompressionAdobeDeflate ||
                       compression == kCompressionDeflate));
    } else if (format == kFileFormatPNG) {
        // The request names no output for pixels; just the profile and the EXIF data of the result
        // are used here.
        detail::DecodeRequest request;
        detail::DecodedImage header;
        ImageStatus imageStatus;
        if (!detail::decodePng(path, request, header, imageStatus)) {
            status.Set(ExifStatusCode::ReadError, imageStatus.GetMessage());
            return status;
        }
        icc = std::move(header.iccProfile);
        if (!header.exifTiff.empty()) {
            // A PNG stores the bare TIFF structure, so the six-byte header is put in front to give
            // the raw block the form it has for a JPEG: 100 bytes in the file become 106 here.
            std::vector<uint8_t> app1 = {'E', 'x', 'i', 'f', 0, 0};
            app1.resize(6 + header.exifTiff.size());
            std::copy(header.exifTiff.begin(), header.exifTiff.end(), app1.begin() + 6);
            m_rawExif = ByteArray(app1);
            // Reads the chunk itself and not `app1`, so no header has to be skipped as in the JPEG
            // branch.
            detail::MemorySource block(header.exifTiff.data(), header.exifTiff.size());
            std::string ignored;  // a damaged EXIF chunk leaves the values absent
            detail::readTiffStructure(block, 0, keepMakerNote, fields, ignored);
            fields.samplesPerPixel.reset();
            fields.compression.reset();
        }
    } else {
        status.Set(ExifStatusCode::UnsupportedFormat,
                   "The file " + path + " is not a JPEG, TIFF or PNG file");
        return status;
    }

    // The three formats meet here with whatever fields they filled. For JPEG and PNG the sample
    // count was reset above, so its key stays absent.
    setUnsigned(*this, kMetaDataOrientationKey, fields.orientation);
    setUnsigned(*this, kMetaDataSamplePerPixelKey, fields.samplesPerPixel);
    setUnsigned(*this, kMetaDataExifImageWidthKey, fields.pixelXDimension);
    setUnsigned(*this, kMetaDataExifImageHeightKey, fields.pixelYDimension);
    setUnsigned(*this, kMetaDataIsoSpeedRatingKey, fields.isoSpeed);
    setText(*this, kMetaDataMakerKey, fields.make);
    setText(*this, kMetaDataModelKey, fields.model);
    if (keepMakerNote && !fields.makerNote.empty())
        SetValue("MakerNote", Value(ByteArray(fields.makerNote)));
    // Comes last because it needs both the ICC bytes and the colour-space tags, which each branch
    // has gathered by now.
    const std::string leftOut = setProfile(*this, icc, fields, path);
    // A lost profile does not fail the load: the code stays OK and only the message tells of it.
    if (!leftOut.empty()) status.Set(ExifStatusCode::OK, leftOut);
    return status;
}

}  // namespace Qel
