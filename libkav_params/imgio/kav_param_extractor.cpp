#include "imgio/kav_param_extractor.h"

#include <tiffio.h>

#include <cstdio>
#include <exception>

#include "debug/Log.h"
#include "filesystem/AtomicFile.h"
#include "filesystem/RandomAccessFileStd.h"
#include "imaging/Image.h"
#include "imgio/carried_tiff_metadata.h"
#include "imgio/file_io_utilities_helper.h"
#include "imgio/image_io_exception.h"
#include "imgio/image_loader.h"
#include "imgio/image_saver.h"
#include "imgio/kav_tiff_tags.h"
#include "imgio/tiff_helper.h"
#include "imgio/tiff_saver.h"

namespace kav {

namespace {

std::string readTag(const kav::text::FastString<char>& path, unsigned int ifd) {
    kav::filesystem::RandomAccessFileStd file(path, kav::filesystem::ReadOnly);
    imgio::detail::TiffHandler handler(&file, imgio::detail::TiffHandler::Read);
    if (!handler.Init()) return {};
    TIFF* tif = handler.get();
    // Directory numbers are compared in full, and a directory that libtiff
    // cannot make current is not read: libtiff then keeps the previous
    // directory current, whose text must not be handed out as this one's.
    if (ifd >= TIFFNumberOfDirectories(tif)) return {};
    if (TIFFSetDirectory(tif, static_cast<tdir_t>(ifd)) != 1) return {};
    char* text = nullptr;
    if (TIFFGetField(tif, imgio::kKavInfoParamTag, &text) != 1 || text == nullptr) return {};
    return std::string(text);
}

using kav::debug::LogLevel;
using Text = kav::text::FastString<char>;

constexpr const char* kSource = "imgio/kav_param_extractor";

// Metadata keys that describe how the source file stored its pixels: they
// would be wrong for the rewritten file. Also the pixel dimensions the loaders
// state: the XMP toolkit would file them in an EXIF directory, where a TIFF may
// not carry them (and as 16-bit values, which libtiff's readers refuse); the
// new file's own tags give its size. Only for sources that are no TIFF: a
// TIFF's own metadata is carried over as it is (carried_tiff_metadata.h).
constexpr const char* kStorageKeys[] = {
    "tiff:BitsPerSample",       "tiff:Compression",     "tiff:PhotometricInterpretation",
    "tiff:PlanarConfiguration", "tiff:SamplesPerPixel", "tiff:YCbCrSubSampling",
    "tiff:YcbCrPositioning",    "tiff:StripOffset",     "exif:PixelXDimension",
    "exif:PixelYDimension",
};

// How the source's directory 0 stores its pixels, which the new file keeps where the saver can:
// its compression, and tiles or strips. Content that is no TIFF is written uncompressed in strips.
struct SourceStorage {
    imgio::TiffSaver::Compression compression = imgio::TiffSaver::None;
    bool tiled = false;
};

SourceStorage sourceStorage(kav::filesystem::RandomAccessFile* file) {
    imgio::detail::TiffHandler handler(file, imgio::detail::TiffHandler::Read);
    if (!handler.Init()) return {};
    std::uint16_t compression = COMPRESSION_NONE;
    TIFFGetFieldDefaulted(handler.get(), TIFFTAG_COMPRESSION, &compression);
    return {compression == COMPRESSION_LZW             ? imgio::TiffSaver::LZW
            : compression == COMPRESSION_ADOBE_DEFLATE ? imgio::TiffSaver::Deflate
                                                       : imgio::TiffSaver::None,
            TIFFIsTiled(handler.get()) != 0};
}

// Tiles are written in the decoded image's own tile grid, which a tiled file takes only when it
// starts at the corner and its sides are multiples of 16.
imgio::TiffSaver::BlockType blockType(const SourceStorage& storage,
                                      const kav::imaging::Image& image) {
    const auto layout = image.source()->tileLayout();
    const bool fits =
        layout.origin == kav::math::GenVec<int, 2>(0, 0) &&
        image.subrect() == kav::math::GenRect<int>(layout.origin, image.source()->size()) &&
        layout.tileSize.x > 0 && layout.tileSize.y > 0 && layout.tileSize.x % 16 == 0 &&
        layout.tileSize.y % 16 == 0;
    return storage.tiled && fits ? imgio::TiffSaver::Tiles : imgio::TiffSaver::Strips;
}

void logKeys(const imgio::Metadata& metadata) {
    for (const auto& key : metadata.GetKeys())
        kav::debug::logf(kSource, __LINE__, LogLevel::Debug, "the key %*") % key.c_str();
}

void refuse(int line, const char* path, const char* reason) {
    kav::debug::logf(kSource, line, LogLevel::Error, "The parameters were not written to %*: %*") %
        path % reason;
}

void rewrite(const Text& path, const std::string& params) {
    kav::filesystem::RandomAccessFileStd file(path, kav::filesystem::ReadOnly);
    if (imgio::IsBigTiff(&file)) {
        // Its EXIF, IPTC and XMP would not reach the new file.
        return refuse(__LINE__, path.c_str(), "it is a BigTIFF, whose metadata would be lost");
    }
    const auto loader = imgio::GetImageLoader(&file, Text(""));
    if (!loader) return refuse(__LINE__, path.c_str(), "no loader reads the file");
    const auto source = loader->GetImageSource();
    if (!source) return refuse(__LINE__, path.c_str(), "the image could not be decoded");
    if (loader->DecodeIncomplete()) {
        return refuse(__LINE__, path.c_str(), "the image could not be decoded completely");
    }
    const auto format = source->pixelFormat();
    if (!imgio::ImageSaver::isSaveFormat(format)) {
        return refuse(__LINE__, path.c_str(), "its pixel format cannot be saved");
    }
    const auto image = kav::imaging::Image::create(source);
    const auto profile = loader->GetColorProfile();
    const auto metadata = loader->GetMetadata();
    logKeys(*metadata);
    const SourceStorage storage = sourceStorage(&file);
    imgio::detail::CarriedTiffMetadata carried;
    const bool carries = imgio::detail::ReadCarriedTiffMetadata(&file, &carried);
    if (carries) {
        const auto rect = image->subrect();
        imgio::detail::DescribeRewrittenImage(&carried, static_cast<std::uint32_t>(rect.width()),
                                              static_cast<std::uint32_t>(rect.height()));
    } else {
        for (const char* key : kStorageKeys) metadata->remove(Text(key));
    }

    imgio::TiffSaver saver(image, profile, carries ? imgio::TiffSaver::MetadataPtr() : metadata,
                           storage.compression, blockType(storage, *image),
                           imgio::TiffSaver::Straight);
    if (carries) saver.SetFileStart(carried.start);
    const Text text(params.c_str());
    const bool written =
        kav::filesystem::replaceFile(std::string(path.c_str()), [&](const std::string& newFile) {
            const Text name(newFile.c_str());
            return saver.Save(name, format, text, {}, false) == 0 &&
                   (!carries || imgio::detail::JoinCarriedTiffMetadata(name, carried));
        });
    if (!written) refuse(__LINE__, path.c_str(), "the new file could not be created");
}

}  // namespace

void writeKavParameters(const std::string& path, const std::string& params, unsigned int) {
    try {
        const auto name = kav::text::FastString<char>::copyOf(path.data(), path.size());
        if (path.find('\0') != std::string::npos || !imgio::IsTiff(name)) {
            return refuse(__LINE__, path.c_str(), "the name is not a TIFF file's");
        }
        rewrite(name, params);
    } catch (const std::exception& e) {
        refuse(__LINE__, path.c_str(), e.what());
    } catch (...) {
        refuse(__LINE__, path.c_str(), "unknown exception");
    }
}

std::string readKavParameters(const std::string& path, unsigned int ifd) {
    try {
        // A NUL inside the path would make the file opened differ from the
        // name whose extension was checked.
        if (path.find('\0') != std::string::npos) return {};
        const auto name = kav::text::FastString<char>::copyOf(path.data(), path.size());
        if (!imgio::IsTiff(name)) return {};
        return readTag(name, ifd);
    } catch (...) {
        return {};
    }
}

}  // namespace kav
