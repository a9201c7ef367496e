/*
 * Writes one or two images to a TIFF file with their tags, colour profile and metadata. Save
 * settles the format and decides between classic TIFF and BigTIFF from the raw pixel size, opens
 * the handler, and for each directory has saveImage set the tags through Start before a strip or
 * tile writer supplies the pixels. Metadata takes two routes: a classic file is closed first and
 * then updated on disk, while a BigTIFF gets its XMP packet as a tag. The BigTIFF threshold and
 * the update override are process-wide state, guarded by an atomic and a mutex.
 */
#include "imgio/tiff_saver.h"

#include <tiffio.h>

#include <atomic>
#include <string>

#include "Assert.h"
#include "debug/Log.h"
#include "filesystem/RandomAccessFileStd.h"
#include "imgio/image_io_exception.h"
#include "imgio/kav_tiff_tags.h"
#include "imgio/save_formats.h"
#include "imgio/source_save_scope.h"
#include "imgio/tiff_helper.h"
#include "imgio/tiff_image_saver.h"
#include "imgio/tiled_tiff_saver.h"
#include "text/Convert.h"
#include "thread/Mutex.h"

namespace kav::imgio {

namespace {

using kav::debug::LogLevel;
using kav::imaging::RawPixelFormat;
using Text = kav::text::FastString<char>;
namespace pixelformat = kav::imaging::pixelformat;

constexpr const char* kSource = "imgio/tiff_saver";

std::atomic<std::uint64_t> bigTiffThresholdBytes{3758096384ull};  // 3.5 GiB

// A replacement for the metadata update of finished files, together with the mutex that guards it.
// While update is empty, WriteMetadata saves the metadata itself.
struct XmpUpdateOverride {
    kav::thread::Mutex mutex;
    kav::util::Function1<bool, const Text&> update;
};

// The function-local static is built on first use, and C++ makes that construction thread-safe, so
// no order among global objects matters.
XmpUpdateOverride& xmpUpdateOverride() {
    static XmpUpdateOverride state;
    return state;
}

// The six text tags and the metadata keys they come from: the key the TIFF
// tag's own name gives, then the key the metadata parser files the tag under.
struct TextTag {
    ttag_t tag;
    const char* tiffKey;
    const char* parserKey;
};
constexpr TextTag kTextTags[] = {
    {TIFFTAG_MAKE, "tiff:Make", nullptr},
    {TIFFTAG_MODEL, "tiff:Model", nullptr},
    {TIFFTAG_SOFTWARE, "tiff:Software", "xmp:CreatorTool"},
    {TIFFTAG_ARTIST, "tiff:Artist", "dc:creator"},
    {TIFFTAG_IMAGEDESCRIPTION, "tiff:ImageDescription", "dc:description"},
    {TIFFTAG_COPYRIGHT, "tiff:Copyright", "dc:rights"},
};

// An array value's items joined for a text tag.
std::string tagText(const Text& value) {
    std::string text(value.data(), static_cast<std::size_t>(value.length()));
    // The items of an array value are separated by the byte 0x1F, and a text tag is a single
    // string, so two items a and b become \"a; b\". The search can resume at the same position
    // because the replacement doesn't contain the separator.
    for (std::size_t at = text.find('\x1F'); at != std::string::npos; at = text.find('\x1F', at)) {
        text.replace(at, 1, "; ");
    }
    return text;
}

// Creates the file anew with the given bytes. The steps are chained so that a failed open, a short
// write or a failed close each give false, and later steps are skipped.
bool writeFileStart(const Text& path, const std::vector<std::uint8_t>& start) {
    kav::filesystem::RandomAccessFileStd file;
    return file.Open(path, kav::filesystem::CreateAlways) &&
           file.Write(start.size(), start.data()) == start.size() && file.Close();
}

}  // namespace

namespace detail {

void setBigTiffThreshold(std::uint64_t bytes) { bigTiffThresholdBytes = bytes; }

std::uint64_t bigTiffThreshold() { return bigTiffThresholdBytes; }

void setXmpUpdateOverride(kav::util::Function1<bool, const Text&> update) {
    XmpUpdateOverride& state = xmpUpdateOverride();
    kav::thread::ScopedLock<kav::thread::Mutex> lock(state.mutex);
    state.update = std::move(update);
}

}  // namespace detail

struct TiffSaver::Store {
    Compression compression;
    BlockType blockType;
    AlphaType alphaType;
    ImagePtr image1;
    ImagePtr image2;
    ProfilePtr profile1;
    ProfilePtr profile2;
    MetadataPtr metadata;
    // The format of the save in progress. Save sets it before the helpers run, and pixelBytes,
    // Start and saveImage read it from here.
    RawPixelFormat format = kav::imaging::PfInvalid;
    // Bytes of a classic TIFF that the new file begins with. When set, Save writes them first and
    // then appends its directories; when empty, the file is created from scratch.
    std::vector<std::uint8_t> fileStart;

    int Save(const Text& path, RawPixelFormat format, const Text& params, const Progress& progress,
             bool twoDirectories);
    void saveImage(const ImagePtr& image, const ProfilePtr& profile, const Text& path,
                   detail::TiffHandler& handler, const Progress& progress, bool bigTiff);
    void Start(detail::TiffHandler& handler, const ProfilePtr& profile, bool bigTiff);
    // The metadata to write, adjusted to the saved image; null without metadata.
    kav::util::SharedPtr<Metadata> metadataForFile() const;
    bool WriteMetadata(const Text& path) const;
    std::uint64_t pixelBytes(bool twoDirectories) const;
};

namespace {

TiffSaver::Store* makeStore(const TiffSaver::ImagePtr& image1, const TiffSaver::ImagePtr& image2,
                            const TiffSaver::ProfilePtr& profile1,
                            const TiffSaver::ProfilePtr& profile2,
                            const TiffSaver::MetadataPtr& metadata,
                            TiffSaver::Compression compression, TiffSaver::BlockType blockType,
                            TiffSaver::AlphaType alphaType) {
    // Both images must be present even if one directory is written. The constructors for a single
    // image meet this by passing it twice.
    KAV_ASSERT(image1 && image2);
    return new TiffSaver::Store{compression, blockType, alphaType,
                                image1,      image2,    profile1,
                                profile2,    metadata,  kav::imaging::PfInvalid,
                                {}};
}

}  // namespace

TiffSaver::TiffSaver(const ImagePtr& image1, const ImagePtr& image2, const ProfilePtr& profile1,
                     const ProfilePtr& profile2, const MetadataPtr& metadata,
                     Compression compression, BlockType blockType)
    : TiffSaver(image1, image2, profile1, profile2, metadata, compression, blockType,
                Premultiplied) {}

TiffSaver::TiffSaver(const ImagePtr& image1, const ImagePtr& image2, const ProfilePtr& profile1,
                     const ProfilePtr& profile2, const MetadataPtr& metadata,
                     Compression compression, BlockType blockType, AlphaType alphaType)
    : _store(makeStore(image1, image2, profile1, profile2, metadata, compression, blockType,
                       alphaType)) {}

TiffSaver::TiffSaver(const ImagePtr& image, const ProfilePtr& profile, const MetadataPtr& metadata,
                     Compression compression, BlockType blockType)
    : TiffSaver(image, image, profile, profile, metadata, compression, blockType, Premultiplied) {}

TiffSaver::TiffSaver(const ImagePtr& image, const ProfilePtr& profile, const MetadataPtr& metadata,
                     Compression compression, BlockType blockType, AlphaType alphaType)
    : TiffSaver(image, image, profile, profile, metadata, compression, blockType, alphaType) {}

TiffSaver::~TiffSaver() = default;

void TiffSaver::SetFileStart(std::vector<std::uint8_t> start) {
    _store->fileStart = std::move(start);
}

int TiffSaver::Save(const Text& path, const RawPixelFormat& format, const Text& params,
                    const Progress& progress, bool twoDirectories) {
    return _store->Save(path, format, params, progress, twoDirectories);
}

int TiffSaver::Save(const Text& path, const RawPixelFormat& format, const Progress& progress) {
    return _store->Save(path, format, Text(""), progress, true);
}

std::uint64_t TiffSaver::Store::pixelBytes(bool twoDirectories) const {
    const auto rect = image1->subrect();
    // The factors are widened to 64 bits before they are multiplied. A 20000×20000 image at 8
    // bytes per pixel needs 3.2 billion bytes, beyond a signed 32-bit integer.
    const std::uint64_t one = static_cast<std::uint64_t>(rect.width()) *
                              static_cast<std::uint64_t>(rect.height()) *
                              static_cast<std::uint64_t>(kav::imaging::getBytesPerPixel(format));
    return twoDirectories ? 2 * one : one;
}

// Returns 0 on success and -1 when the file start can't be written or the handler can't be opened.
// An unsupported format, a size that doesn't fit the file start and failures while writing are
// reported as ImageIOException.
int TiffSaver::Store::Save(const Text& path, RawPixelFormat newFormat, const Text& params,
                           const Progress& progress, bool twoDirectories) {
    if (!detail::isSaveFormat(newFormat)) {
        kav::debug::logf(kSource, __LINE__, LogLevel::Error, "Unsupported Pixel Format %*") %
            kav::imaging::pixelFormatString(newFormat);
        throw ImageIOException(std::string("Images cannot be saved as ") +
                               kav::imaging::pixelFormatString(newFormat).c_str());
    }
    // Must come before pixelBytes, which takes the bytes per pixel from this member.
    format = newFormat;
    // The second directory needs both the flag and a parameter text; with an empty text just the
    // first image is written.
    const bool second = twoDirectories && !params.empty();
    // The compressed data of an incompressible image can exceed its raw size.
    const bool big = pixelBytes(second) > detail::bigTiffThreshold();
    // Classic TIFF uses 32-bit offsets and BigTIFF has another header, so a file that already
    // starts as classic can't be switched. The test stands before writeFileStart so that an
    // existing file isn't overwritten for a save that cannot finish.
    if (big && !fileStart.empty()) {
        throw ImageIOException("The image is too large for the classic TIFF its file starts as");
    }
    if (!fileStart.empty() && !writeFileStart(path, fileStart)) {
        kav::debug::logf(kSource, __LINE__, LogLevel::Error, "The file start could not be written");
        return -1;
    }
    // The file start has to be on disk by now, since Append adds to an existing file. With the
    // default threshold, one image of 3.2 billion bytes is written as classic TIFF, and two of
    // them, 6.4 billion, as BigTIFF.
    detail::TiffHandler handler(path, !fileStart.empty() ? detail::TiffHandler::Append
                                      : big              ? detail::TiffHandler::WriteBig
                                                         : detail::TiffHandler::Write);
    if (!handler.Init()) {
        kav::debug::logf(kSource, __LINE__, LogLevel::Error,
                         "Tiff handler could not be initialized");
        return -1;
    }
    const std::string text(params.c_str());
    // Tags belong to the current directory, which is why the text is set once more after
    // TIFFWriteDirectory has begun a new one.
    TIFFSetField(handler.get(), kKavInfoParamTag, text.c_str());
    saveImage(image1, profile1, path, handler, progress, big);
    if (second) {
        // Completes the first directory and leaves libtiff with an empty one. Start therefore runs
        // again in full for the second image.
        if (TIFFWriteDirectory(handler.get()) != 1) {
            throw ImageIOException("Tiff write failed");
        }
        TIFFSetField(handler.get(), kKavInfoParamTag, text.c_str());
        saveImage(image2, profile2, path, handler, progress, big);
    }
    // Closing comes before the metadata step, because WriteMetadata works on the finished file
    // through its path. The result is checked since libtiff may still have data and the last
    // directory to write at this point.
    if (!handler.Close()) throw ImageIOException("Tiff file could not be completed");
    // The XMP toolkit cannot update a BigTIFF: its packet went in with the tags.
    if (!big && !WriteMetadata(path)) {
        kav::debug::logf(kSource, __LINE__, LogLevel::Error,
                         "Metadata could not be written to %*") %
            path;
        throw ImageIOException("Metadata could not be written to the file");
    }
    return 0;
}

// Sets the directory's tags, then hands the pixels to the writer for the chosen block type. The
// order matters: the strip writer reads width, length and sample layout back from the tags.
void TiffSaver::Store::saveImage(const ImagePtr& image, const ProfilePtr& profile, const Text& path,
                                 detail::TiffHandler& handler, const Progress& progress, bool big) {
    Start(handler, profile, big);
    if (blockType == Strips) {
        detail::TiffImageSaver(&handler, format, alphaType).Save(image, path, progress);
        return;
    }
    detail::TiledTiffSaver writer(&handler, format, image, alphaType);
    // Lives until the end of the method and so covers the whole tiled save of this image's source.
    const detail::SourceSaveScope sourceScope(image->source());
    writer.Save(progress);
}

// Fills the current directory with what describes the pixels, then with the text tags, the profile
// and, for a BigTIFF, the XMP packet. It is called once per directory and sets the same size and
// metadata each time; the profile is the caller's choice.
void TiffSaver::Store::Start(detail::TiffHandler& handler, const ProfilePtr& profile, bool big) {
    TIFF* tif = handler.get();
    const std::uint32_t channels = pixelformat::channelCount(format);
    // Declares the fourth channel as alpha. The kind written here comes from the same alphaType
    // that makes the strip writer multiply colours, so tag and pixels agree.
    if (channels == 4) {
        const std::uint16_t extra[] = {static_cast<std::uint16_t>(
            alphaType == Straight ? EXTRASAMPLE_UNASSALPHA : EXTRASAMPLE_ASSOCALPHA)};
        TIFFSetField(tif, TIFFTAG_EXTRASAMPLES, 1, extra);
    }
    // The size is taken from image1 for both directories, so the second image is described with
    // the first one's width and height.
    const auto rect = image1->subrect();
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, static_cast<std::uint32_t>(rect.width()));
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, static_cast<std::uint32_t>(rect.height()));
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, pixelformat::bitsPerSample(format));
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, channels);
    // Integer formats need no tag, as unsigned integer is the TIFF default for SampleFormat.
    if (pixelformat::kindOf(format) == pixelformat::kKindFloat) {
        TIFFSetField(tif, TIFFTAG_SAMPLEFORMAT, SAMPLEFORMAT_IEEEFP);
    }
    TIFFSetField(tif, TIFFTAG_COMPRESSION,
                 compression == LZW       ? COMPRESSION_LZW
                 : compression == Deflate ? COMPRESSION_ADOBE_DEFLATE
                                          : COMPRESSION_NONE);
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tif, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
    if (metadata) {
        for (const TextTag& tag : kTextTags) {
            Text value;
            // The key named after the TIFF tag wins, and the parser's key is tried if the first is
            // absent. Make and Model have no second key, hence the null test. The joined text is a
            // temporary, which is enough because libtiff copies strings when a tag is set.
            if (metadata->get(Text(tag.tiffKey), &value) ||
                (tag.parserKey != nullptr && metadata->get(Text(tag.parserKey), &value))) {
                TIFFSetField(tif, tag.tag, tagText(value).c_str());
            }
        }
    }
    // An empty profile is treated like a missing one, so no zero-length tag is written. The length
    // goes in as 32 bits because libtiff reads that type from its variable arguments.
    if (profile && !profile->GetBinaryData().empty()) {
        const auto& bytes = profile->GetBinaryData();
        TIFFSetField(tif, TIFFTAG_ICCPROFILE, static_cast<std::uint32_t>(bytes.size()),
                     bytes.data());
    }
    // A classic file gets its metadata after closing, so the packet is built for BigTIFF alone.
    // Without metadata the packet stays empty and no tag is set; a failed serialisation stops the
    // save.
    if (big) {
        const auto fileMetadata = metadataForFile();
        std::string packet;
        if (fileMetadata && !fileMetadata->SerializeXmp(&packet)) {
            throw ImageIOException("Metadata could not be written to the file");
        }
        if (!packet.empty()) {
            TIFFSetField(tif, TIFFTAG_XMLPACKET, static_cast<std::uint32_t>(packet.size()),
                         packet.data());
        }
    }
}

kav::util::SharedPtr<Metadata> TiffSaver::Store::metadataForFile() const {
    if (!metadata) return {};
    // Works on a copy, so the caller's metadata keeps its own dimensions however often it is
    // saved.
    kav::util::SharedPtr<Metadata> copy(new Metadata(*metadata));
    const auto rect = image1->subrect();
    Text value;
    // The pixel dimensions are corrected if the metadata has them, and not added if it doesn't.
    // Metadata from a 4000-pixel-wide original, saved with a 1000-pixel-wide subrect, then states
    // 1000.
    if (copy->get(Text("exif:PixelXDimension"), &value)) {
        copy->set(Text("exif:PixelXDimension"), kav::text::itostr(rect.width(), 10));
    }
    if (copy->get(Text("exif:PixelYDimension"), &value)) {
        copy->set(Text("exif:PixelYDimension"), kav::text::itostr(rect.height(), 10));
    }
    return copy;
}

bool TiffSaver::Store::WriteMetadata(const Text& path) const {
    const auto fileMetadata = metadataForFile();
    // Having no metadata counts as success, as Save turns false into an exception.
    if (!fileMetadata) return true;
    {
        // The lock is held while the replacement runs, so setXmpUpdateOverride waits for a running
        // call to end. The inner block releases it before the regular save, which then doesn't
        // hold up other threads.
        XmpUpdateOverride& state = xmpUpdateOverride();
        kav::thread::ScopedLock<kav::thread::Mutex> lock(state.mutex);
        if (state.update) return state.update(path);
    }
    return fileMetadata->SaveToFile(path);
}

}  // namespace kav::imgio
